// The slip-data to web-service field map against its checked-in copy.

#include "slip_engine/pix/de_dados_para_json.h"

#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

using namespace slip;

namespace {

// Gives the enumerator's own spelling, because the fifth column of the table holds the type as
// text. The switch has no default label, so a compiler that checks enum switches can point out an
// enumerator added later.
QString nomeTipo(TJSONTipoCampo t)
{
    switch (t) {
    case TJSONTipoCampo::tpString: return QStringLiteral("tpString");
    case TJSONTipoCampo::tpNumeric: return QStringLiteral("tpNumeric");
    case TJSONTipoCampo::tpInteger: return QStringLiteral("tpInteger");
    case TJSONTipoCampo::tpBoolean: return QStringLiteral("tpBoolean");
    case TJSONTipoCampo::tpDate: return QStringLiteral("tpDate");
    case TJSONTipoCampo::tpDateTime: return QStringLiteral("tpDateTime");
    case TJSONTipoCampo::tpMoney: return QStringLiteral("tpMoney");
    }
    // Reached by a value outside the enumerators above. The empty text equals none of the names in
    // the table's type column.
    return {};
}

// Resolves the list name in the table's first column to the list itself. The map holds plain
// addresses and owns nothing, so it relies on the accessors returning references to objects that
// outlive it.
const QMap<QString, const TDeParaLista*>& listas()
{
    static const QMap<QString, const TDeParaLista*> m = {
        {QStringLiteral("DeParaTitulo"), &DeParaTitulo()},     {QStringLiteral("DeParaImpressao"), &DeParaImpressao()},
        {QStringLiteral("DeParaCedente"), &DeParaCedente()},   {QStringLiteral("DeParaConta"), &DeParaConta()},
        {QStringLiteral("DeParaConvenio"), &DeParaConvenio()},
    };
    return m;
}

} // namespace

TEST(DeParaJson, EveryEntryMatchesTheCheckedInTable)
{
    QFile f(QStringLiteral(TES_FIXTURES "/pix/de_para.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    // Rows seen so far for a list, which is also the index of its next entry. Rows of different
    // lists may be mixed, but within one list they must follow the order of its entries.
    QMap<QString, int> posicao;
    int linhas = 0;
    while (!f.atEnd()) {
        // readLine keeps the line feed and chopped(1) removes it. The last row must therefore end
        // in a line feed too, or it would lose its final character.
        const QString linha = QString::fromUtf8(f.readLine()).chopped(1);
        if (linha.startsWith(u'#') || linha.isEmpty())
            continue;
        const QStringList c = linha.split(u'\t');
        // An ASSERT rather than an EXPECT, since c[1] to c[4] are read below.
        ASSERT_EQ(c.size(), 5) << linha.toStdString();
        ASSERT_TRUE(listas().contains(c[0])) << c[0].toStdString();
        const TDeParaLista& lista = *listas()[c[0]];
        const int i = posicao[c[0]]++;
        // A surplus row stops here, before Chave and Objeto are called with an index past the end.
        ASSERT_LT(i, lista.Count()) << linha.toStdString();
        SCOPED_TRACE(linha.toStdString());
        EXPECT_EQ(lista.Chave(i), c[1]);
        EXPECT_EQ(lista.Objeto(i)->NomeColunaDataSet(), c[2]);
        EXPECT_EQ(lista.Objeto(i)->NomeColunaAPI(), c[3]);
        EXPECT_EQ(nomeTipo(lista.Objeto(i)->TipoDoCampoJSON()), c[4]);
        ++linhas;
    }
    // Without a total, an empty table would get through the loop unnoticed. The lists add up to
    // it: 59 + 1 + 11 + 10 + 15 = 96.
    EXPECT_EQ(linhas, 96);
    // The other direction: an entry with no row leaves the row count below Count(). A list the
    // table never names reads as 0.
    for (auto it = listas().begin(); it != listas().end(); ++it)
        EXPECT_EQ(posicao.value(it.key()), it.value()->Count()) << it.key().toStdString();
}

TEST(DeParaJson, CountsEmptyKeysAndLookups)
{
    const TDeParaLista& t = DeParaTitulo();
    EXPECT_EQ(t.Count(), 59);
    int comColuna = 0;
    for (int i = 0; i < t.Count(); ++i)
        comColuna += t.Objeto(i)->NomeColunaDataSet().isEmpty() ? 0 : 1;
    EXPECT_EQ(comColuna, 33);
    // The empty text is a real key in this list, so looking it up yields an entry, whereas an
    // unknown key yields nullptr.
    ASSERT_NE(t.Localizar(QString()), nullptr);
    EXPECT_EQ(t.Localizar(QString())->NomeColunaAPI(), QStringLiteral("TituloCodDesconto"));
    EXPECT_EQ(t.Localizar(QStringLiteral("CODIGO_PROTESTO"))->NomeColunaAPI(), QStringLiteral("titulocodprotesto"));
    EXPECT_EQ(t.Localizar(QStringLiteral("NAO_EXISTE")), nullptr);
    // Indexes start at 0, so 58 is the last of the 59 entries.
    EXPECT_EQ(t.IndexOf(QStringLiteral("hibrido")), 58);
    EXPECT_EQ(DeParaImpressao().Count(), 1);
    EXPECT_EQ(DeParaCedente().Count(), 11);
    EXPECT_EQ(DeParaConta().Count(), 10);
    EXPECT_EQ(DeParaConvenio().Count(), 15);
    EXPECT_EQ(DeParaConvenio().Localizar(QStringLiteral("ConvenioDensidaDeRemessa"))->TipoDoCampoJSON(),
              TJSONTipoCampo::tpInteger);
    EXPECT_TRUE(DeParaConvenio().Localizar(QStringLiteral("Conta"))->NomeColunaAPI().isEmpty());
}

TEST(DeParaJson, KeysUniqueExceptTheEmptyOne)
{
    for (auto it = listas().begin(); it != listas().end(); ++it) {
        // Counted afresh for each list: the same key may appear in two lists, but not twice in
        // one.
        QMap<QString, int> vistos;
        for (int i = 0; i < it.value()->Count(); ++i)
            ++vistos[it.value()->Chave(i)];
        for (auto v = vistos.begin(); v != vistos.end(); ++v) {
            if (!v.key().isEmpty()) {
                EXPECT_EQ(v.value(), 1) << it.key().toStdString() << " " << v.key().toStdString();
            }
        }
    }
    const TDeParaLista& t = DeParaTitulo();
    // The checks inside the loop tie the type to its key but pass when no entry has that type. The
    // two counts after the loop rule that out.
    int dinheiro = 0, logico = 0;
    for (int i = 0; i < t.Count(); ++i) {
        if (t.Objeto(i)->TipoDoCampoJSON() == TJSONTipoCampo::tpMoney) {
            ++dinheiro;
            EXPECT_EQ(t.Chave(i), QStringLiteral("VALOR"));
        }
        if (t.Objeto(i)->TipoDoCampoJSON() == TJSONTipoCampo::tpBoolean) {
            ++logico;
            EXPECT_EQ(t.Chave(i), QStringLiteral("hibrido"));
        }
    }
    EXPECT_EQ(dinheiro, 1);
    EXPECT_EQ(logico, 1);
}
