// Round trips on the demo database: a demo batch is sent by tesouraria-host
// with the real writer of its bank, its remittance is turned into the bank's
// return (tests/returns/support/ida_e_volta.h, built from the return
// layouts), and the bank's reader finds every payment of the batch with the
// classification the bank gave it.
#include <gtest/gtest.h>

#include "common/testkit.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <map>

#include "bridge/services.h"
#include "host/objects/processar_retorno.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"
#include "returns/support/ida_e_volta.h"
#include "returns/support/memoria.h"
#include "server/server.h"
#include "server/testing.h"

namespace {

void chama(const char* nome, QWidget** form)
{
    static const std::map<std::string, void (*)(QWidget**)> leitores = {
        {"ex_processar_retorno_cnab240", ProcessarRetornoCNAB240}, {"ex_processar_retorno_brasil", ProcessarRetornoBrasil},
        {"ex_processar_retorno_itau", ProcessarRetornoItau},       {"ex_processar_retorno_bradesco", ProcessarRetornoBradesco},
        {"ex_processar_retorno_safra", ProcessarRetornoSafra},
    };
    auto it = leitores.find(nome);
    if (it == leitores.end()) throw std::runtime_error(std::string("reader not linked in this test: ") + nome);
    it->second(form);
}

// A row of the read, by the columns a round trip checks.
struct Linha {
    QString numero, situacao, tipo, titulo;
    double valor = 0;
};

class IdaEVolta : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(QStringLiteral(TES_HOST_BIN)) || !QFile::exists(QStringLiteral(TES_PLUGIN)))
            TES_SKIP() << "tesouraria-host or the plug-in is not built";
        demo = server::testing::freshSqlite();
        conexao = demo->open(QStringLiteral("ida_e_volta"));
        server::prepareSession(conexao, 1);
        db = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
        db->adoptHandle({QStringLiteral("ida_e_volta")});
        form = std::make_unique<TF_Processar_Retorno>();
        form->setChamaLeitor(chama);
    }
    void TearDown() override
    {
        form.reset();
        if (db) db->detach();
    }

    void exec(const QString& sql)
    {
        QSqlQuery q(conexao);
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << " in " << sql.toStdString();
    }
    QVariant valor(const QString& sql)
    {
        QSqlQuery q(conexao);
        if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " in " + sql).toStdString());
        return q.next() ? q.value(0) : QVariant();
    }

    // Sends the batch with the real writer; the remittance's bytes.
    QByteArray envia(int lote) { return ida_volta::enviaPeloHospedeiro(demo->target(), lote); }

    // Reads the return with the reader the register names for the bank.
    std::vector<Linha> le(int banco, const QByteArray& retorno)
    {
        form->Edit1->setText(QString::number(banco));
        form->Edit2->setText(pasta.arquivo(QStringLiteral("retorno%1.ret").arg(banco), retorno));
        try {
            form->lerRetorno();
        } catch (const platform::ui::SilentAbort&) {
            ADD_FAILURE() << "the return was refused as a remittance";
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the return was refused: " << e.what();
        }
        std::vector<Linha> out;
        platform::db::Query& q = *form->Q_Retorno;
        for (q.first(); !q.eof(); q.next())
            out.push_back({q.fieldByName("NUMERO_PAGAMENTO").asString(), q.fieldByName("SITUACAO").asString(),
                           q.fieldByName("TIPO").asString(), q.fieldByName("NUMERO_TITULO").asString(),
                           q.fieldByName("VALOR_PAGAMENTO").asFloat()});
        return out;
    }

    // The number of an item key ("D12", "T7", "000012" give 12, 7, 12).
    static qlonglong numero(const QString& chave)
    {
        QString d;
        for (QChar c : chave)
            if (c.isDigit()) d += c;
        return d.toLongLong();
    }
    // True when the key names a transfer of the batch (the writers that send
    // the bare number say nothing of the kind).
    bool transferencia(int lote, const QString& chave)
    {
        if (chave.startsWith(u'T')) return true;
        if (chave.startsWith(u'D')) return false;
        return valor(QStringLiteral("SELECT COUNT(*) FROM zelvo_fin.item_pagamento_transferencia WHERE id_item_pagamento_transf = %1 "
                                    "AND sequencial_pagamento = %2")
                         .arg(numero(chave))
                         .arg(lote))
                   .toInt() > 0;
    }

    // Every payment of the return found once, as the kind of item it is, with
    // the situation the bank's answer gives.
    void confere(int lote, const ida_volta::Retorno& r, const std::vector<Linha>& linhas,
                 const std::function<QString(const ida_volta::Pagamento&)>& situacao, const QString& caso)
    {
        const std::string onde = caso.toStdString();
        ASSERT_FALSE(r.pagamentos.empty()) << onde << ": the batch wrote no payment";
        EXPECT_EQ(linhas.size(), r.pagamentos.size()) << onde << ": one row per payment";
        for (const ida_volta::Pagamento& p : r.pagamentos) {
            const bool t = transferencia(lote, p.chave);
            int achadas = 0;
            for (const Linha& l : linhas) {
                if (l.numero.toLongLong() != numero(p.chave) || (l.tipo == u"T") != t) continue;
                ++achadas;
                EXPECT_EQ(l.situacao, situacao(p)) << onde << ": payment " << p.chave.toStdString() << " of line " << p.linha;
                if (p.centavos >= 0 && l.situacao == u"OK") {
                    EXPECT_DOUBLE_EQ(l.valor, double(p.centavos) / 100.0) << onde << ": payment " << p.chave.toStdString();
                }
            }
            EXPECT_EQ(achadas, 1) << onde << ": payment " << p.chave.toStdString() << " (line " << p.linha << ", "
                                  << (t ? "transfer" : "title") << ") found " << achadas << " times";
        }
    }

    std::unique_ptr<server::testing::FreshDatabase> demo;
    QSqlDatabase conexao;
    std::unique_ptr<platform::db::Database> db;
    std::unique_ptr<TF_Processar_Retorno> form;
    teste::Pasta pasta;
    platform::ui::ScriptedAnswerer::Handle script = platform::ui::ScriptedAnswerer::install();
};

