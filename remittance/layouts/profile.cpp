/*
 * Builds the starting values of bank profiles: the generic CNAB 240 record table, a profile around
 * it, and file-check rules drawn from a record table. Those rules copy pointers out of the table,
 * so a bank's own records must be in place before they are built. Lookup by layout name returns
 * shared constant profiles that live until the program ends.
 */
#include "remittance/layouts/profile.h"

#include "remittance/layouts/cnab240.h"

namespace remittance::layouts {

Cnab240Records genericCnab240()
{
    using namespace cnab240;
    // The order must match Cnab240Record, whose values index this table; swapped entries still
    // compile but select the wrong record.
    return {&Header_Arquivo(), &Header_Lote(),     &Segmento_A(),          &Segmento_B(),
            &Segmento_J(),     &Segmento_J52(),    &Segmento_O(),          &Segmento_W(),
            &Segmento_N_DARF(), &Segmento_N_GPS(), &Segmento_N_DARF_Simples(), &Trailler_Lote(),
            &Trailler_Arquivo()};
}

BankProfile genericCnab240Profile()
{
    BankProfile p;
    p.layout = "CNAB 240";
    p.name = "FEBRABAN CNAB 240";
    p.lineLength = cnab240::kLineLength;
    p.records = genericCnab240();
    p.check.lineLength = cnab240::kLineLength;
    return p;
}

FileCheckRules FileCheckRules::cnab240(const Cnab240Records& records, CheckMessage trailerFault, CheckMessage countFault)
{
    FileCheckRules c;
    c.lineLength = cnab240::kLineLength;
    c.header = Header::BankAndType;
    c.fileHeader = records[size_t(Cnab240Record::Header_Arquivo)];
    c.lotHeader = records[size_t(Cnab240Record::Header_Lote)];
    c.trailer = Trailer::Type;
    c.fileTrailer = records[size_t(Cnab240Record::Trailler_Arquivo)];
    c.trailerFault = trailerFault;
    c.count = Count::LinesMinusHeaders;
    c.countFault = countFault;
    return c;
}

const BankProfile* genericProfile(std::string_view layout)
{
    static const auto make = [](std::string_view name, int length) {
        // The record table stays null here, so record() must not be called on these profiles.
        BankProfile p;
        p.layout = name;
        p.name = name;
        p.lineLength = length;
        p.check.lineLength = length;
        return p;
    };
    static const BankProfile cnab240 = genericCnab240Profile();
    static const BankProfile others[] = {make("CNAB 320", 320), make("CNAB 400", 400), make("CNAB 500", 500),
                                         make("CNAB 600", 600)};
    // The match is exact, case and space included.
    if (layout == cnab240.layout) return &cnab240;
    for (const BankProfile& p : others)
        if (p.layout == layout) return &p;
    return nullptr;
}

}  // namespace remittance::layouts
