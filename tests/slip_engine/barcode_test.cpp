// The bar code, its typeable line and the interleaved 2 of 5 picture.
#include "slip_test_support.h"
#include "common/testkit.h"

#include "slip_engine/core/errors.h"
#include "slip_engine/routines.h"

#include <QPainter>
#include <random>
#include <set>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace sliptest;

namespace {

// Bradesco, agency 1234, wallet 9, title number 2, account 12345.
TblTitulo bradesco()
{
    // titleOf() supplies the rest: codes built from it carry the due date factor 1000 and an
    // amount of 1,00.
    TblTitulo t = titleOf("237");
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "1234";
    a.NumeroConta = "12345";
    t.Carteira = "9";
    t.NossoNumero = "2";
    return t;
}

TblTitulo itau()
{
    TblTitulo t = titleOf("341");
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "57";
    a.NumeroConta = "12345";
    t.Carteira = "109";
    t.NossoNumero = "12345678";
    return t;
}

TEST(BarCode, WholeCodeAndLine)
{
    // Built by hand from the published layout and checked by the
    // independent checker below.
    const std::tuple<TblTitulo, const char*, const char*> rows[] = {
        {bradesco(), "23798100000000001001234090000000000200123450",
         "23791.23405 90000.000001 02001.234505 8 10000000000100"},
        {itau(), "34197100000000001001091234567800057123457000",
         "34191.09123 34567.800056 71234.570001 7 10000000000100"},
    };
    // The Bradesco code splits into 2379, general digit 8, factor 1000, amount 0000000100 and a
    // free field of 25 digits: agency 1234, wallet 09, number 00000000002, account 0012345 and a
    // closing 0. Short values are filled with zeros on the left.
    for (auto [title, code, line] : rows) {
        TblTitulo t = title;
        TblCobCodBar cb = t.CodigoBarra();
        EXPECT_EQ(cb.Codigo, code);
        EXPECT_EQ(cb.LinhaDigitavel(), line);
        // Position 4 is cut out because the general digit is computed over the other 43 digits.
        EXPECT_EQ(digitoGeralCodigoBarra(cb.Codigo.substr(0, 4) + cb.Codigo.substr(5)), cb.Codigo[4]);
        EXPECT_EQ(febraban::checkBarCode(cb.Codigo), "");
        EXPECT_EQ(febraban::checkLine(cb.LinhaDigitavel(), cb.Codigo), "");
    }
}

TEST(BarCode, FactorAndAmountPieces)
{
    TblTitulo t = bradesco();
    EXPECT_EQ(t.CodigoBarra().Codigo.substr(5, 14), "10000000000100");
    // The factor counts days from 07/10/1997, which is 0000, and 21/02/2025 is day 9999, the last
    // that four digits can hold. The next day starts again at 1000, so 01/03/2025, seven days
    // after that, gives 1007; its time of 18:30 is dropped.
    t.DataVencimento = DateTime::fromDate(2025, 2, 21);
    EXPECT_EQ(t.CodigoBarra().Codigo.substr(5, 4), "9999");
    t.DataVencimento = DateTime::fromDate(1997, 10, 7);
    EXPECT_EQ(t.CodigoBarra().Codigo.substr(5, 4), "0000");
    t.DataVencimento = DateTime::fromDateTime(2025, 3, 1, 18, 30, 0);
    EXPECT_EQ(t.CodigoBarra().Codigo.substr(5, 4), "1007");

    // Cents are rounded half away from zero before they fill the ten digits, so 10.005 becomes
    // 1001. 99999999.994 still rounds down to the largest amount that fits.
    const std::pair<const char*, const char*> amounts[] = {
        {"10.005", "0000001001"}, {"10.0049", "0000001000"}, {"0", "0000000000"},
        {"99999999.99", "9999999999"}, {"99999999.994", "9999999999"},
    };
    for (auto [value, digits] : amounts) {
        t.ValorDocumento = Currency::parse(value);
        EXPECT_EQ(t.CodigoBarra().Codigo.substr(9, 10), digits) << value;
    }
}

TEST(BarCode, GeneralDigitIsNeverZero)
{
    // A rule whose free field the test chooses, to reach every remainder.
    static std::string field;
    struct ChosenField final : BankRule {
        std::string GetNomeBanco() const override { return "T"; }
        void campoLivreInto(const TblTitulo&, FieldText& out) const override { out.lit(field); }
        std::string CalcularDigitoNossoNumero(const TblTitulo&) const override { return "0"; }
        void FormatarBoleto(const TblTitulo&, SlipTexts&) const override {}
        bool GerarRemessa(TblCobranca&, std::vector<std::string>&) const override { return false; }
        bool LerRetorno(TblCobranca&, const std::vector<std::string>&) const override { return false; }
    };
    // The registry is global and the rule is not taken out again, so it outlives this test. The
    // seeded test further down leaves it out by the 9 that opens its number.
    RuleRegistry::global().registerClass("TblBanco992", &ruleInstance<ChosenField>);
    std::set<int> remainders;
    for (int k = 0; k < 200; ++k) {
        field = std::string(22, '0') + std::to_string(100 + k);
        TblTitulo t = titleOf("992");
        std::string code = t.CodigoBarra().Codigo;
        std::string s = code.substr(0, 4) + code.substr(5);
        // A separate modulo 11 sum to compare with: weights run from 2 to 9 from the right and
        // start over at 2.
        int sum = 0, w = 2;
        for (auto it = s.rbegin(); it != s.rend(); ++it, w = w == 9 ? 2 : w + 1)
            sum += (*it - '0') * w;
        int r = sum % 11;
        remainders.insert(r);
        // 11 - r would have two digits for r = 0 and r = 1, so both give 1. r = 10 gives 1 by the
        // plain formula, and r = 2 gives the largest digit, 9.
        EXPECT_EQ(code[4], r <= 1 ? '1' : static_cast<char>('0' + 11 - r)) << code;
        EXPECT_EQ(febraban::checkBarCode(code), "");
    }
    // Without this check the loop could pass and never meet the remainders at which the digit is
    // 1.
    EXPECT_TRUE(remainders.count(0) && remainders.count(1) && remainders.count(10));
}

TEST(BarCode, EachReadIsANewObject)
{
    TblTitulo t = bradesco();
    TblCobCodBar a = t.CodigoBarra();
    TblCobCodBar b = t.CodigoBarra();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.Codigo, b.Codigo);
}

