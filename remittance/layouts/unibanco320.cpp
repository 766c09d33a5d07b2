/*
 * Builds the 320-column records of Unibanco's payment file and the profile that ties them to the
 * file check. Fields shared by several records are constants, and small helpers wrap a middle part
 * in the common opening columns and the closing line number. Modalities 02, 03, 04, 06 and 07 are
 * derived from other records by replacing fields, so a change to a base record reaches them too.
 * All the records live in one object built on first use; the accessors hand out references or
 * pointers into it, and the profile points at its header and trailer.
 */
#include "remittance/layouts/unibanco320.h"

#include <vector>

namespace remittance::layouts {

namespace unibanco320_records {

namespace {

using platform::text::FieldSpec;
using F = platform::text::Fill;

// Every line ends with its line number.
const FieldSpec kSequencia{"sequencial", "Sequência do registro", 315, 320, F::Num};

// Record type and the company's account open every detail line.
std::vector<FieldSpec> detail(const char* recordType, std::initializer_list<FieldSpec> middle)
{
    // These four fields take columns 1 to 12, so the middle has to start at 13 and end at 314,
    // just before the line number.
    std::vector<FieldSpec> f{
        {"tipo_registro", "Tipo de registro", 1, 1, F::Literal, recordType},
        {"agencia_empresa", "Agência da empresa", 2, 5, F::NumCut},
        {"conta_empresa", "Conta da empresa", 6, 11, F::NumCut},
        {"digito_conta_empresa", "Dígito da conta da empresa", 12, 12, F::NumCut},
    };
    f.insert(f.end(), middle);
    f.push_back(kSequencia);
    return f;
}

// The favoured party's account and the payment, as the account credits
// (01 to 04) and the taxes write them from position 51.
const FieldSpec kFixo51{"fixo_51", "Literal", 51, 51, F::Literal, "4"};
const FieldSpec kFixo52{"fixo_52", "Literal", 52, 52, F::Literal, "0"};
const FieldSpec kCamara{"camara", "Câmara de compensação", 53, 53, F::NumCut};
const FieldSpec kFinalidade{"finalidade", "Finalidade", 54, 54, F::NumCut};
// Thirteen columns with two decimals leave eleven digits for the whole part, so the largest amount
// is 99,999,999,999.99.
const FieldSpec kValor{"valor_pagamento", "Valor", 55, 67, F::Amount, {}, 2};
// The tax records put the taxpayer in these columns and carry the item at 248 to 258 instead.
const FieldSpec kItem{"item", "Item", 68, 82, F::Num};
const FieldSpec kDataGeracao{"data_geracao", "Data de geração", 83, 88, F::Num};
// Modality 30 cannot share this field, since its payment date stands at 84 to 89.
const FieldSpec kDataPagamento{"data_pagamento", "Data do pagamento", 89, 94, F::Num};
// Closes an unbroken run that starts at 51: a record listing these constants in order goes on at
// 125.
const FieldSpec kNomeFavorecido{"nome_favorecido", "Nome do favorecido", 95, 124, F::Text};
// Derived records inherit it from their base, so their replacements have to stay clear of 263 to
// 280.
const FieldSpec kControle{"numero_controle", "Número de controle", 263, 280, F::Num};

RecordLayout header()
{
    return RecordLayout("Header_Arquivo", kLineLength,
                        {{"tipo_registro", "Tipo de registro", 1, 1, F::Literal, "0"},
                         {"operacao", "Operação", 2, 2, F::Literal, "1"},
                         {"literal_remessa", "Literal", 3, 9, F::Literal, "REMESSA"},
                         {"servico", "Serviço", 10, 11, F::Literal, "08"},
                         {"nome_servico", "Nome do serviço", 12, 25, F::Literal, "CONTAS A PAGAR"},
                         {"agencia_empresa", "Agência da empresa", 26, 29, F::NumCut},
                         {"conta_empresa", "Conta da empresa", 30, 35, F::NumCut},
                         {"digito_conta_empresa", "Dígito da conta da empresa", 36, 36, F::NumCut},
                         {"nome_empresa", "Nome da empresa", 37, 66, F::Text},
                         {"banco", "Banco", 67, 84, F::Literal, "409UNIBANCO       "},
                         {"data_geracao", "Data de geração", 85, 90, F::Num},
                         {"brancos_91", "Filler", 91, 314, F::Blank},
                         {"sequencial", "Sequência do registro", 315, 320, F::Literal, "000001"}});
}

// The line number comes from the data here, as it depends on how many detail lines went before.
// The total has the same thirteen columns as a single payment, so the sum of the whole file is
// bound by the limit of one kValor.
RecordLayout trailer()
{
    return RecordLayout("Trailler_Arquivo", kLineLength,
                        {{"tipo_registro", "Tipo de registro", 1, 1, F::Literal, "9"},
                         {"quantidade_itens", "Quantidade de itens", 2, 7, F::NumCut},
                         {"valor_total", "Total", 8, 20, F::Amount, {}, 2},
                         {"quantidade_linhas", "Quantidade de linhas", 21, 26, F::Num},
                         {"brancos_27", "Filler", 27, 314, F::Blank},
                         kSequencia});
}

// Modality 01: credit into an account of any bank.
RecordLayout credito()
{
    // An eight-digit CEP is spread over the line: for 01310-100, the first part 01310 goes at 172
    // to 176 and the suffix 100 at 30 to 32, ahead of the account. The five-digit part has a
    // second field, cep_2, at 307 to 311. The check digits of the branch and the account stand at
    // 313 and 314, far from their numbers at 37 to 50.
    return RecordLayout(
        "Registro_Detalhe_01", kLineLength,
        detail("2", {{"brancos_13", "Filler", 13, 29, F::Blank},
                     {"cep_sufixo", "Sufixo do CEP", 30, 32, F::Alpha},
                     {"banco_favorecido", "Banco do favorecido", 33, 36, F::NumCut},
                     {"agencia_favorecido", "Agência do favorecido", 37, 40, F::NumCut},
                     {"conta_favorecido", "Conta do favorecido", 41, 50, F::Num},
                     kFixo51, kFixo52, kCamara, kFinalidade, kValor, kItem, kDataGeracao, kDataPagamento,
                     kNomeFavorecido,
                     {"endereco", "Endereço", 125, 154, F::Text},
                     {"cidade", "Cidade", 155, 169, F::Text},
                     {"uf", "Estado", 170, 171, F::Text},
                     {"cep", "CEP", 172, 176, F::Num},
                     {"brancos_177", "Filler", 177, 196, F::Blank},
                     {"agencia_banco_favorecido", "Agência do banco do favorecido", 197, 216, F::Text},
                     {"fixo_217", "Literal", 217, 219, F::Literal, "000"},
                     {"numero_titulo", "Número do título", 220, 234, F::Text},
                     {"fixo_235", "Literal", 235, 236, F::Literal, "14"},
                     {"brancos_237", "Filler", 237, 247, F::Blank},
                     {"zeros_248", "Filler", 248, 258, F::Zeros},
                     {"fixo_259", "Literal", 259, 260, F::Literal, "01"},
                     {"fixo_261", "Literal", 261, 261, F::Literal, "0"},
                     {"brancos_262", "Filler", 262, 262, F::Blank},
                     kControle,
                     {"tipo_pessoa_favorecido", "Tipo de pessoa do favorecido", 281, 282, F::Alpha},
                     {"cpf_cnpj_favorecido", "CPF/CNPJ do favorecido", 283, 296, F::NumCut},
                     {"brancos_297", "Filler", 297, 306, F::Blank},
                     {"cep_2", "CEP", 307, 311, F::Num},
                     {"brancos_312", "Filler", 312, 312, F::Blank},
                     {"digito_agencia_favorecido", "Dígito da agência do favorecido", 313, 313, F::Text},
                     {"digito_conta_favorecido", "Dígito da conta do favorecido", 314, 314, F::Text}}));
}

// Modality 02: DOC or TED to an Unibanco account: the credit's record
// without the address, with the purpose's code at 307-311.
RecordLayout docTed(const RecordLayout& credit)
{
    // Each replacement covers whole fields of the credit: 13 to 32 takes in the filler and the CEP
    // suffix, and 125 to 219 everything from the address to the literal 000. The filler at 312
    // stops at 313, so the branch's check digit goes but the account's at 314 stays.
    return credit.with("Registro_Detalhe_02",
                       {{"brancos_13", "Filler", 13, 32, F::Blank},
                        {"conta_favorecido", "Conta do favorecido", 41, 50, F::NumCut},
                        {"brancos_125", "Filler", 125, 219, F::Blank},
                        {"codigo_finalidade", "Código da finalidade", 307, 311, F::Alpha},
                        {"brancos_312", "Filler", 312, 313, F::Blank}});
}

// Modality 03: an order of payment at a branch, identified by its number.
RecordLayout ordemPagamento(const RecordLayout& docTed)
{
    // Built on the DOC or TED record, so the blanked address and CEP suffix come along. Columns
    // 237 to 247, one filler in the base, are split into the operation's code and the first due
    // date. Columns 281 to 313 give up the favoured party's document and the purpose's code for a
    // second item field and a filler.
    return docTed.with("Registro_Detalhe_03",
                       {{"fixo_54", "Literal", 54, 54, F::Literal, "0"},
                        {"numero_ordem", "Número da OC", 220, 234, F::NumCut},
                        {"codigo_operacao", "Código da operação", 237, 241, F::Alpha},
                        {"vencimento_inicial", "Vencimento inicial", 242, 247, F::Num},
                        {"brancos_261", "Filler", 261, 262, F::Blank},
                        {"item_2", "Item", 281, 300, F::NumCut},
                        {"brancos_301", "Filler", 301, 313, F::Blank}});
}

// Modality 04: payment at an Unibanco branch, without an account.
RecordLayout pagamentoAgencia(const RecordLayout& credit)
{
    // Built on the credit and not on modality 02, so the address at 125 to 176 and the CEP suffix
    // stay. The favoured party's document at 281 to 296 stays too, while 297 to 314, check digits
    // included, turns blank. The account's columns hold zeros, not blanks.
    return credit.with("Registro_Detalhe_04", {{"zeros_41", "Filler", 41, 50, F::Zeros},
                                               {"brancos_177", "Filler", 177, 219, F::Blank},
                                               {"brancos_261", "Filler", 261, 262, F::Blank},
                                               {"brancos_297", "Filler", 297, 314, F::Blank}});
}

// The taxes' fixed literals, item and control number at 235 to 314.
std::vector<FieldSpec> taxTail()
{
    // The tail continues a head that ends at 234. The tax type 1 set here serves modalities 05 and
    // 06; modality 07 replaces it with 2.
    std::vector<FieldSpec> f{{"fixo_235", "Literal", 235, 236, F::Literal, "14"},
                             {"tipo_tributo", "Tipo do tributo", 237, 237, F::Literal, "1"},
                             {"brancos_238", "Filler", 238, 247, F::Blank}};
    // An item number has eleven columns here against the fifteen of kItem.
    f.push_back({"item_tributo", "Item", 248, 258, F::NumCut});
    f.push_back({"fixo_259", "Literal", 259, 260, F::Literal, "01"});
    f.push_back({"brancos_261", "Filler", 261, 262, F::Blank});
    f.push_back(kControle);
    f.push_back({"brancos_281", "Filler", 281, 314, F::Blank});
    return f;
}

// Joins fields written in place with fields returned by a function. An initializer list cannot
// grow, so both parts are copied into a vector, head first; the head has to end right before the
// tail's first column.
std::vector<FieldSpec> concat(std::initializer_list<FieldSpec> head, std::vector<FieldSpec> tail)
{
    std::vector<FieldSpec> f(head);
    f.insert(f.end(), tail.begin(), tail.end());
    return f;
}

// Does the work of detail() for a middle that is already a vector, which detail() cannot take
// because its parameter is an initializer list.
std::vector<FieldSpec> withPrefix(const char* recordType, std::vector<FieldSpec> middle)
{
    // With an empty middle this yields the four opening fields and the line number. Removing the
    // last one relies on detail() closing with exactly one field.
    std::vector<FieldSpec> f = detail(recordType, {});
    f.pop_back();   // the line number goes last
    f.insert(f.end(), middle.begin(), middle.end());
    f.push_back(kSequencia);
    return f;
}

// Together with the one-column type at 68 it fills the fifteen columns that kItem takes elsewhere.
// Its fourteen columns fit a CNPJ; a CPF needs eleven.
const FieldSpec kContribuinte{"contribuinte", "Contribuinte", 69, 82, F::NumCut};
// Same columns as kNomeFavorecido under another name, so a record can hold one or the other, not
// both.
const FieldSpec kNomeContribuinte{"nome_contribuinte", "Nome do contribuinte", 95, 124, F::Text};
const FieldSpec kReceita{"codigo_receita", "Código da receita", 125, 128, F::AlphaCut};

// Modality 05: a tax with the gross revenue and its percentage.
RecordLayout tributoReceitaBruta()
{
    // The head supplies 13 to 234, taxTail() 235 to 314 and withPrefix() the rest. Principal, fine
    // and interest are separate amounts at 137 to 175, and nothing here ties their sum to the
    // payment's value at 55. The percentage, unlike the amounts, declares no decimals.
    return RecordLayout(
        "Registro_Detalhe_05", kLineLength,
        withPrefix("2", concat({{"brancos_13", "Filler", 13, 32, F::Blank},
                                {"receita_bruta", "Receita bruta", 33, 45, F::Amount, {}, 2},
                                {"percentual", "Percentual", 46, 50, F::Num},
                                kFixo51, kFixo52, kCamara, kFinalidade, kValor,
                                {"tipo_contribuinte", "Tipo de contribuinte", 68, 68, F::Literal, "2"},
                                kContribuinte, kDataGeracao, kDataPagamento, kNomeContribuinte, kReceita,
                                {"periodo", "Período", 129, 136, F::NumCut},
                                {"valor_principal", "Principal", 137, 149, F::Amount, {}, 2},
                                {"multa", "Multa", 150, 162, F::Amount, {}, 2},
                                {"juros", "Juros", 163, 175, F::Amount, {}, 2},
                                {"brancos_176", "Filler", 176, 234, F::Blank}},
                               taxTail())));
}

// Modality 06: the tax with a reference number and a due date in place of
// the gross revenue.
RecordLayout tributoReferencia(const RecordLayout& receitaBruta)
{
    // The revenue and percentage free eighteen columns; the reference number takes seventeen and a
    // blank fills column 50. The due date is cut out of the filler at 238 to 247, which leaves 238
    // and 239 blank. The taxpayer's type keeps its column but now comes from the data instead of
    // the literal 2.
    return receitaBruta.with("Registro_Detalhe_06",
                             {{"numero_referencia", "Número de referência", 33, 49, F::NumCut},
                              {"brancos_50", "Filler", 50, 50, F::Blank},
                              {"tipo_contribuinte", "Tipo de contribuinte", 68, 68, F::Alpha},
                              {"brancos_238", "Filler", 238, 239, F::Blank},
                              {"vencimento", "Vencimento", 240, 247, F::Num}});
}

// Modality 07: a tax with a document type and its amounts apart.
RecordLayout tributoDocumento(const RecordLayout& receitaBruta)
{
    // The period shrinks from eight columns to six, which moves the amounts after it two columns
    // left: 137 becomes 135, 150 becomes 148 and 163 becomes 161. They have to be restated
    // together, since an amount kept from the base would overlap its neighbour.
    return receitaBruta.with("Registro_Detalhe_07",
                             {{"brancos_13", "Filler", 13, 50, F::Blank},
                              {"tipo_documento", "Tipo de documento", 68, 68, F::NumCut},
                              {"periodo", "Período", 129, 134, F::NumCut},
                              {"valor_bruto", "Valor bruto", 135, 147, F::Amount, {}, 2},
                              {"descontos", "Reduções", 148, 160, F::Amount, {}, 2},
                              {"acrescimos", "Acréscimos", 161, 173, F::Amount, {}, 2},
                              {"brancos_174", "Filler", 174, 234, F::Blank},
                              {"tipo_tributo", "Tipo do tributo", 237, 237, F::Literal, "2"}});
}

// Modality 30: an Unibanco slip identified by its our-number (record type 1).
RecordLayout boletoNossoNumero()
{
    // The company's account is written three times in runs of eleven columns: 2 to 12 by detail(),
    // then 13 to 23 and 24 to 34 under suffixed names. The shared constants from 51 on do not fit
    // this record: the item takes 44 to 68 and the paid value 142 to 154.
    return RecordLayout(
        "Registro_Detalhe_30", kLineLength,
        detail("1", {{"agencia_empresa_2", "Agência da empresa", 13, 16, F::NumCut},
                     {"conta_empresa_2", "Conta da empresa", 17, 22, F::NumCut},
                     {"digito_conta_empresa_2", "Dígito da conta da empresa", 23, 23, F::NumCut},
                     {"agencia_empresa_3", "Agência da empresa", 24, 27, F::NumCut},
                     {"conta_empresa_3", "Conta da empresa", 28, 33, F::NumCut},
                     {"digito_conta_empresa_3", "Dígito da conta da empresa", 34, 34, F::NumCut},
                     {"fixo_35", "Literal", 35, 36, F::Literal, "01"},
                     {"brancos_37", "Filler", 37, 43, F::Blank},
                     {"item_boleto", "Item", 44, 68, F::Num},
                     {"fixo_69", "Literal", 69, 70, F::Literal, "14"},
                     {"fixo_71", "Literal", 71, 72, F::Literal, "01"},
                     {"nosso_numero", "Nosso número", 73, 83, F::NumCut},
                     {"data_pagamento", "Data do pagamento", 84, 89, F::Num},
                     // In cents like every amount: a value that does not
                     // fit is refused, never cut to its first digits.
                     {"valor_documento", "Valor do documento", 90, 102, F::Amount, {}, 2},
                     {"juros", "Juros", 103, 115, F::Amount, {}, 2},
                     {"zeros_116", "Filler", 116, 128, F::Zeros},
                     {"descontos", "Reduções", 129, 141, F::Amount, {}, 2},
                     {"valor_pagamento", "Valor", 142, 154, F::Amount, {}, 2},
                     {"acrescimos", "Acréscimos", 155, 167, F::Amount, {}, 2},
                     {"brancos_168", "Filler", 168, 314, F::Blank}}));
}

// Modality 31: a slip of any bank paid by its bar-code data.
RecordLayout boletoCodigoBarras()
{
    // Columns 125 to 168 hold the 44 positions of the bar code in its own order: bank 3, currency
    // 1, check digit 1, due-date factor 4, value 10, free field 25. The bar code's value therefore
    // tops out at 99,999,999.99, below what kValor can hold, and is a field apart from the amount
    // paid. The favoured branch and account move to 281 to 300, as 37 to 50 are blank.
    return RecordLayout(
        "Registro_Detalhe_31", kLineLength,
        detail("2", {{"brancos_13", "Filler", 13, 32, F::Blank},
                     {"banco_favorecido", "Banco do favorecido", 33, 36, F::Num},
                     {"brancos_37", "Filler", 37, 50, F::Blank},
                     kFixo51, kFixo52, kCamara, kFinalidade, kValor, kItem, kDataGeracao, kDataPagamento,
                     kNomeFavorecido,
                     {"barras_banco", "Código de barras: banco", 125, 127, F::Num},
                     {"barras_moeda", "Código de barras: moeda", 128, 128, F::Literal, "9"},
                     {"barras_digito", "Código de barras: dígito", 129, 129, F::NumCut},
                     {"barras_fator", "Código de barras: fator de vencimento", 130, 133, F::Num},
                     {"barras_valor", "Código de barras: valor", 134, 143, F::Amount, {}, 2},
                     {"barras_campo_livre", "Código de barras: campo livre", 144, 168, F::Alpha},
                     {"brancos_169", "Filler", 169, 196, F::Blank},
                     {"nosso_numero", "Nosso número", 197, 216, F::AlphaCut},
                     {"brancos_217", "Filler", 217, 219, F::Blank},
                     {"numero_titulo", "Número do título", 220, 234, F::Folded},
                     {"fixo_235", "Literal", 235, 236, F::Literal, "14"},
                     {"brancos_237", "Filler", 237, 241, F::Blank},
                     {"vencimento", "Vencimento", 242, 247, F::Num},
                     {"zeros_248", "Filler", 248, 258, F::Zeros},
                     {"fixo_259", "Literal", 259, 260, F::Literal, "01"},
                     {"brancos_261", "Filler", 261, 262, F::Blank},
                     kControle,
                     {"agencia_favorecido", "Agência do favorecido", 281, 285, F::NumCut},
                     {"conta_favorecido", "Conta do favorecido", 286, 300, F::NumCut},
                     {"brancos_301", "Filler", 301, 314, F::Blank}}));
}

// Members are initialised in the order written, and a derived record reads its base while it is
// built. So d01 has to stay ahead of d02 and d04, d02 ahead of d03, and d05 ahead of d06 and d07.
struct Records {
    RecordLayout h = header(), t = trailer();
    RecordLayout d01 = credito(), d02 = docTed(d01), d03 = ordemPagamento(d02), d04 = pagamentoAgencia(d01);
    RecordLayout d05 = tributoReceitaBruta(), d06 = tributoReferencia(d05), d07 = tributoDocumento(d05);
    RecordLayout d30 = boletoNossoNumero(), d31 = boletoCodigoBarras();
    // Points at members of this same object, so a copy of it would still point into the original.
    // A new record has to be added here as well as in Registro_Detalhe().
    std::vector<const RecordLayout*> all{&h, &d01, &d02, &d03, &d04, &d05, &d06, &d07, &d30, &d31, &t};
};

// The first call builds the records, and the language makes concurrent first calls wait for that.
// Later calls return the same object, which is why the accessors can give out references and
// pointers without passing on ownership.
const Records& recordsOnce()
{
    static const Records r;
    return r;
}

}  // namespace

const RecordLayout& Header_Arquivo() { return recordsOnce().h; }
const RecordLayout& Trailler_Arquivo() { return recordsOnce().t; }

const RecordLayout* Registro_Detalhe(const QString& m)
{
    // The match is on the exact text: a modality given as 1 instead of 01 falls through to the
    // null return, so callers have to test the pointer.
    const Records& r = recordsOnce();
    if (m == u"01") return &r.d01;
    if (m == u"02") return &r.d02;
    if (m == u"03") return &r.d03;
    if (m == u"04") return &r.d04;
    if (m == u"05") return &r.d05;
    if (m == u"06") return &r.d06;
    if (m == u"07") return &r.d07;
    if (m == u"30") return &r.d30;
    if (m == u"31") return &r.d31;
    return nullptr;
}

const std::vector<const RecordLayout*>& records() { return recordsOnce().all; }

}  // namespace unibanco320_records

const BankProfile& unibanco320()
{
    // The lambda fills a local profile that initialises the static one once, so callers only see
    // it finished and constant.
    static const BankProfile p = [] {
        using C = FileCheckRules;
        BankProfile p;
        p.bank = 409;
        p.layout = "CNAB 320";
        p.anyLayout = true;
        p.name = "Unibanco 320";
        p.genericWriter = false;
        p.lineLength = unibanco320_records::kLineLength;
        // Reads the value assigned just above, so that line has to come first.
        p.check.lineLength = p.lineLength;
        p.check.header = C::Header::TypeAndSequence;
        // This call builds the records before the profile is complete. Statics are destroyed in
        // reverse order, so the records outlive the profile that points at them.
        p.check.fileHeader = &unibanco320_records::Header_Arquivo();
        p.check.headerFault = CheckMessage::Header1;
        p.check.trailer = C::Trailer::TypeAndSequence;
        // The check gets the header and the trailer only; the detail records are reached through
        // Registro_Detalhe().
        p.check.fileTrailer = &unibanco320_records::Trailler_Arquivo();
        p.check.trailerFault = CheckMessage::Trailer;
        p.check.count = C::Count::LinesPlusHeaders;
        return p;
    }();
    return p;
}

}  // namespace remittance::layouts
