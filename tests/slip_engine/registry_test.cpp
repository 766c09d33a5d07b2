// The rule registry and the dispatch of the bank-dependent operations.
#include "slip_test_support.h"

#include "slip_engine/core/errors.h"

using namespace sliptest;

namespace {

// Exercises the shared rule registry and the functions that send an operation to the rule of a
// title's bank. It pins lookup by class name and by code, then three kinds of trouble: no class
// for the bank, a class that does not publish the operation, and a rule that throws. Two small
// rules made for the tests go into the same global registry and are not removed, so tests here
// must not depend on its exact size.
TEST(Registry, AllThirtyFourBanksInLoadOrderWithTheirNames)
{
    // Names are compared exactly, down to the leading blank in that of 212.
    const std::pair<const char*, const char*> banks[] = {
        {"707", "DAYCOVAL"}, {"237", "BRADESCO S.A."}, {"001", "Banco do Brasil SA"}, {"004", "BANCO DO NORDESTE"},
        {"275", "Banco Real S.A."}, {"356", "Banco Real ABN AMRO"}, {"033", "Santander"},
        {"341", "Banco Itaú S.A."}, {"453", "BANCO RURAL"}, {"422", "Banco Safra"}, {"399", "HSBC"},
        {"479", "Bank Boston"}, {"409", "UNIBANCO"}, {"347", "SUDAMERIS"},
        {"653", "Banco Indusval S. A. - Voiter"}, {"745", "CITIBANK"}, {"748", "SICREDI"}, {"756", "SICOOB"},
        {"104", "Caixa Econ. Federal"}, {"246", "ABC do Brasil"}, {"212", " Banco Original S/A"},
        {"643", "Banco Pine S/A"}, {"224", "BANCO FIBRA"}, {"021", "BANESTES"},
        {"604", "BANCO INDUSTRIAL DO BRASIL"}, {"329", "QI SCD"}, {"457", "UY3"}, {"094", "Banco FINAXIS"},
        {"274", "Banco BMP"}, {"594", "ASA SCD."}, {"133", "CRESOL"}, {"336", "C6 BANK"},
        {"208", "BTG Pactual"}, {"637", "Banco Sofisa S.A."},
    };
    const auto& names = RuleRegistry::global().classNames();
    // At least 34, not exactly, because the TestRules fixture adds two more classes to this
    // registry. The check is fatal since names[i] is read below.
    ASSERT_GE(names.size(), 34u);
    for (std::size_t i = 0; i < 34; ++i) {
        auto [code, name] = banks[i];
        EXPECT_EQ(names[i], std::string("TblBanco") + code);
        const BankRule* byName = RuleRegistry::global().find(std::string("TblBanco") + code);
        ASSERT_NE(byName, nullptr) << code;
        // Both lookups must return the same object, not just an equal one.
        EXPECT_EQ(byName, RuleRegistry::global().findCode(code));
        EXPECT_EQ(byName->GetNomeBanco(), name);
        TblBanco b;
        b.setCodigo(code);
        EXPECT_EQ(b.Nome(), name);
    }
}

TEST(Registry, NamesIgnoreLetterCase)
{
    EXPECT_EQ(RuleRegistry::global().find("tblbanco237"), RuleRegistry::global().find("TblBanco237"));
    EXPECT_EQ(RuleRegistry::global().find("TBLBANCO237"), RuleRegistry::global().findCode("237"));
    // Letter case is folded, but a blank is not removed.
    EXPECT_EQ(RuleRegistry::global().find("TblBanco 237"), nullptr);
}

TEST(Registry, ShortCodeDispatchesToItsThreeDigitClass)
{
    TblBanco b;
    // The lookup fills the code to three digits, so 1 finds TblBanco001.
    b.setCodigo("1");
    EXPECT_EQ(b.Nome(), "Banco do Brasil SA");
}

// Runs f and compares the whole text of the EngineError. An f that returns normally is a failure
// too; an exception of an unrelated type is not caught here and ends the test.
void expectMessage(const std::function<void()>& f, const std::string& message)
{
    try {
        f();
        ADD_FAILURE() << "no error; expected: " << message;
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST(Registry, UnknownBankRaisesTheOperationsMessage)
{
    TblTitulo t = titleOf("999");
    expectMessage([&] { (void)t.Cedente.ContaBancaria.Banco.Nome(); }, "O banco 999 não está disponível");
    expectMessage([&] { (void)t.CodigoBarra(); }, "Os boletos para o banco 999 não estão disponíveis");
    expectMessage([&] { (void)t.DigitoNossoNumero(); }, "Os boletos para o banco 999 não estão disponíveis");
    // The texts start with the caller's values, so a write by the dispatcher would show in the
    // comparison.
    SlipTexts s = callerTexts();
    EXPECT_FALSE(formatarBoleto(t, s)); // the slip fillers skip silently
    EXPECT_EQ(s, callerTexts());
}

TEST(Registry, NoBankCodeLooksUp000)
{
    TblTitulo t = titleOf("");
    // The filling to 000 happens in the lookup; the stored code stays empty.
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), "");
    expectMessage([&] { (void)t.CodigoBarra(); }, "Os boletos para o banco 000 não estão disponíveis");
    expectMessage([] { (void)nomeBanco(""); }, "O banco 000 não está disponível");
}

TEST(Registry, Code229HasNoClassOfItsOwn)
{
    // 229 is served as a correspondent of 237 and 208; as an account's own
    // bank it has no class, and the message names the code looked up.
    TblTitulo t = titleOf("229");
    expectMessage([&] { (void)t.CodigoBarra(); }, "Os boletos para o banco 229 não estão disponíveis");
}

// A rule that publishes nothing but its name, and one that fails.
class SilentRule final : public BankRule {
public:
    // The dispatcher has to ask this before calling. The other methods report a failure if they
    // are reached, which shows that an unpublished one is not called.
    bool publishes(RuleMethod m) const override { return m == RuleMethod::GetNomeBanco; }
    std::string GetNomeBanco() const override { return "SILENT"; }
    void campoLivreInto(const TblTitulo&, FieldText&) const override { ADD_FAILURE(); }
    std::string CalcularDigitoNossoNumero(const TblTitulo&) const override { return ADD_FAILURE(), ""; }
    void FormatarBoleto(const TblTitulo&, SlipTexts&) const override { ADD_FAILURE(); }
    bool GerarRemessa(TblCobranca&, std::vector<std::string>&) const override { return ADD_FAILURE(), false; }
    bool LerRetorno(TblCobranca&, const std::vector<std::string>&) const override { return ADD_FAILURE(), false; }
};

class FailingRule final : public BankRule {
public:
    std::string GetNomeBanco() const override { throw EngineError("falhou o nome"); }
    void campoLivreInto(const TblTitulo&, FieldText&) const override { throw ConversionError("falhou o campo"); }
    std::string CalcularDigitoNossoNumero(const TblTitulo&) const override { throw EngineError("falhou o dígito"); }
    // Writes one text before throwing, as a rule that fails halfway would.
    void FormatarBoleto(const TblTitulo&, SlipTexts& s) const override
    {
        s.ANossoNumero = "x";
        throw EngineError("falhou o boleto");
    }
    bool GerarRemessa(TblCobranca&, std::vector<std::string>&) const override { throw EngineError("falhou a remessa"); }
    bool LerRetorno(TblCobranca&, const std::vector<std::string>&) const override { return true; }
};

class TestRules : public ::testing::Test {
protected:
    // Runs once before the first test of this fixture, and the classes remain registered for tests
    // that run later.
    static void SetUpTestSuite()
    {
        // Registering the same class again is harmless.
        for (int k = 0; k < 2; ++k) {
            RuleRegistry::global().registerClass("TblBanco990", &ruleInstance<SilentRule>);
            RuleRegistry::global().registerClass("TblBanco991", &ruleInstance<FailingRule>);
        }
    }
};

TEST_F(TestRules, AnotherClassUnderATakenNameIsRefused)
{
    // Lower case makes no difference here: the name counts as taken, whatever its spelling.
    EXPECT_THROW(RuleRegistry::global().registerClass("tblbanco990", &ruleInstance<FailingRule>), EngineError);
    EXPECT_THROW(RuleRegistry::global().registerClass("TblBanco237", &ruleInstance<SilentRule>), EngineError);
    EXPECT_EQ(RuleRegistry::global().findCode("237")->GetNomeBanco(), "BRADESCO S.A.");
}

TEST_F(TestRules, MissingMethodsRaiseTheirOwnMessages)
{
    TblTitulo t = titleOf("990");
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Nome(), "SILENT");
    expectMessage([&] { (void)t.CodigoBarra(); },
                  "A geração de código de barras para títulos do banco 990 não está disponível");
    expectMessage([&] { (void)t.DigitoNossoNumero(); },
                  "O cálculo do dígito do nosso número para o banco 990 não está disponível");
    SlipTexts s = callerTexts();
    EXPECT_FALSE(formatarBoleto(t, s));
    EXPECT_EQ(s, callerTexts());
    TblCobranca c;
    // gerarRemessa takes the bank from the titles in the collection, while lerRetorno is told it
    // by its second argument.
    c.Titulos.Add(t);
    std::vector<std::string> lines;
    expectMessage([&] { gerarRemessa(c, lines); }, "A geração de arquivo remessa para o banco 990 não está disponível");
    expectMessage([&] { lerRetorno(c, "990", lines); },
                  "O processamento de arquivo retorno do banco 990 não está disponível");
}

