/*
 * Shows the rows of inconsistencia_contabilizacao in a grid and prints the same query as an A4
 * report. The constructor builds the query first, then the grid, the count label and the report,
 * which all depend on it, and sets the two header strings last. Screen and paper share one data
 * set. The label follows the query's afterOpen and afterClose signals, and the report picks up the
 * header strings through its beforePrint hook.
 */
#include "bridge/erro/inconsistencia.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "bridge/forms/data_grid.h"
#include "bridge/sessao.h"
#include "platform/report/format.h"
#include "platform/ui/guard.h"

using namespace platform::report;
using bridge::forms::GridColumn;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    // TF_Single_Form5::FormShow copies the object name into FormularioAtivo, so it has to be set
    // before the first show.
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QString::fromUtf8("Inconsistências Contábeis"));
    resize(885, 560);

    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                              QString::fromUtf8("Imprimir o relatório"));
    platform::ui::connectGuarded(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });

    Q_Inconsistencia = new platform::db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // I.* keeps the whole DESCRICAO_ERRO in the result beside the shortened DESCRICAO: the
    // report's memo reads the first, the grid column the second.
    Q_Inconsistencia->setSqlLines({
        QStringLiteral("SELECT I.*, substr(I.DESCRICAO_ERRO, 1, 250) DESCRICAO"),
        QStringLiteral("  FROM inconsistencia_contabilizacao I"),
        QStringLiteral(" ORDER BY I.DATA, I.ESPECIE"),
    });

    auto* lay = new QVBoxLayout(clientArea());
    lay->setContentsMargins(0, 0, 0, 0);
    cxGrid1 = new bridge::forms::CxGridView(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    auto col = [](const char* field, const QString& caption) {
        GridColumn c;
        c.fieldName = QString::fromLatin1(field);
        c.caption = caption;
        return c;
    };
    cxGrid1->setColumns({col("CODIGO_EMPRESA", QStringLiteral("Empresa")), col("DATA", QStringLiteral("Data")),
                         col("CHAVE", QStringLiteral("Chave")), col("ESPECIE", QString::fromUtf8("Espécie")),
                         col("DOCUMENTO", QStringLiteral("Documento")),
                         col("DESCRICAO", QString::fromUtf8("Descrição"))});
    cxGrid1->setQuery(Q_Inconsistencia);
    lay->addWidget(cxGrid1, 1);
    lblTotal = new QLabel(clientArea());
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lay->addWidget(lblTotal);
    // Both signals are needed: textoTotal gives 0 for a closed query, and without the second
    // connection the label would go on showing the old count.
    connect(Q_Inconsistencia, &platform::db::Query::afterOpen, this, [this] { lblTotal->setText(textoTotal()); });
    connect(Q_Inconsistencia, &platform::db::Query::afterClose, this, [this] { lblTotal->setText(textoTotal()); });

    // Needs Q_Inconsistencia to exist already, because buildReport dereferences it. The header
    // strings are still empty at this point, which is why the report reads them later.
    buildReport();

    // FormCreate: the base's step ran in its constructor; the company and the
    // period of the report's header.
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    // Both ends come from DataHoraServidor and are fixed here, so a form left open keeps the day
    // on which it was built.
    const QString inicio = DataHoraServidor().toString(QStringLiteral("dd/MM/yyyy"));
    const QString fim = DataHoraServidor().toString(QStringLiteral("dd/MM/yyyy"));
    sPeriodoContabil = inicio + QStringLiteral(" a ") + fim;
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

QString TF_ProcessarContabilizacaoInconsistencia::textoTotal() const {
    // recordCount is asked only of an open query; a closed one counts as 0.
    const int n = Q_Inconsistencia->active() ? Q_Inconsistencia->recordCount() : 0;
    return formatFloat(QStringLiteral("Total:,0"), n);
}

void TF_ProcessarContabilizacaoInconsistencia::buildReport() {
    Relatorio = std::make_unique<Report>();
    Report& r = *Relatorio;
    r.title = QString::fromUtf8("Relação Inconsistências Contabilização");
    r.page.size = QPageSize::A4;
    r.page.left = r.page.right = r.page.top = 6.35;
    r.page.bottom = 19.05;
    r.font = reportFont(QStringLiteral("Arial"), 8);
    const double w = 210 - 2 * 6.35;
    // Columns: Empresa, Data, Chave, Espécie, Documento, Descrição.
    const double x[] = {0, 16, 36, 66, 84, 112};
    // Each column starts 1 mm after the one before it ends: 36 + 29 = 65, and the next starts at
    // 66. The last takes what is left of the printable width, 197.3 - 112 = 85.3.
    const double cw[] = {15, 19, 29, 17, 27, w - 112};

    auto& h = r.addBand(BandKind::PageHeader, 30, QStringLiteral("ppHeaderBand1"));
    h.addLabel(QStringLiteral("ppTitulo"), {0, 0, w, 7}, r.title, Qt::AlignHCenter | Qt::AlignTop).font =
        reportFont(QStringLiteral("Arial"), 12, true);
    h.addLabel(QStringLiteral("ppLabelEmpresa"), {0, 9, 16, 5}, QStringLiteral("Empresa:"));
    // The dash is a placeholder; the pointer is kept so that RelatorioBeforePrint can overwrite
    // the text. It points into Relatorio and must be set again if the report is rebuilt.
    pplbEmpresa = &h.addLabel(QStringLiteral("pplbEmpresa"), {16, 9, w - 16, 5}, QStringLiteral("-"));
    h.addLabel(QStringLiteral("ppLabelPeriodo"), {0, 14, 16, 5}, QString::fromUtf8("Período:"));
    pplbPeriodo = &h.addLabel(QStringLiteral("pplbPeriodo"), {16, 14, w - 16, 5}, QStringLiteral("-"));
    h.addLine(QStringLiteral("ppLine1"), {0, 20, w, 1});
    const QString heads[] = {QStringLiteral("Empresa"), QStringLiteral("Data"), QStringLiteral("Chave"),
                             QString::fromUtf8("Espécie"), QStringLiteral("Documento"), QString::fromUtf8("Descrição")};
    // Headings and detail columns take their left edge and width from the same two arrays, so a
    // change to x or cw moves both.
    for (int i = 0; i < 6; ++i) {
        auto& l = h.addLabel(QStringLiteral("ppTitulo%1").arg(i + 1), {x[i], 22, cw[i], 5}, heads[i]);
        l.font.setBold(true);
    }
    h.addLine(QStringLiteral("ppLine2"), {0, 28, w, 1});

    auto& d = r.addBand(BandKind::Detail, 5, QStringLiteral("ppDetailBand1"));
    const char* fields[] = {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO"};
    for (int i = 0; i < 5; ++i)
        d.addField(QStringLiteral("ppDBText%1").arg(i + 1), {x[i], 0.5, cw[i], 4.5}, QString::fromLatin1(fields[i]));
    auto& memo = d.addMemo(QStringLiteral("ppDBMemo1"), {x[5], 0.5, cw[5], 4.5});
    memo.field = QStringLiteral("DESCRICAO_ERRO");   // in full; the grid shows 250 characters

    auto& f = r.addBand(BandKind::PageFooter, 10, QStringLiteral("ppFooterBand1"));
    f.addLine(QStringLiteral("ppLine3"), {0, 0, w, 1});
    f.addLabel(QStringLiteral("ppLabelSistema"), {0, 2, 80, 5}, QStringLiteral("Zelvo - Sistemas Corporativos - RB"));
    f.addSystemData(QStringLiteral("ppSystemVariable1"), {110, 2, 50, 5}, SystemData::Kind::DateTime,
                    QString::fromUtf8("Emissão: "));
    f.addSystemData(QStringLiteral("ppSystemVariable2"), {165, 2, w - 165, 5}, SystemData::Kind::PageNumber,
                    QStringLiteral("Pag.: "), Qt::AlignRight | Qt::AlignTop);

    r.setQuery(*Q_Inconsistencia);
    // The form owns the report, so this stays valid for as long as the hook can run.
    r.beforePrint = [this](Report&) { RelatorioBeforePrint(); };
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow() { TF_Single_Form5::FormShow(); }

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    pplbEmpresa->text = sEmpresaContabil;
    pplbPeriodo->text = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    // Printing is the report's only use: straight to the printer.
    Relatorio->print();
}
