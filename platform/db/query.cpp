/*
 * Runs SQL text with named parameters and holds the fetched rows in memory, where they can be
 * walked, edited and written back. Editing the SQL re-reads its parameters; run() then turns each
 * one into a positional marker, prepare() binds the values, and open() copies the result into
 * rows_ or execSql() keeps just the affected count. The cursor cur_ is a raw index into rows_,
 * which may still hold rows marked deleted, so navigation and counting skip those. Changes move
 * through edit() or append(), then post(), and reach the database through applyRow(), which runs a
 * second, temporary query per row. Field is a light view on a column of the current row.
 */
#include "platform/db/query.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace platform::db {

namespace {

bool identStart(QChar c) { return c.isLetter() || c == u'_'; }
// Digits, '$' and '#' may continue a name but not start it, so the colon in "12:30" begins no
// parameter.
bool identChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// Walks the SQL text and reports each ":name" parameter outside literals,
// quoted identifiers and comments. "::" (a cast) and ":=" are not parameters.
template <class F>
void scanParams(const QString& sql, F&& onParam)
{
    // The callback gets the index of the colon, the index just past the name, and the name without
    // its colon: "a=:id" reports 2, 5 and "id".
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            QChar q = c;
            ++i;
            while (i < n) {
                if (sql[i] == q) {
                    // A doubled quote is an escaped quote inside the literal, so 'it''s :x' is
                    // skipped as one piece and :x is not reported.
                    if (i + 1 < n && sql[i + 1] == q) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            // Steps over the closing quote. With an unclosed literal i is already n and becomes n
            // + 1, which still ends the outer loop.
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            qsizetype e = sql.indexOf(QLatin1String("*/"), i + 2);
            i = e < 0 ? n : e + 2;
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            i += 2;
        } else if (c == u':' && i + 1 < n && identStart(sql[i + 1]) && (i == 0 || sql[i - 1] != u':')) {
            qsizetype s = i + 1, e = s;
            while (e < n && identChar(sql[e])) ++e;
            onParam(i, e, sql.mid(s, e - s));
            i = e;
        } else {
            ++i;
        }
    }
}

// Qt scans the text for placeholders without knowing SQL comments; a colon
// inside a comment must not count as one.
QString neutralComments(QString sql)
{
    // Characters are overwritten one for one, so the length and the line breaks that end "--"
    // comments stay as they were. Markers outside comments are kept.
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        QChar c = sql[i];
        // Doubled quotes need no special case here: the first closes the literal and the second
        // opens a new one at once, so the text between is still passed over.
        if (c == u'\'' || c == u'"') {
            QChar q = c;
            ++i;
            while (i < n && sql[i] != q) ++i;
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            for (; i < n && sql[i] != u'\n'; ++i)
                if (sql[i] == u':' || sql[i] == u'?') sql[i] = u' ';
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            for (i += 2; i < n && !(sql[i] == u'*' && i + 1 < n && sql[i + 1] == u'/'); ++i)
                if (sql[i] == u':' || sql[i] == u'?') sql[i] = u' ';
            i += 2;
        } else {
            ++i;
        }
    }
    return sql;
}

// Converts a parameter value to the form that is bound. SQLite has no date or boolean storage
// type, so dates become ISO text, which sorts in time order, and booleans become 1 or 0. 5 March
// 2024 14:07:09.250 is bound as "2024-03-05 14:07:09", without the milliseconds. Other engines get
// the value unchanged.
QVariant bindable(const QVariant& v, Engine engine)
{
    if (!v.isValid() || v.isNull()) return QVariant();
    if (engine == Engine::SQLite) {
        switch (v.typeId()) {
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case QMetaType::Bool:
            return v.toBool() ? 1 : 0;
        default:
            return v;
        }
    }
    return v;
}

// Returns a copy of the text, so callers can destroy the failed statement before they throw.
QString errorText(const QSqlQuery& q)
{
    QSqlError e = q.lastError();
    return e.text();
}

}  // namespace

// ---------------------------------------------------------------- Field

QString Field::name() const { return q_->fieldNames_.at(i_); }
// Nothing is cached in the Field: each read goes to the row that is current at that moment, so one
// Field can be kept while the cursor moves. It holds a plain pointer and must not be used after
// its Query is gone.
QVariant Field::value() const { return q_->currentValue(i_); }

bool Field::isNull() const
{
    QVariant v = value();
    return !v.isValid() || v.isNull();
}