TEST_F(TestRules, ErrorsInsideARulePassUnchanged)
{
    TblTitulo t = titleOf("991");
    expectMessage([&] { (void)t.Cedente.ContaBancaria.Banco.Nome(); }, "falhou o nome");
    expectMessage([&] { (void)t.DigitoNossoNumero(); }, "falhou o dígito");
    // The type survives as well as the text, so callers can still tell a conversion error from
    // others.
    EXPECT_THROW((void)t.CodigoBarra(), ConversionError);
    SlipTexts s = callerTexts();
    // A missing rule or method gives false, but an error raised while the texts are being filled
    // reaches the caller.
    expectMessage([&] { formatarBoleto(t, s); }, "falhou o boleto");
    TblCobranca c;
    c.Titulos.Add(t);
    std::vector<std::string> lines;
    expectMessage([&] { gerarRemessa(c, lines); }, "falhou a remessa");
}

TEST(Registry, CollectionDispatch)
{
    TblCobranca empty;
    std::vector<std::string> lines;
    // An empty collection has no title to take a bank from, so it gets a message of its own.
    expectMessage([&] { gerarRemessa(empty, lines); },
                  "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");

    TblCobranca bb;
    bb.Titulos.Add(titleOf("001"));
    // Here the bank has a rule, and the message carries its name as well as its code, unlike the
    // one for an unknown bank.
    expectMessage([&] { gerarRemessa(bb, lines); },
                  "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA");

    TblCobranca daycoval;
    daycoval.Titulos.Add(titleOf("707"));
    EXPECT_FALSE(gerarRemessa(daycoval, lines));
    // Neither the refusals above nor the false answer has added a line.
    EXPECT_TRUE(lines.empty());

    TblCobranca unknown;
    unknown.Titulos.Add(titleOf("999"));
    expectMessage([&] { gerarRemessa(unknown, lines); },
                  "Processamento de arquivos remessa / retorno para o banco 999 não está disponível");

    // The return file's three characters are looked up as they are.
    expectMessage([&] { lerRetorno(daycoval, "999", lines); },
                  "Processamento de arquivos remessa / retorno para o banco 999 não está disponível");
    // Neither trimmed nor filled with zeros, unlike a code set on TblBanco: the blank shows in the
    // message as two spaces.
    expectMessage([&] { lerRetorno(daycoval, " 41", lines); },
                  "Processamento de arquivos remessa / retorno para o banco  41 não está disponível");
    expectMessage([&] { lerRetorno(daycoval, "../", lines); },
                  "Processamento de arquivos remessa / retorno para o banco ../ não está disponível");
    EXPECT_FALSE(lerRetorno(daycoval, "707", lines));
}

} // namespace
