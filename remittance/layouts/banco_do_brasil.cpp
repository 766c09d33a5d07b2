/*
 * Derives the bank's record layouts from the generic CNAB 240 ones, each by listing just the
 * fields that differ, and gathers the default ones in a profile. Each layout is a function-local
 * static, built on first use and then shared, so the pointers the profile stores stay valid for
 * the rest of the program. The variants for modalities 10 and 03 and the DARJ and GARE forms are
 * not put in the profile's table here; a writer fetches them by calling their functions in place
 * of the default segment.
 */
#include "remittance/layouts/banco_do_brasil.h"

#include "remittance/layouts/cnab240.h"

namespace remittance::layouts {

using platform::text::FieldSpec;
using platform::text::Fill;

namespace {

// The document number takes the place of the company's own number.
constexpr std::string_view kDocument = "número do documento";

// Columns 33 to 52 are one 20-column agreement area split in three: 9 columns for the number, 4
// for "0126" and 7 blanks. A change to one width has to be made up in its neighbours. The bank's
// name is padded by hand to the 30 columns of 103 to 132.
const RecordLayout& headerArquivo()
{
    static const RecordLayout r = cnab240::Header_Arquivo().with(
        "Header_Arquivo", {
                              {"convenio", "convênio", 33, 41, Fill::NumCut},
                              {"convenio_produto", "convênio (produto)", 42, 45, Fill::Literal, "0126"},
                              {"convenio_complemento", "convênio (complemento)", 46, 52, Fill::Blank},
                              {"nome_banco", "nome do banco", 103, 132, Fill::Literal, "BANCO DO BRASIL               "},
                              {"versao_arquivo", "versão do leiaute do arquivo", 164, 166, Fill::Literal, "030"},
                              {"densidade", "densidade de gravação", 167, 171, Fill::Literal, "00000"},
                              {"reservado_banco", "reservado do banco", 172, 191, Fill::Blank},
                              {"febraban_212", "reservado", 212, 225, Fill::Blank},
                              {"reservado_226", "reservado", 226, 228, Fill::Literal, "000"},
                              {"febraban_229", "reservado", 229, 240, Fill::Blank},
                          });
    return r;
}

// Repeats the file header's split of the agreement area for 42 to 52, so both headers have to
// change together; the number in 33 to 41 keeps the generic field.
const RecordLayout& headerLote()
{
    static const RecordLayout r = cnab240::Header_Lote().with(
        "Header_Lote", {
                           {"convenio_produto", "convênio (produto)", 42, 45, Fill::Literal, "0126"},
                           {"convenio_complemento", "convênio (complemento)", 46, 52, Fill::Blank},
                           {"indicativo_forma_pagamento", "reservado", 223, 224, Fill::Blank},
                       });
    return r;
}

// The fill is Alpha and not a literal because the value depends on the kind of lot: the writer has
// to supply it, and six zeros fill columns 60 to 65 exactly.
const RecordLayout& traillerLote()
{
    // "000000" for the lots of titles, blanks for the others.
    static const RecordLayout r = cnab240::Trailler_Lote().with(
        "Trailler_Lote", {{"aviso_debito", "aviso de débito", 60, 65, Fill::Alpha}});
    return r;
}

// The three purposes are adjacent, so 218 to 226 come out as nine blanks whatever the item holds.
// The variants for modalities 10 and 03 start from this layout and inherit that.
const RecordLayout& segmentoA()
{
    static const RecordLayout r = cnab240::Segmento_A().with(
        "Segmento_A", {
                          {"seu_numero", kDocument, 74, 93, Fill::Alpha},
                          {"finalidade_doc", "reservado", 218, 219, Fill::Blank},
                          {"finalidade_ted", "reservado", 220, 224, Fill::Blank},
                          {"finalidade_complementar", "reservado", 225, 226, Fill::Blank},
                      });
    return r;
}

// Blanks the unbroken run 211 to 232: 15 columns, then 1, then 6.
const RecordLayout& segmentoB()
{
    static const RecordLayout r = cnab240::Segmento_B().with(
        "Segmento_B", {
                          {"codigo_documento", "código do favorecido", 211, 225, Fill::Blank},
                          {"aviso", "reservado", 226, 226, Fill::Blank},
                          {"unidade_gestora", "reservado", 227, 232, Fill::Blank},
                      });
    return r;
}

// The two numbers sit side by side, 20 columns each: the document number in 183 to 202 and the
// bank's own in 203 to 222. They use different fills, so they should not be treated as
// interchangeable.
const RecordLayout& segmentoJ()
{
    static const RecordLayout r = cnab240::Segmento_J().with(
        "Segmento_J", {
                          {"acrescimos", "acréscimos", 130, 144, Fill::Amount, {}, 2},
                          {"seu_numero", kDocument, 183, 202, Fill::Text},
                          {"nosso_numero", "nosso número", 203, 222, Fill::AlphaCut},
                      });
    return r;
}

// The document number keeps the key "seu_numero" and changes only its label, as in segments A, J
// and N, so the value is still supplied under the generic key.
const RecordLayout& segmentoO()
{
    static const RecordLayout r = cnab240::Segmento_O().with(
        "Segmento_O", {
                          {"nome_favorecido", "nome", 62, 91, Fill::Text},
                          {"seu_numero", kDocument, 123, 142, Fill::Text},
                      });
    return r;
}

// The common part of the bank's tribute forms.
const std::initializer_list<FieldSpec> kTribute = {
    {"seu_numero", kDocument, 18, 37, Fill::Text},
    {"codigo_receita", "código da receita", 111, 116, Fill::NumCut},
};

// Puts the common fields first and the form's own after them, then applies both in a single step.
// The result is named "Segmento_N" whichever form it starts from, so the name alone does not tell
// a DARF from a GPS. Without own fields, as for the GPS, just the document number and the revenue
// code change.
RecordLayout tribute(const RecordLayout& form, std::initializer_list<FieldSpec> own = {})
{
    std::vector<FieldSpec> changes(kTribute);
    changes.insert(changes.end(), own);
    return form.with("Segmento_N", changes);
}

}  // namespace

namespace banco_do_brasil {

// Blanks the payee's bank, branch, account and check digits one field at a time, under their
// generic keys. Together they cover 21 to 43 without a gap: 3 + 5 + 1 + 12 + 1 + 1 = 23 columns.
const RecordLayout& Segmento_A_10()
{
    static const RecordLayout r = segmentoA().with(
        "Segmento_A", {
                          {"banco_favorecido", "conta do favorecido", 21, 23, Fill::Blank},
                          {"agencia_favorecido", "conta do favorecido", 24, 28, Fill::Blank},
                          {"digito_agencia_favorecido", "conta do favorecido", 29, 29, Fill::Blank},
                          {"conta_favorecido", "conta do favorecido", 30, 41, Fill::Blank},
                          {"digito_conta_favorecido", "conta do favorecido", 42, 42, Fill::Blank},
                          {"digito_agencia_conta_favorecido", "conta do favorecido", 43, 43, Fill::Blank},
                      });
    return r;
}

// Only column 29 is blanked; the bank, branch and account around it are still written.
const RecordLayout& Segmento_A_03()
{
    static const RecordLayout r =
        segmentoA().with("Segmento_A", {{"digito_agencia_favorecido", "dígito da agência", 29, 29, Fill::Blank}});
    return r;
}

// The form's own fields fill 133 to 230 without a gap, 98 columns in all, so widening one shifts
// or overlaps the next. The monetary correction is written as zeros whatever the item holds,
// unlike the interest and the fine beside it.
const RecordLayout& Segmento_N_DARJ()
{
    static const RecordLayout r = tribute(
        cnab240::Segmento_N(), {
                                   {"inscricao_estadual", "inscrição estadual", 133, 140, Fill::NumCut},
                                   {"documento_origem", "documento de origem", 141, 156, Fill::NumCut},
                                   {"valor_principal", "valor principal", 157, 171, Fill::Amount, {}, 2},
                                   {"atualizacao_monetaria", "atualização monetária", 172, 186, Fill::Zeros},
                                   {"juros", "juros", 187, 201, Fill::Amount, {}, 2},
                                   {"multa", "multa", 202, 216, Fill::Amount, {}, 2},
                                   {"vencimento", "vencimento", 217, 224, Fill::Date},
                                   {"periodo_parcela", "período ou parcela", 225, 230, Fill::NumCut},
                               });
    return r;
}

// Covers the same 133 to 230 as the DARJ form but divides it differently. Interest and fine are 14
// columns wide here, not 15, which leaves column 230 over as a blank: 187 + 15 = 202, 202 + 14 =
// 216, 216 + 14 = 230.
const RecordLayout& Segmento_N_GARE()
{
    static const RecordLayout r = tribute(
        cnab240::Segmento_N(), {
                                   {"codigo_tributo", "código do tributo", 133, 134, Fill::NumCut},
                                   {"vencimento", "vencimento", 135, 142, Fill::Date},
                                   {"inscricao_estadual", "inscrição estadual", 143, 154, Fill::NumCut},
                                   {"divida_ativa", "dívida ativa", 155, 167, Fill::NumCut},
                                   {"periodo_referencia", "período de referência", 168, 173, Fill::NumCut},
                                   {"parcela_notificacao", "parcela ou notificação", 174, 186, Fill::NumCut},
                                   {"valor_receita", "valor da receita", 187, 201, Fill::Amount, {}, 2},
                                   {"juros", "juros", 202, 215, Fill::Amount, {}, 2},
                                   {"multa", "multa", 216, 229, Fill::Amount, {}, 2},
                                   {"febraban_230", "reservado", 230, 230, Fill::Blank},
                               });
    return r;
}

}  // namespace banco_do_brasil

const BankProfile& bancoDoBrasil()
{
    static const BankProfile p = [] {
        BankProfile p = genericCnab240Profile();
        p.bank = 1;
        p.genericWriter = false;
        p.anyLayout = true;
        p.name = "Banco do Brasil CNAB 240";
        // These three forms have no function of their own, so they are static here: the table
        // below stores their addresses and is still used after the lambda has returned.
        static const RecordLayout darf = tribute(cnab240::Segmento_N_DARF(),
                                                 {{"numero_referencia", "número de referência", 143, 159, Fill::NumCut}});
        static const RecordLayout gps = tribute(cnab240::Segmento_N_GPS());
        static const RecordLayout simples = tribute(cnab240::Segmento_N_DARF_Simples());
        using R = Cnab240Record;
        p.records[size_t(R::Header_Arquivo)] = &headerArquivo();
        p.records[size_t(R::Header_Lote)] = &headerLote();
        p.records[size_t(R::Trailler_Lote)] = &traillerLote();
        p.records[size_t(R::Segmento_A)] = &segmentoA();
        p.records[size_t(R::Segmento_B)] = &segmentoB();
        p.records[size_t(R::Segmento_J)] = &segmentoJ();
        p.records[size_t(R::Segmento_O)] = &segmentoO();
        p.records[size_t(R::Segmento_N_DARF)] = &darf;
        p.records[size_t(R::Segmento_N_GPS)] = &gps;
        p.records[size_t(R::Segmento_N_DARF_Simples)] = &simples;
        // Has to follow the assignments above, because the check rules are made from the table and
        // would otherwise be given the generic layouts for the records this bank changes.
        p.check = FileCheckRules::cnab240(p.records, CheckMessage::Final, CheckMessage::Count2);
        p.quirks.favouredFallsBackToSupplier = true;
        return p;
    }();
    return p;
}

}  // namespace remittance::layouts