// Dates are written day first, such as "05/03/2024"; asDateTime() accepts both of these forms
// back.
QString Field::asString() const
{
    QVariant v = value();
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

double Field::asFloat() const
{
    QVariant v = value();
    if (!v.isValid() || v.isNull()) return 0.0;
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        QString s = v.toString().trimmed();
        if (s.isEmpty()) return 0.0;
        // A comma counts as the decimal point only when there is no '.', so "1,5" gives 1.5 and
        // "1,234" gives 1.234. "1.234,5" is left alone, fails to parse and throws.
        if (s.contains(u',') && !s.contains(u'.')) s.replace(u',', u'.');
        bool ok = false;
        double d = s.toDouble(&ok);
        if (!ok) throw DatabaseError(("'" + s + "' is not a valid floating point value").toStdString());
        return d;
    }
    return v.toDouble();
}

qlonglong Field::asInteger() const
{
    QVariant v = value();
    if (!v.isValid() || v.isNull()) return 0;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Floating values are rounded to the nearest whole number, so 2.6 gives 3, while text with
        // a fraction throws.
        return qRound64(v.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        QString s = v.toString().trimmed();
        bool ok = false;
        qlonglong n = s.toLongLong(&ok);
        if (!ok) {
            double d = s.toDouble(&ok);
            // Accepts text such as "12.0", which is no integer literal but has a whole value;
            // "12.5" differs from its truncated value 12 and throws. Blank text also throws here,
            // whereas asFloat() reads it as 0.
            if (ok && d == double(qlonglong(d))) return qlonglong(d);
            throw DatabaseError(("'" + s + "' is not a valid integer value").toStdString());
        }
        return n;
    }
    default:
        return v.toLongLong();
    }
}

QDateTime Field::asDateTime() const
{
    QVariant v = value();
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    QString s = v.toString().trimmed();
    if (s.isEmpty()) return {};
    // Formats are tried in order and the whole text must match one. Those without a time give
    // midnight, and slashed dates are read day first, so "05/03/2024" is 5 March.
    for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz",
                          "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy"}) {
        QDateTime d = QDateTime::fromString(s, QLatin1String(f));
        if (d.isValid()) return d;
    }
    throw DatabaseError(("'" + s + "' is not a valid date and time").toStdString());
}

QDate Field::asDate() const { return asDateTime().date(); }

void Field::setValue(const QVariant& v) const { q_->setCurrentValue(i_, v); }

// ---------------------------------------------------------------- Query

Query::Query(QObject* parent, const QString& databaseName) : QObject(parent), dbName_(databaseName) {}

// The component is looked up by name rather than through a kept pointer, and when none is found
// there is nothing to unregister from.
Query::~Query()
{
    if (Database* d = Database::byName(dbName_)) d->unregisterDataSet(this);
}

void Query::setSql(const QString& text) { setSqlLines(text.split(u'\n')); }

void Query::setSqlLines(const QStringList& lines)
{
    close();
    sql_ = lines;
    reparseParams();
}

void Query::addSql(const QString& line)
{
    close();
    sql_.append(line);
    reparseParams();
}

void Query::clearSql()
{
    close();
    sql_.clear();
    reparseParams();
}

// Rebuilds the parameter list in order of first appearance, one entry per name whatever its case:
// ":a, :B, :A" gives a and B. Values carry over by name, and a new name starts as null. The vector
// is replaced, so a Param reference taken before an SQL edit is no longer valid after it.
void Query::reparseParams()
{
    std::vector<Param> next;
    scanParams(sqlText(), [&](qsizetype, qsizetype, const QString& name) {
        for (const Param& p : next)
            if (p.name.compare(name, Qt::CaseInsensitive) == 0) return;
        Param p;
        p.name = name;
        for (const Param& old : params_)
            if (old.name.compare(name, Qt::CaseInsensitive) == 0) p.value = old.value;
        next.push_back(p);
    });
    params_ = std::move(next);
    // The prepared statement belongs to the old text, so the next run has to prepare again.
    prepared_.reset();
    preparedFor_.clear();
}

// The reference points into params_ and lasts until the SQL text is next changed.
Param& Query::paramByName(const QString& name)
{
    for (Param& p : params_)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return p;
    throw DatabaseError(("Parameter '" + name + "' not found").toStdString());
}

