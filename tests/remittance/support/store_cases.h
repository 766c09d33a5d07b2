#pragma once
// The database side of a run on the demo database of either engine: the items
// with their computed columns, the file number, the per-run log, the
// recording in one transaction while the batch is still approved, the cancel.

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <memory>
#include <optional>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "remittance/data/store.h"
#include "remittance/core/columns.h"
#include "server/server.h"
#include "server/testing.h"

namespace remittance::storecases {

// The library's database component over a fresh demo database.
class Demo {
public:
    explicit Demo(std::unique_ptr<server::testing::FreshDatabase> db, const QString& component = QStringLiteral("Data_Base"))
        : db_(std::move(db))
    {
        conn_ = "store_" + QUuid::createUuid().toString(QUuid::Id128);
        QSqlDatabase c = db_->open(conn_);
        server::prepareSession(c, 1);
        base_ = std::make_unique<platform::db::Database>(component);
        base_->adoptHandle({conn_});
        // The connection parameters the session hand-over gives (no password).
        base_->setParams(db_->params());
    }
    ~Demo()
    {
        base_->detach();
        base_.reset();
        db_.reset();
    }
    server::testing::FreshDatabase& db() { return *db_; }
    QSqlDatabase connection() const { return QSqlDatabase::database(conn_); }
    QVariant value(const QString& sql) const
    {
        QSqlQuery q(connection());
        if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " in " + sql).toStdString());
        return q.next() ? q.value(0) : QVariant();
    }
    void exec(const QString& sql) const
    {
        QSqlQuery q(connection());
        if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " in " + sql).toStdString());
    }
    Row batch(qint64 seq) const
    {
        platform::db::Query q;
        q.setSqlLines(data::batchListSql());
        q.paramByName("situacao").setString(value(QStringLiteral("SELECT situacao FROM zelvo_fin.pagamento_eletronico "
                                                                 "WHERE sequencial_pagamento = %1")
                                                      .arg(seq))
                                                .toString());
        q.open();
        for (q.first(); !q.eof(); q.next())
            if (q.fieldByName("SEQUENCIAL_PAGAMENTO").asInteger() == seq) return data::batchFrom(q);
        throw std::runtime_error("batch not listed");
    }

private:
    std::unique_ptr<server::testing::FreshDatabase> db_;
    QString conn_;
    std::unique_ptr<platform::db::Database> base_;
};

inline const Row* itemOf(const std::vector<Row>& rows, const char* tipo, qint64 key)
{
    for (const Row& r : rows)
        if (r.text("TIPO") == QLatin1String(tipo) && r.integer("SEQUENCIAL_ITEM_PAGAMENTO") == key) return &r;
    return nullptr;
}

