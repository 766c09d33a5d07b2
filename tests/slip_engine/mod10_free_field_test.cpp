// Banks that put modulo 10 digits into the free field by layouts of their own.
#include "slip_test_support.h"

#include "slip_engine/core/errors.h"

using namespace sliptest;

namespace {

// The field for 341 reads 109, 12345678, digit 0, agency 0057, account 12345, digit 7 and 000. The
// first digit agrees with modulo 10 over agency, account, wallet and number (sum 80, so 0), the
// second with agency and account alone (sum 23, so 30 - 23 = 7). The slip prints 12345-6 instead,
// from the beneficiary code and its own digit.
void itau(TblTitulo& t)
{
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "57";
    a.NumeroConta = "12345";
    a.UsoBanco = " x ";
    t.Carteira = "109";
    t.NossoNumero = "12345678";
    t.Cedente.CodigoCedente = "12345";
    t.Cedente.DigitoCodigoCedente = "6";
}

// The field for 653 carries the number 12345678 followed by CodigoEmpresaBanco, not the
// beneficiary code, which appears only on the slip. The digit 2 agrees with modulo 10 over the
// number alone (sum 38, 40 - 38 = 2) and shows up in neither the field nor the printed number.
void indusval(TblTitulo& t)
{
    t.Cedente.ContaBancaria.CodigoAgencia = "1234";
    t.Carteira = "1";
    t.NossoNumero = "12345678";
    t.Cedente.CodigoEmpresaBanco = "87654321";
    t.Cedente.CodigoCedente = "12345";
    t.Cedente.DigitoCodigoCedente = "6";
}

// Shared by 275 and 356, whose digit 9 agrees with modulo 10 over number, agency and account (sum
// 71, 80 - 71 = 9). 275 puts the title's own DigitoConta 8 after the account, while 356 puts the
// calculated 9 there and prints it as well. DigitoConta differs from 9 so that the two cannot be
// confused.
void real(TblTitulo& t)
{
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "1234";
    a.NumeroConta = "1234567";
    a.DigitoConta = "8";
    t.Carteira = "7";
    t.NossoNumero = "1234567";
}

// The kind is left as titleOf sets it; the expected 05 is the text that SudamerisKinds pairs with
// edRecibo.
void sudameris(TblTitulo& t)
{
    t.Cedente.ContaBancaria.CodigoAgencia = "1234";
    t.Cedente.CodigoCedente = "7654321";
    t.Carteira = "12";
    t.NossoNumero = "123456";
}

class Mod10FreeField : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Mod10FreeField, DigitFreeFieldAndSlipTexts)
{
    checkRuleCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Mod10FreeField,
    ::testing::Values(
        RuleCase{"341", "341", itau, "0", "1091234567800057123457000",
                 SlipTexts{"0057/12345-6", "109/12345678-0", "109", "DM", "x"}},
        RuleCase{"653", "653", indusval, "2", "3000012345678876543210000",
                 SlipTexts{"1234/000012345-6", "12345678", "001", "DM", ""}},
        RuleCase{"275", "275", real, "9", "1234123456780000001234567",
                 SlipTexts{"1234/1234567-8", "000000001234567-9", "7", "", ""}},
        RuleCase{"356", "356", real, "9", "1234123456790000001234567",
                 SlipTexts{"1234/1234567-9", "1234567", "07", "DM", ""}},
        RuleCase{"347_recibo", "347", sudameris, "8", "1234765432190000000123456",
                 SlipTexts{"1234.7654321.9", "0000000123456", "12", "05", ""}},
        RuleCase{"347_cheque_has_no_kind", "347",
                 [](TblTitulo& t) {
                     sudameris(t);
                     t.EspecieDocumento = edCheque;
                 },
                 "", "", SlipTexts{"1234.7654321.9", "0000000123456", "12", "", ""}},
        RuleCase{"347_wallet_padded_on_the_right", "347",
                 [](TblTitulo& t) {
                     sudameris(t);
                     // One character shows the side of the padding: the wallet text is "1 ", with
                     // the blank after it, where 356 turns 7 into 07.
                     t.Carteira = "1";
                     t.EspecieDocumento = edDuplicataServicoIndicacao;
                 },
                 "", "", SlipTexts{"1234.7654321.9", "0000000123456", "1 ", "08", ""}}),
    [](const auto& info) { return info.param.label; });

