/*
 * Finds the rule of a bank by code or class name and runs the slip operations through it. The
 * registry holds a name map that ignores case, the registration order, and an array for
 * three-digit codes filled from the class names. Each bank operation looks its rule up and checks
 * that the rule publishes the method needed before using it. Failures throw EngineError with the
 * code in the message, except in formatarBoleto, which answers false.
 */
#include "slip_engine/registry.h"

#include "slip_engine/core/errors.h"
#include "slip_engine/routines.h"


namespace slip {

namespace {

// Changes only A to Z, by adding 32 ('A' is 65, 'a' is 97), so the keys do not depend on the
// locale and accented bytes stay as they are.
std::string lowerAscii(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return out;
}

constexpr std::string_view kPrefix = "tblbanco";

// Gives the array position 0 to 999, or -1 for another length or any character that is no digit:
// "007" gives 7, "341" gives 341, "34" and "A12" give -1.
int codeIndex(std::string_view code3)
{
    if (code3.size() != 3)
        return -1;
    int v = 0;
    for (char c : code3) {
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

struct Lookup {
    const BankRule* rule;
    std::string code;
};

Lookup lookupByCode(std::string_view code)
{
    std::string code3 = normalizedBankCode(code);
    return {RuleRegistry::global().findCode(code3), code3};
}

} // namespace

RuleRegistry& RuleRegistry::global()
{
    // Filled once, on first use, before anyone can look a rule up.
    static RuleRegistry& registry = [] () -> RuleRegistry& {
        static RuleRegistry r;
        // The rules are handed r directly. Calling global() from inside this step would enter the
        // initialisation again before it has finished.
        registerBuiltinRules(r);
        return r;
    }();
    return registry;
}

void RuleRegistry::registerClass(std::string_view className, Instance instance)
{
    std::string key = lowerAscii(className);
    auto it = byName_.find(key);
    if (it != byName_.end()) {
        // Registering the same pair again changes nothing, so order_ gets no second entry. The
        // same name with another instance is a conflict and throws.
        if (it->second == instance)
            return;
        throw EngineError("A classe " + std::string(className) + " já está registrada com outra definição");
    }
    byName_.emplace(key, instance);
    order_.emplace_back(className);
    // Only names of exactly the prefix and three more characters can enter the array:
    // "TblBanco341" sets position 341. A name such as "TblBancoA12" fails codeIndex and is
    // reachable through the name map alone.
    if (key.size() == kPrefix.size() + 3 && key.compare(0, kPrefix.size(), kPrefix) == 0) {
        int idx = codeIndex(std::string_view(key).substr(kPrefix.size()));
        if (idx >= 0)
            byCode_[static_cast<std::size_t>(idx)] = &instance();
    }
}

const BankRule* RuleRegistry::find(std::string_view className) const
{
    auto it = byName_.find(lowerAscii(className));
    return it == byName_.end() ? nullptr : &it->second();
}

const BankRule* RuleRegistry::findCode(std::string_view code3) const
{
    int idx = codeIndex(code3);
    // Three digits are answered by the array alone, with no second try by name. Any other text is
    // tried as a class name, so "A12" looks for TblBancoA12.
    if (idx >= 0)
        return byCode_[static_cast<std::size_t>(idx)];
    return find(std::string("TblBanco").append(code3));
}

std::string normalizedBankCode(std::string_view code)
{
    return FormatarCampo(code, 3, false, '0');
}

std::string nomeBanco(std::string_view codigo)
{
    Lookup l = lookupByCode(codigo);
    if (!l.rule)
        throw EngineError(formatMessage("O banco %s não está disponível", {l.code}));
    if (!l.rule->publishes(RuleMethod::GetNomeBanco))
        throw EngineError(formatMessage("O nome do banco %s não está disponível", {l.code}));
    return l.rule->GetNomeBanco();
}

std::string digitoNossoNumero(const TblTitulo& titulo)
{
    Lookup l = lookupByCode(titulo.Cedente.ContaBancaria.Banco.Codigo());
    if (!l.rule)
        throw EngineError(formatMessage("Os boletos para o banco %s não estão disponíveis", {l.code}));
    if (!l.rule->publishes(RuleMethod::CalcularDigitoNossoNumero))
        throw EngineError(formatMessage(
            "O cálculo do dígito do nosso número para o banco %s não está disponível", {l.code}));
    return l.rule->CalcularDigitoNossoNumero(titulo);
}

const BankRule& regraCodigoBarra(const TblTitulo& titulo, char code3[3])
{
    formatarCampoInto(titulo.Cedente.ContaBancaria.Banco.Codigo(), 3, false, '0', code3);
    // The buffer has room for the three characters and no terminator, so the length must be given.
    // It is filled before the checks, and the caller therefore has the code even when they throw.
    std::string_view code(code3, 3);
    const BankRule* rule = RuleRegistry::global().findCode(code);
    if (!rule)
        throw EngineError(formatMessage("Os boletos para o banco %s não estão disponíveis", {std::string(code)}));
    if (!rule->publishes(RuleMethod::GetCampoLivreCodigoBarra))
        throw EngineError(formatMessage(
            "A geração de código de barras para títulos do banco %s não está disponível", {std::string(code)}));
    return *rule;
}

bool formatarBoleto(const TblTitulo& titulo, SlipTexts& texts)
{
    Lookup l = lookupByCode(titulo.Cedente.ContaBancaria.Banco.Codigo());
    // A bank without a rule or without this method is no error here; texts stays untouched and the
    // caller learns it from the false answer.
    if (!l.rule || !l.rule->publishes(RuleMethod::FormatarBoleto))
        return false;
    l.rule->FormatarBoleto(titulo, texts);
    return true;
}

bool gerarRemessa(TblCobranca& cobranca, std::vector<std::string>& remessa)
{
    // Must come before Items(0) below, which needs a first title.
    if (cobranca.Titulos.Count() == 0)
        throw EngineError("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    // The first title alone chooses the rule for the whole collection; the banks of the others are
    // not compared here.
    Lookup l = lookupByCode(cobranca.Titulos.Items(0).Cedente.ContaBancaria.Banco.Codigo());
    if (!l.rule)
        throw EngineError(formatMessage(
            "Processamento de arquivos remessa / retorno para o banco %s não está disponível", {l.code}));
    if (!l.rule->publishes(RuleMethod::GerarRemessa))
        throw EngineError(formatMessage("A geração de arquivo remessa para o banco %s não está disponível", {l.code}));
    return l.rule->GerarRemessa(cobranca, remessa);
}

bool lerRetorno(TblCobranca& cobranca, std::string_view fileCode3, const std::vector<std::string>& retorno)
{
    std::string code(fileCode3);
    // The characters come from the file: looked up as they are, by name only.
    const BankRule* rule = RuleRegistry::global().find("TblBanco" + code);
    if (!rule)
        throw EngineError(formatMessage(
            "Processamento de arquivos remessa / retorno para o banco %s não está disponível", {code}));
    // A registered bank may still lack return files, so this case has a message of its own, apart
    // from the unknown bank above.
    if (!rule->publishes(RuleMethod::LerRetorno))
        throw EngineError(formatMessage("O processamento de arquivo retorno do banco %s não está disponível", {code}));
    return rule->LerRetorno(cobranca, retorno);
}

} // namespace slip