inline void itemsWithTheirComputedColumns(Demo& d)
{
    const Row b = d.batch(4001);
    EXPECT_EQ(b.text("LEIAUTE_PAGFOR"), "CNAB 240");
    EXPECT_EQ(b.integer("CODIGO_BANCO"), 756);
    EXPECT_EQ(b.text("DATA_PAGAMENTO_ARQUIVO"), QDate::currentDate().addDays(3).toString("yyyyMMdd"));
    const std::vector<Row> items = data::loadItems(4001, b.date("DATA_PAGAMENTO"));
    ASSERT_EQ(items.size(), 4u);
    // Titles first, then the transfer.
    EXPECT_EQ(items[0].text("TIPO"), "D");
    EXPECT_EQ(items[3].text("TIPO"), "T");
    for (const Row& r : items) {
        EXPECT_EQ(r.integer("QTD_PAGAMENTOS"), 4);
        EXPECT_DOUBLE_EQ(r.number("VALOR_TOTAL"), 1500.00 + 250.75 + 1240.20 + 5000.00);
    }
    const Row* cpf = itemOf(items, "D", 4002);
    ASSERT_TRUE(cpf);
    EXPECT_EQ(cpf->text("CPF_FORNECEDOR"), "123456789000009");
    EXPECT_EQ(cpf->text("CPF_FAVORECIDO"), "123456789000009");
    EXPECT_EQ(cpf->text("TIPO_CONTA"), "1");
    EXPECT_EQ(cpf->text("TIPO_CONTA_TITULO_PAGAR"), "CC");
    EXPECT_EQ(cpf->text("FINALIDADE_DOC"), "20");
    EXPECT_EQ(cpf->text("CODIGO_AGENCIA_FORNECEDOR"), "2222");
    EXPECT_EQ(cpf->text("ENDERECO_FORNECEDOR"), QString::fromUtf8("RUA DAS ACÁCIAS 25"));
    EXPECT_EQ(cpf->text("DATA_VENCIMENTO"), QDate::currentDate().addDays(3).toString("yyyyMMdd"));
    EXPECT_EQ(cpf->text("DATA_EMISSAO"), QDate::currentDate().addDays(-5).toString("yyyyMMdd"));
    EXPECT_EQ(cpf->text("SEQUENCIAL_TITULO_PAGAR"), "4002");
    EXPECT_EQ(cpf->integer("REMESSA_PIX"), 0);
    EXPECT_EQ(cpf->text("INFORMACAO_PIX"), "0001234567890960746948CC");   // document, ISPB, account type
    const Row* bar = itemOf(items, "D", 4003);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->text("CAMPO_LIVRE"), "0448056168623793601105800");
    EXPECT_EQ(bar->integer("CODIGO_INDICE"), 9);
    EXPECT_EQ(bar->integer("FATOR_VENCIMENTO"), 4043);
    EXPECT_EQ(bar->text("CODIGO_ISPB"), "60746948");
    const Row* t = itemOf(items, "T", 4001);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text("NUMERO_TITULO"), "TRF-01/APLICACAO");
    EXPECT_EQ(t->integer("SEQUENCIAL_TITULO_PAGAR"), 0);
    EXPECT_EQ(t->integer("CODIGO_BANCO_FORNECEDOR"), 756);
    EXPECT_EQ(t->text("CODIGO_AGENCIA_FORNECEDOR"), "4001");
    EXPECT_EQ(t->text("CONTA_CORRENTE"), "778899");
    EXPECT_EQ(t->text("TIPO_DOCUMENTO"), "01");
    EXPECT_EQ(t->text("CAMPO_LIVRE"), "TRANSFERENCIA");
    EXPECT_EQ(t->text("DATA_EMISSAO"), "00000000");
    EXPECT_EQ(t->text("ORIGEM"), "X");
    EXPECT_EQ(t->integer("CODIGO_INDICE"), 9);
    EXPECT_EQ(t->text("TIPO_CONTA"), "1");
    EXPECT_EQ(t->date("DATA_VENCIMENTO_ORIGINAL"), b.date("DATA_PAGAMENTO"));
}

inline void daysLateAndMora(Demo& d)
{
    // Fixed dates, so neither today nor its weekday decides the result: a
    // title due on a Saturday or Sunday is late only from the Monday, when the
    // payment is on that Monday.
    const struct {
        QDate due, payment;
        int days;
        double mora;
    } cases[] = {
        {QDate(2026, 3, 11), QDate(2026, 3, 13), 2, 3.0},   // Wednesday, paid Friday
        {QDate(2026, 3, 13), QDate(2026, 3, 16), 3, 4.5},   // Friday, paid Monday
        {QDate(2026, 3, 14), QDate(2026, 3, 16), 0, 0.0},   // Saturday, paid Monday
        {QDate(2026, 3, 15), QDate(2026, 3, 16), 0, 0.0},   // Sunday, paid Monday
        {QDate(2026, 3, 14), QDate(2026, 3, 17), 3, 4.5},   // Saturday, paid Tuesday
        {QDate(2026, 3, 16), QDate(2026, 3, 16), 0, 0.0},   // paid on the day
    };
    d.exec("UPDATE zelvo_fin.titulo_pagar SET mora_diaria = 1.5 WHERE sequencial_titulo_pagar = 4001");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.due.toString("yyyy-MM-dd").toStdString() + " paid " + c.payment.toString("yyyy-MM-dd").toStdString());
        d.exec("UPDATE zelvo_fin.titulo_pagar SET data_vencimento_original = '" + c.due.toString("yyyy-MM-dd") +
               "' WHERE sequencial_titulo_pagar = 4001");
        const std::vector<Row> items = data::loadItems(4001, c.payment);
        const Row* r = itemOf(items, "D", 4001);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->integer("DIAS_ATRASO"), c.days);
        EXPECT_DOUBLE_EQ(r->number("VALOR_MORA"), c.mora);
    }
}

