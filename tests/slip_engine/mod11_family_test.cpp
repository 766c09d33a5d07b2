// Banks with modulo 11 weights 2 to 9 digits and free fields of their own.
#include "slip_test_support.h"

#include "slip_engine/core/errors.h"

using namespace sliptest;

namespace {

// The number 14 000 000 000000123 is taken apart for the field of 104: code 123456, digit 7, 000,
// 1, 000, 4, 000000123 and a final digit. That last 1 agrees with modulo 11 over the 24 positions
// before it: the sum is 175, the remainder 10 and 11 - 10 = 1. The title number's own digit is
// also 1, from a sum of 54.
void caixa(TblTitulo& t)
{
    t.Cedente.ContaBancaria.CodigoAgencia = "1234";
    t.Cedente.ContaBancaria.UsoBanco = " u ";
    t.NossoNumero = "14000000000000123";
    t.Cedente.CodigoCedente = "123456";
    t.Cedente.DigitoCodigoCedente = "7";
    t.Carteira = "R";
}

// With a seven-digit agreement the field of 001 is six zeros, the number in 17 places and wallet
// 18. Agency and beneficiary code stay out of it and appear only on the slip, where the code is
// padded to eight places.
void brasil(TblTitulo& t)
{
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "1234";
    a.DigitoAgencia = "5";
    t.Cedente.CodigoConvenio = "1234567";
    t.Cedente.CodigoCedente = "1234567";
    t.Cedente.DigitoCodigoCedente = "8";
    t.NossoNumero = "1234567000000001";
    t.Carteira = "18";
}

// Account and beneficiary code differ on purpose: the field of 004 holds agency, account with its
// digit, number with digit 9, wallet 21 and 000, while the slip prints the code 7654321-1. The 9
// comes from 112 modulo 11 = 2 and 11 - 2 = 9.
void nordeste(TblTitulo& t)
{
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "1234";
    a.DigitoAgencia = "0";
    a.NumeroConta = "1234567";
    a.DigitoConta = "8";
    t.Cedente.CodigoCedente = "7654321";
    t.Cedente.DigitoCodigoCedente = "1";
    t.NossoNumero = "1234567";
    t.Carteira = "21";
}

// The field of 033 is 9, the code, the number with its digit in 13 places, 0 and the wallet. The
// number 1234567 with digit 9 becomes 0000012345679.
void santander(TblTitulo& t)
{
    t.Cedente.ContaBancaria.CodigoAgencia = "1234";
    t.Cedente.CodigoCedente = "1234567";
    t.Carteira = "101";
    t.NossoNumero = "1234567";
}

// The field of 479 is the code, the number with its digit in 16 places and a closing 8. The number
// digit is 9: the sum 156 leaves 2 and 11 - 2 = 9. On the slip the number is filled with blanks on
// the left and the wallet on the right.
void boston(TblTitulo& t)
{
    t.Cedente.ContaBancaria.CodigoAgencia = "12";
    t.Cedente.CodigoCedente = "123456789";
    t.NossoNumero = "12345678";
    t.Carteira = "7";
}

// The field of 409 is 04, the due date as 250131, agency with digit, number with digit 0, and a
// second digit. The number sums to 231, which leaves no remainder and gives 0. The second digit
// covers a 1 followed by 12345678900: the sum 257 leaves 4 and 11 - 4 = 7.
void unibanco(TblTitulo& t)
{
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "1234";
    a.DigitoAgencia = "5";
    t.Cedente.CodigoCedente = "123456";
    t.Cedente.DigitoCodigoCedente = "9";
    t.NossoNumero = "1234567890";
    t.Carteira = "20";
    // The due date is part of this bank's field, so it is fixed here to keep the expected text
    // stable.
    t.DataVencimento = DateTime::fromDate(2025, 1, 31);
}

// The digit of 748 covers agency 0100, post 02, code 12345 and number 24212345, all padded: the
// sum 181 leaves 5 and 11 - 5 = 6. The same parts stand in the field, while the slip prints the
// post unpadded, as in 0100.2.12345.
void sicredi(TblTitulo& t)
{
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "100";
    a.PostoAgencia = "2";
    t.Cedente.CodigoCedente = "12345";
    t.NossoNumero = "24212345";
    t.Carteira = "1";
    t.CobrancaRegistrada = 1;
}

class Mod11Family : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Mod11Family, DigitFreeFieldAndSlipTexts)
{
    checkRuleCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Mod11Family,
    ::testing::Values(
        RuleCase{"104_code_and_digit", "104", caixa, "1", "1234567000100040000001231",
                 SlipTexts{"1234/123456-7", "14000000000000123-1", "R ", "RC", "u"}},
        RuleCase{"104_seven_position_code", "104",
                 [](TblTitulo& t) {
                     caixa(t);
                     // A seven-digit code fills by itself the positions that otherwise hold six
                     // digits and the check digit. The field therefore equals that of the first
                     // row, and the digit 3 appears only on the slip.
                     t.Cedente.CodigoCedente = "1234567";
                     t.Cedente.DigitoCodigoCedente = "3";
                     t.Cedente.Cedente7posicoes = true;
                 },
                 "1", "1234567000100040000001231",
                 SlipTexts{"1234/1234567-3", "14000000000000123-1", "R ", "RC", "u"}},
        RuleCase{"104_other_kind_has_no_text", "104",
                 [](TblTitulo& t) {
                     caixa(t);
                     t.EspecieDocumento = edOutros;
                 },
                 "", "", SlipTexts{"1234/123456-7", "14000000000000123-1", "R ", "", "u"}},
        RuleCase{"001_seven_digit_agreement", "001", brasil, "1", "0000000123456700000000118",
                 SlipTexts{"1234-5/01234567-8", "01234567000000001", "18", "DM", ""}},
        RuleCase{"001_prints_digit_when_asked", "001",
                 [](TblTitulo& t) {
                     brasil(t);
                     // The digit is calculated either way; this flag only adds -1 to the printed
                     // number.
                     t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
                 },
                 "1", "", SlipTexts{"1234-5/01234567-8", "01234567000000001-1", "18", "DM", ""}},
        RuleCase{"001_six_digit_agreement", "001",
                 [](TblTitulo& t) {
                     brasil(t);
                     // A six-digit agreement selects another layout: the eleven-digit number,
                     // agency 1234, code 01234567 and wallet 18. The agreement itself is seen only
                     // as the start of the number.
                     t.Cedente.CodigoConvenio = "123456";
                     t.NossoNumero = "12345678901";
                 },
                 "", "1234567890112340123456718",
                 SlipTexts{"1234-5/01234567-8", "12345678901", "18", "DM", ""}},
        RuleCase{"004", "004", nordeste, "9", "1234123456781234567921000",
                 SlipTexts{"1234-0/7654321-1", "1234567-9", "21", "DM", ""}},
        RuleCase{"033_seven_digit_number", "033", santander, "9", "9123456700000123456790101",
                 SlipTexts{"1234/1234567", "1234567-9", "101", "DM", ""}},
        RuleCase{"033_twelve_digit_number", "033",
                 [](TblTitulo& t) {
                     santander(t);
                     // Twelve digits leave no room for zeros and make the weights start again at 2
                     // after 9. The sum is 272, the remainder 8 and the digit 11 - 8 = 3.
                     t.NossoNumero = "123456789012";
                 },
                 "3", "9123456712345678901230101", SlipTexts{"1234/1234567", "123456789012-3", "101", "DM", ""}},
        RuleCase{"033_nine_digit_code_shown", "033",
                 [](TblTitulo& t) {
                     santander(t);
                     // Eight digits are printed in nine places, while the seven-digit code of the
                     // other rows is printed as it is.
                     t.Cedente.CodigoCedente = "12345678";
                 },
                 "", "", SlipTexts{"1234/012345678", "1234567-9", "101", "DM", ""}},
        RuleCase{"479", "479", boston, "9", "1234567890000001234567898",
                 SlipTexts{"12/123456789", "      12345678-9", "7  ", "DM", ""}},
        RuleCase{"409_due_date_and_two_digits", "409", unibanco, "0", "0425013112345123456789007",
                 SlipTexts{"1234-5/123456-9", "1/12345678900/7", "20 ", "DM", ""}},
        RuleCase{"748", "748", sicredi, "6", "1124212345601000212345103",
                 SlipTexts{"0100.2.12345", "24/212345-6", "001", "DM", kCaller}},
        RuleCase{"748_account_when_no_code", "748",
                 [](TblTitulo& t) {
                     sicredi(t);
                     t.Cedente.CodigoCedente.clear();
                     // The account takes the place of the missing code in both the digit and the
                     // field. The sum becomes 201, which leaves 3, so the digit is 8.
                     t.Cedente.ContaBancaria.NumeroConta = "54321";
                 },
                 "8", "1124212345801000254321102"},
        RuleCase{"748_unregistered_starts_with_3", "748",
                 [](TblTitulo& t) {
                     sicredi(t);
                     t.CobrancaRegistrada = 0;
                 },
                 "6", ""}),
    [](const auto& info) { return info.param.label; });

