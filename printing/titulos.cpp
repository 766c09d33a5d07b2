/*
 * Updates receivable titles for the prints. A slip run calls numerarTitulo for a title and keeps
 * the result, which holds the earlier values; if the slips do not print, desfazerNumeracao takes
 * those results and writes the values back. Both commit through executarEConfirmar, one title at a
 * time. marcarDuplicataImpressa serves the trade bills and sends no commit of its own.
 */
#include "printing/titulos.h"

#include <QSqlDatabase>
#include <QSqlError>

#include "platform/db/database.h"
#include "platform/db/query.h"

namespace printing {

namespace {
// The slip printers name the library's database in lower case; names match
// regardless of case.
const QString kBase = QStringLiteral("data_base");
}  // namespace

void executarEConfirmar(platform::db::Query& q)
{
    platform::db::Database* base = platform::db::Database::byName(q.databaseName());
    if (!base) throw platform::db::DatabaseError(("Banco de dados '" + q.databaseName() + "' não encontrado").toStdString());
    QSqlDatabase db = base->connection();
    // False when no transaction could be started, as when the session already holds one. A failed
    // statement is then not rolled back here, and that decision stays with whoever began the
    // transaction.
    const bool propria = db.transaction();
    try {
        q.execSql();
    } catch (...) {
        if (propria) db.rollback();
        throw;
    }
    if (!db.commit())
        throw platform::db::DatabaseError(("Falha ao confirmar a transação: " + db.lastError().text()).toStdString());
}

TituloNumerado numerarTitulo(qlonglong sequencial, qlonglong numero)
{
    TituloNumerado t;
    t.sequencial = sequencial;
    t.numero = numero;
    {
        // The old values must be read before the update overwrites them. For an unknown title both
        // stay null and the update below matches no row.
        platform::db::Query antes(nullptr, kBase);
        antes.setSqlLines({QStringLiteral("select NUMERO_TITULO_BANCO, SITUACAO from ZELVO_FIN.TITULO_RECEBER"),
                           QStringLiteral("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber")});
        antes.paramByName(QStringLiteral("sequencial_titulo_receber")).setInteger(sequencial);
        antes.open();
        if (!antes.eof()) {
            t.numeroAnterior = antes.field(0).value();
            t.situacaoAnterior = antes.field(1).value();
        }
    }
    platform::db::Query q(nullptr, kBase);
    q.setSqlLines({QStringLiteral("update ZELVO_FIN.TITULO_RECEBER"),
                   QStringLiteral("set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'"),
                   QStringLiteral("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber")});
    q.paramByName(QStringLiteral("numero_titulo_banco")).setInteger(numero);
    q.paramByName(QStringLiteral("sequencial_titulo_receber")).setInteger(sequencial);
    executarEConfirmar(q);
    return t;
}

void desfazerNumeracao(const std::vector<TituloNumerado>& titulos)
{
    // Each title is committed alone, so an exception midway leaves the earlier titles restored and
    // the later ones still numbered.
    for (const TituloNumerado& t : titulos) {
        platform::db::Query q(nullptr, kBase);
        q.setSqlLines({QStringLiteral("update ZELVO_FIN.TITULO_RECEBER"),
                       QStringLiteral("set NUMERO_TITULO_BANCO = :anterior, SITUACAO = :situacao"),
                       QStringLiteral("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"),
                       QStringLiteral("and SITUACAO = 'I' and NUMERO_TITULO_BANCO = :numero_titulo_banco")});
        // A null has to go back as null: toString() would turn it into an empty text. For a title
        // that had no number before, the parameter is cleared.
        if (t.numeroAnterior.isNull()) q.paramByName(QStringLiteral("anterior")).clear();
        else q.paramByName(QStringLiteral("anterior")).setString(t.numeroAnterior.toString());
        if (t.situacaoAnterior.isNull()) q.paramByName(QStringLiteral("situacao")).clear();
        else q.paramByName(QStringLiteral("situacao")).setString(t.situacaoAnterior.toString());
        q.paramByName(QStringLiteral("sequencial_titulo_receber")).setInteger(t.sequencial);
        q.paramByName(QStringLiteral("numero_titulo_banco")).setString(QString::number(t.numero));
        executarEConfirmar(q);
    }
}

// The condition on 'G' makes a repeated call harmless: the second one matches no row and returns
// false.
bool marcarDuplicataImpressa(qlonglong sequencial)
{
    platform::db::Query q;
    // Neither engine takes a qualified column after SET: no alias here.
    q.setSqlLines({QStringLiteral("UPDATE zelvo_fin.titulo_receber"),
                   QStringLiteral("SET situacao_duplicata = 'I'"),
                   QStringLiteral("WHERE sequencial_titulo_receber = :p_sequencial_titulo_receber"),
                   QStringLiteral("AND situacao_duplicata = 'G'")});
    q.paramByName(QStringLiteral("p_sequencial_titulo_receber")).setInteger(sequencial);
    q.execSql();
    return q.rowsAffected() > 0;
}

}  // namespace printing
