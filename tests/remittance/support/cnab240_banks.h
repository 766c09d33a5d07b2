#pragma once
// The demo's CNAB 240 batches of HSBC, Banco Real, Santander and Bradesco
// sent through tesouraria-host and the real library on either engine: each
// file written, checked and recorded, with every item of the batch in it and
// the segments of every modality the batch holds.
#include <QFile>
#include <QSet>

#include "tests/remittance/support/roads.h"

namespace remittance::banks::testing {

using namespace remittance::roads;

struct BankCase {
    int batch;
    int account;
    const char* bank;        // positions 1-3 of every line
    const char* extension;   // of the file name
    const char* segments;    // the detail segments the file must hold
    int items;               // title items and transfers of the batch
};

inline const BankCase kHsbc{5001, 7, "399", ".REM", "ABDJ", 9};
inline const BankCase kReal{5002, 6, "356", ".REM", "ABJNOW", 15};
inline const BankCase kSantander{5003, 2, "033", ".TXT", "ABIJNO", 14};
inline const BankCase kBradesco{5004, 4, "237", ".REM", "ABJNOW", 17};

// The bank register keeps one row per bank: Bradesco's names its CNAB 240
// writer and reader for the customers that send CNAB 240.
inline void useBradescoCnab240(Env& e)
{
    e.exec("UPDATE zelvo_fin.banco SET remessa_pagamento_eletronico = 'ex_gera_pagamento_eletronico_bradescocnab240', "
           "retorno_pagamento_eletronico = 'ex_processar_retorno_bradescocnab240', leiaute_pagfor = 'CNAB 240', "
           "versao_leiaute_arquivo_pagfor = '089' WHERE codigo_banco = 237");
}

inline void sendsAndRecords(Env& e, const BankCase& c)
{
    const QString folder = e.value(QStringLiteral("SELECT diretorio_arquivo_remessa FROM zelvo_fin.parametro_pagamento_eletronico "
                                                  "WHERE sequencial_conta_corrente = %1")
                                       .arg(c.account))
                               .toString();
    const Run r = e.host({"send", "--batch", QString::number(c.batch), "--password", e.loginPassword()});
    ASSERT_EQ(r.rc, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(" gerado")) << r.out.toStdString();
    EXPECT_EQ(e.situacao(c.batch), "E");
    EXPECT_EQ(e.value("SELECT COUNT(*) FROM zelvo_fin.log_remessa_pagfor").toInt(), 0);
    const QString name =
        e.value(QStringLiteral("SELECT nome_arquivo FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = %1").arg(c.batch))
            .toString();
    QFile f(folder + name + QString::fromLatin1(c.extension));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    QSet<char> segments;
    int details = 0;
    for (QByteArray l : lines) {
        ASSERT_TRUE(l.endsWith('\r'));
        l.chop(1);
        EXPECT_EQ(l.size(), 240) << l.constData();
        EXPECT_TRUE(l.startsWith(c.bank)) << l.constData();
        if (l[7] == '3') {
            segments.insert(l[13]);
            ++details;
        }
    }
    for (const char* s = c.segments; *s; ++s) EXPECT_TRUE(segments.contains(*s)) << "segment " << *s;
    EXPECT_EQ(segments.size(), qsizetype(strlen(c.segments)));
    // The file trailer counts every line, itself included.
    EXPECT_EQ(lines.last().mid(23, 6).toInt(), lines.size());
    EXPECT_GE(details, c.items);
}

// Bad input: a negative amount and a name with a line break in the batch; the
// report names both, nothing is written or recorded.
inline void refusesBadItems(Env& e, const BankCase& c)
{
    e.exec(QStringLiteral("UPDATE zelvo_fin.titulo_pagar_modalidade SET valor = -10 WHERE id_titulo_pagar_modalidade = "
                          "(SELECT MIN(id_titulo_pagar_modalidade) FROM zelvo_fin.item_pagamento_eletronico WHERE "
                          "sequencial_pagamento = %1)")
               .arg(c.batch));
    const QString crlf = e.db().isPostgres() ? QStringLiteral("CHR(13) || CHR(10)") : QStringLiteral("CHAR(13) || CHAR(10)");
    e.exec(QStringLiteral("UPDATE zelvo_fin.titulo_pagar_modalidade SET razao_social_favorecido = 'LINHA' || %2 || "
                          "'FORJADA' WHERE id_titulo_pagar_modalidade = (SELECT MAX(id_titulo_pagar_modalidade) "
                          "FROM zelvo_fin.item_pagamento_eletronico WHERE sequencial_pagamento = %1 AND "
                          "id_titulo_pagar_modalidade IN (SELECT id_titulo_pagar_modalidade FROM zelvo_fin.titulo_pagar_modalidade "
                          "WHERE modalidade_pagamento IN ('01', '03')))")
               .arg(c.batch)
               .arg(crlf));
    const Run r = e.host({"send", "--batch", QString::number(c.batch), "--password", e.loginPassword()});
    EXPECT_EQ(r.rc, 1) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(" Envio do arquivo cancelado !")) << r.out.toStdString();
    EXPECT_EQ(e.situacao(c.batch), "A");
    EXPECT_TRUE(e.value(QStringLiteral("SELECT nome_arquivo FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = %1")
                            .arg(c.batch))
                    .isNull());
}

}  // namespace remittance::banks::testing
