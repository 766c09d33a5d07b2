// Banks with digit routines of their own: HSBC, Sicoob, Banestes (ASBACE),
// Safra, Citibank and Banco Rural.
#include "slip_test_support.h"

#include "slip_engine/banks/banco021.h"
#include "slip_engine/banks/banco399.h"
#include "slip_engine/banks/banco756.h"
#include "slip_engine/core/errors.h"

using namespace sliptest;

namespace {

// Checks bank rules whose check digits and free fields follow routines of their own. Small setup
// functions fill a title with one bank's agency, account, wallet and number, and the table runs
// them, sometimes with a change on top, through checkRuleCase against an expected digit, free
// field and slip texts. The tests after the table call the digit routines directly with numbers
// that can be checked by hand, and pin what building a bar code leaves on the title and how file
// requests are answered.
void hsbc(TblTitulo& t)
{
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "1234";
    a.NumeroConta = "12345";
    a.DigitoConta = "67";
    a.UsoBanco = " h ";
    t.NossoNumero = "1234567890";
    t.Carteira = "CSB";
}

// Goes on top of hsbc and must run second, because it replaces the number set there. The expected
// field is beneficiary 1234567, the first 13 of the number's 16 digits, date 0325 and a closing 2:
// 7 + 13 + 4 + 1 = 25.
void hsbcUnregistered(TblTitulo& t)
{
    t.CobrancaRegistrada = 0;
    t.Cedente.CodigoCedente = "1234567";
    t.NossoNumero = "1234567890123456";
    t.DataJuliana = "0325";
}

// Code and digit join to 1234567890, whose last seven are used. The field reads 1, 4321, 01,
// 4567890, the number with its digit 12345677, and instalment 100.
void sicoob(TblTitulo& t)
{
    t.Cedente.ContaBancaria.CodigoAgencia = "4321";
    t.Cedente.CodigoCedente = "123456789";
    t.Cedente.DigitoCodigoCedente = "0";
    t.NossoNumero = "1234567";
    t.Carteira = "1";
    t.Parcela = "1";
}

// The account with its digit fills eleven places of the free field, 12345678901. The beneficiary
// code does not show there as 987; it is on the slip, zero-filled to eleven.
void banestes(TblTitulo& t)
{
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "123";
    a.NumeroConta = "1234567890";
    a.DigitoConta = "1";
    t.Cedente.CodigoCedente = "987";
    t.Cedente.DigitoCodigoCedente = "4";
    t.NossoNumero = "12345678";
    t.Carteira = "11";
}

void safra(TblTitulo& t)
{
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "12345";
    a.NumeroConta = "12345678";
    t.Cedente.CodigoCedente = "1234";
    t.Cedente.DigitoCodigoCedente = "9";
    t.NossoNumero = "12345678";
    t.Carteira = "2";
}

// The blanks round CodigoConvenio must be trimmed, or the field 3, 100, 123456789, 12345678901, 0
// would outgrow 25. The slip shows the last ten digits of the number.
void citi(TblTitulo& t)
{
    t.Cedente.ContaBancaria.CodigoAgencia = "12";
    t.Carteira = "100";
    t.Cedente.CodigoConvenio = " 123456789 ";
    t.NossoNumero = "12345678901";
}

// The digit comes from 21 digits: 1234, 12, 12345678, 1234567. Weighted 0 and then 1, 9, 7, 3 in
// turn they sum to 358, and 10 - 8 gives the expected 2. The free field keeps 234 of the agency,
// behind a 0.
void rural(TblTitulo& t)
{
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "1234";
    a.TipoContrato = "12";
    a.NumeroContrato = "1234567";
    a.DigitoContrato = "8";
    a.TipoConta = "3";
    a.NumeroConta = "55";
    a.DigitoConta = "X";
    a.UsoBanco = "7";
    t.NossoNumero = "1234567";
}

class OwnRoutines : public ::testing::TestWithParam<RuleCase> {};

TEST_P(OwnRoutines, DigitFreeFieldAndSlipTexts)
{
    checkRuleCase(GetParam());
}

// kCaller marks a text the rule must leave as the caller set it, while "" expects it blank. An
// empty digit or free field makes no claim: 745_indicacao leaves both out although its slip number
// ends in -0.
INSTANTIATE_TEST_SUITE_P(
    Table, OwnRoutines,
    ::testing::Values(
        RuleCase{"399_registered", "399", hsbc, "3", "1234567890312341234567001",
                 SlipTexts{"1234/12345-67", "1234567890-3", kCaller, "", "h"}},
        RuleCase{"399_registered_through_sofisa", "399",
                 [](TblTitulo& t) {
                     hsbc(t);
                     // Through 637 the account has six digits and one check digit. 123456 and 7
                     // join to the same seven characters as 12345 and 67, so the free field does
                     // not change.
                     t.Cedente.ContaBancaria.BancoCorrespondente = "637";
                     t.Cedente.ContaBancaria.NumeroConta = "123456";
                     t.Cedente.ContaBancaria.DigitoConta = "7";
                 },
                 "3", "1234567890312341234567001", SlipTexts{"1234/123456-7", "1234567890-3", kCaller, "", "h"}},
        RuleCase{"399_unregistered", "399",
                 [](TblTitulo& t) {
                     hsbc(t);
                     hsbcUnregistered(t);
                 },
                 "5", "1234567123456789012303252", SlipTexts{kCaller, kCaller, kCaller, "", kCaller}},
        RuleCase{"756", "756", sicoob, "7", "1432101456789012345677100",
                 SlipTexts{"4321/4567890", "1234567", "1", "DM", ""}},
        RuleCase{"756_prints_digit_when_asked", "756",
                 [](TblTitulo& t) {
                     sicoob(t);
                     t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
                 },
                 "7", "", SlipTexts{"4321/4567890", "1234567-7", "1", "DM", ""}},
        RuleCase{"756_instalment_001", "756",
                 [](TblTitulo& t) {
                     sicoob(t);
                     t.Parcela = "001";
                 },
                 "7", "1432101456789012345677001"},
        RuleCase{"021", "021", banestes, "90", "1234567812345678901402131",
                 SlipTexts{"0123/00000000987-4", "12345678-90", "11", "DM", ""}},
        RuleCase{"021_first_digit_raised", "021",
                 [](TblTitulo& t) {
                     banestes(t);
                     t.NossoNumero = "10";
                 },
                 "82", "0000001012345678901402168"},
        RuleCase{"422", "422", safra, "9", "7123451234567891234567892",
                 SlipTexts{"12345/00001234-9", "12345678-9", "02", "DM", ""}},
        RuleCase{"745_duplicata", "745",
                 [](TblTitulo& t) {
                     citi(t);
                     t.EspecieDocumento = edDuplicataMercantil;
                 },
                 "0", "3100123456789123456789010",
                 SlipTexts{"0012/123456789", "2345678901-0", kCaller, "DM", ""}},
        RuleCase{"745_indicacao", "745",
                 [](TblTitulo& t) {
                     citi(t);
                     t.EspecieDocumento = edDuplicataMercantialIndicacao;
                 },
                 "", "", SlipTexts{"0012/123456789", "2345678901-0", kCaller, "DMI", ""}},
        RuleCase{"745_other_kind_keeps_caller", "745", citi, "", "",
                 SlipTexts{"0012/123456789", "2345678901-0", kCaller, kCaller, ""}},
        RuleCase{"453", "453", rural, "2", "0234121234567812345672000",
                 SlipTexts{"1234 03.0000055-X", "1234567-2", "CV", "DM", "0000000007"}}),
    [](const auto& info) { return info.param.label; });

TEST(OwnRoutines, SicoobDigitRoutine)
{
    // Weights 3, 1, 9, 7 repeat over the 21 joined digits. The sum here is 91, which leaves 3 when
    // divided by 11, and 11 - 3 is 8; the next line sums to 411, leaves 4 and gives 7.
    EXPECT_EQ(banks::CalcularDigitoSicoob("0001", "0000123456", "0000001"), "8");
    EXPECT_EQ(banks::CalcularDigitoSicoob("4321", "1234567890", "1234567"), "7");
    EXPECT_THROW(banks::CalcularDigitoSicoob("43A1", "1", "1"), ConversionError);
}

TEST(OwnRoutines, SicoobInstalmentPaddedOnTheRight)
{
    const BankRule* rule = RuleRegistry::global().findCode("756");
    TblTitulo t = titleOf("756");
    sicoob(t);
    EXPECT_EQ(rule->GetCampoLivreCodigoBarra(t).substr(22), "100");
    t.Parcela = "001";
    EXPECT_EQ(rule->GetCampoLivreCodigoBarra(t).substr(22), "001");
}

TEST(OwnRoutines, AsbaceDoubleDigit)
{
    EXPECT_EQ(banks::DuploDigitoASBACE("12345678123456789014021"), "31");
    EXPECT_EQ(banks::DigitoModulo10ASBACE("00000010123456789014021"), 5);
    int d1 = 5;
    // d1 is an in-out argument. With 5 appended, weights 2 to 7 sum to 254, remainder 1, which is
    // not turned into a digit; with 6 the sum is 256, remainder 3, and 11 - 3 gives 8.
    EXPECT_EQ(banks::DigitoModulo11ASBACE("00000010123456789014021", d1), 8);
    EXPECT_EQ(d1, 6); // remainder 1 raised the first digit once
    EXPECT_EQ(banks::DuploDigitoASBACE("00000010123456789014021"), "68");
}

TEST(OwnRoutines, AsbaceKeyIsTheFreeField)
{
    TblTitulo t = titleOf("021");
    banestes(t);
    // Building the bar code is what fills ChaveASBACE, so this call has to come before the checks.
    // The free field is the last 25 of 44 digits, hence substr(19).
    TblCobCodBar cb = t.CodigoBarra();
    EXPECT_EQ(t.ChaveASBACE, "1234567812345678901402131");
    EXPECT_EQ(t.ChaveASBACE, cb.Codigo.substr(19));
}

TEST(OwnRoutines, HsbcJulianDate)
{
    // Day of the year followed by the year's last digit: 1 February is day 32 and 2025 ends in 5.
    EXPECT_EQ(banks::DataJuliano(DateTime::fromDate(2025, 2, 1)), 325);
    EXPECT_EQ(banks::DataJuliano(DateTime::fromDate(2024, 12, 31)), 3664);
}

TEST(OwnRoutines, HsbcOneCharacterAccountDigitIsRefusedNotShortened)
{
    // Without the Sofisa correspondent a one-character account digit gives a
    // 24-character free field: the bar code refuses it instead of writing 43 digits.
    TblTitulo t = titleOf("399");
    hsbc(t);
    t.Cedente.ContaBancaria.DigitoConta = "6";
    EXPECT_EQ(RuleRegistry::global().findCode("399")->GetCampoLivreCodigoBarra(t).size(), 24u);
    try {
        t.CodigoBarra();
        FAIL() << "a 43-digit bar code was built";
    } catch (const FieldError& e) {
        EXPECT_EQ(e.field(), "CampoLivre");
        EXPECT_NE(std::string(e.what()).find("banco 399"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("24 caracteres"), std::string::npos) << e.what();
    }
}

TEST(OwnRoutines, FileMethods)
{
    // These rules answer a file request with an error naming code and bank, while 756 below
    // answers false, so a caller must handle both.
    const std::pair<const char*, const char*> raising[] = {
        {"399", "HSBC"}, {"021", "BANESTES"}, {"422", "Banco Safra"}, {"745", "CITIBANK"}, {"453", "BANCO RURAL"},
    };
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
        EXPECT_THROW(rule->LerRetorno(cobranca, lines), EngineError);
    }
    TblCobranca cobranca;
    std::vector<std::string> lines;
    EXPECT_FALSE(RuleRegistry::global().findCode("756")->GerarRemessa(cobranca, lines));
    EXPECT_FALSE(RuleRegistry::global().findCode("756")->LerRetorno(cobranca, lines));
}

} // namespace
