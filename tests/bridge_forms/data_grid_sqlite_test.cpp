// The data grid over a query of the embedded database: amounts with their
// picture and to the right, numbers kept as numbers in the model, dates that
// SQLite keeps as text shown as dd/mm/yyyy.
#include <gtest/gtest.h>

#include <QSqlDatabase>

#include "bridge/forms/data_grid.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "server/server.h"
#include "server/testing.h"

using bridge::forms::GridColumn;
using bridge::forms::gridText;

TEST(GridText, DatesAndNumbersAsTheWindowsShowThem)
{
    struct Case {
        QVariant value;
        const char* picture;
        const char* shown;
    } cases[] = {
        {8955.2, "##,###,##0.00", "8.955,20"},
        {1250.4, "###,###,##0.00", "1.250,40"},
        {33855.9, "##,###,##0.00", "33.855,90"},
        {0.0, "##,###,##0.00", "0,00"},
        {-1500.5, "##,###,##0.00", "-1.500,50"},
        {QStringLiteral("1500.00"), "##,###,##0.00", "1.500,00"},   // a numeric the driver gives as text
        {8955.2, "", "8955,2"},                                     // no picture: the number as it stands
        {qlonglong(4001), "", "4001"},
        {QStringLiteral("2026-12-19 07:02:43"), "", "19/12/2026 07:02:43"},
        {QStringLiteral("2026-12-19T07:02:43.000"), "", "19/12/2026 07:02:43"},
        {QStringLiteral("2026-12-19"), "", "19/12/2026"},
        {QStringLiteral("2026-12-19 00:00:00"), "", "19/12/2026"},
        {QDate(2026, 2, 3), "", "03/02/2026"},
        {QStringLiteral("2026-13-45"), "", "2026-13-45"},            // not a date: the text as it is
        {QStringLiteral("NF-2026-12"), "##,###,##0.00", "NF-2026-12"},
        {QVariant(), "##,###,##0.00", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gridText(c.value, QString::fromLatin1(c.picture)), QString::fromUtf8(c.shown))
            << c.value.toString().toStdString() << " " << c.picture;
}

TEST(QueryGridModel, AmountsKeepTheirValueAndAlignRight)
{
    auto fresh = server::testing::freshSqlite(server::testing::Content::EmptySchema);
    QSqlDatabase conn = fresh->open("grid_test");
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.adoptHandle(platform::db::Handle{QStringLiteral("grid_test")});
    platform::db::Query q;
    q.setSql(QStringLiteral("SELECT 8955.2 AS VALOR, 'BANCO COOPERATIVO DO BRASIL' AS NOME, "
                            "'2026-12-19 07:02:43' AS DATA, 756 AS BANCO"));
    q.open();
    bridge::forms::QueryGrid grid;
    GridColumn valor{QStringLiteral("VALOR"), QStringLiteral("Valor")};
    valor.picture = QStringLiteral("##,###,##0.00");
    grid.setColumns({valor, {QStringLiteral("NOME"), QStringLiteral("Nome")}, {QStringLiteral("DATA"), QStringLiteral("Data")},
                     {QStringLiteral("BANCO"), QStringLiteral("Banco")}});
    grid.setQuery(&q);
    QAbstractItemModel* m = grid.model();
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->data(m->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("8.955,20"));
    // The model keeps the number: a reader of the model never parses a text.
    const QVariant raw = m->data(m->index(0, 0), Qt::EditRole);
    EXPECT_TRUE(raw.metaType().id() == QMetaType::Double) << raw.typeName();
    EXPECT_DOUBLE_EQ(raw.toDouble(), 8955.2);
    const auto align = [&](int col) { return Qt::Alignment(m->data(m->index(0, col), Qt::TextAlignmentRole).toInt()); };
    EXPECT_TRUE(align(0) & Qt::AlignRight);
    EXPECT_TRUE(align(1) & Qt::AlignLeft);
    EXPECT_TRUE(align(3) & Qt::AlignRight);
    EXPECT_EQ(m->data(m->index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("19/12/2026 07:02:43"));
    // A long name is read in full on its tooltip.
    EXPECT_EQ(m->data(m->index(0, 1), Qt::ToolTipRole).toString(), QStringLiteral("BANCO COOPERATIVO DO BRASIL"));
    grid.setQuery(nullptr);
    q.close();
    db.detach();
}
