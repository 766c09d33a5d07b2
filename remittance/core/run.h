#pragma once
// One remittance run: the ten steps every writer follows (open the items,
// reset, validate and log, stop with the report, folder, file name, existing
// file, open, write, finish), the data the writer reads, the counters it
// keeps, and the two sides the run talks to (the database and the user),
// both as interfaces so a run can be driven without widgets or a database.
//
// A writer is a set of options plus two hooks: its checks of one item (in
// its own order, calling the common ones) and its records.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "remittance/core/file_check.h"
#include "remittance/core/output.h"
#include "remittance/core/row.h"

namespace remittance {

class RunContext;

// A batch of a CNAB 240 file: one (purpose, modality) pair of the items.
struct Lot {
    int NUMERO_LOTE = 0;
    int QTDE_LOTES = 0;
    QString FINALIDADE_DOC;
    QString MODALIDADE_PAGAMENTO;
};

// The lots of a batch's items: the distinct (purpose, modality) pairs, items
// without a purpose left out, numbered 1..n in the order of purpose then
// modality (as text).
std::vector<Lot> lotsOf(const std::vector<Row>& items);
// The items of one lot, in the items' order.
std::vector<const Row*> itemsOf(const std::vector<Row>& items, const Lot& lot);

// One inconsistency of the validation pass.
struct Fault {
    QString message;
    qint64 titleKey = 0;       // SEQUENCIAL_TITULO_PAGAR, 0 for a transfer
    qint64 supplierCode = 0;   // CODIGO_FORNECEDOR
};

// A row of the inconsistency report.
struct LogRow {
    qint64 SEQUENCIAL_TITULO_PAGAR = 0;
    QString NUMERO_TITULO;
    qint64 CODIGO_FORNECEDOR = 0;
    QString RAZAO_SOCIAL;
    QString OBSERVACAO;
};

struct LogReport {
    QString empresa;           // "Empresa: " + the company
    QString numeroPagamento;   // "Número Pagamento: " + the batch key
    QString dataPagamento;     // "Data Pagamento: " + dd/mm/yyyy
    std::vector<LogRow> rows;
};

// What a run reads from and writes to the database.
class RunStore {
public:
    virtual ~RunStore() = default;
    // The leading comment of the writer's statements, e.g. "/*PRG #7863*/".
    virtual void setProgram(const QString& comment) { (void)comment; }
    // Step 1: the items of the batch (Q_Arquivo), titles first, then
    // transfers, each in key order.
    virtual std::vector<Row> items(const Row& batch) = 0;
    // Step 3a: of the given title keys, those already settled, each with the
    // supplier of its title.
    virtual std::map<qint64, qint64> settledTitles(const std::vector<qint64>& titleKeys) = 0;
    // Step 3b: the supplier's person type ("F" or "J"); empty when none.
    virtual QString supplierPersonType(qint64 supplierCode) = 0;
    // A system switch of the configuration table; null when there is none.
    virtual QVariant configuration(const QString& column) = 0;
    // Step 6: one more than the highest two-digit ending of the file names
    // recorded for batches of that payment date; 0 when none.
    virtual int nextRemittanceNumber(const QDate& paymentDate) = 0;
    // The inconsistency log of this run.
    virtual void log(const QString& runKey, const Fault& fault) = 0;
    virtual std::vector<LogRow> logRows(const QString& runKey) = 0;
    virtual void clearLog(const QString& runKey) = 0;

    enum class Recording { Recorded, AlreadySent, NameTaken };
    // Step 10 in one transaction, only while the batch is still approved:
    // advance the account's remittance counter, record the file name and set
    // the batch to sent; `publish` runs inside the transaction, before the
    // commit (false: the final name was taken; nothing is recorded);
    // `unpublish` undoes it when the commit fails.
    virtual Recording recordSent(const Row& batch, const QString& nomeArquivo, const std::function<bool()>& publish,
                                 const std::function<void()>& unpublish) = 0;