TEST(BarCode, AsbaceKeyIsSetForBanestesAndClearedForOthers)
{
    TblTitulo t = bradesco();
    t.ChaveASBACE = "stale";
    // Called only for its side effect on the title: a key left over from before must be emptied
    // when the bank is not 021.
    t.CodigoBarra();
    EXPECT_EQ(t.ChaveASBACE, "");

    TblTitulo b = titleOf("021");
    b.NossoNumero = "12345678";
    b.Cedente.ContaBancaria.NumeroConta = "1234567890";
    b.Cedente.ContaBancaria.DigitoConta = "1";
    std::string code = b.CodigoBarra().Codigo;
    // The key is the free field itself, the 25 digits from position 19 on.
    EXPECT_EQ(b.ChaveASBACE, code.substr(19, 25));
}

TEST(BarCode, LineOfOtherCodes)
{
    TblCobCodBar cb;
    cb.Codigo = "2379";
    // The first group gets check digit 6: 9*2 = 18 counts as 9, then 7, 3*2 = 6 and 2 make 24, and
    // 30 - 24 = 6. The second and third groups are empty and show only their digit 0. The last two
    // parts are empty too, hence the two blanks at the end.
    EXPECT_EQ(cb.LinhaDigitavel(), "23796. 0. 0.  "); // the copies take what there is
    cb.Codigo = "23798100000000001001234090000000000200123450";
    // Position 30 lies in the second group, digits 24 to 33 of the code, and no check digit can be
    // computed from a letter.
    cb.Codigo[30] = 'x';
    EXPECT_THROW(cb.LinhaDigitavel(), ConversionError);
}