TEST(Mod11Family, UnregisteredSicrediFieldStartsWith3)
{
    TblTitulo t = titleOf("748");
    sicredi(t);
    t.CobrancaRegistrada = 0;
    std::string field = RuleRegistry::global().findCode("748")->GetCampoLivreCodigoBarra(t);
    // The last position is left out of the comparison because it is a check digit over these 24.
    // Changing the leading 1 to 3 raises the weighted sum from 305 to 323, so the closing digit
    // moves from 3 to 7.
    EXPECT_EQ(field.substr(0, 24), "312421234560100021234510");
    EXPECT_EQ(febraban::checkBarCode(t.CodigoBarra().Codigo), "");
}

TEST(Mod11Family, CaixaKindTexts)
{
    const std::pair<TEspecieDocumento, const char*> rows[] = {
        {edApoliceSeguro, "AP"}, {edCheque, "CH"}, {edDuplicataMercantil, "DM"},
        {edDuplicataMercantialIndicacao, "DMI"}, {edDuplicataRural, "DR"}, {edDuplicataServico, "DS"},
        {edDuplicataServicoIndicacao, "DSI"}, {edFatura, "FAT"}, {edLetraCambio, "LC"},
        {edMensalidadeEscolar, "ME"}, {edNotaCreditoComercial, "NCC"}, {edNotaCreditoExportacao, "NCE"},
        {edNotaCreditoIndustrial, "NCI"}, {edNotaCreditoRural, "NCR"}, {edNotaDebito, "ND"},
        {edNotaPromissoria, "NP"}, {edNotaPromissoriaRural, "NPR"}, {edNotaSeguro, "NS"},
        {edParcelaConsorcio, "PC"}, {edRecibo, "RC"}, {edTriplicataMercantil, "TM"}, {edTriplicataServico, "TS"},
        {edAluguel, ""}, {edContrato, ""}, {edContribuicaoConfederativa, ""}, {edCosseguros, ""},
        {edDividaAtivaEstado, ""}, {edDividaAtivaMunicipio, ""}, {edDividaAtivaUniao, ""}, {edOutros, ""},
        {edWarrant, ""},
    };
    // Changes along with the list: it catches a kind dropped from or added to the rows. 22 of them
    // have a text and 9 have none.
    ASSERT_EQ(std::size(rows), 31u);
    for (auto [kind, text] : rows) {
        TblTitulo t = titleOf("104");
        caixa(t);
        t.EspecieDocumento = kind;
        SlipTexts s = callerTexts();
        formatarBoleto(t, s);
        EXPECT_EQ(s.AEspecieDocumento, text) << kind;
    }
}

