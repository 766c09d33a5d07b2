// The return fixtures against the demo database (server/demo): the items they
// name exist there, in sent batches, and the bank register names the readers.
#include <gtest/gtest.h>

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

// Reads return fixtures through the host form against a fresh demo database and compares the rows
// left in Q_Retorno with expected strings. The form gets chama as its callback: it turns a
// reader's export name into a call to the function linked into the test. One form serves all the
// cases in turn, so each read must leave it usable for the next. The Bradesco CNAB 240 reader is
// called directly, outside that route.
void chama(const char* nome, QWidget** form)
{
    // Wrapping the name makes == compare the text; two const char* would compare addresses.
    const QByteArray n(nome);
    if (n == "ex_processar_retorno_brasil") return ProcessarRetornoBrasil(form);
    if (n == "ex_processar_retorno_bradescocnab240") return ProcessarRetornoBradescoCNAB240(form);
    if (n == "ex_processar_retorno_real") return ProcessarRetornoREAL(form);
    if (n == "ex_processar_retorno_cnab240") return ProcessarRetornoCNAB240(form);
    // A name outside the four above ends in an exception, which ASSERT_NO_THROW reports if it
    // leaves lerRetorno.
    throw std::runtime_error("reader not linked in this test: " + n.toStdString());
}

QString fixture(const char* nome) { return QStringLiteral(TES_FIXTURES "/returns/") + QLatin1String(nome); }

}  // namespace

TEST(RetornoDemo, FixturesAgainstTheDemoData)
{
    auto demo = server::testing::freshSqlite();
    QSqlDatabase c = demo->open(QStringLiteral("demo_retorno"));
    server::prepareSession(c, 1);
    platform::db::Database db(QStringLiteral("Data_Base"));
    // The name must be the one the connection was opened under above, so that db works on the demo
    // data.
    db.adoptHandle({QStringLiteral("demo_retorno")});
    auto script = platform::ui::ScriptedAnswerer::install();
    {
        // The inner block destroys the form, with its query, before db.detach() runs.
        TF_Processar_Retorno form;
        form.setChamaLeitor(chama);
        const struct {
            int banco;
            const char* arquivo;
            // An empty SITUACAO shows as two slashes together, as in "1//910006/810006". A list
            // that starts at ID 2 means an earlier payment took number 1 but left no row.
            QStringList linhas;   // ID/SITUACAO/NUMERO_PAGAMENTO/NUMERO_TITULO of each row
        } casos[] = {
            {1, "cnab240_ok.ret", {"1/OK/910001/810001", "2/OK/910002/810002"}},
            {748, "sicredi_ok_lf.ret", {"1/OK/910001/810001", "2/OK/910002/810002"}},
            {1, "cnab240_rejeitado.ret", {"1/REJEITADO/910003/810003"}},
            {1, "cnab240_agendado.ret", {"1/OK/910004/810004", "2/OK/910005/810005"}},
            {1, "cnab240_sem_data.ret", {"1//910006/810006", "2//910007/810007"}},
            {1, "cnab240_segmentos.ret", {"1/OK/910008/810008", "2/OK/910009/810009", "3/OK/910010/810010", "4/OK/910011/810011", "5/OK/910012/810012"}},
            {1, "cnab240_nao_encontrado.ret", {"2/OK/910013/810013"}},
            {1, "cnab240_ja_retornado.ret", {"2/OK/910015/810015"}},
            {1, "cnab240_transferencia.ret", {"1/OK/920001/920001"}},
            {356, "real240_ok.ret", {"1/OK/910018/810018"}},
        };
        for (const auto& k : casos) {
            form.Edit1->setText(QString::number(k.banco));
            form.Edit2->setText(fixture(k.arquivo));
            // A throw ends the test here, because the rows compared below would not be this
            // file's.
            ASSERT_NO_THROW(form.lerRetorno()) << k.arquivo;
            QStringList linhas;
            platform::db::Query& q = *form.Q_Retorno;
            for (q.first(); !q.eof(); q.next())
                linhas << q.fieldByName("ID").asString() + u'/' + q.fieldByName("SITUACAO").asString() + u'/' +
                              q.fieldByName("NUMERO_PAGAMENTO").asString() + u'/' + q.fieldByName("NUMERO_TITULO").asString();
            EXPECT_EQ(linhas, k.linhas) << k.arquivo;
            // Rejected payments and rows without a situation still leave the button enabled.
            EXPECT_TRUE(form.b_processa->isEnabled()) << k.arquivo;
        }
        // The Bradesco CNAB 240 reader is not the register's reader of bank 237
        // (its 500-character layout is), but the items of its file are there.
        QWidget* p = &form;
        form.Edit1->setText("237");
        form.Edit2->setText(fixture("bradesco240_ok.ret"));
        // Going through lerRetorno would ask chama for the register's reader of 237, a name it
        // does not know.
        ProcessarRetornoBradescoCNAB240(&p);
        EXPECT_EQ(form.Q_Retorno->recordCount(), 2);
        EXPECT_EQ(form.leitorDoBanco(237), "ex_processar_retorno_bradesco");
    }
    db.detach();
}