TEST(Interleaved2of5, Pattern)
{
    TblCobCodBar cb;
    cb.Codigo = "";
    // In the pattern 0 is a narrow element and 1 a wide one. Without digits only the start 0000
    // and the stop 100 remain.
    EXPECT_EQ(cb.MontarBarras2de5(), "0000100");
    cb.Codigo = "12";
    // 1 = 10001 (bars), 2 = 01001 (spaces): interleaved 1,0,0,1,0,0,0,0,1,1.
    EXPECT_EQ(cb.MontarBarras2de5(), "0000" "1001000011" "100");
    cb.Codigo = "2"; // odd: a leading zero digit (00110) pairs with 2 (01001)
    EXPECT_EQ(cb.MontarBarras2de5(), "0000" "0001101001" "100");
    cb.Codigo = "12a4";
    EXPECT_EQ(cb.MontarBarras2de5(), "Erro");
    cb.Codigo = std::string(44, '7');
    // Start 4, 22 pairs of 10 elements and stop 3 make 227. The 43 digits below get a leading zero
    // and so reach the same length.
    EXPECT_EQ(cb.MontarBarras2de5().size(), 227u);
    cb.Codigo = std::string(43, '7');
    EXPECT_EQ(cb.MontarBarras2de5().size(), 227u);
}

TEST(Interleaved2of5, PictureGeometry)
{
    TblTitulo t = bradesco();
    TblCobCodBar cb = t.CodigoBarra();
    QImage img = cb.Imagem();
    // A narrow element is 1 pixel wide and a wide one 3. A pair has 6 narrow and 4 wide elements,
    // 18 pixels, so the width is 4 + 22 * 18 + 5 = 405.
    EXPECT_EQ(img.width(), 405);
    EXPECT_EQ(img.height(), 50);
    // Start: narrow bar, narrow space, narrow bar, narrow space.
    auto black = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    EXPECT_TRUE(black(0, 0));
    EXPECT_FALSE(black(1, 0));
    EXPECT_TRUE(black(2, 49));
    EXPECT_FALSE(black(3, 25));
    // Stop: wide bar, narrow space, narrow bar at the right edge.
    EXPECT_TRUE(black(400, 10) && black(402, 10));
    EXPECT_FALSE(black(403, 10));
    EXPECT_TRUE(black(404, 10));
    // Every column is one colour from top to bottom.
    for (int x = 0; x < img.width(); ++x)
        for (int y = 1; y < 50; ++y)
            ASSERT_EQ(black(x, y), black(x, 0)) << x << "," << y;

    TblCobCodBar bad;
    bad.Codigo = "12x";
    EXPECT_EQ(bad.Imagem().width(), 0);
}

