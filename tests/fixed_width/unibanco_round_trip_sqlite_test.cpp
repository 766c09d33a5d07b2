// Unibanco's remittance of the demo batches sent through the host, turned
// into the bank's return (its own 500-character layout, built here from the
// return layout, not from the writer) and read back through the host's return
// form: every item comes back found and classified.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <set>

#include "platform/text/cp1252.h"
#include "tests/remittance/support/roads.h"

using namespace remittance::roads;

namespace {

constexpr int kReturnLength = 500;

// A return line of blanks, filled at 1-based positions.
struct ReturnLine {
    QString text = QString(kReturnLength, u' ');
    ReturnLine& at(int start, QStringView value)
    {
        text.replace(start - 1, value.size(), value.toString());
        return *this;
    }
};

QStringView pos(const QString& line, int start, int end) { return QStringView(line).mid(start - 1, end - start + 1); }

// DDMMYY as YYMMDD.
QString yymmdd(QStringView ddmmyy) { return ddmmyy.mid(4, 2).toString() + ddmmyy.mid(2, 2).toString() + ddmmyy.mid(0, 2).toString(); }

// What the bank answers for one remittance line, paid on its date.
QString answer(const QString& sent)
{
    ReturnLine r;
    if (sent.startsWith(u'1')) {   // a slip by its our-number
        r.at(1, u"1")
            .at(273, pos(sent, 59, 68))    // the item's last ten digits
            .at(376, u"17")
            .at(378, pos(sent, 84, 89))    // payment date
            .at(399, u"000000")
            .at(405, pos(sent, 90, 102))   // document value
            .at(488, pos(sent, 142, 154));   // amount paid
        return r.text;
    }
    const QStringView kind = pos(sent, 237, 237);
    // The taxes carry their kind, 1 or 2, after the "14" at 235-236.
    const bool tax = pos(sent, 235, 236) == u"14" && (kind == u"1" || kind == u"2");
    r.at(1, u"2").at(66, pos(sent, 55, 67)).at(376, u"52");
    if (tax) {   // a tribute: sub-type 6, its item at 357-367
        r.at(65, u"6")
            .at(13, pos(sent, 95, 124))
            .at(334, kind == u"2" ? u"2" : u"1")
            .at(351, yymmdd(pos(sent, 89, 94)))
            .at(357, pos(sent, 248, 258));
    } else if (pos(sent, 128, 128) == u"9" && pos(sent, 125, 127) == pos(sent, 34, 36)) {   // bar code: sub-type 9
        r.at(65, u"9")
            .at(44, pos(sent, 33, 36))
            .at(100, pos(sent, 89, 94))
            .at(106, pos(sent, 95, 124))
            .at(231, pos(sent, 68, 82))
            .at(253, pos(sent, 242, 247));
    } else {   // transfers: sub-type 0
        r.at(65, u"0")
            .at(44, pos(sent, 33, 36))
            .at(48, pos(sent, 37, 40))
            .at(52, pos(sent, 41, 50))
            .at(79, pos(sent, 68, 82))
            .at(106, pos(sent, 95, 124))
            .at(253, u"000000")
            .at(351, pos(sent, 89, 94));
    }
    return r.text;
}

QString bankReturnOf(const QStringList& remittance)
{
    QString out = ReturnLine().at(1, u"02RETORNO08CONTAS A PAGAR").at(67, u"409UNIBANCO").text + "\r\n";
    for (int i = 1; i + 1 < remittance.size(); ++i) out += answer(remittance[i]) + "\r\n";
    out += ReturnLine().at(1, u"9").text + "\r\n";
    return out;
}

// The result rows the host prints: column name -> value, one map per row.
std::vector<std::map<QString, QString>> rowsOf(const QString& out)
{
    std::vector<std::map<QString, QString>> rows;
    const QStringList lines = out.split(u'\n');
    QStringList names;
    for (const QString& l : lines) {
        if (names.isEmpty()) {
            if (l.startsWith(u"ID | ")) {
                for (const QString& n : l.split(u'|')) names << n.trimmed();
            }
            continue;
        }
        const QStringList cells = l.split(u'|');
        if (cells.size() != names.size()) continue;
        std::map<QString, QString> row;
        for (int k = 0; k < names.size(); ++k) row[names[k]] = cells[k].trimmed();
        if (!row["ID"].isEmpty() && row["ID"].front().isDigit()) rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(UnibancoRoundTrip, EveryItemOfASentBatchComesBackPaid)
{
    Env e(server::testing::freshSqlite());
    if (!e.unusable().isEmpty()) GTEST_SKIP() << e.unusable().toStdString();
    const QString folder =
        e.value("SELECT diretorio_arquivo_remessa FROM zelvo_fin.parametro_pagamento_eletronico WHERE "
                "sequencial_conta_corrente = 8")
            .toString();
    for (qint64 batch : {8, 40901}) {
        const remittance::roads::Run sent = e.send(batch);
        ASSERT_EQ(sent.rc, 0) << sent.out.toStdString();
        const QString name =
            e.value(QString("SELECT nome_arquivo FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = %1")
                        .arg(batch))
                .toString();
        QFile rem(folder + name + ".REM");
        ASSERT_TRUE(rem.open(QIODevice::ReadOnly)) << rem.fileName().toStdString();
        const QStringList remittance = platform::text::splitLinesCp1252(rem.readAll());

        const QString retPath = QDir(folder).filePath(name + ".RET");
        QFile ret(retPath);
        ASSERT_TRUE(ret.open(QIODevice::WriteOnly));
        ret.write(platform::text::toCp1252(bankReturnOf(remittance)));
        ret.close();

        const remittance::roads::Run back = e.host({"retorno", "--banco", "409", "--arquivo", retPath});
        ASSERT_EQ(back.rc, 0) << back.out.toStdString();
        EXPECT_TRUE(back.out.contains("Processa Retorno: habilitado")) << back.out.toStdString();
        const auto rows = rowsOf(back.out);
        const qint64 items =
            e.value(QString("SELECT COUNT(*) FROM zelvo_fin.item_pagamento_eletronico WHERE sequencial_pagamento = %1")
                        .arg(batch))
                .toLongLong();
        ASSERT_EQ(qint64(rows.size()), items) << back.out.toStdString();
        std::set<qint64> titles;
        for (const auto& row : rows) {
            EXPECT_EQ(row.at("SITUACAO"), "OK") << back.out.toStdString();
            EXPECT_EQ(row.at("PROCESSAR"), "1");
            titles.insert(row.at("NUMERO_TITULO").toLongLong());
        }
        // Each row names a different title of the batch.
        for (qint64 t : titles)
            EXPECT_EQ(e.value(QString("SELECT COUNT(*) FROM zelvo_fin.item_pagamento_eletronico WHERE "
                                      "sequencial_pagamento = %1 AND sequencial_titulo_pagar = %2")
                                  .arg(batch)
                                  .arg(t))
                          .toInt(),
                      1)
                << t;
        EXPECT_EQ(qint64(titles.size()), items);
    }
}