bool Query::hasParam(const QString& name) const
{
    for (const Param& p : params_)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QStringList Query::paramNames() const
{
    QStringList out;
    for (const Param& p : params_) out << p.name;
    return out;
}

Database& Query::database() const
{
    Database* d = Database::byName(dbName_);
    if (!d) throw DatabaseError(("Banco de dados '" + dbName_ + "' não encontrado").toStdString());
    return *d;
}

// Keeps the prepared statement as long as the final text and the connection name are unchanged, so
// repeated runs with new values only bind and execute.
void Query::prepare(const QString& sql, const std::vector<QVariant>& values)
{
    Database& d = database();
    // Asked for before connectionName() is compared below, because this call may open the
    // connection.
    QSqlDatabase db = d.connection();
    Engine engine = engineOf(db);
    if (!prepared_ || preparedFor_ != sql || preparedConn_ != d.connectionName()) {
        prepared_ = std::make_unique<QSqlQuery>(db);
        // Rows are read once from front to back and copied into memory, so the driver need not
        // support scrolling. Qt wants this set before the statement runs.
        prepared_->setForwardOnly(true);
        if (!prepared_->prepare(sql)) {
            QString why = errorText(*prepared_);
            prepared_.reset();
            throw DatabaseError(why.toStdString());
        }
        preparedFor_ = sql;
        preparedConn_ = d.connectionName();
    }
    // Positions count from 0 and match the markers, because run() pushed one value for each of
    // them.
    for (int i = 0; i < int(values.size()); ++i) prepared_->bindValue(i, bindable(values[i], engine));
}

void Query::run()
{
    // Replace each parameter occurrence by a positional marker, in order.
    const QString text = sqlText();
    // "x = :id or y = :id" becomes "x = ? or y = ?" with the value of id pushed twice. last marks
    // the end of the text already copied, so each step copies the stretch before a parameter and
    // the tail follows after the scan.
    QString sql;
    std::vector<QVariant> values;
    qsizetype last = 0;
    scanParams(text, [&](qsizetype b, qsizetype e, const QString& name) {
        sql += QStringView(text).mid(last, b - last);
        sql += u'?';
        last = e;
        values.push_back(paramByName(name).value);
    });
    sql += QStringView(text).mid(last);
    prepare(neutralComments(sql), values);
    if (!prepared_->exec()) {
        QString why = errorText(*prepared_);
        // Dropping the failed statement makes the next run prepare a new one.
        prepared_.reset();
        preparedFor_.clear();
        throw DatabaseError(why.toStdString());
    }
}

void Query::open()
{
    // Closing first means that a failing run() leaves the query inactive and without rows, not
    // showing the previous result.
    close();
    run();
    QSqlRecord rec = prepared_->record();
    fieldNames_.clear();
    fieldTypes_.clear();
    for (int i = 0; i < rec.count(); ++i) {
        fieldNames_.push_back(rec.fieldName(i));
        fieldTypes_.push_back(rec.field(i).metaType().id());
    }
    rows_.clear();
    const int n = rec.count();
    while (prepared_->next()) {
        Row r;
        r.values.resize(n);
        for (int i = 0; i < n; ++i) r.values[i] = prepared_->value(i);
        rows_.push_back(std::move(r));
    }
    // Releases the driver's result now that every row is copied, but keeps the statement prepared
    // for the next open().
    prepared_->finish();
    state_ = State::Browse;
    database().registerDataSet(this);
    seekFirstVisible();
    // Signals come last, so that handlers see the rows, the Browse state and the cursor already in
    // place.
    emit afterOpen();
    emit afterScroll();
}

void Query::execSql()
{
    close();
    run();
    // Read before finish(), while the statement's result is still active.
    rowsAffected_ = prepared_->numRowsAffected();
    prepared_->finish();
}

// Drops the rows along with pending cached changes, which are not written. The SQL, the parameter
// values and the prepared statement remain, so open() can follow directly.
void Query::close()
{
    // Makes repeated calls harmless and keeps afterClose to one signal per open result.
    if (state_ == State::Inactive) return;
    state_ = State::Inactive;
    rows_.clear();
    fieldNames_.clear();
    fieldTypes_.clear();
    cur_ = -1;
    eof_ = bof_ = true;
    if (Database* d = Database::byName(dbName_)) d->unregisterDataSet(this);
    emit afterClose();
}

void Query::checkBrowse(const char* op) const
{
    if (state_ == State::Inactive) throw DatabaseError(std::string("Cannot perform this operation on a closed dataset: ") + op);
}

void Query::seekFirstVisible()
{
    cur_ = -1;
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[i].status != RowStatus::Deleted) {
            cur_ = i;
            break;
        }
    // bof_ is set even though the cursor stands on a row; eof_ is set only when no visible row
    // exists.
    bof_ = true;
    eof_ = cur_ < 0;
}