// Decodes a picture with zbarimg and returns what it printed on standard output.
std::string decodeWithZbar(const QImage& bars)
{
    QTemporaryDir dir;
    // A quiet zone around the bars, as a printed slip has.
    QImage page(bars.width() + 80, bars.height() + 40, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the page has to be filled before the bars are drawn
    // on it.
    page.fill(Qt::white);
    QPainter p(&page);
    p.drawImage(40, 20, bars);
    p.end();
    QString file = dir.filePath("itf.png");
    // Failures come back as text in angle brackets. It cannot equal a code of digits, so the
    // comparison fails and shows the reason.
    if (!page.save(file, "PNG"))
        return "<not saved>";
    QProcess zbar;
    // --raw leaves out the symbology name that zbarimg prints before the data, and trimmed() takes
    // off the line end, so that only the digits are compared.
    zbar.start("zbarimg", {"-q", "--raw", file});
    if (!zbar.waitForFinished(30000))
        return "<zbarimg did not finish>";
    return zbar.readAllStandardOutput().trimmed().toStdString();
}

TEST(Interleaved2of5, PictureDecodesBackToTheCode)
{
    if (QStandardPaths::findExecutable("zbarimg").isEmpty())
        TES_SKIP() << "zbarimg (zbar-tools) is not installed";
    std::vector<TblTitulo> titles{bradesco(), itau()};
    TblTitulo caixa = titleOf("104");
    caixa.NossoNumero = "14000000000000123";
    caixa.Cedente.CodigoCedente = "123456";
    caixa.Cedente.DigitoCodigoCedente = "7";
    caixa.ValorDocumento = Currency::parse("1234.56");
    caixa.DataVencimento = DateTime::fromDate(2031, 5, 17);
    titles.push_back(caixa);
    for (TblTitulo& t : titles) {
        TblCobCodBar cb = t.CodigoBarra();
        EXPECT_EQ(decodeWithZbar(cb.Imagem()), cb.Codigo);
    }
}

// --- Refusals: never a wrong bar code -------------------------------------

void expectFieldError(TblTitulo t, const std::string& field, const std::string& fragment)
{
    // The title came by value, so callers can go on changing their own. Only FieldError is caught:
    // an exception of another type escapes and fails the test.
    try {
        TblCobCodBar cb = t.CodigoBarra();
        ADD_FAILURE() << "built " << cb.Codigo;
    } catch (const FieldError& e) {
        EXPECT_EQ(e.field(), field);
        EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
    }
}

TEST(BarCodeRefusals, AmountThatDoesNotFitTenDigits)
{
    TblTitulo t = bradesco();
    // This amount is 10000000000 cents, eleven digits. The next one shows that the limit is
    // applied after rounding.
    t.ValorDocumento = Currency::parse("100000000.00");
    expectFieldError(t, "ValorDocumento", "100.000.000,00");
    t.ValorDocumento = Currency::parse("99999999.995"); // rounds to 100,000,000.00
    expectFieldError(t, "ValorDocumento", "ValorDocumento");
    t.ValorDocumento = Currency::parse("-1");
    expectFieldError(t, "ValorDocumento", "negativo");
}

TEST(BarCodeRefusals, DueDateTheFactorCannotExpress)
{
    TblTitulo t = bradesco();
    t.DataVencimento = DateTime();
    expectFieldError(t, "DataVencimento", "não informada");
    t.DataVencimento = DateTime::fromDate(1997, 10, 6);
    expectFieldError(t, "DataVencimento", "06/10/1997");
    // Counting from 1000 on 22/02/2025, the day before this one is 9999, and one more would need a
    // fifth digit.
    t.DataVencimento = DateTime::fromDate(2049, 10, 14);
    expectFieldError(t, "DataVencimento", "14/10/2049");
    t.DataVencimento = DateTime::fromDate(2049, 10, 13);
    EXPECT_EQ(t.CodigoBarra().Codigo.substr(5, 4), "9999");
}

TEST(BarCodeRefusals, TitleNumberLongerThanItsBanksField)
{
    struct Row {
        const char* banco;
        const char* fits;     // the longest number the field holds
        const char* tooLong;  // one significant digit more
    };
    const Row rows[] = {
        {"237", "12345678901", "123456789012"},
        {"341", "12345678", "123456789"},
        {"707", "1234567890", "12345678901"},
        {"104", "12345678901234567", "123456789012345678"},
        {"756", "1234567", "12345678"},
        {"748", "12345678", "123456789"},
        {"021", "12345678", "123456789"},
    };
    for (const Row& r : rows) {
        TblTitulo t = titleOf(r.banco);
        t.Cedente.ContaBancaria.CodigoAgencia = "1";
        t.Cedente.ContaBancaria.NumeroConta = "1";
        t.NossoNumero = r.fits;
        EXPECT_EQ(febraban::checkBarCode(t.CodigoBarra().Codigo), "") << r.banco;
        t.NossoNumero = std::string("000") + r.fits; // leading zeros are no loss
        EXPECT_EQ(febraban::checkBarCode(t.CodigoBarra().Codigo), "") << r.banco;
        t.NossoNumero = r.tooLong;
        // A digit too many has to be refused rather than cut off, since a shortened number would
        // belong to a different title.
        expectFieldError(t, "NossoNumero", std::string("banco ") + r.banco);
    }
}

TEST(BarCodeRefusals, FreeFieldThatIsNotDigits)
{
    TblTitulo t = titleOf("653");
    t.NossoNumero = "1";
    t.Cedente.CodigoEmpresaBanco = "ABC";
    // The error names the assembled free field, not CodigoEmpresaBanco, where the letters were
    // set.
    expectFieldError(t, "CampoLivre", "banco 653");
}

} // namespace

