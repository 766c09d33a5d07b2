#include "sessao_cases.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>

#include "bridge/datamodule.h"
#include "bridge/library.h"
#include "bridge/sessao.h"
#include "platform/db/query.h"
#include "server/server.h"

namespace bridge_tests {

namespace {
void exec(QSqlDatabase db, const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q(db);
    ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    for (const QVariant& v : binds) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
}
}  // namespace

void runSessionHelpers(server::testing::FreshDatabase& fresh)
{
    QSqlDatabase host = fresh.open(QStringLiteral("host_helpers"));
    server::prepareSession(host, 2);
    platform::db::Handle h{QStringLiteral("host_helpers")};
    bridge::dbSync(&h);

    // The company is the one the host set for its session.
    EXPECT_EQ(EmpresaAtual().toInt(), 2);
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-3), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(999999), QString());
    const QString nome = NomeEmpresa(2);
    EXPECT_FALSE(nome.isEmpty());
    EXPECT_EQ(nome, nome.toUpper());

    // The server's clock, not the transaction's start.
    const QDateTime server = DataHoraServidor();
    EXPECT_LT(qAbs(server.secsTo(QDateTime::currentDateTime())), 5);

    // Configuration: a column's value, null for a null column and for an
    // empty table; only a plain identifier reaches the statement.
    exec(host, QStringLiteral("delete from zelvo.config_zelvo"));
    EXPECT_TRUE(LeConfiguracao(QStringLiteral("validar_cnpj_cpf")).isNull());
    exec(host, QStringLiteral("insert into zelvo.config_zelvo (id, validar_cnpj_cpf) values (1, 1)"));
    EXPECT_EQ(LeConfiguracao(QStringLiteral("VALIDAR_CNPJ_CPF")).toInt(), 1);
    EXPECT_TRUE(LeConfiguracao(QStringLiteral("codigo_cooperativa")).isNull());
    EXPECT_THROW(LeConfiguracao(QStringLiteral("1 from zelvo.config_zelvo; delete from zelvo.config_zelvo --")),
                 std::invalid_argument);
    EXPECT_ANY_THROW(LeConfiguracao(QStringLiteral("coluna_que_nao_existe")));

    // The logo: none for a null column, an image for a picture, none for bytes
    // that are not a picture.
    exec(host, QStringLiteral("update zelvo_fis.empresa set logotipo = null where codigo_empresa = 2"));
    EXPECT_FALSE(LogotipoEmpresa().has_value());
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    exec(host, QStringLiteral("update zelvo_fis.empresa set logotipo = ? where codigo_empresa = 2"), {png});
    auto logo = LogotipoEmpresa();
    ASSERT_TRUE(logo.has_value());
    EXPECT_EQ(logo->size(), QSize(4, 3));
    exec(host, QStringLiteral("update zelvo_fis.empresa set logotipo = ? where codigo_empresa = 2"), {QByteArray("nao e imagem")});
    EXPECT_FALSE(LogotipoEmpresa().has_value());

    bridge::libExit();
}

void runHandOverPrivacy(server::testing::FreshDatabase& fresh)
{
    QSqlDatabase host = fresh.open(QStringLiteral("host_a"));
    QSqlDatabase other = fresh.open(QStringLiteral("host_b"));
    exec(host, QStringLiteral("insert into zelvo_session (name, c_value, n_value) values ('*BDE*USER NAME', 'ana', 1)"));
    exec(other, QStringLiteral("insert into zelvo_session (name, c_value, n_value) values ('*BDE*USER NAME', 'bia', 1)"));
    platform::db::Handle h{QStringLiteral("host_a")};
    bridge::dbSync(&h);
    EXPECT_EQ(DataModule_Library->Database1->params(), QStringList({QStringLiteral("USER NAME=ana")}));
    // The other session's row is neither read nor deleted.
    QSqlQuery q(other);
    ASSERT_TRUE(q.exec(QStringLiteral("select c_value from zelvo_session")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("bia"));
    bridge::libExit();
    // The host's connection is still the host's.
    QSqlQuery alive(host);
    EXPECT_TRUE(alive.exec(QStringLiteral("select 1")) && alive.next());
}

}  // namespace bridge_tests