    // The file a send of the batch is publishing, or was when it stopped:
    // recorded, committed, before the file takes its final name, so the next
    // send finds a file published but never recorded.
    struct PendingFile {
        QString path;     // the full path under the final name
        QString name;     // NOME_ARQUIVO to record
        QString digest;   // SHA-256 of the file's bytes (hex)
    };
    // Every store answers these four: a store that forwards to another and
    // leaves one out would silently skip the protection of a sent file.
    virtual std::optional<PendingFile> pendingFile(const Row& batch) = 0;
    // The final paths every send in progress (or stopped) is publishing.
    virtual QStringList pendingPaths() = 0;
    enum class Claim { Claimed, AlreadySent, InProgress, NameReserved };
    // Records the file about to be published, only while the batch is still
    // approved, no other send of it is publishing one (InProgress) and no
    // other batch's send holds that path (NameReserved).
    virtual Claim claimFile(const Row& batch, const PendingFile& file) = 0;
    // Forgets the batch's publishing file: nothing was published.
    virtual void releaseFile(const Row& batch) = 0;
};

// What a run shows the user.
class RunUi {
public:
    enum class Kind { Plain, Information, Warning, Error };
    virtual ~RunUi() = default;
    virtual void message(Kind kind, const QString& text) = 0;
    // The existing-file dialog: another file name, or nothing (cancel).
    virtual std::optional<QString> chooseOtherFile(const QString& path, const QString& defaultExtension) = 0;
    // The inconsistency report (preview). An error it lets out becomes the
    // stopped run's message; the run stops anyway.
    virtual void showLogReport(const LogReport& report) = 0;
};

// The run's counters (the password form's and the library's).
struct Counters {
    double valor_pagar = 0;
    double total_pagamento = 0;
    double header_trailler = 0;
    double qtde_linhas = 0;
    double Qtde_Titulos = 0;
    int Erro_Remessa = 0;
};

struct WriterOptions {
    // Step 2: the CPF/CNPJ check of the suppliers of title items.
    enum class CpfCnpj { None, Once, PerRow } cpfCnpj = CpfCnpj::None;
    // Step 4: the message after the report.
    QString stopMessage = QStringLiteral("Envio do arquivo cancelado !");
    RunUi::Kind stopKind = RunUi::Kind::Information;
    // Step 6.
    QString extension = QStringLiteral(".REM");
    // Step 9: what a failure while writing does. Whatever the option, the
    // run then records nothing.
    enum class WriteFailure { Show, CheckThenPass, Pass } writeFailure = WriteFailure::Show;
    // Step 10.
    QString successSuffix = QStringLiteral(" gerado !");
    // Leading comment of the writer's statements.
    QString program = QStringLiteral("/*PRG #7863*/");
};

class Validation;

class Writer {
public:
    virtual ~Writer() = default;
    virtual const WriterOptions& options() const = 0;
    // Step 3, once before the items: checks of the run as a whole (the
    // header records can be formed from the account's register).
    virtual void validateRun(RunContext& run, Validation& v) { (void)run; (void)v; }
    // Step 3: the checks of one item, in the writer's order.
    virtual void validate(RunContext& run, const Row& item, Validation& v) = 0;
    // Step 9: every record of the file.
    virtual void write(RunContext& run, RemittanceFile& file) = 0;
};

class RunContext {
public:
    RunContext(const Row& batch, const Row& parameters, RunStore& store, RunUi& ui, QDateTime now);

    const Row& batch() const { return batch_; }
    // The account's parameter row; every column empty when there is none.
    const Row& parameters() const { return parameters_; }
    bool hasParameters() const { return hasParameters_; }
    void setHasParameters(bool on) { hasParameters_ = on; }

    std::vector<Row>& items() { return items_; }
    const std::vector<Row>& items() const { return items_; }
    const std::vector<Lot>& lots();
    // itemsOf(items(), lot), found for every lot of lots() in one pass over
    // the items and kept with them.
    const std::vector<const Row*>& itemsOf(const Lot& lot);

    Counters counters;
    QString runKey;
    QString nome_arquivo_puro;
    QString caminho_arquivo;

