/*
 * Builds the checks that decide whether a payment item is at fault and what is logged for it. The
 * factories in rules return a Rule holding a condition and a message; Rule::check later filters by
 * item kind, runs the condition and hands the message to the Validation. The closures capture
 * their lists and texts by value, so a Rule can outlive the arguments it was built from.
 */
#include "remittance/core/catalogue.h"

#include "platform/text/texto.h"
#include "remittance/core/columns.h"

namespace remittance {

// A TIPO of 'D' passes the Titles filter and 'T' the Transfers filter. The message is built only
// for an item at fault. Both functions must be set, since calling an empty std::function throws.
void Rule::check(RunContext& run, const Row& item, Validation& v) const
{
    const RowText kind = item.textView(ItemCol::TIPO);
    if (applies == Applies::Titles && kind != u'D') return;
    if (applies == Applies::Transfers && kind != u'T') return;
    if (fails(run, item)) v.fault(item, message(run, item));
}

// The match is exact and case-sensitive, and an empty list matches nothing.
bool modalityIn(const Row& item, const QStringList& modalities)
{
    return modalities.contains(item.textView(ItemCol::MODALIDADE_PAGAMENTO).view());
}

bool convertsToNumber(const QString& text)
{
    const QString s = TiraEspacos(text);
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto digit = [&](qsizetype k) { return k < n && s[k].unicode() >= u'0' && s[k].unicode() <= u'9'; };
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
    // One digit on either side of the comma is enough: ",5" and "5," pass, while "," or a lone
    // sign fails.
    bool any = false;
    while (digit(i)) { ++i; any = true; }
    if (i < n && s[i] == u',') {
        ++i;
        while (digit(i)) { ++i; any = true; }
    }
    if (!any) return false;
    if (i < n && (s[i] == u'E' || s[i] == u'e')) {
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
        // An exponent mark must be followed by a digit, so "1E" and "1E-" fail while "1E-3"
        // passes.
        if (!digit(i)) return false;
        while (digit(i)) ++i;
    }
    // Any leftover character refuses the text: "1.5" stops at the point and fails.
    return i == n;
}

QString modalityNotWrittenMessage(const QString& modality)
{
    return QStringLiteral("Modalidade de pagamento ") + modality +
           QStringLiteral(" não é gerada neste leiaute de arquivo: o item não seria enviado ao banco!");
}

QString favouredName(const Row& item)
{
    const QString own = TiraEspacos(item.text(ItemCol::RAZAO_SOCIAL_FAVORECIDO));
    return own.isEmpty() ? TiraEspacos(item.text(ItemCol::RAZAO_SOCIAL_FORNECEDOR)) : own;
}

// The name is a view into the text behind own or supplier, so it is valid only as long as that
// text is.
FavouredName::FavouredName(const Row& item)
    : own(item.textView(ItemCol::RAZAO_SOCIAL_FAVORECIDO)), supplier(item.textView(ItemCol::RAZAO_SOCIAL_FORNECEDOR))
{
    name = own.trimmed();
    if (name.isEmpty()) name = supplier.trimmed();
}

namespace rules {

Rule favouredNameMissing(const QStringList& modalities)
{
    return withMessage(
        Rule::Applies::All,
        [modalities](RunContext&, const Row& i) {
            // Here an empty list means every modality; it has to be tested first because
            // modalityIn would answer false for it.
            return (modalities.isEmpty() || modalityIn(i, modalities)) && FavouredName(i).name.isEmpty();
        },
        QStringLiteral("Nome do favorecido não preenchido: informe o favorecido da modalidade ou a razão social do "
                       "fornecedor!"));
}

// Shared builder for rules whose text is the same for every item.
Rule withMessage(Rule::Applies applies, std::function<bool(RunContext&, const Row&)> fails, const QString& message)
{
    Rule r;
    r.applies = applies;
    r.fails = std::move(fails);
    r.message = [message](RunContext&, const Row&) { return message; };
    return r;
}

Rule payeeBankMissing(const QStringList& modalities)
{
    return withMessage(
        Rule::Applies::All,
        [modalities](RunContext&, const Row& i) {
            return modalityIn(i, modalities) && i.blank(ItemCol::CODIGO_BANCO_FORNECEDOR);
        },
        QStringLiteral("Código banco fornecedor incorreto!"));
}

Rule payeeAgencyMissing(const QStringList& modalities)
{
    return withMessage(
        Rule::Applies::All,
        [modalities](RunContext&, const Row& i) {
            return modalityIn(i, modalities) &&
                   (i.blank(ItemCol::CODIGO_AGENCIA_FORNECEDOR) || i.blank(ItemCol::DIGITO_AGENCIA_FORNECEDOR));
        },
        QStringLiteral("Verifique a Agencia e dígito da Agência!"));
}

// Repeats the tests of payeeAgencyMissing, so an item covered by both rules raises two faults when
// its agency is blank.
Rule payeeAccountMissing(const QStringList& modalities)
{
    return withMessage(
        Rule::Applies::All,
        [modalities](RunContext&, const Row& i) {
            return modalityIn(i, modalities) &&
                   (i.blank(ItemCol::CODIGO_AGENCIA_FORNECEDOR) || i.blank(ItemCol::DIGITO_AGENCIA_FORNECEDOR) ||
                    i.blank(ItemCol::CONTA_CORRENTE) || i.blank(ItemCol::DIGITO_CONTA_CORRENTE));
        },
        QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"));
}

Rule dueFactorMissing(const QString& modality)
{
    return withMessage(
        Rule::Applies::All,
        [modality](RunContext&, const Row& i) {
            return i.textView(ItemCol::MODALIDADE_PAGAMENTO).view() == modality && i.blank(ItemCol::FATOR_VENCIMENTO);
        },
        QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento ") + modality +
            u'!');
}

Rule purposeMissing(Rule::Applies applies)
{
    return withMessage(
        applies, [](RunContext&, const Row& i) { return i.blank(ItemCol::FINALIDADE_DOC); },
        QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
}

// A blank modality is not a fault here. The predicate is asked at check time with the run, so its
// answer may vary between runs. The message quotes the item's own modality, which is why
// withMessage, with its fixed text, is not used.
Rule modalityNotWritten(std::function<bool(RunContext&, const QString& modality)> written)
{
    Rule r;
    r.fails = [written](RunContext& run, const Row& i) {
        return !i.blank(ItemCol::MODALIDADE_PAGAMENTO) && !written(run, i.text(ItemCol::MODALIDADE_PAGAMENTO));
    };
    r.message = [](RunContext&, const Row& i) { return modalityNotWrittenMessage(i.text(ItemCol::MODALIDADE_PAGAMENTO)); };
    return r;
}

}  // namespace rules

}  // namespace remittance