// The CNAB 240 answers: paid, rejected, scheduled in turn.
QString respostaCnab240(const ida_volta::Pagamento& p) { return p.linha % 3 == 0 ? "BW" : p.linha % 3 == 1 ? "BD" : "00"; }
QString situacaoCnab240(const ida_volta::Pagamento& p) { return respostaCnab240(p) == u"BW" ? "REJEITADO" : "OK"; }

}  // namespace

TEST_F(IdaEVolta, GenericCnab240)
{
    // Bank 748 (a transfer and titles) and bank 756 (the same), both written
    // by the generic writer and read by the generic reader.
    for (const auto& [lote, banco] : {std::pair{11, 748}, std::pair{12, 756}}) {
        const QByteArray remessa = envia(lote);
        ASSERT_FALSE(remessa.isEmpty());
        const ida_volta::Retorno r = ida_volta::cnab240(remessa, respostaCnab240);
        confere(lote, r, le(banco, r.bytes), situacaoCnab240, QStringLiteral("bank %1").arg(banco));
        EXPECT_TRUE(form->b_processa->isEnabled());
    }
}

TEST_F(IdaEVolta, BancoDoBrasil)
{
    // Modality 41 is no credit this layout writes: its items leave the batch.
    exec("DELETE FROM zelvo_fin.item_pagamento_eletronico WHERE sequencial_pagamento = 1 AND id_titulo_pagar_modalidade IN "
         "(SELECT id_titulo_pagar_modalidade FROM zelvo_fin.titulo_pagar_modalidade WHERE modalidade_pagamento = '41')");
    const QByteArray remessa = envia(1);
    ASSERT_FALSE(remessa.isEmpty());
    const ida_volta::Retorno r = ida_volta::cnab240(remessa, respostaCnab240);
    confere(1, r, le(1, r.bytes), situacaoCnab240, QStringLiteral("Banco do Brasil"));
}

TEST_F(IdaEVolta, Itau)
{
    const QByteArray remessa = envia(4);
    ASSERT_FALSE(remessa.isEmpty());
    // Itaú confirms a payment with "00", a scheduling with "BD".
    const ida_volta::Retorno r = ida_volta::cnab240(remessa, respostaCnab240, ida_volta::chavesItau());
    confere(4, r, le(341, r.bytes), situacaoCnab240, QStringLiteral("Itaú"));
}

TEST_F(IdaEVolta, Bradesco500)
{
    const QByteArray remessa = envia(3);
    ASSERT_FALSE(remessa.isEmpty());
    // A payment confirmation: "BW" is paid, anything else rejected.
    auto resposta = [](const ida_volta::Pagamento& p) { return p.linha % 2 ? QStringLiteral("BW") : QStringLiteral("AB"); };
    const ida_volta::Retorno r = ida_volta::bradesco500(remessa, resposta);
    confere(3, r, le(237, r.bytes), [&](const ida_volta::Pagamento& p) { return resposta(p) == u"BW" ? "OK" : "REJEITADO"; },
            QStringLiteral("Bradesco 500"));
}

