/*
 * Answers questions about the database session, the current company and the configuration with
 * small queries run when they are asked; no answer is cached here. Most of the work goes through
 * Query objects, while the company number and the server clock use the raw connection that
 * libraryConnection finds by component name. The logo lookup depends on EmpresaAtual for its
 * company number. Reading the session parameters also consumes them, and the bar code check digit
 * is plain arithmetic without a database.
 */
#include "bridge/sessao.h"

#include <QRegularExpression>
#include <stdexcept>

#include "platform/db/query.h"
#include "server/server.h"

QString FormularioAtivo;
bool FormularioCriado = false;

namespace {
QSqlDatabase libraryConnection(const QString& name = QStringLiteral("Data_Base"))
{
    platform::db::Database* d = platform::db::Database::byName(name);
    // An unknown component name ends in an exception here, so the callers get a connection from an
    // existing component or none.
    if (!d) throw platform::db::DatabaseError(("Banco de dados '" + name + "' não encontrado").toStdString());
    return d->connection();
}
}  // namespace

void LeParametrosSessao(QString& text, const QString& databaseName)
{
    // The session table is private to the database session (a TEMP table on
    // both engines), so only this session's rows are read and deleted.
    platform::db::Query q(nullptr, databaseName);
    q.setSql(QStringLiteral("select name, c_value, n_value from zelvo_session "
                            "where substr(name, 1, 5) = '*BDE*' order by n_value"));
    q.open();
    QStringList lines;
    for (; !q.eof(); q.next()) {
        QString name = q.fieldByName(QStringLiteral("name")).asString();
        name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        lines << name + u'=' + q.fieldByName(QStringLiteral("c_value")).asString();
    }
    // No rows give an empty text, not a lone CR LF; rows A=1 and B=2 give "A=1", CR LF, "B=2", CR
    // LF.
    text = lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // The same prefix test as in the select, so a second call returns nothing until new rows are
    // written.
    q.setSql(QStringLiteral("delete from zelvo_session where substr(name, 1, 5) = '*BDE*'"));
    q.execSql();
}

bool TemPermissao(const QString&, const QString&) { return true; }

QString NomeEmpresa(double empresa)
{
    // Zero and negative numbers stand for the whole group of companies and need no query; an
    // unknown positive number gives an empty string.
    if (empresa <= 0) return QStringLiteral("<Todas>");
    platform::db::Query q;
    q.setSql(QStringLiteral("select RAZAO_SOCIAL NOME from ZELVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.paramByName(QStringLiteral("empresa")).setFloat(empresa);
    q.open();
    if (q.eof()) return {};
    return q.fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

std::optional<QImage> LogotipoEmpresa()
{
    // A missing row, a null column, undecodable bytes and an exception, also one from
    // EmpresaAtual, give the same answer: no logo.
    try {
        platform::db::Query q;
        q.setSql(QStringLiteral("SELECT LOGOTIPO FROM ZELVO_FIS.EMPRESA"));
        q.addSql(QStringLiteral(" WHERE CODIGO_EMPRESA = :empresa"));
        q.paramByName(QStringLiteral("empresa")).setInteger(EmpresaAtual().toLongLong());
        q.open();
        if (q.eof() || q.fieldByName(QStringLiteral("LOGOTIPO")).isNull()) return std::nullopt;
        QImage img;
        if (!img.loadFromData(q.fieldByName(QStringLiteral("LOGOTIPO")).value().toByteArray())) return std::nullopt;
        return img;
    } catch (...) {
        return std::nullopt;
    }
}

QVariant LeConfiguracao(const QString& coluna)
{
    // The column name becomes part of the statement: only a plain identifier.
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    // An identifier cannot be bound as a parameter, so the name is checked before it is joined to
    // the SQL text.
    if (!ident.match(coluna).hasMatch())
        throw std::invalid_argument(("Nome de coluna de configuração inválido: " + coluna).toStdString());
    platform::db::Query q;
    q.setSql(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ZELVO.CONFIG_ZELVO"));
    q.open();
    if (q.eof()) return QVariant();
    return q.field(0).value();
}

QVariant EmpresaAtual()
{
    QSqlDatabase db = libraryConnection();
    return QVariant(qint32(server::getEmpresa(db)));
}

QDateTime DataHoraServidor()
{
    QSqlDatabase db = libraryConnection();
    return server::serverClock(db);
}

int DigitoCodigoBarras(const QString& codigoBarras)
{
    QString s = codigoBarras;
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ') ++b;
    while (e > b && s[e - 1] == u' ') --e;
    s = s.mid(b, e - b).left(44);
    // Short input is filled with zeros on the right, which keeps the given digits at their
    // positions from the left.
    if (s.size() < 44) s += QString(44 - s.size(), u'0');
    int sum = 0, weight = 2;
    for (int pos = 44; pos >= 1; --pos) {
        // Position 5 is the check digit's own place. It is skipped without using up a weight:
        // position 6 gets 8 and position 4 gets 9.
        if (pos == 5) continue;
        QChar c = s[pos - 1];
        int d = (c.unicode() >= u'0' && c.unicode() <= u'9') ? c.unicode() - u'0' : 0;
        sum += d * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    int r = sum % 11;
    // The result stays within 1 to 9. A lone final digit 3 gives sum 6, remainder 6 and digit 5;
    // all zeros give 1.
    return (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
}
