// The readers through the host's form over PostgreSQL and the demo data
// (TESOURARIA_PG_URL; skipped when unset).
#include <gtest/gtest.h>

#include "common/testkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include "bridge/services.h"
#include "host/objects/processar_retorno.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"
#include "server/server.h"
#include "server/testing.h"

namespace {

// Gives the form the reader for the name it asks for. A name outside these four throws, so a bank
// whose reader is not linked here fails the test at ASSERT_NO_THROW rather than passing with no
// rows.
void chama(const char* nome, QWidget** form)
{
    // Wrapped so that == compares the text; two plain char pointers would compare addresses.
    const QByteArray n(nome);
    if (n == "ex_processar_retorno_brasil") return ProcessarRetornoBrasil(form);
    if (n == "ex_processar_retorno_bradescocnab240") return ProcessarRetornoBradescoCNAB240(form);
    if (n == "ex_processar_retorno_real") return ProcessarRetornoREAL(form);
    if (n == "ex_processar_retorno_cnab240") return ProcessarRetornoCNAB240(form);
    throw std::runtime_error("reader not linked in this test: " + n.toStdString());
}

QString fixture(const char* nome) { return QStringLiteral(TES_FIXTURES "/returns/") + QLatin1String(nome); }

}  // namespace

TEST(ProcessarRetornoPg, DemoReturnsOverPostgres)
{
    auto pg = server::testing::freshPostgres();
    // The handle is dereferenced on the next line, so a run without a server has to end here.
    if (!pg) TES_SKIP() << server::testing::postgresSkipReason().toStdString();
    QSqlDatabase c = pg->open(QStringLiteral("pg_retorno"));
    server::prepareSession(c, 1);
    platform::db::Database db(QStringLiteral("Data_Base"));
    // The name must be the one given to open() above: the database object then works on that same
    // connection, which the counting query also uses.
    db.adoptHandle({QStringLiteral("pg_retorno")});
    auto script = platform::ui::ScriptedAnswerer::install();

    auto contaRetornados = [&] {
        QSqlQuery q(c);
        EXPECT_TRUE(q.exec("select count(*) from zelvo_fin.item_pagamento_eletronico where retorno is not null"));
        q.next();
        return q.value(0).toInt();
    };
    // Taken before any read and compared after the last one: reading a return must not mark an
    // item as returned.
    const int antes = contaRetornados();
    {
        // The inner block ends the form's life, and with it its query, before the connection is
        // let go at the end.
        TF_Processar_Retorno form;
        form.setChamaLeitor(chama);
        const struct {
            int banco;
            const char* arquivo;
            QStringList numeros;   // NUMERO_PAGAMENTO of the rows, in order
        } casos[] = {
            {1, "cnab240_segmentos.ret", {"910008", "910009", "910010", "910011", "910012"}},
            {1, "cnab240_ja_retornado.ret", {"910015"}},
            {1, "cnab240_transferencia.ret", {"920001"}},
            {748, "sicredi_agendado.ret", {"910004", "910005"}},
            {356, "real240_ok.ret", {"910018"}},
        };
        // One form serves all the cases, so each exact list also proves that the previous rows are
        // gone: the five of the first file must not show beside the single "910015" of the second.
        for (const auto& k : casos) {
            form.Edit1->setText(QString::number(k.banco));
            form.Edit2->setText(fixture(k.arquivo));
            ASSERT_NO_THROW(form.lerRetorno()) << k.arquivo;
            QStringList numeros;
            for (form.Q_Retorno->first(); !form.Q_Retorno->eof(); form.Q_Retorno->next())
                numeros << form.Q_Retorno->fieldByName("NUMERO_PAGAMENTO").asString();
            EXPECT_EQ(numeros, k.numeros) << k.arquivo;
            EXPECT_TRUE(form.b_processa->isEnabled());
            EXPECT_EQ(form.Label8->text(), "Confirmação de Pagamentos");
        }
        // Here the reader is called directly, without the form's lookup by bank; it finds the file
        // name in the form behind the pointer and leaves its rows in the same Q_Retorno.
        QWidget* p = &form;
        form.Edit1->setText("237");
        form.Edit2->setText(fixture("bradesco240_ok.ret"));
        ProcessarRetornoBradescoCNAB240(&p);
        EXPECT_EQ(form.Q_Retorno->recordCount(), 2);
        form.Edit1->setText("1");
        form.Edit2->setText(fixture("cnab240_segmentos.ret"));
        form.lerRetorno();
        // The cursor goes to the first row so that the typed columns below belong to payment
        // 910008.
        form.Q_Retorno->first();
        EXPECT_EQ(form.Q_Retorno->fieldByName("CAMPO_TOTAL").asString(), "1/01234-5/1234567-8");
        EXPECT_DOUBLE_EQ(form.Q_Retorno->fieldByName("VALOR_PAGAMENTO").asFloat(), 1234.56);
        EXPECT_EQ(form.Q_Retorno->fieldByName("DATA_PAGAMENTO").asDate(), QDate(2024, 3, 15));
        EXPECT_EQ(form.Q_Retorno->fieldByName("NUMERO_TITULO").asString(), "810008");
    }
    EXPECT_EQ(contaRetornados(), antes);
    db.detach();
}
