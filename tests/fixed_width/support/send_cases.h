#pragma once
// The demo's Bradesco, Safra, Citibank and Unibanco batches sent through tesouraria-host
// and the real library on either engine: the bank register names each writer,
// the file is written, checked and recorded.
#include <QFile>

#include "tests/remittance/support/roads.h"

namespace remittance::fixed_width::testing {

using namespace remittance::roads;

struct Case {
    int batch;
    int account;
    int lineLength;   // 0: PAY and TRL lines
};

inline void sendsAndRecords(Env& e, const Case& c)
{
    const QString folder = e.value(QStringLiteral("SELECT diretorio_arquivo_remessa FROM zelvo_fin.parametro_pagamento_eletronico "
                                                  "WHERE sequencial_conta_corrente = %1")
                                       .arg(c.account))
                               .toString();
    const Run r = e.host({"send", "--batch", QString::number(c.batch), "--password", e.loginPassword()});
    ASSERT_EQ(r.rc, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(" gerado !")) << r.out.toStdString();
    EXPECT_EQ(e.situacao(c.batch), "E");
    const QString name = e.value(QStringLiteral("SELECT nome_arquivo FROM zelvo_fin.pagamento_eletronico WHERE "
                                                "sequencial_pagamento = %1")
                                     .arg(c.batch))
                             .toString();
    QFile f(folder + name + ".REM");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    ASSERT_GE(lines.size(), 2);
    for (const QByteArray& l : lines) {
        ASSERT_TRUE(l.endsWith('\r'));
        const int n = int(l.size()) - 1;
        if (c.lineLength)
            EXPECT_EQ(n, c.lineLength);
        else
            EXPECT_EQ(n, l.startsWith("PAY") ? 600 : 100);
    }
}

}  // namespace remittance::fixed_width::testing