// The rows of a batch repeat their dates, suppliers and accounts, and the
// columns made of them are made once for a run of equal rows: each row must
// still read what it reads when it is the batch's only one, whatever the
// row before it held.
inline void eachItemReadsAsIfAlone(Demo& d)
{
    // Copies of the modality of title 4001 (its modality row has its key), each changed in what one group
    // of computed columns is made of, in an order where equal rows follow
    // one another and changed ones follow equal ones.
    const struct {
        int title;
        const char* change;   // to the copy of the modality, or nothing
    } rows[] = {
        {4001, nullptr},
        {4001, nullptr},
        {4001, "digito_conta_fornecedor = '45'"},
        {4001, "digito_conta_fornecedor = '45'"},
        {4001, "cnpj_cpf_favorecido = NULL, razao_social_favorecido = NULL, tipo_pessoa_favorecido = NULL"},
        {4001, "cnpj_cpf_favorecido = NULL, razao_social_favorecido = NULL, tipo_pessoa_favorecido = NULL, "
               "codigo_banco_modalidade = 399"},
        {4001, "codigo_banco_modalidade = 399"},
        {4001, "tipo_conta = '07'"},
        {4001, "tipo_conta = '07'"},
        {4001, "tipo_conta = 'PP', codigo_agencia_fornecedor = NULL, modalidade_pagamento = '45'"},
        {4002, nullptr},
        {4001, nullptr},
        {4003, nullptr},
        {4003, nullptr},
    };
    const QString paid = d.value("SELECT data_pagamento FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 4001").toString();
    const auto batch = [&](int key) {
        d.exec(QStringLiteral("INSERT INTO zelvo_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, "
                              "sequencial_conta_corrente, data, usuario, data_pagamento, situacao, tipo, numero_pagamento) "
                              "SELECT %1, codigo_empresa, sequencial_conta_corrente, data, usuario, data_pagamento, situacao, "
                              "tipo, %1 FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 4001")
                   .arg(key));
    };
    batch(99000);
    int k = 0;
    for (const auto& r : rows) {
        ++k;
        const int modality = 99000 + k;
        d.exec(QStringLiteral("CREATE TEMP TABLE copia AS SELECT * FROM zelvo_fin.titulo_pagar_modalidade "
                              "WHERE id_titulo_pagar_modalidade = %1")
                   .arg(r.title));
        d.exec(QStringLiteral("UPDATE copia SET id_titulo_pagar_modalidade = %1").arg(modality));
        if (r.change) d.exec(QStringLiteral("UPDATE copia SET %1").arg(QString::fromLatin1(r.change)));
        d.exec("INSERT INTO zelvo_fin.titulo_pagar_modalidade SELECT * FROM copia");
        d.exec("DROP TABLE copia");
        // The item in the batch of all, and alone in a batch of its own.
        batch(99100 + k);
        for (int b : {99000, 99100 + k})
            d.exec(QStringLiteral("INSERT INTO zelvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, "
                                  "sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade) "
                                  "VALUES (%1, %2, %3, %4)")
                       .arg(b == 99000 ? 99000 + k : 99200 + k)
                       .arg(b)
                       .arg(r.title)
                       .arg(modality));
    }
    const QDate date = QDate::fromString(paid.left(10), Qt::ISODate);
    const std::vector<Row> all = data::loadItems(99000, date);
    ASSERT_EQ(all.size(), std::size(rows));
    const auto cols = itemColumns();
    for (k = 1; k <= int(std::size(rows)); ++k) {
        SCOPED_TRACE("row " + std::to_string(k));
        const std::vector<Row> alone = data::loadItems(99100 + k, date);
        ASSERT_EQ(alone.size(), 1u);
        const Row& a = all[size_t(k - 1)];
        const Row& b = alone[0];
        for (int c = 0; c < cols->size(); ++c) {
            const QString name = cols->name(c);
            if (name == u"SEQUENCIAL_ITEM_PAGAMENTO" || name == u"QTD_PAGAMENTOS" || name == u"VALOR_TOTAL") continue;
            EXPECT_TRUE(a.at(c) == b.at(c)) << name.toStdString() << ": \"" << textOf(a.at(c)).toStdString() << "\" in the batch, \""
                                             << textOf(b.at(c)).toStdString() << "\" alone";
        }
        EXPECT_EQ(a.problems(), b.problems());
    }
    // The changes reached what they change.
    EXPECT_EQ(all[2].text("DIGITO_CONTA_CORRENTE_HSBC"), "5");
    EXPECT_NE(all[1].text("DIGITO_CONTA_CORRENTE_HSBC"), "5");
    EXPECT_EQ(all[8].text("TIPO_CONTA"), "7");
    EXPECT_NE(all[6].text("DATA_VENCIMENTO"), all[4].text("DATA_VENCIMENTO"));   // 399 writes the day first
    EXPECT_EQ(all[9].integer("REMESSA_PIX"), 1);
}

