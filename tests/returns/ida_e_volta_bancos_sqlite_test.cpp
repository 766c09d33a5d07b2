// Round trips of the HSBC, Banco Real, Santander and Bradesco CNAB 240 pairs on
// the demo database: the bank's demo batch sent by tesouraria-host with the
// real writer, its remittance turned into the bank's return (the round-trip
// kit, with each bank's own return marks), and the bank's reader finding
// every payment of the batch once, as the kind of item it is, with the
// classification the bank gave it.
#include <gtest/gtest.h>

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
        {"ex_processar_retorno_hsbc", ProcessarRetornoHSBC},
        {"ex_processar_retorno_real", ProcessarRetornoREAL},
        {"ex_processar_retorno_santander", ProcessarRetornoSantander},
        {"ex_processar_retorno_bradescocnab240", ProcessarRetornoBradescoCNAB240},
    };
    auto it = leitores.find(nome);
    if (it == leitores.end()) throw std::runtime_error(std::string("reader not linked in this test: ") + nome);
    it->second(form);
}

struct Linha {
    QString numero, situacao, tipo;
    double valor = 0;
};

class IdaEVoltaBancos : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(QStringLiteral(TES_HOST_BIN)) || !QFile::exists(QStringLiteral(TES_PLUGIN)))
            GTEST_SKIP() << "tesouraria-host or the plug-in is not built";
        demo = server::testing::freshSqlite();
        conexao = demo->open(QStringLiteral("ida_e_volta_bancos"));
        server::prepareSession(conexao, 1);
        db = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
        db->adoptHandle({QStringLiteral("ida_e_volta_bancos")});
        form = std::make_unique<TF_Processar_Retorno>();
        form->setChamaLeitor(chama);
        // Bradesco's register row names its CNAB 240 pair.
        exec("UPDATE zelvo_fin.banco SET remessa_pagamento_eletronico = 'ex_gera_pagamento_eletronico_bradescocnab240', "
             "retorno_pagamento_eletronico = 'ex_processar_retorno_bradescocnab240', leiaute_pagfor = 'CNAB 240' "
             "WHERE codigo_banco = 237");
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
    int contagem(const QString& sql)
    {
        QSqlQuery q(conexao);
        if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " in " + sql).toStdString());
        return q.next() ? q.value(0).toInt() : 0;
    }

    QByteArray envia(int lote) { return ida_volta::enviaPeloHospedeiro(demo->target(), lote); }

    std::vector<Linha> le(int banco, const QByteArray& retorno, bool* recusado = nullptr)
    {
        form->Edit1->setText(QString::number(banco));
        form->Edit2->setText(pasta.arquivo(QStringLiteral("retorno%1.ret").arg(banco), retorno));
        try {
            form->lerRetorno();
        } catch (const platform::ui::SilentAbort&) {
            if (recusado)
                *recusado = true;
            else
                ADD_FAILURE() << "the return was refused as a remittance";
        } catch (const std::exception& e) {
            if (recusado)
                *recusado = true;
            else
                ADD_FAILURE() << "the return was refused: " << e.what();
        }
        std::vector<Linha> out;
        platform::db::Query& q = *form->Q_Retorno;
        for (q.first(); !q.eof(); q.next())
            out.push_back({q.fieldByName("NUMERO_PAGAMENTO").asString(), q.fieldByName("SITUACAO").asString(),
                           q.fieldByName("TIPO").asString(), q.fieldByName("VALOR_PAGAMENTO").asFloat()});
        return out;
    }

    static qlonglong numero(const QString& chave)
    {
        QString d;
        for (QChar c : chave)
            if (c.isDigit()) d += c;
        return d.toLongLong();
    }
    bool transferencia(int lote, const QString& chave)
    {
        if (chave.startsWith(u'T')) return true;
        if (chave.startsWith(u'D')) return false;
        return contagem(QStringLiteral("SELECT COUNT(*) FROM zelvo_fin.item_pagamento_transferencia WHERE "
                                       "id_item_pagamento_transf = %1 AND sequencial_pagamento = %2")
                            .arg(numero(chave))
                            .arg(lote)) > 0;
    }

    // Every payment found once as its kind, with its classification; and
    // every item of the batch among the payments.
    void confere(int lote, const ida_volta::Retorno& r, const std::vector<Linha>& linhas,
                 const std::function<QString(const ida_volta::Pagamento&)>& situacao, const QString& caso)
    {
        const std::string onde = caso.toStdString();
        ASSERT_FALSE(r.pagamentos.empty()) << onde;
        EXPECT_EQ(linhas.size(), r.pagamentos.size()) << onde << ": one row per payment";
        const int itens = contagem(QStringLiteral("SELECT COUNT(*) FROM zelvo_fin.item_pagamento_eletronico WHERE "
                                                  "sequencial_pagamento = %1")
                                       .arg(lote)) +
                          contagem(QStringLiteral("SELECT COUNT(*) FROM zelvo_fin.item_pagamento_transferencia WHERE "
                                                  "sequencial_pagamento = %1")
                                       .arg(lote));
        EXPECT_EQ(int(r.pagamentos.size()), itens) << onde << ": every item of the batch is a payment of the file";
        for (const ida_volta::Pagamento& p : r.pagamentos) {
            const bool t = transferencia(lote, p.chave);
            int achadas = 0;
            for (const Linha& l : linhas) {
                if (l.numero.toLongLong() != numero(p.chave) || (l.tipo == u"T") != t) continue;
                ++achadas;
                EXPECT_EQ(l.situacao, situacao(p)) << onde << ": payment " << p.chave.toStdString() << " of line " << p.linha;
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

// Paid and rejected in turn.
QString resposta(const ida_volta::Pagamento& p) { return p.linha % 2 ? "00" : "BW"; }
QString situacao(const ida_volta::Pagamento& p) { return resposta(p) == u"00" ? "OK" : "REJEITADO"; }

// HSBC's return header tells a payment confirmation ("0" at 181).
QByteArray confirmacaoHsbc(const QByteArray& bytes)
{
    QStringList l = ida_volta::linhasDe(bytes);
    l[0].replace(180, 1, u'0');
    return ida_volta::arquivoDe(l);
}

// Santander answers its identified transfers (segment I) too; their key is
// at 136-155.
ida_volta::Retorno comSegmentoI(ida_volta::Retorno r, const ida_volta::Resposta& resp)
{
    QStringList l = ida_volta::linhasDe(r.bytes);
    for (int i = 0; i < l.size(); ++i) {
        if (l[i][7] != u'3' || l[i][13] != u'I') continue;
        ida_volta::Pagamento p;
        p.linha = i + 1;
        p.segmento = u'I';
        p.chave = l[i].mid(135, 20).trimmed();
        l[i].replace(230, 10, resp(p).leftJustified(10, u' '));
        r.pagamentos.push_back(p);
    }
    r.bytes = ida_volta::arquivoDe(l);
    return r;
}

}  // namespace

TEST_F(IdaEVoltaBancos, Hsbc)
{
    // Besides the transfer of purpose 50, one of purpose 20: it lands in a
    // lot of titles' service and is still found as the transfer.
    exec("INSERT INTO zelvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, "
         "sequencial_conta_destino, documento, complemento, valor, modalidade_pagamento, tipo_doc, finalidade_doc, tipo_conta) "
         "VALUES (5105, 5001, 1, 'TRF-5105', 'OUTRA FINALIDADE', 120.0, '01', 'CREDITO', '20', 'CC')");
    const QByteArray remessa = envia(5001);
    ASSERT_FALSE(remessa.isEmpty());
    ida_volta::Retorno r = ida_volta::cnab240(remessa, resposta);
    r.bytes = confirmacaoHsbc(r.bytes);
    // The transfers are found among the transfers, every other item among
    // the titles.
    confere(5001, r, le(399, r.bytes), situacao, QStringLiteral("HSBC"));
}

TEST_F(IdaEVoltaBancos, Real)
{
    const QByteArray remessa = envia(5002);
    ASSERT_FALSE(remessa.isEmpty());
    const ida_volta::Retorno r = ida_volta::cnab240(remessa, resposta);
    confere(5002, r, le(356, r.bytes), situacao, QStringLiteral("Banco Real"));
}

TEST_F(IdaEVoltaBancos, Santander)
{
    const QByteArray remessa = envia(5003);
    ASSERT_FALSE(remessa.isEmpty());
    const ida_volta::Retorno r = comSegmentoI(ida_volta::cnab240(remessa, resposta), resposta);
    confere(5003, r, le(33, r.bytes), situacao, QStringLiteral("Santander"));
}

TEST_F(IdaEVoltaBancos, BradescoCnab240)
{
    // Its PIX payments write A, B, J and J-52: one payment each, posted once.
    const QByteArray remessa = envia(5004);
    ASSERT_FALSE(remessa.isEmpty());
    const ida_volta::Retorno r = ida_volta::cnab240(remessa, resposta);
    confere(5004, r, le(237, r.bytes), situacao, QStringLiteral("Bradesco CNAB 240"));
}

TEST_F(IdaEVoltaBancos, ARemittanceIsNoReturn)
{
    // Each reader refuses its own writer's remittance given in place of a
    // return, and posts nothing.
    struct Caso {
        int lote, banco;
    };
    for (const Caso c : {Caso{5001, 399}, Caso{5002, 356}, Caso{5003, 33}, Caso{5004, 237}}) {
        const QByteArray remessa = envia(c.lote);
        ASSERT_FALSE(remessa.isEmpty());
        bool recusado = false;
        const std::vector<Linha> linhas = le(c.banco, remessa, &recusado);
        EXPECT_TRUE(recusado) << "bank " << c.banco;
        EXPECT_TRUE(linhas.empty()) << "bank " << c.banco;
        EXPECT_FALSE(form->b_processa->isEnabled()) << "bank " << c.banco;
    }
}

TEST_F(IdaEVoltaBancos, ATransferAndATitleThatShareANumber)
{
    // Banco Real sends the bare number: a transfer 5011 beside title item
    // 5011 cannot be told apart in the return, so neither is posted and the
    // user is told; Bradesco sends "T" and "D" and both are found.
    exec("INSERT INTO zelvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, "
         "sequencial_conta_destino, documento, complemento, valor, modalidade_pagamento, tipo_doc, finalidade_doc, tipo_conta) "
         "VALUES (5011, 5002, 1, 'TRF-5011', 'MESMO NUMERO', 300.0, '01', 'CREDITO', '20', 'CC')");
    QByteArray remessa = envia(5002);
    ASSERT_FALSE(remessa.isEmpty());
    ida_volta::Retorno r = ida_volta::cnab240(remessa, [](const ida_volta::Pagamento&) { return QStringLiteral("00"); });
    script->clear();
    std::vector<Linha> linhas = le(356, r.bytes);
    for (const Linha& l : linhas) EXPECT_NE(l.numero, "5011") << "a number naming both is posted for neither";
    EXPECT_EQ(linhas.size(), r.pagamentos.size() - 2);
    ASSERT_EQ(script->texts().size(), 1u);
    EXPECT_TRUE(script->texts()[0].contains(QStringLiteral("número 5011"))) << script->texts()[0].toStdString();

    exec("INSERT INTO zelvo_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, "
         "sequencial_conta_destino, documento, complemento, valor, modalidade_pagamento, tipo_doc, finalidade_doc, tipo_conta) "
         "VALUES (5051, 5004, 1, 'TRF-5051', 'MESMO NUMERO', 300.0, '41', 'TED', '10', 'CC')");
    remessa = envia(5004);
    ASSERT_FALSE(remessa.isEmpty());
    r = ida_volta::cnab240(remessa, [](const ida_volta::Pagamento&) { return QStringLiteral("00"); });
    linhas = le(237, r.bytes);
    int titulo = 0, transf = 0;
    for (const Linha& l : linhas)
        if (l.numero == u"5051") (l.tipo == u"T" ? transf : titulo) += 1;
    EXPECT_EQ(titulo, 1);
    EXPECT_EQ(transf, 1);
}
