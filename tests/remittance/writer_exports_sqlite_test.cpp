// Each writer export sends through its own writer: a demo batch goes out
// through the export its bank names, and the file carries what only that
// writer writes.
#include "platform/text/texto.h"
#include "tests/remittance/support/roads.h"

using namespace remittance::roads;

namespace {

std::unique_ptr<Env> sqlite() { return std::make_unique<Env>(server::testing::freshSqlite()); }

// Sends the batch through the export `exportName` (set on the bank's
// register) and gives the lines of the file, without their CR.
QList<QByteArray> sent(Env& e, int bank, int batch, const char* exportName)
{
    e.exec(QStringLiteral("UPDATE zelvo_fin.banco SET remessa_pagamento_eletronico = '%1' WHERE codigo_banco = %2")
               .arg(QString::fromLatin1(exportName))
               .arg(bank));
    const Run r = e.send(batch, {});
    EXPECT_EQ(r.rc, 0) << exportName << "\n" << r.out.toStdString();
    const QString folder =
        e.value(QStringLiteral("SELECT p.diretorio_arquivo_remessa FROM zelvo_fin.parametro_pagamento_eletronico p "
                               "JOIN zelvo_fin.pagamento_eletronico b ON b.sequencial_conta_corrente = "
                               "p.sequencial_conta_corrente WHERE b.sequencial_pagamento = %1")
                    .arg(batch))
            .toString();
    const QString name =
        e.value(QStringLiteral("SELECT nome_arquivo FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = %1")
                    .arg(batch))
            .toString();
    QFile f(folder + name + ".REM");
    if (name.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << exportName << ": no file " << f.fileName().toStdString();
        return {};
    }
    QList<QByteArray> lines = f.readAll().split('\n');
    lines.removeLast();
    for (QByteArray& l : lines) l.chop(1);
    return lines;
}

// The "seu número" (positions 74-93) of every CNAB 240 segment A.
QList<QByteArray> segmentAKeys(const QList<QByteArray>& lines)
{
    QList<QByteArray> keys;
    for (const QByteArray& l : lines)
        if (l.size() == 240 && l[7] == '3' && l[13] == 'A') keys << l.mid(73, 20).trimmed();
    return keys;
}

}  // namespace

// The generic writer keys an item by its kind and number ("D117"); the Itaú
// and Banco do Brasil writers send the bare number.
TEST(WriterExports, ItauSendsThroughTheItauWriter)
{
    auto e = sqlite();
    const QList<QByteArray> keys = segmentAKeys(sent(*e, 341, 4, "ex_gera_pagamento_eletronico_itau"));
    ASSERT_FALSE(keys.isEmpty());
    for (const QByteArray& k : keys) EXPECT_TRUE(SaoDigitos(k.toStdString(), Vazio::Recusado)) << k.toStdString();
}

TEST(WriterExports, BancoDoBrasilSendsThroughTheBancoDoBrasilWriter)
{
    auto e = sqlite();
    // The demo batch also holds two TEDs, which this layout does not send.
    e->exec("DELETE FROM zelvo_fin.item_pagamento_eletronico WHERE sequencial_item_pagamento IN (103, 104)");
    const QList<QByteArray> lines = sent(*e, 1, 1, "ex_gera_pagamento_eletronico_brasil");
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].startsWith("001"));
    const QList<QByteArray> keys = segmentAKeys(lines);
    ASSERT_FALSE(keys.isEmpty());
    for (const QByteArray& k : keys) EXPECT_TRUE(SaoDigitos(k.toStdString(), Vazio::Recusado)) << k.toStdString();
}

TEST(WriterExports, Cnab240SendsThroughTheGenericWriter)
{
    auto e = sqlite();
    const QList<QByteArray> keys = segmentAKeys(sent(*e, 756, 12, "ex_gera_pagamento_eletronico_cnab240"));
    ASSERT_FALSE(keys.isEmpty());
    for (const QByteArray& k : keys) EXPECT_TRUE(k.startsWith('D') || k.startsWith('T')) << k.toStdString();
}

// Version 1 of the Bradesco 500 layout names the favoured party of an item
// in place of the supplier; version 2 always names the supplier.
TEST(WriterExports, BradescoVersionsOneAndTwoSendThroughTheirOwnWriter)
{
    const QByteArray favoured = "FAVORECIDO DE TESTE LTDA";
    for (const char* exportName : {"ex_gera_pagamento_eletronico_bradesco", "ex_gera_pagamento_eletronico_bradesco_v2"}) {
        SCOPED_TRACE(exportName);
        auto e = sqlite();
        e->exec("UPDATE zelvo_fin.titulo_pagar_modalidade SET razao_social_favorecido = '" + QString::fromLatin1(favoured) +
                "' WHERE id_titulo_pagar_modalidade = 1014");
        const QList<QByteArray> lines = sent(*e, 237, 3, exportName);
        ASSERT_GE(lines.size(), 3);
        int named = 0;
        for (const QByteArray& l : lines)
            if (l.size() == 500 && l[0] == '1' && l.mid(17, 30).trimmed() == favoured) ++named;
        const bool version1 = QByteArray(exportName).endsWith("bradesco");
        EXPECT_EQ(named, version1 ? 1 : 0);
    }
}