namespace {

// Seeded titles of every built-in bank: each bar code and line passes the
// independent checker, and the line's digits rebuild the code.
TEST(BarCode, SeededTitlesOfEveryBankPassTheIndependentChecker)
{
    // The fixed seed makes a failure come back on the next run. digits() draws from the same
    // generator, so an added or moved draw changes the values that follow it.
    std::mt19937 rng(1997);
    auto digits = [&](int n) {
        std::string s;
        for (int k = 0; k < n; ++k)
            s += static_cast<char>('0' + rng() % 10);
        return s;
    };
    int checked = 0;
    for (const std::string& name : RuleRegistry::global().classNames()) {
        // The names wanted here are TblBanco and a three-digit bank number, 11 characters in all.
        if (name.size() != 11 || name.compare(0, 8, "TblBanco") != 0 || name[8] == '9')
            continue; // the test rules of this suite
        const std::string code = name.substr(8);
        for (int k = 0; k < 50; ++k) {
            TblTitulo t = titleOf(code.c_str());
            auto& a = t.Cedente.ContaBancaria;
            a.CodigoAgencia = digits(4);
            a.DigitoAgencia = digits(1);
            a.PostoAgencia = digits(2);
            a.NumeroConta = digits(5);
            a.DigitoConta = digits(code == "399" ? 2 : 1);
            a.TipoContrato = digits(2);
            a.NumeroContrato = digits(7);
            a.DigitoContrato = digits(1);
            t.Cedente.CodigoCedente = digits(7);
            t.Cedente.DigitoCodigoCedente = digits(1);
            t.Cedente.CodigoConvenio = digits(rng() % 2 ? 7 : 6);
            t.Cedente.CodigoEmpresaBanco = digits(8);
            t.Carteira = digits(2);
            t.NossoNumero = digits(1 + rng() % 7);
            t.Parcela = digits(1);
            t.DataJuliana = digits(4);
            t.CobrancaRegistrada = rng() % 3 ? 1 : 0;
            // Serials 36710 to 54709 lie 1000 to 18999 days after 07/10/1997, so the due dates
            // reach up to 13/10/2049, the last one accepted.
            t.DataVencimento = DateTime(36710.0 + rng() % 18000);
            // One 32-bit draw could not reach 9999999999, so a second one supplies the last digit.
            // The amount has at most ten digits, and the zero padding below depends on that.
            t.ValorDocumento = Currency::fromCents(static_cast<std::int64_t>(rng() % 1000000000) * 10 + rng() % 10);
            TblCobCodBar cb = t.CodigoBarra();
            ASSERT_EQ(febraban::checkBarCode(cb.Codigo), "") << code;
            ASSERT_EQ(febraban::checkLine(cb.LinhaDigitavel(), cb.Codigo), "") << code;
            EXPECT_EQ(cb.Codigo.substr(0, 3), code);
            EXPECT_EQ(cb.Codigo.substr(9, 10), [&] {
                std::string c = std::to_string(t.ValorDocumento.toCents());
                return std::string(10 - c.size(), '0') + c;
            }());
            ++checked;
        }
    }
    // Guards the name filter: if it let no bank through, the loops would check nothing and still
    // pass.
    EXPECT_EQ(checked, 34 * 50);
}

} // namespace

namespace {

TEST(BarCodeRefusals, DueDateFarBeyondAnyCalendar)
{
    TblTitulo t = bradesco();
    // A serial so large names no calendar date, so the message speaks of a range instead of
    // quoting a day as it does for 06/10/1997.
    t.DataVencimento = DateTime(1e300);
    expectFieldError(t, "DataVencimento", "fora da faixa");
    t.DataVencimento = DateTime(-1e300);
    expectFieldError(t, "DataVencimento", "fora da faixa");
}

} // namespace
