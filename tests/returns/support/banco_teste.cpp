/*
 * Builds a throwaway SQLite database that answers the same schema-qualified SQL as the real one.
 * The constructor opens the library's database in a temporary folder, attaches a second file under
 * the schema name, then creates the tables and fills the bank register and, on request, the
 * fixture items. Each statement goes through exec(), which throws with the SQL text, so a broken
 * setup stops the test at once. All of it runs on one connection, which conexao() hands to the
 * tests.
 */
#include "banco_teste.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

namespace teste {

BancoTeste::BancoTeste(bool itens)
{
    db_ = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
    db_->setParams({QStringLiteral("DRIVER=QSQLITE"), QStringLiteral("SERVER NAME=") + dir_.path()});
    db_->open();
    // Must come before the tables: without a database attached as zelvo_fin, names such as
    // zelvo_fin.banco do not resolve in SQLite.
    exec(QStringLiteral("attach database '%1/zelvo_fin.db' as zelvo_fin").arg(dir_.path()));
    exec("create table zelvo_fin.banco (codigo_banco integer primary key, nome varchar(40), retorno_pagamento_eletronico varchar(60))");
    exec("create table zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento bigint primary key, sequencial_pagamento bigint, "
         "sequencial_titulo_pagar bigint, id_titulo_pagar_modalidade bigint, retorno char(1))");
    exec("create table zelvo_fin.item_pagamento_transferencia (id_item_pagamento_transf bigint primary key, sequencial_pagamento bigint, "
         "valor numeric(15,2), retorno char(1))");
    // The batches, with their accounts' banks, for a number that names a
    // title item and a transfer at once.
    exec("create table zelvo_fin.pagamento_eletronico (sequencial_pagamento bigint primary key, sequencial_conta_corrente bigint, "
         "situacao varchar(1))");
    exec("create table zelvo_fin.conta_corrente (sequencial_conta_corrente bigint primary key, sequencial_agencia bigint)");
    exec("create table zelvo_fin.agencia (sequencial_agencia bigint primary key, codigo_banco integer)");
    exec("insert into zelvo_fin.banco values (1, 'BANCO DO BRASIL', ' ex_processar_retorno_brasil '), "
         "(237, 'BRADESCO', 'ex_processar_retorno_bradescocnab240'), (356, 'BANCO REAL', 'ex_processar_retorno_real'), "
         "(999, 'FEBRABAN', 'ex_processar_retorno_cnab240'), (33, 'OUTRO', 'LibExit'), (104, 'SEM LEITOR', null), "
         "(341, 'ITAU', 'ex_processar_retorno_itau')");
    if (itens) script(QStringLiteral(TES_FIXTURES "/returns/itens_retorno.sql"));
}

// Closes the database before the temporary folder that holds its files is removed.
BancoTeste::~BancoTeste() { db_.reset(); }

QSqlDatabase BancoTeste::conexao() { return db_->connection(); }

void BancoTeste::exec(const QString& sql)
{
    QSqlQuery q(conexao());
    if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " in: " + sql).toStdString());
}

void BancoTeste::script(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + arquivo).toStdString());
    QString texto;
    // Comment lines go before the split, so a ";" at the end of one cannot cut a statement in two.
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!l.trimmed().startsWith(QLatin1String("--"))) texto += l + u'\n';
    for (const QString& s : texto.split(QStringLiteral(";\n")))
        if (!s.trimmed().isEmpty()) exec(s);
}

int BancoTeste::mudancas()
{
    QSqlQuery q(conexao());
    // SQLite counts from the opening of the connection, setup included, so callers compare two
    // readings.
    if (!q.exec("select total_changes()") || !q.next()) throw std::runtime_error("total_changes");
    return q.value(0).toInt();
}

}  // namespace teste
