/*
 * Describes the CNAB 240 records of bank 341 and gathers the default form of each into a profile.
 * The headers, the trailers and segments J and J-52 change generic records, while segments A, B, O
 * and the N forms are written out whole and must cover all 240 positions themselves. Variants are
 * chained, each changing an earlier form, so an edit to Segmento_A or Segmento_B reaches the forms
 * made from it. The profile points at the default forms; a caller that needs a variant, or a
 * trailer for tributes or bills, calls its function in itau_records.
 */
#include "remittance/layouts/itau.h"

#include "remittance/layouts/cnab240.h"

namespace remittance::layouts {

using platform::text::FieldSpec;
using platform::text::Fill;

namespace {

// Positions 1-17 of every Itaú detail line.
std::vector<FieldSpec> detail(std::string_view segment)
{
    // Segments A, O and N start from this list; segment B lists its own fields because its 15-17
    // belong to the PIX key type. The bank number is Fill::Num, so the writer supplies it, while
    // record type, segment and movement are fixed. Callers pass string literals as the segment, so
    // the text stays valid for as long as a layout may refer to it.
    return {
        {"banco", "banco", 1, 3, Fill::Num},
        {"lote", "lote", 4, 7, Fill::Num},
        {"tipo_registro", "tipo de registro", 8, 8, Fill::Literal, "3"},
        {"numero_registro", "número do registro", 9, 13, Fill::Num},
        {"segmento", "segmento", 14, 14, Fill::Literal, segment},
        {"tipo_movimento", "tipo de movimento", 15, 17, Fill::Literal, "000"},
    };
}

// Appends a segment's own fields to the common ones. The result stays in position order because
// detail() ends at 17 and each list passed as b starts at 18.
std::vector<FieldSpec> join(std::vector<FieldSpec> a, std::initializer_list<FieldSpec> b)
{
    a.insert(a.end(), b);
    return a;
}

// The ten positions the bank fills in its return. The layouts written out whole have to list this
// field themselves.
constexpr FieldSpec kOccurrences{"ocorrencias", "ocorrências", 231, 240, Fill::Blank};
// The account's check digit at 72, position 71 blank.
constexpr FieldSpec kNoDigit71{"digito_conta", "reservado", 71, 71, Fill::Blank};
// Used together with kNoDigit71 in both headers. HSBC has the two the other way round: the digit
// at 71 and the blank at 72.
constexpr FieldSpec kDigit72{"digito_agencia_conta", "dígito da conta", 72, 72, Fill::NumCut};

// The layout version is at 15-17 here, after a blank at 9-14. sequencial_arquivo runs from 158 to
// 166 as zeros and so takes in 164-166, where HSBC's header has its version. The bank's name is a
// literal padded with spaces to the 30 positions of its field.
const RecordLayout& headerArquivo()
{
    static const RecordLayout r = cnab240::Header_Arquivo().with(
        "Header_Arquivo", {
                              {"febraban_9", "reservado", 9, 14, Fill::Blank},
                              {"versao_arquivo", "versão do leiaute do arquivo", 15, 17, Fill::Literal, "080"},
                              {"convenio", "reservado", 33, 52, Fill::Blank},
                              {"digito_agencia", "reservado", 58, 58, Fill::Blank},
                              kNoDigit71,
                              kDigit72,
                              {"nome_banco", "nome do banco", 103, 132, Fill::Literal, "BANCO ITAU SA                 "},
                              {"sequencial_arquivo", "reservado", 158, 166, Fill::Zeros},
                              {"densidade", "densidade de gravação", 167, 171, Fill::Zeros},
                              {"reservado_banco", "reservado", 172, 191, Fill::Blank},
                          });
    return r;
}

// Several fields keep their ids but go out blank or as zeros, so a value has no place in them for
// this bank. finalidade_lote and historico together blank the 40 positions 103-142. The number at
// 173-177 is zeros here, while segment B leaves its own numero blank.
const RecordLayout& headerLote()
{
    static const RecordLayout r = cnab240::Header_Lote().with(
        "Header_Lote", {
                           {"tipo_servico", "tipo de pagamento", 10, 11, Fill::Num},
                           {"convenio", "reservado", 33, 41, Fill::Blank},
                           {"digito_agencia", "reservado", 58, 58, Fill::Blank},
                           kNoDigit71,
                           kDigit72,
                           {"finalidade_lote", "finalidade do lote", 103, 132, Fill::Blank},
                           {"historico", "histórico de conta corrente", 133, 142, Fill::Blank},
                           {"numero", "número", 173, 177, Fill::Zeros},
                           {"indicativo_forma_pagamento", "reservado", 223, 224, Fill::Blank},
                       });
    return r;
}

// Blanks 60-65 and leaves the totals where the generic trailer has them. Lots of tributes and of
// bills need other totals and have their own trailers in itau_records.
const RecordLayout& traillerLote()
{
    static const RecordLayout r = cnab240::Trailler_Lote().with(
        "Trailler_Lote", {{"aviso_debito", "reservado", 60, 65, Fill::Blank}});
    return r;
}

// Blanks 30-35; the counts before them stay as in the generic trailer.
const RecordLayout& traillerArquivo()
{
    static const RecordLayout r = cnab240::Trailler_Arquivo().with(
        "Trailler_Arquivo", {{"contas", "reservado", 30, 35, Fill::Blank}});
    return r;
}

// The lot trailer of tributes, the field at 38-51 as the modality has it.
RecordLayout tributeTrailer(FieldSpec at38)
{
    // Four fields of 14 positions follow each other: 24-37, 38-51, 52-65 and 66-79. The one passed
    // in must therefore cover exactly 38-51, or it would overlap a neighbour or leave a gap.
    // Fourteen digits with two decimals hold up to 999,999,999,999.99. The layout is returned by
    // value, and each caller keeps it in a static of its own.
    return cnab240::Trailler_Lote().with("Trailler_Lote",
                                         {
                                             {"valor_total", "valor total", 24, 37, Fill::Amount, {}, 2},
                                             at38,
                                             {"acrescimos", "acréscimos", 52, 65, Fill::Amount, {}, 2},
                                             {"valor_total_arrecadado", "valor total", 66, 79, Fill::Amount, {}, 2},
                                             {"febraban_80", "reservado", 80, 230, Fill::Blank},
                                         });
}

}  // namespace

namespace itau_records {

// The form with both check digits, the account's at 42 and the agency and account's at 43; the
// other forms of segment A are made from it. What the bank fills in its return is empty here: its
// own number at 135-149 is blank, the real date at 155-162 and the real amount at 163-177 are
// zeros.
const RecordLayout& Segmento_A()
{
    static const RecordLayout r(
        "Segmento_A", cnab240::kLineLength,
        join(detail("A"),
             {
                 {"camara", "câmara de compensação", 18, 20, Fill::Literal, "000"},
                 {"banco_favorecido", "banco do favorecido", 21, 23, Fill::Num},
                 {"agencia_favorecido", "agência do favorecido", 24, 28, Fill::NumCut},
                 {"digito_agencia_favorecido", "reservado", 29, 29, Fill::Blank},
                 {"conta_favorecido", "conta do favorecido", 30, 41, Fill::NumCut},
                 {"digito_conta_favorecido", "dígito da conta", 42, 42, Fill::Alpha},
                 {"digito_agencia_conta_favorecido", "dígito agência/conta", 43, 43, Fill::Alpha},
                 {"nome_favorecido", "nome do favorecido", 44, 73, Fill::Text},
                 {"seu_numero", "seu número", 74, 93, Fill::Alpha},
                 {"data_pagamento", "data do pagamento", 94, 101, Fill::Date},
                 {"moeda", "moeda", 102, 104, Fill::Literal, "009"},
                 // A PIX's ISPB and purpose; zeros otherwise.
                 {"ispb", "ISPB", 105, 112, Fill::Num},
                 {"finalidade_pix", "finalidade PIX", 113, 114, Fill::Num},
                 {"zeros_115", "zeros", 115, 119, Fill::Zeros},
                 {"valor_pagamento", "valor do pagamento", 120, 134, Fill::Amount, {}, 2},
                 {"nosso_numero", "nosso número", 135, 149, Fill::Blank},
                 {"reservado_150", "reservado", 150, 154, Fill::Blank},
                 {"data_real", "data efetiva", 155, 162, Fill::Zeros},
                 {"valor_real", "valor efetivo", 163, 177, Fill::Zeros},
                 {"finalidade_detalhe", "finalidade detalhe", 178, 195, Fill::Blank},
                 {"reservado_196", "reservado", 196, 197, Fill::Blank},
                 {"numero_documento", "número do documento", 198, 203, Fill::Zeros},
                 {"inscricao_favorecido", "CPF/CNPJ do favorecido", 204, 217, Fill::NumCut},
                 {"finalidade_doc", "finalidade do DOC", 218, 219, Fill::Blank},
                 {"finalidade_ted", "finalidade da TED", 220, 224, Fill::Blank},
                 {"finalidade_complementar", "reservado", 225, 226, Fill::Blank},
                 {"reservado_227", "reservado", 227, 229, Fill::Blank},
                 {"aviso", "aviso", 230, 230, Fill::Literal, "0"},
                 kOccurrences,
             }));
    return r;
}

// For an account with a single check digit, which goes at 43 while 42 stays blank. The value
// therefore belongs under digito_agencia_conta_favorecido; digito_conta_favorecido no longer
// carries it.
const RecordLayout& Segmento_A_um_digito()
{
    static const RecordLayout r = Segmento_A().with(
        "Segmento_A", {{"digito_conta_favorecido", "reservado", 42, 42, Fill::Blank},
                       {"digito_agencia_conta_favorecido", "dígito da conta", 43, 43, Fill::Alpha}});
    return r;
}

// Agency 1234 and account 12345-6 give 01234 at 24-28, a blank at 29, 000000012345 at 30-41, a
// blank at 42 and 6 at 43. The account changes from Fill::NumCut to Fill::Num, the fill that does
// not cut, so it has to fit its five positions.
const RecordLayout& Segmento_A_itau()
{
    // The agency in 4 after a zero, the account in 5 after seven zeros.
    static const RecordLayout r = Segmento_A_um_digito().with(
        "Segmento_A", {
                          {"zero_24", "zero", 24, 24, Fill::Literal, "0"},
                          {"agencia_favorecido", "agência do favorecido", 25, 28, Fill::NumCut},
                          {"zeros_30", "zeros", 30, 36, Fill::Zeros},
                          {"conta_favorecido", "conta do favorecido", 37, 41, Fill::Num},
                      });
    return r;
}

// For a payment that names an agency but no account. The agency stays at 25-28; 30-41 become
// twelve zeros, 42 stays blank and 43 is a fixed 0, so the writer has no account data to supply.
const RecordLayout& Segmento_A_itau_sem_conta()
{
    static const RecordLayout r = Segmento_A_itau().with(
        "Segmento_A", {{"conta_favorecido", "conta do favorecido", 37, 41, Fill::Zeros},
                       {"digito_agencia_conta_favorecido", "dígito da conta", 43, 43, Fill::Literal, "0"}});
    return r;
}

// Position 29 is already blank in Segmento_A, so these changes leave 21-43 wholly blank: the line
// does not say which account is credited. The key has its field in Segmento_B_pix, so the two
// forms belong together when paying by key.
const RecordLayout& Segmento_A_pix()
{
    // One description for the five blanked fields. It views a string literal, which outlives this
    // call, so the static layout can go on referring to it.
    constexpr std::string_view n = "banco, agência e conta do favorecido";
    static const RecordLayout r = Segmento_A().with(
        "Segmento_A", {
                          {"camara", "câmara de compensação", 18, 20, Fill::Literal, "009"},
                          {"banco_favorecido", n, 21, 23, Fill::Blank},
                          {"agencia_favorecido", n, 24, 28, Fill::Blank},
                          {"conta_favorecido", n, 30, 41, Fill::Blank},
                          {"digito_conta_favorecido", n, 42, 42, Fill::Blank},
                          {"digito_agencia_conta_favorecido", n, 43, 43, Fill::Blank},
                      });
    return r;
}

// The default form carries an address and an e-mail, and the other forms of segment B are made
// from it. They differ mainly in 128-227, which holds the e-mail here, the key in the PIX form and
// tax data in the GARE form. The street number and complement go out blank, so they have no place
// on the line.
const RecordLayout& Segmento_B()
{
    static const RecordLayout r(
        "Segmento_B", cnab240::kLineLength,
        {
            {"banco", "banco", 1, 3, Fill::Num},
            {"lote", "lote", 4, 7, Fill::Num},
            {"tipo_registro", "tipo de registro", 8, 8, Fill::Literal, "3"},
            {"numero_registro", "número do registro", 9, 13, Fill::Num},
            {"segmento", "segmento", 14, 14, Fill::Literal, "B"},
            {"tipo_chave", "tipo de chave PIX", 15, 17, Fill::Blank},
            {"tipo_inscricao_favorecido", "tipo de inscrição", 18, 18, Fill::Num},
            {"inscricao_favorecido", "CPF/CNPJ do favorecido", 19, 32, Fill::NumCut},
            {"logradouro", "logradouro", 33, 62, Fill::Folded},
            {"numero", "número", 63, 67, Fill::Blank},
            {"complemento", "complemento", 68, 82, Fill::Blank},
            {"bairro", "bairro", 83, 97, Fill::Folded},
            {"cidade", "cidade", 98, 117, Fill::Folded},
            {"cep", "CEP", 118, 125, Fill::NumCut},
            {"uf", "UF", 126, 127, Fill::Alpha},
            {"email", "e-mail", 128, 227, Fill::Folded},
            {"reservado_228", "reservado", 228, 230, Fill::Blank},
            kOccurrences,
        });
    return r;
}

// The key takes the e-mail's positions, so a PIX line carries no e-mail. It is Fill::Alpha, like
// the QR code in Segmento_J52_pix, and not the e-mail's Fill::Folded, because one changed
// character would make it another key.
const RecordLayout& Segmento_B_pix()
{
    static const RecordLayout r =
        Segmento_B().with("Segmento_B", {{"tipo_chave", "tipo de chave PIX", 15, 17, Fill::Alpha},
                                         {"chave_pix", "chave PIX", 128, 227, Fill::Alpha}});
    return r;
}

// Blanks the favoured party's identification at 15-32 and keeps the address at 33-127. The last
// blank runs to 240, so it also covers the occurrences at 231-240. The 39 positions 128-166 are a
// separate field because the GARE form divides them up.
const RecordLayout& Segmento_B_tributo()
{
    static const RecordLayout r = Segmento_B().with(
        "Segmento_B", {
                          {"tipo_chave", "reservado", 15, 17, Fill::Blank},
                          {"tipo_inscricao_favorecido", "reservado", 18, 18, Fill::Blank},
                          {"inscricao_favorecido", "reservado", 19, 32, Fill::Blank},
                          {"dados_gare", "dados da GARE", 128, 166, Fill::Blank},
                          {"reservado_167", "reservado", 167, 240, Fill::Blank},
                      });
    return r;
}

// Splits 128-166 into 11 positions of telephone and two amounts of 14, which is exactly 39, so the
// blank from 167 needs no change.
const RecordLayout& Segmento_B_GARE()
{
    static const RecordLayout r = Segmento_B_tributo().with(
        "Segmento_B", {
                          {"telefone", "telefone", 128, 138, Fill::AlphaCut},
                          {"acrescimos", "acréscimos", 139, 152, Fill::Amount, {}, 2},
                          {"honorarios", "honorários", 153, 166, Fill::Amount, {}, 2},
                      });
    return r;
}

// The parts follow the order of the bar code and add up to its 44 digits: 3 + 1 + 1 + 4 + 10 + 25.
// The document's amount has ten positions with two decimals, so 1,234.56 is 0000123456. The dates
// and amounts between 62 and 182 are not changed here.
const RecordLayout& Segmento_J()
{
    // The bar code in its parts; the bank's own number at 216-230.
    static const RecordLayout r = cnab240::Segmento_J().with(
        "Segmento_J", {
                          {"tipo_movimento", "tipo de movimento", 15, 17, Fill::Literal, "000"},
                          {"banco_codigo_barras", "banco do código de barras", 18, 20, Fill::Num},
                          {"moeda_codigo_barras", "moeda", 21, 21, Fill::Literal, "9"},
                          {"digito_codigo_barras", "dígito do código de barras", 22, 22, Fill::NumCut},
                          {"fator_vencimento", "fator de vencimento", 23, 26, Fill::Num},
                          {"valor_documento", "valor do documento", 27, 36, Fill::Amount, {}, 2},
                          {"campo_livre", "campo livre", 37, 61, Fill::Alpha},
                          {"seu_numero", "seu número", 183, 202, Fill::Text},
                          {"reservado_203", "reservado", 203, 215, Fill::Blank},
                          {"nosso_numero", "nosso número", 216, 230, Fill::Blank},
                      });
    return r;
}

// A title paid by QR code has no bar code to give, so a single field of zeros stands over the six
// parts at 18-61. It must span exactly those 44 positions.
const RecordLayout& Segmento_J_pix()
{
    static const RecordLayout r =
        Segmento_J().with("Segmento_J", {{"codigo_barras", "código de barras", 18, 61, Fill::Zeros}});
    return r;
}

// The beneficiary's number has 15 positions, so a CNPJ of 14 digits goes with one zero before it.
// The blank from 188 runs to 240 and so also covers the occurrences at 231-240. Positions 132-187
// are not changed here.
const RecordLayout& Segmento_J52()
{
    static const RecordLayout r = cnab240::Segmento_J52().with(
        "Segmento_J52", {
                            {"tipo_movimento", "tipo de movimento", 15, 17, Fill::Literal, "000"},
                            {"registro_opcional", "código de registro", 18, 19, Fill::Literal, "52"},
                            {"tipo_inscricao_beneficiario", "tipo de inscrição do favorecido", 76, 76, Fill::Num},
                            {"inscricao_beneficiario", "CPF/CNPJ do favorecido", 77, 91, Fill::NumCut},
                            {"nome_beneficiario", "nome do favorecido", 92, 131, Fill::Folded},
                            {"febraban_188", "reservado", 188, 240, Fill::Blank},
                        });
    return r;
}

// The payload takes 77 positions and the key 32, which together fill 132-240, so the line has no
// room left for the drawer or the occurrences. The key's field is narrower than the 100 positions
// it has in Segmento_B_pix.
const RecordLayout& Segmento_J52_pix()
{
    // The QR code's payload goes as read: its CRC covers its exact text.
    static const RecordLayout r = Segmento_J52().with(
        "Segmento_J52", {{"qrcode_pix", "QR code PIX", 132, 208, Fill::Alpha},
                         {"chave_pix", "chave PIX", 209, 240, Fill::Alpha}});
    return r;
}

// The typed line has 48 positions, enough for the four blocks of 12 digits of a utility bill. The
// amount due and the amount paid are separate fields, and so are the due date and the payment
// date, so the writer has to fill both of each pair. The bank's own number at 216-230 is left
// blank.
const RecordLayout& Segmento_O()
{
    static const RecordLayout r(
        "Segmento_O", cnab240::kLineLength,
        join(detail("O"),
             {
                 {"linha_digitavel", "linha digitável", 18, 65, Fill::AlphaCut},
                 {"nome_favorecido", "nome", 66, 95, Fill::Folded},
                 {"vencimento", "vencimento", 96, 103, Fill::Date},
                 {"moeda", "moeda", 104, 106, Fill::Literal, "REA"},
                 {"valor_documento", "valor a pagar", 107, 121, Fill::Amount, {}, 2},
                 {"valor_pagamento", "valor pago", 122, 136, Fill::Amount, {}, 2},
                 {"data_pagamento", "data do pagamento", 137, 144, Fill::Date},
                 {"zeros_145", "reservado", 145, 159, Fill::Zeros},
                 {"reservado_160", "reservado", 160, 174, Fill::Blank},
                 {"seu_numero", "seu número", 175, 194, Fill::Alpha},
                 {"reservado_195", "reservado", 195, 215, Fill::Blank},
                 {"nosso_numero", "nosso número", 216, 230, Fill::Blank},
                 kOccurrences,
             }));
    return r;
}

namespace {

// A tribute form: the tribute's code at 18-19, its own fields from 20 to
// 165, then the taxpayer's name and the company's number.
RecordLayout tribute(std::string_view code, std::initializer_list<FieldSpec> own)
{
    // The list passed in must run from 20 to 165 without a gap, because the fields added after it
    // start at 166. The five forms below each close with a blank that ends at 165.
    std::vector<FieldSpec> f = detail("N");
    f.push_back({"tributo", "tributo", 18, 19, Fill::Literal, code});
    // Inserted between the fixed fields so that the list stays in position order.
    f.insert(f.end(), own);
    f.push_back({"nome_contribuinte", "nome do contribuinte", 166, 195, Fill::Text});
    f.push_back({"seu_numero", "seu número", 196, 215, Fill::Alpha});
    f.push_back({"nosso_numero", "nosso número", 216, 230, Fill::Blank});
    f.push_back(kOccurrences);
    // The forms share one record name, so what tells their lines apart is the tribute's code at
    // 18-19.
    return RecordLayout("Segmento_N", cnab240::kLineLength, std::move(f));
}

// These three fill 20-38 for DARF, DARF Simples and GARE. The vehicle form takes the two taxpayer
// fields but not this one, and GPS takes none of them because its taxpayer number starts at 30.
constexpr FieldSpec kRevenue{"codigo_receita", "código da receita", 20, 23, Fill::AlphaCut};
constexpr FieldSpec kTaxpayerType{"tipo_contribuinte", "tipo de inscrição do contribuinte", 24, 24, Fill::NumCut};
constexpr FieldSpec kTaxpayer{"inscricao_contribuinte", "identificação do contribuinte", 25, 38, Fill::NumCut};

}  // namespace

const RecordLayout& Segmento_N_GPS()
{
    static const RecordLayout r = tribute(
        "01", {
                  {"codigo_pagamento", "código de pagamento", 20, 23, Fill::NumCut},
                  {"competencia", "competência", 24, 29, Fill::NumCut},
                  {"inscricao_contribuinte", "identificação do contribuinte", 30, 43, Fill::NumCut},
                  {"valor_tributo", "valor do INSS", 44, 57, Fill::Amount, {}, 2},
                  {"valor_outras_entidades", "valor de outras entidades", 58, 71, Fill::Amount, {}, 2},
                  {"atualizacao_monetaria", "atualização monetária", 72, 85, Fill::Zeros},
                  {"valor_pagamento", "valor arrecadado", 86, 99, Fill::Amount, {}, 2},
                  {"data_pagamento", "data da arrecadação", 100, 107, Fill::Date},
                  {"reservado_108", "reservado", 108, 165, Fill::Blank},
              });
    return r;
}

// The fine at 78-91 goes out as zeros, and juros is described as interest and charges; DARF
// Simples, by contrast, has an amount in each of the two fields.
const RecordLayout& Segmento_N_DARF()
{
    static const RecordLayout r = tribute(
        "02", {
                  kRevenue,
                  kTaxpayerType,
                  kTaxpayer,
                  {"periodo_apuracao", "período de apuração", 39, 46, Fill::NumCut},
                  {"numero_referencia", "número de referência", 47, 63, Fill::NumCut},
                  {"valor_principal", "valor principal", 64, 77, Fill::Amount, {}, 2},
                  {"multa", "multa", 78, 91, Fill::Zeros},
                  {"juros", "juros e encargos", 92, 105, Fill::Amount, {}, 2},
                  {"valor_pagamento", "valor total", 106, 119, Fill::Amount, {}, 2},
                  {"vencimento", "vencimento", 120, 127, Fill::Date},
                  {"data_pagamento", "data do pagamento", 128, 135, Fill::Date},
                  {"reservado_136", "reservado", 136, 165, Fill::Blank},
              });
    return r;
}

// Matches the DARF form at 39-46 and has its amounts and dates at the same places from 64 on. The
// 17 positions of the reference number, 47-63, are divided here into 9 of gross revenue, 4 of
// percentage and 4 blank. The percentage is Fill::Num with no decimals declared, so the writer
// gives its four digits ready.
const RecordLayout& Segmento_N_DARF_Simples()
{
    static const RecordLayout r = tribute(
        "03", {
                  kRevenue,
                  kTaxpayerType,
                  kTaxpayer,
                  {"periodo_apuracao", "período de apuração", 39, 46, Fill::NumCut},
                  {"receita_bruta", "receita bruta acumulada", 47, 55, Fill::Amount, {}, 2},
                  {"percentual_receita", "percentual da receita", 56, 59, Fill::Num},
                  {"reservado_60", "reservado", 60, 63, Fill::Blank},
                  {"valor_principal", "valor principal", 64, 77, Fill::Amount, {}, 2},
                  {"multa", "multa", 78, 91, Fill::Amount, {}, 2},
                  {"juros", "juros", 92, 105, Fill::Amount, {}, 2},
                  {"valor_pagamento", "valor total", 106, 119, Fill::Amount, {}, 2},
                  {"vencimento", "vencimento", 120, 127, Fill::Date},
                  {"data_pagamento", "data do pagamento", 128, 135, Fill::Date},
                  {"reservado_136", "reservado", 136, 165, Fill::Blank},
              });
    return r;
}

// Four state fields of 12, 13, 6 and 13 positions fill 39-82 and push the amounts on to 83. The
// form of the same name in cnab240 carries similar data at other positions, with the due date
// before the amounts and a principal of 15 digits, so one cannot stand in for the other.
const RecordLayout& Segmento_N_GARE()
{
    static const RecordLayout r = tribute(
        "05", {
                  kRevenue,
                  kTaxpayerType,
                  kTaxpayer,
                  {"inscricao_estadual", "inscrição estadual", 39, 50, Fill::NumCut},
                  {"divida_ativa", "dívida ativa", 51, 63, Fill::NumCut},
                  {"periodo_referencia", "período de referência", 64, 69, Fill::NumCut},
                  {"parcela_notificacao", "parcela ou notificação", 70, 82, Fill::NumCut},
                  {"valor_receita", "valor da receita", 83, 96, Fill::Amount, {}, 2},
                  {"juros", "juros", 97, 110, Fill::Amount, {}, 2},
                  {"multa", "multa", 111, 124, Fill::Amount, {}, 2},
                  {"valor_pagamento", "valor total", 125, 138, Fill::Amount, {}, 2},
                  {"vencimento", "vencimento", 139, 146, Fill::Date},
                  {"data_pagamento", "data do pagamento", 147, 154, Fill::Date},
                  {"reservado_155", "reservado", 155, 165, Fill::Blank},
              });
    return r;
}

// There is no revenue code, so 20-23 are blank and the taxpayer fields keep their usual places.
// Among this bank's N forms this is the one with a discount, at 81-94; its lot total goes at 38-51
// of Trailler_Lote_IPVA.
const RecordLayout& Segmento_N_IPVA()
{
    // 25 IPVA ("07") and 27 DPVAT ("08"): the tribute's code set exactly.
    static const RecordLayout r = tribute(
        "07", {
                  {"reservado_20", "reservado", 20, 23, Fill::Blank},
                  kTaxpayerType,
                  kTaxpayer,
                  {"ano", "ano", 39, 42, Fill::NumCut},
                  {"renavam", "RENAVAM", 43, 51, Fill::NumCut},
                  {"uf", "UF", 52, 53, Fill::AlphaCut},
                  {"municipio", "município", 54, 58, Fill::NumCut},
                  {"placa", "placa", 59, 65, Fill::NumCut},
                  {"opcao_pagamento", "opção de pagamento", 66, 66, Fill::AlphaCut},
                  {"valor_tributo", "valor do tributo", 67, 80, Fill::Amount, {}, 2},
                  {"desconto", "desconto", 81, 94, Fill::Amount, {}, 2},
                  {"valor_pagamento", "valor pago", 95, 108, Fill::Amount, {}, 2},
                  {"vencimento", "vencimento", 109, 116, Fill::Date},
                  {"data_pagamento", "data do pagamento", 117, 124, Fill::Date},
                  {"reservado_125", "reservado", 125, 165, Fill::Blank},
              });
    return r;
}

// For tributes with nothing to total at 38-51, which go out as zeros.
const RecordLayout& Trailler_Lote_tributos()
{
    static const RecordLayout r = tributeTrailer({"reservado_38", "reservado", 38, 51, Fill::Zeros});
    return r;
}

// Here 38-51 hold the total of the discounts, so a lot of vehicle taxes needs this trailer and not
// the one above.
const RecordLayout& Trailler_Lote_IPVA()
{
    static const RecordLayout r = tributeTrailer({"descontos_ipva", "descontos de IPVA", 38, 51, Fill::Amount, {}, 2});
    return r;
}

// The id ends in 38 because valor_total already names the field at 24-37; the two are filled
// separately.
const RecordLayout& Trailler_Lote_GPS()
{
    static const RecordLayout r = tributeTrailer({"valor_total_38", "valor total", 38, 51, Fill::Amount, {}, 2});
    return r;
}

// The total paid takes 15 positions at 42-56, one more than in the tribute trailers, and the
// fields before 42 stay generic. The blank from 57 covers 60-65 too, so this form can start from
// the generic trailer and not from traillerLote().
const RecordLayout& Trailler_Lote_contas()
{
    static const RecordLayout r = cnab240::Trailler_Lote().with(
        "Trailler_Lote", {{"valor_total_arrecadado", "valor total", 42, 56, Fill::Amount, {}, 2},
                          {"febraban_57", "reservado", 57, 230, Fill::Blank}});
    return r;
}

}  // namespace itau_records

const BankProfile& itau()
{
    // The lambda runs once, on the first call, and builds the layouts it points at along the way.
    static const BankProfile p = [] {
        BankProfile p = genericCnab240Profile();
        p.bank = 341;
        p.name = "Itaú CNAB 240";
        p.genericWriter = false;
        p.anyLayout = true;
        using R = Cnab240Record;
        // Each slot holds the address of a static layout, which stays valid until the program
        // ends. A slot not set here keeps what the generic profile has.
        p.records[size_t(R::Header_Arquivo)] = &headerArquivo();
        p.records[size_t(R::Header_Lote)] = &headerLote();
        // The slots take the default forms, with both check digits in segment A and the e-mail in
        // segment B. The PIX, single-digit and tribute forms are not reachable through the
        // profile.
        p.records[size_t(R::Segmento_A)] = &itau_records::Segmento_A();
        p.records[size_t(R::Segmento_B)] = &itau_records::Segmento_B();
        p.records[size_t(R::Segmento_J)] = &itau_records::Segmento_J();
        p.records[size_t(R::Segmento_J52)] = &itau_records::Segmento_J52();
        p.records[size_t(R::Segmento_O)] = &itau_records::Segmento_O();
        // Three of the five N forms get a slot; GARE and the vehicle form are obtained from their
        // own functions.
        p.records[size_t(R::Segmento_N_DARF)] = &itau_records::Segmento_N_DARF();
        p.records[size_t(R::Segmento_N_GPS)] = &itau_records::Segmento_N_GPS();
        p.records[size_t(R::Segmento_N_DARF_Simples)] = &itau_records::Segmento_N_DARF_Simples();
        p.records[size_t(R::Trailler_Lote)] = &traillerLote();
        p.records[size_t(R::Trailler_Arquivo)] = &traillerArquivo();
        // Must follow the assignments above, since the rules are built from the layouts in
        // p.records at this moment.
        p.check = FileCheckRules::cnab240(p.records, CheckMessage::Trailer, CheckMessage::Count1);
        p.quirks.favouredFallsBackToSupplier = true;
        return p;
    }();
    return p;
}

}  // namespace remittance::layouts