inline void remittanceNumberOfADate(Demo& d)
{
    data::DatabaseStore store;
    const QDate date = QDate::currentDate().addDays(3);
    EXPECT_EQ(store.nextRemittanceNumber(date), 1);   // PG010100 was sent for that date
    EXPECT_EQ(store.nextRemittanceNumber(QDate::currentDate().addDays(30)), 0);
    // A name the existing-file dialog gave, ending in letters, never blocks the date.
    d.exec("UPDATE zelvo_fin.pagamento_eletronico SET nome_arquivo = 'avulso' WHERE sequencial_pagamento = 4006");
    d.exec("UPDATE zelvo_fin.pagamento_eletronico SET nome_arquivo = 'PG191207' WHERE sequencial_pagamento = 4002");
    EXPECT_EQ(store.nextRemittanceNumber(date), 8);
    EXPECT_EQ(store.nextRemittanceNumber(QDate::currentDate().addDays(4)), 0);
}

inline void logOfEachRun(Demo&)
{
    data::DatabaseStore store;
    store.log("run-a", Fault{QString::fromUtf8("Título já está liquidado!"), 4011, 4001});
    store.log("run-a", Fault{QString::fromUtf8("falha de transferência"), 0, 1});
    store.log("run-b", Fault{QString::fromUtf8("de outra estação"), 4012, 4001});
    const std::vector<LogRow> a = store.logRows("run-a");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].OBSERVACAO, QString::fromUtf8("Título já está liquidado!"));
    EXPECT_EQ(a[0].NUMERO_TITULO, "NF-4011");
    EXPECT_EQ(a[0].RAZAO_SOCIAL, QString::fromUtf8("DISTRIBUIDORA PAULISTA DE PAPÉIS LTDA"));
    // A transfer row has no title and no supplier name.
    EXPECT_EQ(a[1].SEQUENCIAL_TITULO_PAGAR, 0);
    EXPECT_TRUE(a[1].NUMERO_TITULO.isEmpty());
    EXPECT_TRUE(a[1].RAZAO_SOCIAL.isEmpty());
    store.clearLog("run-a");
    EXPECT_TRUE(store.logRows("run-a").empty());
    EXPECT_EQ(store.logRows("run-b").size(), 1u);
    // A long message is kept to the column's 250 characters.
    store.log("run-c", Fault{QString(300, u'x'), 1, 1});
    EXPECT_EQ(store.logRows("run-c").at(0).OBSERVACAO.size(), 250);
    // ... keeping its end, where a message says what the limit is.
    store.log("run-d", Fault{QString(300, u'x') + QStringLiteral(": tem 300 caracteres para 30 posições."), 1, 1});
    const QString kept = store.logRows("run-d").at(0).OBSERVACAO;
    EXPECT_EQ(kept.size(), 250);
    EXPECT_TRUE(kept.endsWith(QString::fromUtf8("tem 300 caracteres para 30 posições."))) << kept.toStdString();
}

inline void settledTitlesOfTheBatch(Demo& d)
{
    data::DatabaseStore store;
    (void)store.items(d.batch(4002));
    const auto settled = store.settledTitles({4011, 4012, 4013});
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_EQ(settled.at(4011), 4001);
}

inline void recordingOnlyWhileApproved(Demo& d)
{
    const Row b = d.batch(4001);
    data::DatabaseStore first, second;
    int published = 0;
    auto publish = [&] { ++published; return true; };
    EXPECT_EQ(first.recordSent(b, "PG191201", publish, [] {}), RunStore::Recording::Recorded);
    // The second workstation read the batch while it was still approved.
    EXPECT_EQ(second.recordSent(b, "PG191202", publish, [] {}), RunStore::Recording::AlreadySent);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(d.value("SELECT situacao FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 4001").toString(), "E");
    EXPECT_EQ(d.value("SELECT nome_arquivo FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 4001").toString(),
              "PG191201");
    EXPECT_EQ(d.value("SELECT sequencial_paga_eletronico FROM zelvo_fin.parametro_pagamento_eletronico "
                      "WHERE sequencial_conta_corrente = 4001")
                  .toInt(),
              1);
}

