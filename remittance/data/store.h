#pragma once
// The database side of a remittance run: the statements of the payment
// dialog's data sets (the batches, the account parameters, the items) and of
// the run (the log, the paid titles, the file number, the recording), written
// once for both engines. What the original computed in the statements
// (formatted dates, the account digit splits, the favoured-party fallbacks,
// the days late) is computed here from plain columns, the same on both.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "remittance/core/row.h"
#include "remittance/core/run.h"

namespace platform::db {
class Query;
}

namespace remittance::data {

// The statement of the batch list (parameter :situacao), with the ordering
// comment the grid's column sort cuts at.
QStringList batchListSql();
// The statement of the account parameters (parameter :SEQUENCIAL_CONTA_CORRENTE).
QStringList parameterSql();

// The current row of the batch list as the writers read it.
Row batchFrom(platform::db::Query& qPagamento);
// The first row of the parameter query with its computed columns; nothing
// when the query has no row.
std::optional<Row> parametersFrom(platform::db::Query& qParametro);

// The items of a batch (title items, then transfer items, each in key
// order), with every column of the item source.
std::vector<Row> loadItems(qint64 sequencialPagamento, const QDate& dataPagamento,
                           const QString& program = QStringLiteral("/*PRG# 3613*/"),
                           const QString& databaseName = QStringLiteral("Data_Base"));

// The days a title is late on a payment date (negative when early): from the
// original due date, where on a Monday payment a due date on the Saturday or
// Sunday before counts from the Monday; 0 when a date is missing.
int diasAtraso(const QDate& vencimentoOriginal, const QDate& dataPagamento);
// The document number as the writers' CPF columns give it: punctuation
// removed, all but the last two characters right-filled with "0" to 13, then
// the last two.
QString cpfColumn(const QString& document);
// One more than the highest two-digit numeric ending of the names; 0 for none.
int nextNumberOf(const QStringList& names);

// The right to send of the connected user (Ver_Direitos): nothing when the
// user has no row, else the first row's ENVIA_BANCO.
std::optional<int> enviaBanco(const QString& databaseName = QStringLiteral("Data_Base"));
// The writer export name registered for a bank, trimmed; empty when none.
QString writerNameOfBank(double codigoBanco, const QString& databaseName = QStringLiteral("Data_Base"));
// Sets a sent batch back to approved; the rows changed.
int cancelSending(double sequencialPagamento, const QString& databaseName = QStringLiteral("Data_Base"));
// The full path of the file recorded for a sent batch; empty when unknown
// (a batch sent before paths were kept).
QString recordedFilePath(double sequencialPagamento, const QString& databaseName = QStringLiteral("Data_Base"));

class DatabaseStore : public RunStore {
public:
    explicit DatabaseStore(QString databaseName = QStringLiteral("Data_Base"));
    void setProgram(const QString& comment) override { program_ = comment; }
    std::vector<Row> items(const Row& batch) override;
    std::map<qint64, qint64> settledTitles(const std::vector<qint64>& titleKeys) override;
    QString supplierPersonType(qint64 supplierCode) override;
    QVariant configuration(const QString& column) override;
    int nextRemittanceNumber(const QDate& paymentDate) override;
    void log(const QString& runKey, const Fault& fault) override;
    std::vector<LogRow> logRows(const QString& runKey) override;
    void clearLog(const QString& runKey) override;
    Recording recordSent(const Row& batch, const QString& nomeArquivo, const std::function<bool()>& publish,
                         const std::function<void()>& unpublish) override;
    std::optional<PendingFile> pendingFile(const Row& batch) override;
    QStringList pendingPaths() override;
    Claim claimFile(const Row& batch, const PendingFile& file) override;
    void releaseFile(const Row& batch) override;

private:
    QString db_;
    QString program_ = QStringLiteral("/*PRG #7863*/");
    qint64 batch_ = 0;
};

}  // namespace remittance::data