bool Query::eof() const { return state_ == State::Inactive || eof_; }
bool Query::bof() const { return state_ == State::Inactive || bof_; }

void Query::first()
{
    checkBrowse("First");
    if (state_ == State::Edit || state_ == State::Insert) post();
    seekFirstVisible();
    emit afterScroll();
}

// When no further row exists the cursor stays on the last one and only eof_ changes. With three
// rows, the third next() after first() sets it, so a loop on eof() handles each row once.
void Query::next()
{
    checkBrowse("Next");
    if (state_ == State::Edit || state_ == State::Insert) post();
    // Taken after post(), because an immediate write can drop deleted rows from rows_ and shift
    // cur_.
    int i = cur_ + 1;
    while (i < int(rows_.size()) && rows_[i].status == RowStatus::Deleted) ++i;
    if (i < int(rows_.size())) {
        cur_ = i;
        bof_ = false;
    } else {
        eof_ = true;
    }
    emit afterScroll();
}

void Query::prior()
{
    checkBrowse("Prior");
    if (state_ == State::Edit || state_ == State::Insert) post();
    int i = cur_ - 1;
    while (i >= 0 && rows_[i].status == RowStatus::Deleted) --i;
    if (i >= 0) {
        cur_ = i;
        eof_ = false;
    } else {
        bof_ = true;
    }
    emit afterScroll();
}

void Query::last()
{
    checkBrowse("Last");
    if (state_ == State::Edit || state_ == State::Insert) post();
    int i = int(rows_.size()) - 1;
    while (i >= 0 && rows_[i].status == RowStatus::Deleted) --i;
    cur_ = i;
    // Set at once, although the cursor is on a row, so a backward loop should test bof().
    eof_ = true;
    bof_ = i < 0;
    emit afterScroll();
}

int Query::recordCount() const
{
    int n = 0;
    for (const Row& r : rows_)
        if (r.status != RowStatus::Deleted) ++n;
    return n;
}

// Counts the visible rows before a raw index; rawOfVisible() is the inverse. With rows A, B
// (deleted), C, raw index 2 gives 1, so C has record number 2, and setRecNo(2) finds raw index 2
// again.
int Query::visibleIndex(int raw) const
{
    int n = 0;
    for (int i = 0; i < raw && i < int(rows_.size()); ++i)
        if (rows_[i].status != RowStatus::Deleted) ++n;
    return n;
}

int Query::rawOfVisible(int vis) const
{
    int n = 0;
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[i].status != RowStatus::Deleted) {
            if (n == vis) return i;
            ++n;
        }
    return -1;
}

int Query::recNo() const
{
    if (cur_ < 0 || state_ == State::Inactive) return 0;
    return visibleIndex(cur_) + 1;
}

void Query::setRecNo(int n)
{
    checkBrowse("RecNo");
    int raw = rawOfVisible(n - 1);
    // A number outside the visible rows is ignored: the cursor stays and no signal is sent.
    if (raw < 0) return;
    cur_ = raw;
    eof_ = bof_ = false;
    emit afterScroll();
}

