/*
 * Lays out the printed list of inconsistencies found while a Pag-For remittance was made, and
 * fills it from a LogReport. The constructor builds the bands and binds the detail cells to field
 * names; fill then sets the heading texts and supplies a table whose columns carry those same
 * names, so the two must be changed together.
 */
#include "remittance/ui/relatorio_log_remessa.h"

#include "platform/report/format.h"

using namespace platform::report;

TF_Relatorio_Log_Remessa_Pagfor::TF_Relatorio_Log_Remessa_Pagfor(QWidget* parent) : TF_Relatorio_Default(parent)
{
    title = QString::fromUtf8("Inconsistências Arquivo Remessa Pag-For");
    QRLabel1->text = title;
    // The full width of the layout; the last column starts at 110 and takes what remains, 190 -
    // 110 = 80.
    const double w = 190;

    TitleBand = &addBand(BandKind::Title, 20, QStringLiteral("QRBand1"));
    // The texts of these three labels are placeholders: fill replaces them whole, so the report's
    // strings must bring their own captions.
    QRLabel2 = &TitleBand->addLabel(QStringLiteral("QRLabel2"), {0, 1, w, 5}, QStringLiteral("Empresa: "));
    QRLabel11 = &TitleBand->addLabel(QStringLiteral("QRLabel11"), {0, 7, w, 5}, QString::fromUtf8("Número Pagamento: "));
    QRLabel3 = &TitleBand->addLabel(QStringLiteral("QRLabel3"), {0, 13, w, 5}, QStringLiteral("Data Pagamento: "));
    TitleBand->addLine(QStringLiteral("QRShape3"), {0, 19, w, 1});

    ColumnHeaderBand = &addBand(BandKind::ColumnHeader, 7, QStringLiteral("QRBand3"));
    ColumnHeaderBand->addLabel(QStringLiteral("QRLabel7"), {0, 1, 18, 5}, QStringLiteral("Chave"));
    ColumnHeaderBand->addLabel(QStringLiteral("QRLabel8"), {20, 1, 25, 5}, QString::fromUtf8("Título"));
    // One heading stands over two detail cells, the supplier's code at 47 and its name at 61.
    ColumnHeaderBand->addLabel(QStringLiteral("QRLabel9"), {47, 1, 60, 5}, QStringLiteral("Fornecedor"));
    ColumnHeaderBand->addLabel(QStringLiteral("QRLabel10"), {110, 1, w - 110, 5}, QString::fromUtf8("Observação"));
    ColumnHeaderBand->addLine(QStringLiteral("QRShape4"), {0, 6, w, 1});

    DetailBand = &addBand(BandKind::Detail, 6, QStringLiteral("QRBand5"));
    DetailBand->addField(QStringLiteral("QRDBText1"), {0, 0.5, 18, 5}, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    DetailBand->addField(QStringLiteral("QRDBText2"), {20, 0.5, 25, 5}, QStringLiteral("NUMERO_TITULO"));
    DetailBand->addField(QStringLiteral("QRDBText3"), {47, 0.5, 12, 5}, QStringLiteral("CODIGO_FORNECEDOR"),
                         Qt::AlignRight | Qt::AlignTop);
    Memo& supplier = DetailBand->addMemo(QStringLiteral("QRDBText4"), {61, 0.5, 47, 5});
    supplier.field = QStringLiteral("RAZAO_SOCIAL");
    supplier.wordWrap = true;
    // Wrapping and stretching let a long name take more lines and the row grow, instead of the
    // text being cut at the cell's width.
    supplier.autoStretch = true;
    Observacao = &DetailBand->addMemo(QStringLiteral("QRDBText5"), {110, 0.5, w - 110, 5});
    Observacao->field = QStringLiteral("OBSERVACAO");
    Observacao->wordWrap = true;
    Observacao->autoStretch = true;
}

void TF_Relatorio_Log_Remessa_Pagfor::fill(const remittance::LogReport& report)
{
    QRLabel2->text = report.empresa;
    QRLabel11->text = report.numeroPagamento;
    QRLabel3->text = report.dataPagamento;
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(report.rows.size());
    for (const auto& r : report.rows) {
        // Line breaks of a message are shown as a blank, each row on its own line.
        QString obs = r.OBSERVACAO;
        // Works on a copy, so the report passed in stays unchanged; "a\rb" is printed as "a b".
        obs.replace(u'\r', u' ');
        // The values must stand in the order of the column names given to setTable below, since
        // they are matched by position.
        rows.push_back({r.SEQUENCIAL_TITULO_PAGAR, r.NUMERO_TITULO, r.CODIGO_FORNECEDOR, r.RAZAO_SOCIAL, obs});
    }
    setTable({QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("NUMERO_TITULO"), QStringLiteral("CODIGO_FORNECEDOR"),
              QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("OBSERVACAO")},
             std::move(rows));
}
