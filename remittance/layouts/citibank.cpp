/*
 * Describes a payment file made of two kinds of line with different lengths, and the profile by
 * which it is checked. PAY carries one payment with its payee, account and typed bar-code line;
 * TRL closes the file with the count and the total. The profile points at both static layouts, so
 * a line's length is judged by its kind, and it names TRL a second time as the file's trailer.
 */
#include "remittance/layouts/citibank.h"

namespace remittance::layouts {

using platform::text::Fill;

namespace citibank_records {

// seu_numero is a numeric field here, while the CNAB 240 segments take it as text. The payment
// date has six positions, so the year goes in two digits: 5 March 2031 is 310305. The 50 positions
// of linha_digitavel have room for the 47 digits of a boleto's typed line or the 48 of a utility
// bill's.
const RecordLayout& Registro_PAY()
{
    // A Citibank payee's account goes at 434-443 (its bank, agency and
    // account at 313-338 stay zero); another bank's at 313-338.
    static const RecordLayout r(
        "Registro_PAY", 600,
        {
            {"tipo_registro", "tipo de registro", 1, 3, Fill::Literal, "PAY"},
            {"codigo_transacao", "código da transação", 4, 6, Fill::Literal, "076"},
            {"conta_debito", "conta de débito", 7, 16, Fill::NumCut},
            // YYMMDD.
            {"data_pagamento", "data do pagamento", 17, 22, Fill::Num},
            {"camara", "câmara de compensação", 23, 25, Fill::NumCut},
            {"seu_numero", "referência do pagamento", 26, 40, Fill::Num},
            {"numero_registro", "número do registro", 41, 48, Fill::Num},
            {"inscricao_favorecido", "CPF/CNPJ do favorecido", 49, 62, Fill::NumCut},
            {"moeda", "moeda", 63, 65, Fill::Literal, "BRL"},
            {"reservado_66", "reservado", 66, 75, Fill::Blank},
            {"valor", "valor", 76, 90, Fill::Amount, {}, 2},
            {"zeros_91", "reservado", 91, 96, Fill::Zeros},
            {"reservado_97", "reservado", 97, 156, Fill::Blank},
            {"zeros_157", "reservado", 157, 162, Fill::Zeros},
            {"tipo_documento", "tipo de documento", 163, 164, Fill::Num},
            {"fixo_165", "fixo", 165, 166, Fill::Literal, "01"},
            {"nome_favorecido", "nome do favorecido", 167, 246, Fill::Text},
            {"endereco", "endereço", 247, 276, Fill::Text},
            {"cidade", "cidade", 277, 291, Fill::Text},
            {"uf", "UF", 292, 293, Fill::Text},
            {"cep", "CEP", 294, 301, Fill::NumCut},
            {"zeros_302", "reservado", 302, 312, Fill::Zeros},
            {"banco_favorecido", "banco do favorecido", 313, 315, Fill::NumCut},
            {"agencia_favorecido", "agência do favorecido", 316, 319, Fill::NumCut},
            {"reservado_320", "reservado", 320, 323, Fill::Blank},
            {"conta_favorecido", "conta do favorecido", 324, 338, Fill::NumCut},
            {"reservado_339", "reservado", 339, 339, Fill::Blank},
            {"fixo_340", "fixo", 340, 341, Fill::Literal, "01"},
            {"reservado_342", "reservado", 342, 388, Fill::Blank},
            {"zeros_389", "reservado", 389, 433, Fill::Zeros},
            {"conta_citibank", "conta Citibank", 434, 443, Fill::NumCut},
            {"indicador_conta", "indicador de conta", 444, 445, Fill::Num},
            {"filial_destino", "filial de destino", 446, 448, Fill::NumCut},
            {"linha_digitavel", "linha digitável", 449, 498, Fill::NumCut},
            {"reservado_499", "reservado", 499, 600, Fill::Blank},
        });
    return r;
}

const RecordLayout& Registro_TRL()
{
    // The number of payments stands twice, at 4-18 and at 49-63, under two field names, so both
    // have to be set. valor_total is no wider than the amount of a single PAY line, 15 positions,
    // and the sum of the file has to fit in it.
    static const RecordLayout r("Registro_TRL", 100,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 3, Fill::Literal, "TRL"},
                                    {"quantidade", "quantidade de pagamentos", 4, 18, Fill::NumCut},
                                    {"valor_total", "valor total", 19, 33, Fill::Amount, {}, 2},
                                    {"zeros_34", "reservado", 34, 48, Fill::Zeros},
                                    {"quantidade_2", "quantidade de pagamentos", 49, 63, Fill::NumCut},
                                    {"reservado_64", "reservado", 64, 100, Fill::Blank},
                                });
    return r;
}

}  // namespace citibank_records

const BankProfile& citibank()
{
    static const BankProfile p = [] {
        BankProfile p;
        p.bank = 745;
        p.layout = "PAY/TRL";
        p.anyLayout = true;   // whatever layout its register names
        p.name = "Citibank PAY/TRL";
        p.genericWriter = false;
        // Lines of 600 and of 100 characters share the file, so no single line length is set; the
        // two layouts supply the lengths. No header check is set either, since neither of the two
        // records is a header.
        p.check.lengthByKind = {&citibank_records::Registro_PAY(), &citibank_records::Registro_TRL()};
        p.check.trailer = FileCheckRules::Trailer::TypeAndCount;
        p.check.fileTrailer = &citibank_records::Registro_TRL();
        p.check.trailerFault = CheckMessage::Trailer;
        return p;
    }();
    return p;
}

}  // namespace remittance::layouts