TEST(Mod10FreeField, SudamerisKinds)
{
    // The two "Indicacao" kinds share the text of their plain forms, 01 and 08. edFatura stands
    // for a kind without a text.
    const std::pair<TEspecieDocumento, const char*> rows[] = {
        {edDuplicataMercantil, "01"}, {edDuplicataMercantialIndicacao, "01"}, {edDuplicataServico, "08"},
        {edDuplicataServicoIndicacao, "08"}, {edNotaSeguro, "03"}, {edRecibo, "05"}, {edFatura, ""},
    };
    for (auto [kind, text] : rows) {
        TblTitulo t = titleOf("347");
        sudameris(t);
        t.EspecieDocumento = kind;
        // Starting from the caller's texts shows that the kind text is written even where it is
        // empty, not just left alone.
        SlipTexts s = callerTexts();
        formatarBoleto(t, s);
        EXPECT_EQ(s.AEspecieDocumento, text) << kind;
    }
}

TEST(Mod10FreeField, SudamerisDigitDiffersFromItsFieldDigit)
{
    TblTitulo t = titleOf("347");
    sudameris(t);
    EXPECT_EQ(t.DigitoNossoNumero(), "8");
    // The free field starts at index 19 of the bar code. Agency 1234 and code 7654321 take its
    // first 11 positions, so index 11 of the field holds its digit: 9, against 8 for the title
    // number.
    EXPECT_EQ(t.CodigoBarra().Codigo.substr(19 + 11, 1), "9");
}

TEST(Mod10FreeField, ItauFilesArePublished)
{
    // 341 and 653 exchange CNAB 400 files through the collection module.
    for (const char* code : {"341", "653"}) {
        const BankRule* rule = RuleRegistry::global().findCode(code);
        ASSERT_NE(rule, nullptr);
        // Only what the rule publishes is asked here; no file is written or read.
        EXPECT_TRUE(rule->publishes(RuleMethod::GerarRemessa));
        EXPECT_TRUE(rule->publishes(RuleMethod::LerRetorno));
        EXPECT_TRUE(rule->publishes(RuleMethod::GetCampoLivreCodigoBarra));
    }
}

TEST(Mod10FreeField, FileMethodsRaiseForRealAndSudameris)
{
    struct Row {
        const char* code;
        const char* remessa;
        const char* retorno;
    };
    const Row rows[] = {
        {"275", "Geração de arquivo remessa não está disponível para o banco 275 - Banco Real S.A.",
         "Processamento de arquivo retorno não está disponível para o banco 275 - Banco Real S.A."},
        {"356", "Geração de arquivo remessa não está disponível para o banco 356 - Banco Real ABN AMRO",
         "Processamento de arquivo retorno não está disponível para o banco 356 - Banco Real ABN AMRO"},
        {"347", "Geração de arquivo remessa não está disponível para o banco 347 - SUDAMERIS",
         "Processamento de arquivo retorno não está disponível para o banco 347 - SUDAMERIS"},
    };
    // Each method has its own try block, so a missing exception from GerarRemessa does not keep
    // LerRetorno from being checked.
    for (const Row& r : rows) {
        const BankRule* rule = RuleRegistry::global().findCode(r.code);
        TblCobranca cobranca;
        std::vector<std::string> lines;
        try {
            rule->GerarRemessa(cobranca, lines);
            ADD_FAILURE() << r.code;
        } catch (const EngineError& e) {
            EXPECT_STREQ(e.what(), r.remessa);
        }
        try {
            rule->LerRetorno(cobranca, lines);
            ADD_FAILURE() << r.code;
        } catch (const EngineError& e) {
            EXPECT_STREQ(e.what(), r.retorno);
        }
    }
}

} // namespace