// When a result has the same column name twice, the first one wins; the later one can be reached
// through field() by its index.
int Query::fieldIndex(const QString& name) const
{
    for (int i = 0; i < int(fieldNames_.size()); ++i)
        if (fieldNames_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

Field Query::fieldByName(const QString& name)
{
    int i = fieldIndex(name);
    if (i < 0) throw DatabaseError(("Field '" + name + "' not found").toStdString());
    return Field(this, i);
}

Field Query::field(int index)
{
    if (index < 0 || index >= fieldCount()) throw DatabaseError("Field index out of range");
    return Field(this, index);
}

QVariant Query::currentValue(int col) const
{
    if (state_ == State::Inactive) throw DatabaseError("Cannot perform this operation on a closed dataset");
    // With no current row each field reads as null, so the accessors give "" or 0 on an empty
    // result instead of throwing.
    if (cur_ < 0 || cur_ >= int(rows_.size())) return QVariant();
    return rows_[cur_].values.at(col);
}

void Query::setCurrentValue(int col, const QVariant& v)
{
    if (state_ != State::Edit && state_ != State::Insert)
        throw DatabaseError(("Dataset not in edit or insert mode (field " + fieldNames_.at(col) + ")").toStdString());
    // Writes straight into the stored row; what makes this reversible is editBackup_ for an edit
    // and removal of the whole row for an insert.
    rows_[cur_].values.at(col) = v;
}

QVariant Query::rawValue(int row, int col) const { return rows_.at(row).values.at(col); }

void Query::append()
{
    checkBrowse("Append");
    if (state_ == State::Edit || state_ == State::Insert) post();
    Row r;
    // One null value per column, so fields can be set in any order. The row goes to the end of
    // rows_, which cancel() relies on.
    r.values.resize(fieldNames_.size());
    r.status = RowStatus::Inserted;
    editBackup_ = Row();
    rows_.push_back(std::move(r));
    cur_ = int(rows_.size()) - 1;
    eof_ = bof_ = false;
    state_ = State::Insert;
}

void Query::edit()
{
    checkBrowse("Edit");
    // A second call returns early so that editBackup_ keeps the row as it was before the first
    // change.
    if (state_ == State::Edit || state_ == State::Insert) return;
    if (cur_ < 0) throw DatabaseError("Cannot modify an empty dataset");
    editBackup_ = rows_[cur_];
    state_ = State::Edit;
}

void Query::post()
{
    if (state_ != State::Edit && state_ != State::Insert) return;
    Row& r = rows_[cur_];
    // The values as read come from the backup, since r.values already holds the edits. A row
    // posted twice keeps its first original: a price read as 10 and changed to 12, then 15, still
    // has 10 for OLD_ parameters.
    if (state_ == State::Edit && r.status == RowStatus::Unmodified) {
        r.original = editBackup_.values;
        r.status = RowStatus::Modified;
    }
    // Must come before applyUpdates(), which calls post() while the state is Edit or Insert and
    // would otherwise recurse without end.
    state_ = State::Browse;
    if (!cached_ && (!update_.insertSql.isEmpty() || !update_.modifySql.isEmpty())) applyUpdates();
    emit dataChanged();
}

void Query::cancel()
{
    if (state_ == State::Insert) {
        rows_.erase(rows_.begin() + cur_);
        state_ = State::Browse;
        // The cancelled row was the last one, so after the erase cur_ lies one past the end and
        // last() moves it back to a visible row.
        if (cur_ >= int(rows_.size())) {
            last();
            eof_ = rows_.empty();
        }
        if (rows_.empty()) seekFirstVisible();
    } else if (state_ == State::Edit) {
        // Restores the status and original values too, so a row that was already Modified stays
        // pending with its earlier changes.
        rows_[cur_] = editBackup_;
        state_ = State::Browse;
    }
}

void Query::deleteRow()
{
    checkBrowse("Delete");
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    // Unposted changes are undone first, so the values kept as original are not half-edited ones.
    if (state_ == State::Edit) cancel();
    if (cur_ < 0 || cur_ >= int(rows_.size())) throw DatabaseError("Cannot perform this operation on an empty dataset");
    const int pos = cur_;
    Row& r = rows_[pos];
    // A row that is still marked Inserted has not been written, so it is simply removed and no
    // delete statement runs.
    if (r.status == RowStatus::Inserted) {
        rows_.erase(rows_.begin() + pos);
    } else {
        // applyRow() picks the statement by status, so the row has to be marked before it runs.
        // This copy puts the row back if the statement fails.
        const Row before = r;
        if (r.status == RowStatus::Unmodified) r.original = r.values;
        r.status = RowStatus::Deleted;
        if (!cached_ && !update_.deleteSql.isEmpty()) {
            // Written at once: the row goes only when the statement ran.
            try {
                applyRow(r);
            } catch (...) {
                rows_[pos] = before;
                throw;
            }
            rows_.erase(rows_.begin() + pos);
        }
    }
    // The next visible row, or the previous one at the end.
    const int n = int(rows_.size());
    // After an erase the following row already sits at pos; a row kept as Deleted is skipped by
    // the loop. Deleting B from A, B, C lands on C, and deleting C lands on B.
    int i = pos;
    while (i < n && rows_[i].status == RowStatus::Deleted) ++i;
    if (i >= n) {
        // After erasing the last row pos equals n, so the backward search starts at n - 1. If no
        // visible row is found, i ends at -1.
        i = qMin(pos, n) - 1;
        while (i >= 0 && rows_[i].status == RowStatus::Deleted) --i;
    }
    cur_ = i;
    eof_ = bof_ = cur_ < 0;
    emit dataChanged();
}

// An appended row counts even before post(), but changes to an unmodified row count only once they
// are posted.
bool Query::updatesPending() const
{
    for (const Row& r : rows_)
        if (r.status != RowStatus::Unmodified) return true;
    return false;
}

Query::RowStatus Query::rowStatus() const
{
    if (cur_ < 0 || cur_ >= int(rows_.size())) return RowStatus::Unmodified;
    return rows_[cur_].status;
}

// Runs the statement for the row's status and fills each parameter from the field of the same
// name. A status with no statement runs nothing.
void Query::applyRow(const Row& r)
{
    const QString* sql = nullptr;
    switch (r.status) {
    case RowStatus::Inserted: sql = &update_.insertSql; break;
    case RowStatus::Modified: sql = &update_.modifySql; break;
    case RowStatus::Deleted: sql = &update_.deleteSql; break;
    case RowStatus::Unmodified: break;
    }
    if (!sql || sql->isEmpty()) return;
    Query u(nullptr, database().databaseName());
    u.setSql(*sql);
    for (Param& p : u.params()) {
        QString n = p.name;
        // ":OLD_price" takes the value of field price as it was read and ":price" the present one.
        // A row without original values, such as an inserted one, uses the present value for both.
        const bool old = n.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        if (old) n = n.mid(4);
        const int c = fieldIndex(n);
        if (c < 0) throw DatabaseError(("Field '" + n + "' not found").toStdString());
        p.value = old ? (r.original.empty() ? r.values[c] : r.original[c]) : r.values[c];
    }
    u.execSql();
}

void Query::applyUpdates()
{
    if (state_ == State::Edit || state_ == State::Insert) post();
    // Rows are written in stored order. If one throws, the code below is not reached, so every row
    // keeps its status and still counts as pending.
    for (Row& r : rows_) applyRow(r);
    // Commit the cache: deleted rows go, the rest become unmodified.
    std::vector<Row> kept;
    // Follows the current row to its new index: with A, B (deleted), C and cur_ at 2, kept becomes
    // A, C and the cursor 1. If the current row was dropped, the first kept row is used.
    int newCur = -1;
    for (int i = 0; i < int(rows_.size()); ++i) {
        if (rows_[i].status == RowStatus::Deleted) continue;
        if (i == cur_) newCur = int(kept.size());
        rows_[i].status = RowStatus::Unmodified;
        rows_[i].original.clear();
        kept.push_back(std::move(rows_[i]));
    }
    rows_ = std::move(kept);
    cur_ = newCur >= 0 ? newCur : (rows_.empty() ? -1 : 0);
    eof_ = bof_ = rows_.empty();
}

// Inserted rows vanish, while modified and deleted ones return with the values as read. Raw
// indexes may shift, so the cursor goes back to the first row.
void Query::cancelUpdates()
{
    if (state_ == State::Edit || state_ == State::Insert) cancel();
    std::vector<Row> kept;
    for (Row& r : rows_) {
        if (r.status == RowStatus::Inserted) continue;
        if ((r.status == RowStatus::Modified || r.status == RowStatus::Deleted) && !r.original.empty()) r.values = r.original;
        r.status = RowStatus::Unmodified;
        r.original.clear();
        kept.push_back(std::move(r));
    }
    rows_ = std::move(kept);
    seekFirstVisible();
    emit dataChanged();
}

// ---------------------------------------------------------------- helpers

QVariant selectValue(const QString& sql, const std::vector<std::pair<QString, QVariant>>& params, const QString& databaseName)
{
    Query q(nullptr, databaseName);
    q.setSql(sql);
    // Parameters exist only after setSql() has parsed the text. A name the SQL does not use
    // throws, and one that is not supplied is bound as NULL.
    for (const auto& [n, v] : params) q.paramByName(n).value = v;
    q.open();
    if (q.eof() || q.fieldCount() == 0) return QVariant();
    return q.field(0).value();
}

void exec(const QString& sql, const std::vector<std::pair<QString, QVariant>>& params, const QString& databaseName)
{
    Query q(nullptr, databaseName);
    q.setSql(sql);
    for (const auto& [n, v] : params) q.paramByName(n).value = v;
    q.execSql();
}

}  // namespace platform::db