TEST_F(IdaEVolta, Safra)
{
    const QByteArray remessa = envia(9);
    ASSERT_FALSE(remessa.isEmpty());
    auto resposta = [](const ida_volta::Pagamento& p) { return p.linha % 2 ? QStringLiteral("00") : QStringLiteral("BW"); };
    const ida_volta::Retorno r = ida_volta::safra400(remessa, resposta);
    confere(9, r, le(422, r.bytes), [&](const ida_volta::Pagamento& p) { return resposta(p) == u"00" ? "OK" : "REJEITADO"; },
            QStringLiteral("Safra"));
}


TEST_F(IdaEVolta, ATransferAndATitleThatShareANumber)
{
    // Transfer 139 beside title item 139 in the generic writer's batch: the
    // writer tells them apart ("T139", "D139") and so does the reader.
    exec("INSERT INTO zelvo_fin.item_pagamento_transferencia VALUES (139, 11, 16, 'TRF-0139', 'MESMO NUMERO', 500.0, '01', 'CC', '20', "
         "'CC', NULL)");
    QByteArray remessa = envia(11);
    ASSERT_FALSE(remessa.isEmpty());
    ida_volta::Retorno r = ida_volta::cnab240(remessa, [](const ida_volta::Pagamento&) { return QStringLiteral("00"); });
    const std::vector<Linha> generico = le(748, r.bytes);
    ASSERT_EQ(generico.size(), 4u);
    int titulo = 0, transf = 0;
    for (const Linha& l : generico) {
        if (l.numero != u"139") continue;
        (l.tipo == u"T" ? transf : titulo) += 1;
        EXPECT_EQ(l.titulo, l.tipo == u"T" ? "139" : "39");
    }
    EXPECT_EQ(titulo, 1);
    EXPECT_EQ(transf, 1);
    EXPECT_TRUE(script->texts().empty());

    // Banco do Brasil's writer sends the bare number for both: the return
    // cannot tell them apart, so neither is posted and the user is told; a
    // transfer whose number no title has is posted as the transfer.
    exec("DELETE FROM zelvo_fin.item_pagamento_eletronico WHERE sequencial_pagamento = 1 AND id_titulo_pagar_modalidade IN "
         "(SELECT id_titulo_pagar_modalidade FROM zelvo_fin.titulo_pagar_modalidade WHERE modalidade_pagamento = '41')");
    exec("INSERT INTO zelvo_fin.item_pagamento_transferencia VALUES (101, 1, 16, 'TRF-0101', 'MESMO NUMERO', 500.0, '01', 'CC', '20', "
         "'CC', NULL)");
    exec("INSERT INTO zelvo_fin.item_pagamento_transferencia VALUES (951, 1, 16, 'TRF-0951', 'SO TRANSFERENCIA', 700.0, '01', 'CC', '20', "
         "'CC', NULL)");
    remessa = envia(1);
    ASSERT_FALSE(remessa.isEmpty());
    r = ida_volta::cnab240(remessa, [](const ida_volta::Pagamento&) { return QStringLiteral("00"); });
    script->clear();
    const std::vector<Linha> brasil = le(1, r.bytes);
    int linhas101 = 0;
    QStringList linhas;
    for (const ida_volta::Pagamento& p : r.pagamentos)
        if (p.chave == u"101") {
            ++linhas101;
            linhas << QStringLiteral("linha %1 (número 101)").arg(p.linha);
        }
    ASSERT_EQ(linhas101, 2) << "the title item and the transfer, both as 101";
    for (const Linha& l : brasil) EXPECT_NE(l.numero, "101") << "a number naming both is posted for neither";
    bool transferencia951 = false;
    for (const Linha& l : brasil)
        if (l.numero == u"951") transferencia951 = l.tipo == u"T" && l.titulo == u"951" && l.situacao == u"OK";
    EXPECT_TRUE(transferencia951);
    EXPECT_EQ(brasil.size(), r.pagamentos.size() - 2);
    ASSERT_EQ(script->texts().size(), 1u);
    EXPECT_TRUE(script->texts()[0].endsWith(QStringLiteral("dê a baixa à mão:\n") + linhas.join(u'\n'))) << script->texts()[0].toStdString();

    // A transfer of another, unsent batch of another bank with the number of
    // a title item the file returns: the title is the file's payment.
    exec("DELETE FROM zelvo_fin.item_pagamento_transferencia WHERE id_item_pagamento_transf IN (101, 951)");
    exec("INSERT INTO zelvo_fin.item_pagamento_transferencia VALUES (102, 2, 16, 'TRF-0102', 'OUTRO LOTE', 500.0, '01', 'CC', '20', "
         "'CC', NULL)");
    script->clear();
    const std::vector<Linha> outroLote = le(1, r.bytes);
    bool titulo102 = false;
    for (const Linha& l : outroLote)
        if (l.numero == u"102") titulo102 = l.tipo == u"D" && l.titulo == u"2";
    EXPECT_TRUE(titulo102) << "title item 102 of the sent batch, not transfer 102 of batch 2";
}