inline void aFailedPublishRecordsNothing(Demo& d)
{
    const Row b = d.batch(4001);
    data::DatabaseStore store;
    EXPECT_EQ(store.recordSent(b, "PG191201", [] { return false; }, [] {}), RunStore::Recording::NameTaken);
    EXPECT_EQ(d.value("SELECT situacao FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 4001").toString(), "A");
    EXPECT_TRUE(d.value("SELECT nome_arquivo FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 4001").isNull());
    EXPECT_TRUE(d.value("SELECT sequencial_paga_eletronico FROM zelvo_fin.parametro_pagamento_eletronico "
                        "WHERE sequencial_conta_corrente = 4001")
                    .isNull());
    // An error while publishing rolls the three statements back too.
    EXPECT_THROW(store.recordSent(b, "PG191201", []() -> bool { throw std::runtime_error("disco cheio"); }, [] {}),
                 std::runtime_error);
    EXPECT_EQ(d.value("SELECT situacao FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 4001").toString(), "A");
}

inline void cancelOnlyWhatExists(Demo& d)
{
    EXPECT_EQ(data::cancelSending(4005), 1);
    EXPECT_EQ(d.value("SELECT situacao FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 4005").toString(), "A");
    EXPECT_EQ(data::cancelSending(987654), 0);
}

inline void writerNameAndRight(Demo& d)
{
    EXPECT_EQ(data::writerNameOfBank(756), "ex_gera_pagamento_eletronico_cnab240");
    EXPECT_EQ(data::writerNameOfBank(999), "");
    EXPECT_EQ(data::enviaBanco(), std::optional<int>(1));
    d.exec("DELETE FROM zelvo_fin.usuario_pagamento_eletronico");
    EXPECT_FALSE(data::enviaBanco());
}

}  // namespace remittance::storecases

namespace remittance::storecases {

// Two workstations record the same batch at the same moment: the second waits
// on the first's lock (here only briefly) and fails; exactly one records.
inline void twoWorkstationsAtOnce(Demo& a, const QString& shortWaitSql)
{
    const QString connB = "store_b_" + QUuid::createUuid().toString(QUuid::Id128);
    QSqlDatabase b = a.db().open(connB);
    server::prepareSession(b, 1);
    {
        QSqlQuery q(b);
        ASSERT_TRUE(q.exec(shortWaitSql)) << q.lastError().text().toStdString();
    }
    platform::db::Database other("Data_Base_B");
    other.adoptHandle({connB});
    const Row batch = a.batch(4001);
    data::DatabaseStore first, second(QStringLiteral("Data_Base_B"));
    // The second workstation tries while the first holds the row: it waits
    // briefly and gives up with a database error, or finds the batch sent.
    // Either way it never publishes a file of its own.
    int secondPublished = 0;
    QString secondError;
    std::optional<RunStore::Recording> secondResult;
    const auto result = first.recordSent(
        batch, "PG191201",
        [&] {
            try {
                secondResult = second.recordSent(
                    batch, "PG191202",
                    [&] {
                        ++secondPublished;
                        return true;
                    },
                    [] {});
            } catch (const platform::db::DatabaseError& e) {
                secondError = QString::fromUtf8(e.what());
            }
            return true;
        },
        [] {});
    EXPECT_EQ(result, RunStore::Recording::Recorded);
    EXPECT_EQ(secondPublished, 0);
    if (secondResult) {
        EXPECT_EQ(*secondResult, RunStore::Recording::AlreadySent);
    } else {
        EXPECT_FALSE(secondError.isEmpty()) << "the second workstation neither failed nor answered";
    }

    // The state read back, from each workstation: sent once, under the
    // first one's name, the counter moved once.
    for (const QString& conn : {QString(), connB}) {
        SCOPED_TRACE(conn.isEmpty() ? "first" : "second");
        QSqlQuery q(conn.isEmpty() ? a.connection() : b);
        ASSERT_TRUE(q.exec("SELECT b.situacao, b.nome_arquivo, p.sequencial_paga_eletronico FROM zelvo_fin.pagamento_eletronico b "
                           "JOIN zelvo_fin.parametro_pagamento_eletronico p ON p.sequencial_conta_corrente = "
                           "b.sequencial_conta_corrente WHERE b.sequencial_pagamento = 4001"))
            << q.lastError().text().toStdString();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "E");
        EXPECT_EQ(q.value(1).toString(), "PG191201");
        EXPECT_EQ(q.value(2).toInt(), 1);
    }
    // Once the first has committed, the second finds the batch sent.
    EXPECT_EQ(second.recordSent(batch, "PG191202", [&] { return ++secondPublished > 0; }, [] {}),
              RunStore::Recording::AlreadySent);
    EXPECT_EQ(secondPublished, 0);
    other.detach();
}

}  // namespace remittance::storecases
