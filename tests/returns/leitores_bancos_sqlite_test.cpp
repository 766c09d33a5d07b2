// The lookups of the Itaú, Santander, HSBC, Safra, Bradesco and Unibanco
// readers, run on the database as the readers run them.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "returns/bradesco.h"
#include "returns/host/consulta_banco.h"
#include "returns/hsbc.h"
#include "returns/itau_santander.h"
#include "returns/safra.h"
#include "returns/support/banco_teste.h"
#include "returns/unibanco.h"

using namespace returns;

TEST(LeitoresBancosSql, TitleAndTransferLookupsRunOnTheDatabase)
{
    teste::BancoTeste banco;
    ConsultaBanco consulta;
    const struct {
        const char* leitor;
        QStringList sql;
        bool titulo;   // gives sequencial_titulo_pagar
    } titulos[] = {
        {"Itaú", sqlItemTituloItau(), true},
        {"Santander", sqlItemTituloSantander(), true},
        {"HSBC", sqlItemTituloHsbc(), true},
        {"Unibanco", sqlItemTituloUnibanco(), true},
        {"Safra", sqlItemTituloSafra(), false},
        {"Bradesco", sqlItemTituloBradesco(), false},
    };
    for (const auto& c : titulos) {
        auto r = consulta.primeira(c.sql, QStringLiteral("sequencial"), qlonglong(910001));
        ASSERT_TRUE(r) << c.leitor;
        EXPECT_EQ(r->numero("id_titulo_pagar_modalidade"), 710001) << c.leitor;
        if (c.titulo) {
            EXPECT_EQ(r->numero("sequencial_titulo_pagar"), 810001) << c.leitor;
        }
        EXPECT_FALSE(consulta.primeira(c.sql, QStringLiteral("sequencial"), qlonglong(910014))) << c.leitor << ": already returned";
        EXPECT_FALSE(consulta.primeira(c.sql, QStringLiteral("sequencial"), qlonglong(1))) << c.leitor;
    }
    for (const QStringList& sql : {sqlItemTransferenciaHsbc(), sqlItemTransferenciaSafra(), sqlItemTransferenciaBradesco()}) {
        EXPECT_TRUE(consulta.primeira(sql, QStringLiteral("sequencial"), qlonglong(920001))) << sql.join(' ').toStdString();
        EXPECT_FALSE(consulta.primeira(sql, QStringLiteral("sequencial"), qlonglong(910001))) << sql.join(' ').toStdString();
    }
    auto t = consulta.primeira(sqlItemTransferenciaHsbc(), QStringLiteral("sequencial"), qlonglong(920001));
    EXPECT_EQ(t->numero("id_item_pagamento_transf"), 920001);
}

TEST(LeitoresBancosSql, BradescoFindsATitleModalityByItsTrackingCode)
{
    teste::BancoTeste banco;
    banco.exec("create table zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade bigint primary key, codigo_rastreamento varchar(25))");
    banco.exec("insert into zelvo_fin.titulo_pagar_modalidade values (710001, 'T98765'), (710002, null)");
    ConsultaBanco consulta;
    auto r = consulta.primeira(sqlModalidadeBradesco(), QStringLiteral("codigo_rastreamento"), QStringLiteral("T98765"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->numero("id_titulo_pagar_modalidade"), 710001);
    EXPECT_FALSE(consulta.primeira(sqlModalidadeBradesco(), QStringLiteral("codigo_rastreamento"), QStringLiteral("98765")));
}

// The lookups of a read run in read transactions a thousand lookups long:
// the answers hold across their ends, another workstation can write between
// them and once the read is over, and a transaction the host has open is
// neither ended nor taken over.
TEST(LeitoresBancosSql, LookupsInReadTransactionsOfAThousand)
{
    teste::BancoTeste banco;
    const QString pasta = banco.pasta();
    QSqlDatabase outra = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outra_estacao"));
    outra.setDatabaseName(pasta + QStringLiteral("/zelvo_fin.db"));
    ASSERT_TRUE(outra.open());
    const auto escreve = [&] {
        QSqlQuery q(outra);
        return q.exec(QStringLiteral("PRAGMA busy_timeout = 0")) &&
               q.exec(QStringLiteral("UPDATE item_pagamento_eletronico SET retorno = NULL WHERE sequencial_item_pagamento = 1"));
    };
    {
        ConsultaBanco consulta;
        for (int k = 0; k < 2500; ++k) {
            SCOPED_TRACE(k);
            // Found and not found in turn, across two transactions' ends.
            const bool achado = k % 2 == 0;
            ASSERT_EQ(bool(consulta.primeira(sqlItemTituloItau(), QStringLiteral("sequencial"),
                                             qlonglong(achado ? 910001 : 910014))),
                      achado);
            // Inside a transaction the other workstation cannot commit; at
            // its end it can.
            if (k == 10) {
                EXPECT_FALSE(escreve());
            }
        }
    }
    EXPECT_TRUE(escreve()) << "the read let go of its lock";

    // The host's own transaction: left open, its change not committed.
    QSqlDatabase c = banco.conexao();
    ASSERT_TRUE(c.transaction());
    banco.exec(QStringLiteral("UPDATE zelvo_fin.item_pagamento_eletronico SET retorno = 'X' WHERE sequencial_item_pagamento = 910001"));
    {
        ConsultaBanco consulta;
        for (int k = 0; k < 1200; ++k) consulta.primeira(sqlItemTituloItau(), QStringLiteral("sequencial"), qlonglong(910001));
    }
    ASSERT_TRUE(c.rollback()) << "the host's transaction is still open";
    QSqlQuery q(c);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT retorno FROM zelvo_fin.item_pagamento_eletronico WHERE sequencial_item_pagamento = 910001")));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).isNull());
    outra.close();
    outra = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("outra_estacao"));
}
