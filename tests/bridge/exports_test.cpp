// The library exports exactly the entry points of the system, nothing else.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>

#include "bridge/exports/catalogue.h"

namespace {

// Expands the catalogue lists with a macro that keeps the first argument of each entry as a string
// and drops the rest. The comma inside TES_NAME separates the entries, so the lists follow each
// other without one.
QSet<QString> catalogue()
{
#define TES_NAME(exp, ...) QStringLiteral(#exp),
    return {TES_SESSION_EXPORTS(TES_NAME) TES_DIALOG_EXPORTS(TES_NAME) TES_WRITER_EXPORTS(TES_NAME)
                TES_READER_EXPORTS(TES_NAME) TES_SLIP_EXPORTS(TES_NAME) TES_BILL_EXPORTS(TES_NAME)};
#undef TES_NAME
}

}  // namespace

TEST(Exports, ExactlyTheSystemsEntryPoints)
{
    QProcess nm;
    // Reads the dynamic symbol table of the built library; --defined-only leaves out the symbols
    // it merely imports.
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(TES_PLUGIN)});
    ASSERT_TRUE(nm.waitForFinished(30000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QSet<QString> found;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        QList<QByteArray> parts = line.simplified().split(' ');
        // A defined symbol has address, type and name; shorter lines, such as the empty one after
        // the last line break, are passed over.
        if (parts.size() < 3) continue;
        const QByteArray type = parts[1];
        // Capital letters mark global symbols: code, data, zeroed data, weak ones and read-only
        // data. Counting them all makes a stray exported variable or template fail the test too.
        if (type == "T" || type == "D" || type == "B" || type == "W" || type == "V" || type == "R")
            found.insert(QString::fromLatin1(parts[2]));
    }
    const QSet<QString> expected = {
        "DBSync", "LibExit", "ex_enviar_pagamento_banco", "ex_impressao_cheque_olvenza",
        "ex_gera_pagamento_eletronico_bradesco", "ex_gera_pagamento_eletronico_bradesco_v2",
        "ex_gera_pagamento_eletronico_safra", "ex_gera_pagamento_eletronico_bradescocnab240",
        "ex_gera_pagamento_eletronico_cnab240", "ex_gera_pagamento_eletronico_brasil",
        "ex_gera_pagamento_eletronico_citibank", "ex_gera_pagamento_eletronico_hsbc",
        "ex_gera_pagamento_eletronico_itau", "ex_gera_pagamento_eletronico_real",
        "ex_gera_pagamento_eletronico_unibanco", "ex_gera_pagamento_eletronico_santander",
        "ex_processar_retorno_bradesco", "ex_processar_retorno_bradescocnab240", "ex_processar_retorno_cnab240",
        "ex_processar_retorno_brasil", "ex_processar_retorno_hsbc", "ex_processar_retorno_itau",
        "ex_processar_retorno_real", "ex_processar_retorno_unibanco", "ex_processar_retorno_santander",
        "ex_processar_retorno_safra", "ex_impressao_boleto_merovil", "ex_imprime_boletos_nota_saida_banco_do_brasil",
        "ex_imprime_boletos_nota_saida_bradesco", "ex_imprime_boletos_nota_saida_credinosp",
        "ex_imprime_boletos_nota_saida_real", "ex_impressao_duplicata_halvercott", "ex_impressao_duplicata_torquelia",
    };
    // A set swallows duplicates, so a name typed twice in the list would show up here as a smaller
    // size.
    EXPECT_EQ(expected.size(), 33);
    // Set equality works both ways: a missing entry point fails, and so does an extra one.
    EXPECT_EQ(found, expected);
    // The catalogue the export table and the version script are made from
    // names the same entry points.
    EXPECT_EQ(catalogue(), expected);
}
