// The lookups of the Itaú, Santander, HSBC, Safra, Bradesco and Unibanco
// readers, run on the database as the readers run them.
#include <gtest/gtest.h>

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
