#include "remittance/layouts/unibanco320.h"

namespace remittance::layouts {

using platform::text::Fill;

namespace unibanco320_records {

const RecordLayout& Header_Arquivo()
{
    static const RecordLayout r("Header_Arquivo", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "0"},
                                    {"conteudo", "conteúdo", 2, 314, Fill::Blank},
                                    {"sequencial", "número da linha", 315, 320, Fill::Literal, "000001"},
                                });
    return r;
}

const RecordLayout& Trailler_Arquivo()
{
    static const RecordLayout r("Trailler_Arquivo", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "9"},
                                    {"conteudo", "conteúdo", 2, 314, Fill::Blank},
                                    {"sequencial", "número da linha", 315, 320, Fill::Num},
                                });
    return r;
}

}  // namespace unibanco320_records

const BankProfile& unibanco320()
{
    static const BankProfile p = [] {
        using C = FileCheckRules;
        BankProfile p;
        p.bank = 409;
        p.layout = "CNAB 320";
        p.anyLayout = true;
        p.name = "Unibanco 320";
        p.genericWriter = false;
        p.lineLength = unibanco320_records::kLineLength;
        p.check.lineLength = p.lineLength;
        p.check.header = C::Header::TypeAndSequence;
        p.check.fileHeader = &unibanco320_records::Header_Arquivo();
        p.check.headerFault = CheckMessage::Header1;
        p.check.trailer = C::Trailer::TypeAndSequence;
        p.check.fileTrailer = &unibanco320_records::Trailler_Arquivo();
        p.check.trailerFault = CheckMessage::Trailer;
        p.check.count = C::Count::LinesPlusHeaders;
        return p;
    }();
    return p;
}

}  // namespace remittance::layouts