TEST(Mod11Family, CaixaFilesArePublished)
{
    // Caixa's files live in the collection module.
    const BankRule* rule = RuleRegistry::global().findCode("104");
    // Unlike the banks in the next test, 104 must offer both file methods.
    EXPECT_TRUE(rule->publishes(RuleMethod::GerarRemessa));
    EXPECT_TRUE(rule->publishes(RuleMethod::LerRetorno));
}

TEST(Mod11Family, FileMethodsRaiseOrAnswerFalse)
{
    const std::pair<const char*, const char*> raising[] = {
        {"001", "Banco do Brasil SA"}, {"004", "BANCO DO NORDESTE"}, {"033", "Santander"},
        {"479", "Bank Boston"},        {"409", "UNIBANCO"},
    };
    // The expected message is put together from code and name, so the row holds the name exactly
    // as the exception prints it.
    for (auto [code, name] : raising) {
        const BankRule* rule = RuleRegistry::global().findCode(code);
        TblCobranca cobranca;
        std::vector<std::string> lines;
        try {
            rule->GerarRemessa(cobranca, lines);
            ADD_FAILURE() << code;
        } catch (const EngineError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Geração de arquivo remessa não está disponível para o banco ") +
                                                 code + " - " + name);
        }
        try {
            rule->LerRetorno(cobranca, lines);
            ADD_FAILURE() << code;
        } catch (const EngineError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Processamento de arquivo retorno não está disponível para o banco ") + code + " - " +
                          name);
        }
    }
    TblCobranca cobranca;
    std::vector<std::string> lines;
    // 748 refuses by answering false; an exception here would fail the test.
    EXPECT_FALSE(RuleRegistry::global().findCode("748")->GerarRemessa(cobranca, lines));
    EXPECT_FALSE(RuleRegistry::global().findCode("748")->LerRetorno(cobranca, lines));
}

} // namespace