    QDate today() const { return now_.date(); }
    QDateTime now() const { return now_; }
    RunStore& store() { return store_; }
    RunUi& ui() { return ui_; }

private:
    const Row& batch_;
    const Row& parameters_;
    bool hasParameters_ = true;
    RunStore& store_;
    RunUi& ui_;
    QDateTime now_;
    std::vector<Row> items_;
    std::optional<std::vector<Lot>> lots_;
    std::vector<std::vector<const Row*>> lotItems_;   // of lots_, in their order
    std::vector<const Row*> probeItems_;              // of a lot not in lots_
};

// The validation pass of a run: every fault goes to the log at once and is
// kept, so the run stops on its own faults only.
class Validation {
public:
    Validation(RunContext& run, WriterOptions::CpfCnpj cpfMode, int cpfSwitch);

    void fault(const Row& item, const QString& message);
    void fault(const Fault& f);
    const std::vector<Fault>& faults() const { return faults_; }
    // A fault of the run as a whole that makes checking the items pointless
    // (a lot too large for the layout): logged once, and the items are not
    // checked one by one.
    void refuseRun(const Fault& f);
    bool runRefused() const { return runRefused_; }

    // 3a: a title already settled.
    void paidTitle(const Row& item);
    // 3b: the supplier's CPF or CNPJ (title items, when the switch is on).
    void cpfCnpj(const Row& item);
    // 3c: an empty modality.
    void modality(const Row& item,
                  const QString& message = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"));
    // Problems found when the item was read.
    void readProblems(const Row& item);

private:
    RunContext& run_;
    WriterOptions::CpfCnpj cpfMode_;
    int cpfSwitch_;
    std::map<qint64, qint64> settled_;
    std::map<qint64, QString> personType_;
    std::vector<Fault> faults_;
    bool runRefused_ = false;
};

// How a run ended: the file written and recorded; written but not recorded
// (refused by the check, or the batch taken meanwhile); or stopped by a step
// before any file was published (the step has shown its message). A stopped
// run's message is an error met on the way to the stop (the inconsistency
// report could not be shown), for the run's user side to show as an error;
// empty when there is none.
struct Outcome {
    enum Kind { Recorded, NotRecorded, Stopped };
    Outcome(Kind k, QString m = {}) : kind(k), message(std::move(m)) {}
    Kind kind;
    QString message;
    bool operator==(Kind k) const { return kind == k; }
};

// Thrown by a step, or by a writer's hook, to stop the run; run() turns it
// into Outcome::Stopped.
struct RunStopped {
    QString message;
};
[[noreturn]] void stopRun(const QString& message = {});

// The ten steps. run() returns the outcome, and lets any other error pass.
class RemittanceProcedure {
public:
    RemittanceProcedure(RunStore& store, RunUi& ui, std::function<QDateTime()> clock = {});
    Outcome run(Writer& writer, const Row& batch, const std::optional<Row>& parameters);

    // The counters of the last run (the file check reads them).
    const Counters& counters() const { return last_; }
    const QString& lastPath() const { return lastPath_; }

private:
    Outcome steps(Writer& writer, const Row& batch, const std::optional<Row>& parameters);
    // The next send after one that stopped while publishing its file: true
    // when that file is now recorded (nothing more to write).
    bool resumeInterruptedSend(const Row& batch, const RunStore::PendingFile& pending);

    RunStore& store_;
    RunUi& ui_;
    std::function<QDateTime()> clock_;
    Counters last_;
    QString lastPath_;
};

// The file name part of a path upper-cased (the folder is left as it is).
QString upperCaseFileName(const QString& path);
// Folder and file name joined with one separator.
QString joinPath(const QString& folder, const QString& fileName);
// Why a name the user gave for the remittance file is not a plain file name
// of the folder (a separator, a control character, "." or ".."); empty when
// it is one.
QString fileNameProblem(const QString& name);
// The CPF/CNPJ switch of the configuration: its value as a whole number; a
// null or non-numeric value is an error, never 0.
int configurationSwitch(const QVariant& v, const QString& column);
// A new run key.
QString newRunKey();

}  // namespace remittance
