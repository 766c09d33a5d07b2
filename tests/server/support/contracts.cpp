/*
 * Checks the server routines both through their C++ functions and through the SQL functions, views
 * and tables of a demo database. Each contract opens one or more named sessions on the
 * FreshDatabase it is given, and the small helpers below run its queries. EXPECT failures are
 * recorded and the contract goes on, while a failed ASSERT returns from that contract at once,
 * which is why the contracts return void. The first group covers session state and SQL functions,
 * and the demo contracts then check that the seeded rows agree with each other, with the export
 * catalogue and with the folders on disk.
 */
#include "server/support/contracts.h"
#include "server/support/server_checks.h"

#include <gtest/gtest.h>

#include "bridge/exports/catalogue.h"

#include <QDateTime>
#include <cmath>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "platform/db/database.h"
#include "server/server.h"

namespace tes_server_test {

namespace {

// Returns the first column of the first row, or an invalid QVariant when there is no row. An
// invalid value also answers true to isNull() and converts to 0, so a null check here does not
// tell "no row" from "null". Errors use EXPECT, since ASSERT cannot be used in a function that
// returns a value.
QVariant value(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.prepare(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    // Binding is by position from 0, so the list has to follow the order of the question marks in
    // the SQL.
    for (int i = 0; i < binds.size(); ++i) q.bindValue(i, binds[i]);
    EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    if (!q.next()) return QVariant();
    return q.value(0);
}

// Unlike value(), this records no test failure when the statement is refused. Callers can
// therefore assert either outcome, and read the driver's text through `error`, which is
// overwritten whatever the result.
bool run(const QSqlDatabase& db, const QString& sql, QString* error = nullptr)
{
    QSqlQuery q(db);
    const bool ok = q.exec(sql);
    if (error) *error = q.lastError().text();
    return ok;
}

// Collects the first column of every row as strings, in the order the query returns them. Callers
// that compare with a fixed list need an ORDER BY in their SQL.
QStringList column(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    QStringList out;
    while (q.next()) out << q.value(0).toString();
    return out;
}

QString digits(const QString& s) { return server::soNumero(s); }

}  // namespace

bool validCpf(const QString& s)
{
    const QString d = digits(s);
    // The length test comes first so that d[0] is never read from an empty string. Repeated digits
    // are refused separately because they satisfy the arithmetic: for eleven ones the sums are 54
    // and 65, and 540 % 11 and 650 % 11 are both 1.
    if (d.size() != 11 || d == QString(11, d[0])) return false;
    // k is the index of the check digit under test, and the digits before it weigh k + 1 down to
    // 2. For 123.456.789-09 the first sum is 210, and 2100 % 11 = 10 becomes 0. The second sum is
    // 255, and 2550 % 11 = 9. Both match the final "09".
    for (int k = 9; k <= 10; ++k) {
        int sum = 0;
        for (int i = 0; i < k; ++i) sum += d[i].digitValue() * (k + 1 - i);
        int r = (sum * 10) % 11;
        if (r == 10) r = 0;
        if (r != d[k].digitValue()) return false;
    }
    return true;
}

bool validCnpj(const QString& s)
{
    const QString d = digits(s);
    // Fourteen zeros would otherwise pass, since a sum of 0 yields check digit 0 both times. The
    // size test also guards d[0] against an empty string.
    if (d.size() != 14 || d == QString(14, d[0])) return false;
    // The weights run from 2 to 9 starting at the right and then begin again at 2. The second
    // table has one more entry because its sum includes the first check digit.
    static const int w1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int w2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    for (int k = 12; k <= 13; ++k) {
        int sum = 0;
        for (int i = 0; i < k; ++i) sum += d[i].digitValue() * (k == 12 ? w1[i] : w2[i]);
        // A remainder of 0 or 1 gives digit 0, since 11 - r would not fit in one digit. For
        // 12.345.678/0001-95 the first sum is 222, remainder 2, digit 9; the second is 237,
        // remainder 6, digit 5.
        const int r = sum % 11;
        if ((r < 2 ? 0 : 11 - r) != d[k].digitValue()) return false;
    }
    return true;
}

void companyIsPerSession(FreshDatabase& d)
{
    // Two connection names give two sessions on the same database, which is what lets the contract
    // see whether a value leaks from one to the other.
    QSqlDatabase a = d.open(QStringLiteral("empresa_a"));
    QSqlDatabase b = d.open(QStringLiteral("empresa_b"));
    EXPECT_EQ(server::getEmpresa(a), 0) << "never set";
    server::setEmpresa(a, 2.0);
    server::setEmpresa(b, 3.0);
    // Both sessions are set before either is read. If the company were kept in one shared place,
    // the later 3 would show up here.
    EXPECT_EQ(server::getEmpresa(a), 2);
    EXPECT_EQ(server::getEmpresa(b), 3);
    // Inside SQL, as the logo query uses it.
    EXPECT_EQ(value(a, "select razao_social from zelvo_fis.empresa where codigo_empresa = get_empresa()").toString(),
              QStringLiteral("MEROVIL COMERCIO DE MAQUINAS LTDA"));
    EXPECT_EQ(value(b, "select get_empresa() empresa from dual").toInt(), 3);
    // A later set in the same session wins; the other session is untouched.
    value(a, "select set_empresa(1)");
    // The change was made by the SQL function and is read back by the C++ one, so both must work
    // on the same stored value.
    EXPECT_EQ(server::getEmpresa(a), 1);
    EXPECT_EQ(server::getEmpresa(b), 3);
    // prepareSession sets it too.
    server::prepareSession(b, 3);
    EXPECT_EQ(server::getEmpresa(b), 3);
}

void companyRefusesNonWholeCodes(FreshDatabase& d)
{
    QSqlDatabase db = d.open(QStringLiteral("empresa_bad"));
    // A valid company is stored first, so that each refusal below has a known value to leave
    // untouched.
    server::setEmpresa(db, 5.0);
    // 1.5 has a fraction and NaN is no number at all. 1e12 and -3e10 are whole but lie outside the
    // range of a 32-bit integer, so a plain conversion to int could not hold them.
    for (double bad : {1.5, std::nan(""), 1e12, -3e10}) {
        EXPECT_THROW(server::setEmpresa(db, bad), platform::db::DatabaseError) << bad;
        EXPECT_EQ(server::getEmpresa(db), 5) << "a refused code leaves the company as it was";
    }
    QString error;
    // From SQL the same refusal arrives as a failed statement instead of a C++ exception, so the
    // message is read from the query's error.
    EXPECT_FALSE(run(db, "select set_empresa(2.5)", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Código de empresa inválido"))) << error.toStdString();
    EXPECT_EQ(server::getEmpresa(db), 5);
}

void soNumeroInSqlAndCpp(FreshDatabase& d)
{
    QSqlDatabase db = d.open(QStringLiteral("so_numero"));
    struct Case {
        QVariant in;
        QVariant out;
    } cases[] = {
        {QStringLiteral("12.345.678/0001-95"), QStringLiteral("12345678000195")},
        {QStringLiteral("123.456.789-09"), QStringLiteral("12345678909")},
        {QStringLiteral("abc"), QStringLiteral("")},
        {QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("1a2 b3\t4"), QStringLiteral("1234")},
        {QStringLiteral("０１２٣"), QStringLiteral("")},   // only the ASCII digits count
    };
    // Each input goes through the SQL function and the C++ function, so the two implementations
    // cannot drift apart unnoticed.
    for (const Case& c : cases) {
        EXPECT_EQ(value(db, "select so_numero(?)", {c.in}).toString(), c.out.toString()) << c.in.toString().toStdString();
        EXPECT_EQ(server::soNumero(c.in.toString()), c.out.toString()) << c.in.toString().toStdString();
    }
    // Null is tested on its own because the loop compares strings, and a null QString equals an
    // empty one.
    EXPECT_TRUE(value(db, "select so_numero(cast(null as varchar(10)))").isNull());
    // Over a column, as the item source reads the favoured party's document.
    EXPECT_EQ(value(db, "select so_numero(cgc) from zelvo_mat.fornecedor where codigo_fornecedor = 12").toString(),
              QStringLiteral("00394460005887"));
}

void padFunctionsCutAndFill(FreshDatabase& d)
{
    QSqlDatabase db = d.open(QStringLiteral("pad"));
    struct Case {
        const char* sql;
        const char* out;
    } cases[] = {
        {"select rpad('abc', 6)", "abc   "},       {"select rpad('abcdef', 3)", "abc"},
        {"select lpad('42', 5, '0')", "00042"},    {"select lpad('123456', 4, '0')", "1234"},
        {"select rpad('ab', 7, 'xy')", "abxyxyx"}, {"select rpad('São', 5, '.')", "São.."},
        {"select rpad('x', 0)", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(value(db, c.sql).toString(), QString::fromUtf8(c.out)) << c.sql;
    EXPECT_TRUE(value(db, "select rpad(cast(null as varchar(5)), 3)").isNull());
}

void mensagemErroMapsAndFallsBack(FreshDatabase& d)
{
    QSqlDatabase db = d.open(QStringLiteral("mensagem"));
    // Unknown texts come back as they are; null stays null.
    EXPECT_EQ(server::mensagemErro(db, QStringLiteral("Título já está liquidado!")),
              QStringLiteral("Título já está liquidado!"));
    // A null QString also compares equal to "", so this case uses isNull() to tell the two apart.
    EXPECT_TRUE(server::mensagemErro(db, QString()).isNull());
    EXPECT_EQ(server::mensagemErro(db, QStringLiteral("")), QStringLiteral(""));
    // Found anywhere in the message, in any letter case; the longest code wins.
    const QString generic = server::mensagemErro(db, QStringLiteral("xx unique constraint failed: a.b"));
    EXPECT_TRUE(generic.startsWith(QStringLiteral("Já existe um registro"))) << generic.toStdString();
    // This text contains the generic phrase matched just above and also the agency's columns.
    // Getting the agency message shows that the more specific entry beats the generic one.
    EXPECT_EQ(server::mensagemErro(db, QStringLiteral("UNIQUE constraint failed: agencia.codigo_banco, agencia.codigo_agencia")),
              QStringLiteral("Já existe uma agência com este código neste banco."));
    // The SQL form the error dialog runs.
    EXPECT_EQ(value(db, "select mensagem_erro(?) mensagem from dual", {QStringLiteral("ORA-01400: cannot insert NULL")})
                  .toString(),
              QStringLiteral("Um campo obrigatório não foi preenchido."));
    // A real refusal of this engine maps to the agency's own text.
    QSqlQuery q(db);
    // The key 99 is meant to be free, so the refusal comes from repeating bank 1 with agency 3064.
    // The raw error text depends on the engine, so only the mapped message is compared.
    ASSERT_FALSE(q.exec("insert into zelvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) values (99, 1, '3064')"));
    EXPECT_EQ(server::mensagemErro(db, q.lastError().text()), QStringLiteral("Já existe uma agência com este código neste banco."))
        << q.lastError().text().toStdString();
}

void inconsistenciesArePerSession(FreshDatabase& d)
{
    QSqlDatabase a = d.open(QStringLiteral("ctb_a"));
    QSqlDatabase b = d.open(QStringLiteral("ctb_b"));
    const QDateTime when(QDate(2026, 11, 30), QTime(14, 5, 0));
    // Registering only queues the entry for its session; rows appear in the table when
    // gravaInconsistencia runs. The three entries differ in company, key and text so that later
    // queries can tell them apart.
    server::registraInconsistencia(a, {1, when, "NF 4521", "VENDA", "4521", "Conta contábil não informada"});
    // The extra minute puts this entry second when the listing is ordered by date, so the first
    // row read below is NF 4521. The 300-character text is longer than the 250 the listing query
    // shows, and tests that the table stores it whole.
    server::registraInconsistencia(a, {1, when.addSecs(60), "NF 4522", "VENDA", "4522", QString(300, u'x')});
    server::registraInconsistencia(b, {2, when, "CHQ 88", "PAGTO", "88", "Histórico inexistente"});
    const QString count = QStringLiteral("select count(*) from inconsistencia_contabilizacao");
    EXPECT_EQ(value(a, count).toInt(), 0) << "nothing listed before it is recorded";
    server::gravaInconsistencia(a);
    EXPECT_EQ(value(a, count).toInt(), 2);
    EXPECT_EQ(value(b, count).toInt(), 0) << "the other session sees none of them";
    server::gravaInconsistencia(a);
    EXPECT_EQ(value(a, count).toInt(), 2) << "recording twice lists each once";
    // The listing's own columns, as its query reads them.
    EXPECT_EQ(value(a, "select substr(descricao_erro, 1, 250) descricao from inconsistencia_contabilizacao "
                       "order by data, especie")
                  .toString(),
              QStringLiteral("Conta contábil não informada"));
    // All 300 characters are stored. The cut to 250 belongs to the listing query, not to the
    // recording step.
    EXPECT_EQ(value(a, "select length(descricao_erro) from inconsistencia_contabilizacao where chave = 'NF 4522'").toInt(), 300);
    // The clearing block: pending rows and listing gone, the other session's kept.
    server::zeraInconsistencia(a);
    // The listing is emptied by its own statement, in addition to the call that clears the pending
    // entries.
    EXPECT_TRUE(run(a, "delete from inconsistencia_contabilizacao"));
    EXPECT_EQ(value(a, count).toInt(), 0);
    // Recording again is the way to see that nothing is still queued: a leftover entry would
    // reappear in the table just emptied.
    server::gravaInconsistencia(a);
    EXPECT_EQ(value(a, count).toInt(), 0) << "nothing pending after zera";
    server::gravaInconsistencia(b);
    // This entry was queued before session a was cleared and is recorded only now, so the clearing
    // in a did not touch the queue of b.
    EXPECT_EQ(value(b, count).toInt(), 1);
    EXPECT_EQ(value(b, "select codigo_empresa from inconsistencia_contabilizacao").toInt(), 2);
}

void sessionTableIsPrivate(FreshDatabase& d)
{
    {
        // The inner block ends the life of both handles and of the query before the session is
        // closed below. Qt expects no query or database handle to be in use on a connection that
        // is being removed.
        QSqlDatabase a = d.open(QStringLiteral("sessao_a"));
        QSqlDatabase b = d.open(QStringLiteral("sessao_b"));
        QSqlQuery q(a);
        ASSERT_TRUE(q.prepare("insert into zelvo_session (name, c_value, n_value) values (?, ?, ?)"));
        q.addBindValue(QStringLiteral("*BDE*USER NAME"));
        q.addBindValue(QStringLiteral("FULANO"));
        q.addBindValue(1);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        EXPECT_EQ(value(a, "select count(*) from zelvo_session where substr(name, 1, 5) = '*BDE*'").toInt(), 1);
        // The same table name resolves to each session's own rows, so b finds it present but
        // empty.
        EXPECT_EQ(value(b, "select count(*) from zelvo_session").toInt(), 0);
        // The delete succeeds in b although it matches no row there. The next check then shows
        // that the row in a, which has the same prefix, is still in place.
        EXPECT_TRUE(run(b, "delete from zelvo_session where substr(name, 1, 5) = '*BDE*'"));
        EXPECT_EQ(value(a, "select c_value from zelvo_session").toString(), QStringLiteral("FULANO"))
            << "another session's delete never reaches these rows";
        // No shared table of that name exists to be reached by mistake.
        EXPECT_FALSE(run(a, "select count(*) from zelvo.zelvo_session"));
    }
    // Closing the session drops its rows.
    d.close(QStringLiteral("sessao_a"));
    // The session is reopened under the same name on purpose: rows tied to the name and not to the
    // connection would come back here.
    QSqlDatabase again = d.open(QStringLiteral("sessao_a"));
    EXPECT_EQ(value(again, "select count(*) from zelvo_session").toInt(), 0);
}

void workChequeIsPrivateAndBinaryOrdered(FreshDatabase& d)
{
    QSqlDatabase a = d.open(QStringLiteral("cheque_a"));
    QSqlDatabase b = d.open(QStringLiteral("cheque_b"));
    server::createWorkCheque(a);
    // run() returning false means that the query was refused, so the table is missing in b and not
    // merely empty.
    EXPECT_FALSE(run(b, "select count(*) from work_cheque")) << "the other session has no work table";
    QSqlQuery q(a);
    ASSERT_TRUE(q.prepare("insert into work_cheque (documento, nominal, valor, imprime, recibo, "
                          "sequencial_movimento_bancario, sequencial_conta_corrente, data) values (?, ?, ?, 1, 0, ?, 3, ?)"));
    // The values are chosen so that numeric, case-blind and byte order all give different results.
    // By bytes, "-" comes before the digits, digits before "A", and "A" before "a". As text, "10"
    // sorts before "9" because '1' is less than '9'.
    const char* docs[] = {"9", "10", "-", "a", "A", "000123"};
    qlonglong key = 1;
    for (const char* doc : docs) {
        // The statement is prepared once and run for each document. After an exec, addBindValue
        // starts again at the first placeholder, so all five values must be added in every round.
        q.addBindValue(QString::fromLatin1(doc));
        q.addBindValue(QStringLiteral("FORNECEDOR"));
        q.addBindValue(100.5);
        // Each row takes a new movement number, because the table accepts a movement only once, as
        // the refused insert below shows.
        q.addBindValue(key++);
        q.addBindValue(QStringLiteral("2026-12-01"));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    EXPECT_EQ(column(a, "select documento from work_cheque order by documento"),
              (QStringList{"-", "000123", "10", "9", "A", "a"}));
    // max() has to follow the same byte order as ORDER BY. With 'a' left out, 'A' is the greatest
    // value, ahead of '9'.
    EXPECT_EQ(value(a, "select max(documento) from work_cheque where documento <> 'a'").toString(), QStringLiteral("A"));
    // Movement 1 on account 3 already belongs to the row of document "9", so this insert repeats
    // it and must fail.
    EXPECT_FALSE(run(a, "insert into work_cheque (documento, valor, sequencial_movimento_bancario, sequencial_conta_corrente) "
                        "values ('1', 1, 1, 3)"))
        << "one row per bank movement";
    server::createWorkCheque(a);   // a second opening starts empty
    EXPECT_EQ(value(a, "select count(*) from work_cheque").toInt(), 0);
    server::dropWorkCheque(a);
    EXPECT_FALSE(run(a, "select count(*) from work_cheque"));
    server::dropWorkCheque(a);   // dropping twice is harmless
}

void serverClockIsNow(FreshDatabase& d)
{
    QSqlDatabase db = d.open(QStringLiteral("relogio"));
    // The margin is needed because the server clock has whole seconds. A moment of 10:00:00.900 is
    // read as 10:00:00, which lies before the true start of the call; two seconds on either side
    // absorb that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    const QDateTime clock = server::serverClock(db);
    const QDateTime after = QDateTime::currentDateTime().addSecs(2);
    EXPECT_TRUE(clock >= before && clock <= after) << clock.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(clock.time().msec(), 0) << "to the second";
    // The quoted alias must be accepted along with `from dual`; only the presence of a value is
    // checked here, since the time itself was compared above.
    const QVariant v = value(db, "select server_clock() \"Data\" from dual");
    EXPECT_TRUE(v.isValid() && !v.isNull());
}

void usersViewAndCurrentUser(FreshDatabase& d, const QString& expectedUser)
{
    QSqlDatabase db = d.open(QStringLiteral("usuarios"));
    // Letter case is ignored, so engines that report the login in different cases can share this
    // contract.
    EXPECT_EQ(server::currentUser(db).toUpper(), expectedUser.toUpper());
    // The rights query as written for Oracle's dictionary runs unchanged.
    EXPECT_EQ(value(db, "select p.envia_banco from zelvo_fin.usuario_pagamento_eletronico p, all_users u "
                        "where u.user_id = uid and upper(u.username) = upper(p.nome)")
                  .toInt(),
              1);
    // The view offers the current user's id as a column named uid, and exactly one user may match
    // it. A second match would give the rights query above more than one row.
    EXPECT_EQ(value(db, "select count(*) from zelvo.all_users u where u.user_id = u.uid").toInt(), 1);
    // The same right is found through usuario_atual() without the view, so both ways of
    // identifying the user must lead to the same row.
    EXPECT_EQ(value(db, "select envia_banco from zelvo_fin.usuario_pagamento_eletronico p "
                        "where upper(p.nome) = upper(usuario_atual())")
                  .toInt(),
              1);
}

void likeComparesCase(FreshDatabase& d)
{
    QSqlDatabase db = d.open(QStringLiteral("like"));
    // SQLite's LIKE ignores the case of ASCII letters unless told otherwise, so this fails on a
    // session without that setting. Because dual has one row, the count reads as 0 for false and 1
    // for true.
    EXPECT_EQ(value(db, "select count(*) from dual where 'ABC' like 'abc%'").toInt(), 0);
    EXPECT_EQ(value(db, "select count(*) from dual where 'ABC' like 'AB%'").toInt(), 1);
    EXPECT_EQ(value(db, "select count(*) from dual").toInt(), 1);
}

void viewsAndTitleFunctions(FreshDatabase& d)
{
    QSqlDatabase db = d.open(QStringLiteral("visoes"));
    // The batch view: its total is the sum of the batch's items of both kinds.
    QSqlQuery q(db);
    // The schema and view are written in mixed case without quotes, and must still be found.
    ASSERT_TRUE(q.exec("select v.sequencial_pagamento, v.valor_total, v.codigo_banco, v.leiaute_pagfor, "
                       "v.razao_social_empresa, v.numero_conta from ZELVO_FIN.V_Pagamento_Eletronico v "
                       "where v.situacao = 'A' and v.tipo = 'E' order by v.sequencial_pagamento"))
        << q.lastError().text().toStdString();
    int rows = 0;
    while (q.next()) {
        ++rows;
        const qlonglong seq = q.value(0).toLongLong();
        // A batch may hold only one kind of item, and the sum over no rows is null. coalesce turns
        // that into 0 so that the two parts can be added. The inner queries run while q is still
        // being read, each on its own QSqlQuery.
        const double items =
            value(db, "select coalesce(sum(m.valor), 0) from zelvo_fin.item_pagamento_eletronico i "
                      "join zelvo_fin.titulo_pagar_modalidade m on m.id_titulo_pagar_modalidade = i.id_titulo_pagar_modalidade "
                      "where i.sequencial_pagamento = ?",
                  {seq})
                .toDouble() +
            value(db, "select coalesce(sum(valor), 0) from zelvo_fin.item_pagamento_transferencia where sequencial_pagamento = ?",
                  {seq})
                .toDouble();
        // The amounts are compared as doubles, so a tolerance well below one cent replaces exact
        // equality.
        EXPECT_NEAR(q.value(1).toDouble(), items, 0.001) << "batch " << seq;
        // Without this, a batch with no items and a view total of 0 would agree and prove nothing.
        EXPECT_GT(items, 0.0) << "batch " << seq;
        EXPECT_FALSE(q.value(4).toString().isEmpty()) << "batch " << seq;
    }
    // The checks in the loop run only for rows returned, so a minimum count keeps an empty result
    // from passing.
    EXPECT_GE(rows, 12);
    EXPECT_EQ(value(db, "select razao_social_empresa from zelvo_fin.v_pagamento_eletronico where sequencial_pagamento = 13")
                  .toString(),
              QStringLiteral("MEROVIL COMERCIO DE MAQUINAS LTDA"));
    EXPECT_EQ(value(db, "select leiaute_pagfor from zelvo_fin.v_pagamento_eletronico where sequencial_pagamento = 3").toString(),
              QStringLiteral("CNAB 500"));
    // Equal counts show that the joins of the view neither lose items nor repeat them.
    EXPECT_EQ(value(db, "select count(*) from zelvo_fin.v_titulo_pagar_eletronico").toInt(),
              value(db, "select count(*) from zelvo_fin.item_pagamento_eletronico").toInt());

    // A cheque paying two titles (one of a client) and a movement paying none.
    ASSERT_TRUE(run(db, "insert into zelvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_cliente, "
                        "numero_titulo, valor, codigo_especie) values (2001, 1, 3, 'DEV-0010', 50, 'REC')"));
    // Movement 2001 is worth 4900, the sum of the two payments inserted below: 50 for title 2001
    // and 4850 for title 1. Movement 2002 gets no payment row and serves the null case.
    ASSERT_TRUE(run(db, "insert into zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
                        "codigo_empresa, codigo_especie_movimento, valor, data) values (2001, 3, 1, 'CHE', 4900, '2026-12-01')"));
    ASSERT_TRUE(run(db, "insert into zelvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
                        "codigo_empresa, codigo_especie_movimento, valor, data) values (2002, 3, 1, 'CHE', 10, '2026-12-01')"));
    ASSERT_TRUE(run(db, "insert into zelvo_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_movimento_bancario, "
                        "sequencial_titulo_pagar, valor_liquido) values (2001, 2001, 2001, 50)"));
    ASSERT_TRUE(run(db, "insert into zelvo_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_movimento_bancario, "
                        "sequencial_titulo_pagar, valor_liquido) values (2002, 2001, 1, 4850)"));
    // DEV-0010 was inserted as the first payment but is listed second, so the order of the text
    // does not follow the order of insertion.
    EXPECT_EQ(value(db, "select f_titulos_pagos_cheque(2001) relacao_titulos from dual").toString(),
              QStringLiteral("000231/01, DEV-0010"));
    // A movement that pays nothing yields null, not an empty string.
    EXPECT_TRUE(value(db, "select f_titulos_pagos_cheque(2002)").isNull());
    EXPECT_EQ(value(db, "select descricao_titulo(1)").toString(), QStringLiteral("TRANSPORTADORA RODOSUL LTDA"));
    // Title 2001 was inserted with a client and no supplier, so the description has to come from
    // the client's name. Title 1 just above gives the other case, a supplier.
    EXPECT_EQ(value(db, "select descricao_titulo(2001)").toString(), QStringLiteral("CARLOS EDUARDO MOREIRA"));
    EXPECT_TRUE(value(db, "select descricao_titulo(999999)").isNull());
    // Deterministic enough to group on, with a key bound as a float.
    EXPECT_EQ(value(db, "select count(*) from (select descricao_titulo(pt.sequencial_titulo_pagar) d, sum(pt.valor_liquido) v "
                        "from zelvo_fin.pagamento_titulo pt where pt.sequencial_movimento_bancario = ? "
                        "group by descricao_titulo(pt.sequencial_titulo_pagar)) x",
                  {2001.0})
                  .toInt(),
              2);
}

void demoDocumentsAreValid(FreshDatabase& d)
{
    QSqlDatabase db = d.open(QStringLiteral("documentos"));
    // Each query returns the person type first and the document second, which is what the loop
    // reads by position. Tables without a type column supply the literal 'J'.
    struct Source {
        const char* sql;
    } sources[] = {
        // The base demo's rows (area files may hold faulty ones on purpose).
        {"select 'J', cgc from zelvo_fis.empresa"},
        {"select tipo_pessoa, cgc from zelvo_mat.fornecedor where codigo_fornecedor < 1000"},
        {"select 'J', cnpj_empresa from zelvo_fin.conta_corrente where sequencial_conta_corrente < 1000"},
        {"select tipo_pessoa_favorecido, cnpj_cpf_favorecido from zelvo_fin.titulo_pagar_modalidade "
         "where cnpj_cpf_favorecido is not null and id_titulo_pagar_modalidade < 2000"},
        {"select tipo_pessoa_sacador, cnpj_cpf_sacador from zelvo_fin.titulo_pagar_modalidade "
         "where cnpj_cpf_sacador is not null and id_titulo_pagar_modalidade < 2000"},
        {"select tipo_pessoa_pagador, cnpj_cpf_pagador from zelvo_fin.titulo_pagar_modalidade "
         "where cnpj_cpf_pagador is not null and id_titulo_pagar_modalidade < 2000"},
        {"select tipo_pessoa, cgc from zelvo_fin.cliente where codigo_cliente < 1000"},
    };
    int checked = 0;
    for (const Source& s : sources) {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(s.sql)) << s.sql;
        while (q.next()) {
            const QString type = q.value(0).toString(), doc = q.value(1).toString();
            ++checked;
            // Type F calls for an 11-digit CPF; any other type is taken as a company with a
            // 14-digit CNPJ. Punctuation is stripped before counting, so formatted documents are
            // accepted.
            EXPECT_EQ(type == QLatin1String("F") ? 11 : 14, digits(doc).size()) << s.sql << ": " << doc.toStdString();
            if (type == QLatin1String("F"))
                EXPECT_TRUE(validCpf(doc)) << s.sql << ": " << doc.toStdString();
            else
                EXPECT_TRUE(validCnpj(doc)) << s.sql << ": " << doc.toStdString();
        }
    }
    // Guards against sources whose filters match too few rows, in which case the loop would pass
    // without testing much.
    EXPECT_GT(checked, 40);
    // Exactly one row must exist, as the next query reads the setting without a WHERE clause.
    EXPECT_EQ(value(db, "select count(*) from zelvo.config_zelvo").toInt(), 1);
    EXPECT_EQ(value(db, "select validar_cnpj_cpf from zelvo.config_zelvo").toInt(), 1);
    // Account numbers are digits only (the cheque dialog binds them as numbers).
    for (const QString& n : column(db, "select numero_conta from zelvo_fin.conta_corrente"))
        EXPECT_EQ(server::soNumero(n), n);
}

void demoBatchesAreConsistent(FreshDatabase& d)
{
    QSqlDatabase db = d.open(QStringLiteral("lotes"));
    // Every item reaches its title, modality, supplier and company by inner joins.
    EXPECT_EQ(value(db, "select count(*) from zelvo_fin.item_pagamento_eletronico").toInt(),
              value(db, "select count(*) from zelvo_fin.item_pagamento_eletronico i "
                        "join zelvo_fin.pagamento_eletronico p on p.sequencial_pagamento = i.sequencial_pagamento "
                        "join zelvo_fin.titulo_pagar t on t.sequencial_titulo_pagar = i.sequencial_titulo_pagar "
                        "join zelvo_fin.titulo_pagar_modalidade m on m.id_titulo_pagar_modalidade = i.id_titulo_pagar_modalidade "
                        "and m.sequencial_titulo_pagar = t.sequencial_titulo_pagar "
                        "join zelvo_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor "
                        "join zelvo_fis.empresa e on e.codigo_empresa = t.codigo_empresa")
                  .toInt());
    // An inner join drops an item whose batch, account, agency or company is missing, so a broken
    // reference makes the joined count smaller than the plain one.
    EXPECT_EQ(value(db, "select count(*) from zelvo_fin.item_pagamento_transferencia").toInt(),
              value(db, "select count(*) from zelvo_fin.item_pagamento_transferencia i "
                        "join zelvo_fin.pagamento_eletronico p on p.sequencial_pagamento = i.sequencial_pagamento "
                        "join zelvo_fin.conta_corrente c on c.sequencial_conta_corrente = i.sequencial_conta_destino "
                        "join zelvo_fin.agencia a on a.sequencial_agencia = c.sequencial_agencia "
                        "join zelvo_fis.empresa f on f.codigo_empresa = c.codigo_empresa")
                  .toInt());
    // Every batch's account has its remittance settings with all lookups.
    EXPECT_EQ(value(db, "select count(*) from zelvo_fin.pagamento_eletronico p where not exists ("
                        "select 1 from zelvo_fin.parametro_pagamento_eletronico pp "
                        "join zelvo_fin.historico_bancario h on h.codigo_historico_bancario = pp.codigo_historico_bancario "
                        "join zelvo_fin.tipo_baixa tb on tb.codigo_tipo_baixa = pp.codigo_tipo_baixa "
                        "join zelvo_fin.especie_movimento em on em.codigo_especie_movimento = pp.codigo_especie_movimento "
                        "join zelvo_fin.conta_corrente c on c.sequencial_conta_corrente = pp.sequencial_conta_corrente "
                        "join zelvo_fin.agencia a on a.sequencial_agencia = c.sequencial_agencia and a.codigo_banco = pp.codigo_banco "
                        "where pp.sequencial_conta_corrente = p.sequencial_conta_corrente)")
                  .toInt(),
              0);
    // Approved batches on every layout the writers know.
    EXPECT_EQ(column(db, "select distinct leiaute_pagfor from zelvo_fin.v_pagamento_eletronico where situacao = 'A' "
                         "order by leiaute_pagfor"),
              (QStringList{"CNAB 240", "CNAB 320", "CNAB 400", "CNAB 500", "CNAB 600"}));
    // Items of several modalities, and transfer items.
    EXPECT_GE(value(db, "select count(distinct modalidade_pagamento) from zelvo_fin.titulo_pagar_modalidade").toInt(), 10);
    EXPECT_GE(value(db, "select count(*) from zelvo_fin.item_pagamento_transferencia").toInt(), 2);
    // Every bank-slip bar code carries its check digit and the item's amount.
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("select codigo_barra_boleto, valor_documento, digito_codigo_barra, campo_livre from "
                       "zelvo_fin.titulo_pagar_modalidade where modalidade_pagamento in ('30', '31') "
                       "and id_titulo_pagar_modalidade < 2000"));
    int slips = 0;
    while (q.next()) {
        ++slips;
        const QString code = q.value(0).toString();
        // ASSERT is used because the loop below indexes 44 characters; a shorter code would be
        // read past its end.
        ASSERT_EQ(code.size(), 44);
        // Weights start at 2 on the rightmost digit and grow to 9, then begin again: position 44
        // weighs 2, position 37 weighs 9, position 36 weighs 2.
        int sum = 0, w = 2;
        for (int pos = 44; pos >= 1; --pos) {
            // Position 5 holds the check digit itself. The `continue` also skips the weight
            // update, so position 4 takes the weight that position 5 would have had.
            if (pos == 5) continue;
            sum += code[pos - 1].digitValue() * w;
            w = w == 9 ? 2 : w + 1;
        }
        const int r = sum % 11;
        // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so they become
        // 1; remainder 10 gives 1 either way. A sum of 37 leaves 4, and the digit is 7.
        const int dv = (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
        EXPECT_EQ(code[4].digitValue(), dv) << code.toStdString();
        EXPECT_EQ(q.value(2).toInt(), dv);
        // mid() counts from 0, so this reads positions 10 to 19, the amount in cents with leading
        // zeros: 4850.00 is "0000485000". Rounding matters because a product such as 1.15 * 100
        // falls just below 115 in a double and would be cut to 114.
        EXPECT_EQ(code.mid(9, 10).toLongLong(), qRound64(q.value(1).toDouble() * 100)) << code.toStdString();
        // The remaining 25 digits, positions 20 to 44, must equal the free field stored in its own
        // column.
        EXPECT_EQ(code.mid(19), q.value(3).toString());
    }
    EXPECT_GE(slips, 10);
}

void demoExportNamesAreReal(FreshDatabase& d)
{
    // The names the catalogue of entry points gives the writers and readers.
#define TES_NAME(exp, routine) QStringLiteral(#exp),
    // TES_NAME turns the first argument of each catalogue entry into a string and ignores the
    // routine. The catalogue is thus the only list of names, and nothing is copied by hand.
    const QSet<QString> writers{TES_WRITER_EXPORTS(TES_NAME)};
    const QSet<QString> readers{TES_READER_EXPORTS(TES_NAME)};
#undef TES_NAME
    // A set drops duplicates, so a name listed twice would lower the size. Both numbers have to be
    // changed whenever the catalogue gains or loses an entry.
    ASSERT_EQ(writers.size(), 12);
    ASSERT_EQ(readers.size(), 10);
    QSqlDatabase db = d.open(QStringLiteral("exports"));
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("select codigo_banco, remessa_pagamento_eletronico, retorno_pagamento_eletronico, leiaute_pagfor "
                       "from zelvo_fin.banco"));
    int withWriter = 0;
    while (q.next()) {
        // Trimming makes a column of blanks count as "no routine", the same as null, which
        // toString() turns into an empty string.
        const QString w = q.value(1).toString().trimmed(), r = q.value(2).toString().trimmed();
        if (!w.isEmpty()) {
            ++withWriter;
            EXPECT_TRUE(writers.contains(w)) << "bank " << q.value(0).toInt() << ": " << w.toStdString();
            // The layout is required only where a writer is named; a bank without one may leave it
            // blank.
            EXPECT_FALSE(q.value(3).toString().isEmpty()) << "bank " << q.value(0).toInt() << " has a writer but no layout";
        }
        if (!r.isEmpty()) {
            EXPECT_TRUE(readers.contains(r)) << "bank " << q.value(0).toInt() << ": " << r.toStdString();
        }
    }
    // Keeps the loop from passing on a table where hardly any bank names a writer.
    EXPECT_GE(withWriter, 10);
    // Every approved batch's bank has a writer.
    EXPECT_EQ(value(db, "select count(*) from zelvo_fin.v_pagamento_eletronico v join zelvo_fin.banco b "
                        "on b.codigo_banco = v.codigo_banco where v.situacao = 'A' and b.remessa_pagamento_eletronico is null")
                  .toInt(),
              0);
}

void demoFoldersExist(FreshDatabase& d)
{
    QSqlDatabase db = d.open(QStringLiteral("pastas"));
    // The union gathers both kinds of folder and removes repeats, so a folder shared by several
    // accounts is checked once.
    const QStringList dirs = column(db, "select diretorio_arquivo_remessa from zelvo_fin.parametro_pagamento_eletronico "
                                        "where diretorio_arquivo_remessa is not null union "
                                        "select diretorio_arquivo_retorno from zelvo_fin.parametro_pagamento_eletronico "
                                        "where diretorio_arquivo_retorno is not null");
    ASSERT_FALSE(dirs.isEmpty());
    const QString base = QDir(d.filesFolder()).absolutePath();
    for (const QString& dir : dirs) {
        EXPECT_TRUE(dir.endsWith(u'/')) << dir.toStdString();
        // The slash is added to the base before comparing, so that a sibling does not pass: with
        // base "/tmp/a", the folder "/tmp/ab/" starts with the base but not with "/tmp/a/".
        EXPECT_TRUE(dir.startsWith(base + u'/')) << dir.toStdString();
        EXPECT_TRUE(QDir(dir).exists()) << dir.toStdString();
    }
}

}  // namespace tes_server_test
