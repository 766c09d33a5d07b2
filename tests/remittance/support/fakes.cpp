/*
 * Scripted answers for both sides of a remittance run, plus builders for the rows it reads. A test
 * fills the public fields first, the run calls the overrides, and the test then reads what they
 * recorded. On the store side, a claim sets the pending file, and either a successful recording or
 * a release clears it. The dialog answers are a queue, used up from the front.
 */
#include "tests/remittance/support/fakes.h"

#include <algorithm>

namespace remittance::testing {

std::map<qint64, qint64> FakeStore::settledTitles(const std::vector<qint64>& keys)
{
    std::map<qint64, qint64> out;
    // Keys without a settled title are left out, so an empty result means none is settled; a
    // repeated key still gives one entry.
    for (qint64 k : keys)
        if (auto it = settled.find(k); it != settled.end()) out.insert(*it);
    return out;
}

QString FakeStore::supplierPersonType(qint64 code)
{
    auto it = personType.find(code);
    // An unknown supplier gives a null string, not an error.
    return it == personType.end() ? QString() : it->second;
}

std::vector<LogRow> FakeStore::logRows(const QString& key)
{
    std::vector<LogRow> rows;
    // Rows come back in the order they were logged; the two fields given as {} stay at their
    // defaults.
    for (const auto& [k, f] : logged)
        if (k == key) rows.push_back({f.titleKey, {}, f.supplierCode, {}, f.message});
    return rows;
}

void FakeStore::clearLog(const QString& key)
{
    logged.erase(std::remove_if(logged.begin(), logged.end(), [&](const auto& e) { return e.first == key; }), logged.end());
}

RunStore::Recording FakeStore::recordSent(const Row&, const QString& name, const std::function<bool()>& publish,
                                          const std::function<void()>&)
{
    ++recordCalls;
    // The hook runs before the answer is read, so it can still change the outcome of this very
    // call.
    if (beforeRecord) beforeRecord();
    if (answer != Recording::Recorded) return answer;
    // A refused publish leaves the pending claim and the recorded name as they were; only a full
    // success clears the claim.
    if (!publish()) return Recording::NameTaken;
    recordedName = name;
    pending.reset();
    return Recording::Recorded;
}

std::optional<QString> FakeUi::chooseOtherFile(const QString& path, const QString&)
{
    // Noted before any answer is looked up, so cancelled dialogs count too.
    asked.push_back(path);
    if (choices.empty()) return std::nullopt;
    const QString c = choices.front();
    choices.erase(choices.begin());
    // An empty choice is used up as one cancel; the next call gets the following entry.
    if (c.isEmpty()) return std::nullopt;
    return c;
}

void FakeUi::showLogReport(const LogReport& r)
{
    // Stored before the throw, so a failing preview still leaves its report to check.
    reports.push_back(r);
    if (reportThrows) throw std::runtime_error("preview failed");
}

std::vector<QString> FakeUi::texts() const
{
    std::vector<QString> t;
    for (const auto& m : messages) t.push_back(m.text);
    return t;
}

namespace {
Row fill(std::shared_ptr<const Columns> c, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    Row r(std::move(c));
    for (const auto& [k, v] : values) r.set(QString::fromLatin1(k), v);
    return r;
}
}  // namespace

Row batchRow(std::initializer_list<std::pair<const char*, QVariant>> values) { return fill(batchColumns(), values); }
Row parameterRow(std::initializer_list<std::pair<const char*, QVariant>> values) { return fill(parameterColumns(), values); }
Row itemRow(std::initializer_list<std::pair<const char*, QVariant>> values) { return fill(itemColumns(), values); }

Row creditItem(qint64 item, double value, std::initializer_list<std::pair<const char*, QVariant>> more)
{
    Row r = itemRow({{"TIPO", "D"},
                     {"SEQUENCIAL_ITEM_PAGAMENTO", item},
                     {"SEQUENCIAL_TITULO_PAGAR", 1000 + item},
                     {"CODIGO_FORNECEDOR", 7},
                     {"MODALIDADE_PAGAMENTO", "01"},
                     {"FINALIDADE_DOC", "20"},
                     {"TIPO_DOCUMENTO", "02"},
                     {"NUMERO_TITULO", "NF-123"},
                     {"CODIGO_BANCO_FORNECEDOR", 341},
                     {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
                     {"DIGITO_AGENCIA_FORNECEDOR", "5"},
                     {"CONTA_CORRENTE", "98765"},
                     {"DIGITO_CONTA_CORRENTE", "4"},
                     {"RAZAO_SOCIAL_FAVORECIDO", "Fornecedor Um Ltda"},
                     {"TIPO_PESSOA_FAVORECIDO", "J"},
                     {"CNPJ_FAVORECIDO", "11.222.333/0001-81"},
                     {"CGC_FORNECEDOR", "11.222.333/0001-81"},
                     {"VALOR_BRUTO", value},
                     {"DATA_VENCIMENTO_SEM_FORMATO", QDate(2024, 3, 15)},
                     {"DATA_VENCIMENTO_ORIGINAL", QDate(2024, 3, 15)}});
    // Applied last, so a caller's value replaces the default of the same column.
    for (const auto& [k, v] : more) r.set(QString::fromLatin1(k), v);
    return r;
}

}  // namespace remittance::testing
