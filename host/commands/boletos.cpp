// boletos: prints the slips of a set of receivable titles on one of the five
// pre-printed forms, through the library's slip prints, to a file, a printer
// device or a print queue.
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlError>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QSqlQuery>
#include <QWidget>
#include <memory>

#include "host/command.h"
#include "host/registry.h"
#include "platform/report/format.h"
#include "platform/ui/forms.h"
#include "host/objects/boletos.h"
#include "host/session.h"
#include "platform/db/query.h"
#include "platform/textprint/text_printer.h"

namespace {

using Exportacao = void(platform::db::Query**, platform::textprint::TextPrinter**);

// Ties the name a user types to the library export that prints the form.
struct Forma {
    const char* nome;
    const char* exportacao;
};
// The dialog fills its combo box in this order and uses the chosen index directly on the table.
// The usage and help texts at the end of the file list the names by hand, so a new form has to be
// added there too.
const Forma kFormas[] = {
    {"banco-do-brasil", "ex_imprime_boletos_nota_saida_banco_do_brasil"},
    {"bradesco", "ex_imprime_boletos_nota_saida_bradesco"},
    {"credinosp", "ex_imprime_boletos_nota_saida_credinosp"},
    {"real", "ex_imprime_boletos_nota_saida_real"},
    {"merovil", "ex_impressao_boleto_merovil"},
};

// The match is exact, including case. The result points into the constant table, so it stays
// valid, and it is null for an unknown name.
const Forma* forma(const QString& nome)
{
    for (const Forma& f : kFormas)
        if (nome == QLatin1String(f.nome)) return &f;
    return nullptr;
}

QString nomesDasFormas()
{
    QStringList n;
    for (const Forma& f : kFormas) n << QString::fromLatin1(f.nome);
    return n.join(QStringLiteral(", "));
}

platform::textprint::Destino destinoPadrao(const QString& arquivo)
{
    const QString env = qEnvironmentVariable("TESOURARIA_IMPRESSORA");
    // The environment variable takes precedence, and the file name passed in is then not used.
    if (!env.isEmpty()) return platform::textprint::Destino::deTexto(env);
    return platform::textprint::Destino::arquivo(platform::textprint::pastaPrivada() + u'/' + arquivo);
}

// What is left of a run after the printer object is gone. Pages may have been composed although
// nothing was sent, so the count and the flag are kept apart.
struct Resultado {
    int paginas = 0;
    bool impresso = false;
    QString grade;
};

// The host's part of a slip run: the title list for its data set, then the export.
Resultado imprimir(host::Session& s, const Forma& f, const QList<qlonglong>& titulos, qlonglong primeiro,
                   const platform::textprint::Destino& destino, bool headless, bool confirma)
{
    auto& lib = s.library();
    QSqlDatabase db = s.database();
    // The list must be in the table before the export runs. Writing it replaces the titles that an
    // earlier run left under the same key.
    host::writeKeyList(db, host::kChaveBoletos, titulos);
    auto consulta = host::criarConsultaBoletos();
    consulta->paramByName(QStringLiteral("numero_primeiro_boleto")).setInteger(primeiro);
    auto impressora = host::criarImpressora(destino);
    // Without a screen nobody can answer the setup dialog, so a fixed answer takes its place: true
    // goes on, false acts as Cancel. In a run from the window, confirma has no effect.
    if (headless) impressora->setDialogoSetup([confirma](platform::textprint::TextPrinter&) { return confirma; });
    // The export takes pointers to pointers, so plain locals are needed to have an address to
    // pass. The smart pointers keep ownership, and both objects live until the results below have
    // been read.
    platform::db::Query* ds = consulta.get();
    platform::textprint::TextPrinter* p = impressora.get();
    lib.fn<Exportacao>(f.exportacao)(&ds, &p);
    return {int(impressora->paginas().size()), impressora->impresso(), impressora->grade()};
}

// The titles of the list that are not in the register.
QList<qlonglong> ausentes(const QSqlDatabase& db, const QList<qlonglong>& titulos)
{
    QList<qlonglong> faltam;
    QSqlQuery q(db);
    for (qlonglong t : titulos) {
        q.prepare(QStringLiteral("select 1 from zelvo_fin.titulo_receber where sequencial_titulo_receber = ?"));
        q.bindValue(0, t);
        if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
        // Missing titles are collected instead of stopping at the first, so the user sees the
        // complete list in one message.
        if (!q.next()) faltam << t;
    }
    return faltam;
}

}  // namespace


namespace {

int boletos(host::CommandContext& ctx)
{
    if (ctx.args.size() < 2) {
        // Too few arguments print the same text as the command's help, but on the error stream and
        // with the usage exit code.
        ctx.err << host::commandHelp(QStringLiteral("boletos"));
        return host::kExitUsage;
    }
    const Forma* f = forma(ctx.args[0]);
    if (!f) {
        ctx.err << "forma desconhecida: " << ctx.args[0] << " (formas: " << nomesDasFormas() << ")\n";
        return host::kExitUsage;
    }
    const QList<qlonglong> titulos = host::numberList(ctx.args[1]);
    // The check covers the whole list before anything is written or printed: with 9501 present and
    // 9502 missing, neither slip is printed.
    const QList<qlonglong> faltam = ausentes(ctx.session().database(), titulos);
    if (!faltam.isEmpty()) {
        QStringList n;
        for (qlonglong t : faltam) n << QString::number(t);
        ctx.out << (faltam.size() == 1 ? "Título não encontrado: " : "Títulos não encontrados: ") << n.join(QStringLiteral(", "))
                << ". Nenhum boleto foi impresso.\n";
        return host::kExitFailed;
    }
    bool ok = false;
    const QString textoPrimeiro = host::option(ctx.args, QStringLiteral("--primeiro"));
    // The default comes from the first title alone, so the order of the list matters when the
    // titles belong to different banks.
    const qlonglong primeiro = textoPrimeiro.isEmpty() ? host::proximoNumeroBoleto(ctx.session().database(), titulos.first())
                                                       : textoPrimeiro.toLongLong(&ok);
    // The flag stays false when the default is used, hence the test for typed text first. A typed
    // 0 is accepted; a negative number or text is not.
    if (!textoPrimeiro.isEmpty() && (!ok || primeiro < 0)) {
        ctx.err << "número do primeiro boleto inválido: " << textoPrimeiro << "\n";
        return host::kExitUsage;
    }
    const QString textoDestino = host::option(ctx.args, QStringLiteral("--destino"));
    const auto destino = textoDestino.isEmpty() ? destinoPadrao(QStringLiteral("boletos.prn"))
                                                : platform::textprint::Destino::deTexto(textoDestino);
    // The run is headless, and --cancelar is turned round into the answer for the printer setup.
    const Resultado r = imprimir(ctx.session(), *f, titulos, primeiro, destino, true,
                                 !host::hasFlag(ctx.args, QStringLiteral("--cancelar")));
    if (host::hasFlag(ctx.args, QStringLiteral("--grade"))) ctx.out << r.grade;
    ctx.out << r.paginas << " página(s); " << (r.impresso ? "enviadas para " + destino.nome() : QStringLiteral("nada enviado"))
            << "\n";
    // The exit code is settled here from the print run, so a failed lookup in the report below
    // changes just its text. Success needs both a completed print and at least one page.
    const int rc = r.impresso && r.paginas > 0 ? host::kExitOk : host::kExitFailed;
    QSqlQuery q(ctx.session().database());
    for (qlonglong t : titulos) {
        // The title is read again after the run, so the report shows the number and status now in
        // the register and not what was asked for.
        q.prepare(QStringLiteral("select numero_titulo_banco, situacao from zelvo_fin.titulo_receber "
                                 "where sequencial_titulo_receber = ?"));
        q.bindValue(0, t);
        if (q.exec() && q.next())
            ctx.out << "título " << t << ": número no banco " << q.value(0).toString() << ", situação "
                    << q.value(1).toString() << "\n";
        else
            ctx.out << "título " << t << ": não encontrado\n";
    }
    return rc;
}

void acaoBoletos(host::Session& s, QWidget* parent)
{
    // The dialog lives on the stack and owns its widgets, so the early returns below release them
    // as well.
    QDialog d(parent);
    d.setObjectName(QStringLiteral("EscolhaBoletos"));
    d.setWindowTitle(QStringLiteral("Boletos de títulos a receber"));
    d.resize(720, 480);
    auto* lay = new QVBoxLayout(&d);
    auto* topo = new QFormLayout();
    lay->addLayout(topo);
    auto* formas = new QComboBox(&d);
    formas->setObjectName(QStringLiteral("Formas"));
    for (const Forma& f : kFormas) formas->addItem(QString::fromLatin1(f.nome));
    topo->addRow(QStringLiteral("&Formulário:"), formas);
    // The titles whose slip is not printed yet, by their own numbers.
    auto* lista = new QTreeWidget(&d);
    lista->setObjectName(QStringLiteral("Titulos"));
    lista->setRootIsDecorated(false);
    lista->setHeaderLabels({QStringLiteral("Título"), QStringLiteral("Cliente"), QStringLiteral("Vencimento"),
                            QStringLiteral("Valor"), QStringLiteral("Banco")});
    lista->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    QSqlQuery q(s.database());
    // The coalesce keeps titles whose status is null: comparing null with 'I' is not true, so they
    // would otherwise drop out of the list. Titles with a settlement date are left out.
    if (!q.exec(QStringLiteral(
            "select t.sequencial_titulo_receber, t.numero_titulo, c.razao_social, t.data_vencimento, t.valor, t.codigo_banco "
            "from zelvo_fin.titulo_receber t join zelvo_fin.cliente c on c.codigo_cliente = t.codigo_cliente "
            "where coalesce(t.situacao, ' ') <> 'I' and t.data_baixa is null order by t.data_vencimento, t.numero_titulo")))
        throw std::runtime_error(q.lastError().text().toStdString());
    while (q.next()) {
        auto* item = new QTreeWidgetItem(lista);
        item->setText(0, q.value(1).toString());
        item->setText(1, q.value(2).toString());
        // The first ten characters drop a time of day that may follow the date; a value that is no
        // date leaves the cell empty.
        const QString venc = q.value(3).toString().left(10);
        item->setText(2, QDate::fromString(venc, QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("dd/MM/yyyy")));
        item->setText(3, platform::report::formatFloat(QStringLiteral("#,##0.00"), q.value(4).toDouble()));
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(4, q.value(5).toString());
        // The visible text is the title's own number; the sequential that the export works with is
        // stored behind it, and marcados reads it from there.
        item->setData(0, Qt::UserRole, q.value(0));
        item->setCheckState(0, Qt::Unchecked);
    }
    for (int c = 0; c < 5; ++c) lista->resizeColumnToContents(c);
    auto* rotulo = new QLabel(QStringLiteral("&Títulos a imprimir (boleto ainda não impresso):"), &d);
    rotulo->setBuddy(lista);
    lay->addWidget(rotulo);
    lay->addWidget(lista, 1);
    auto* baixo = new QFormLayout();
    lay->addLayout(baixo);
    auto* primeiro = new QSpinBox(&d);
    primeiro->setObjectName(QStringLiteral("Primeiro"));
    // The spin box holds an int, so this is its highest possible value.
    primeiro->setRange(1, 2147483647);
    baixo->addRow(QStringLiteral("&Primeiro número no banco:"), primeiro);
    // Returns the ticked titles from top to bottom, not in the order they were ticked, so the
    // first title is the one due earliest.
    auto marcados = [lista] {
        QList<qlonglong> t;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            if (lista->topLevelItem(i)->checkState(0) == Qt::Checked)
                t << lista->topLevelItem(i)->data(0, Qt::UserRole).toLongLong();
        return t;
    };
    // The next free number of the collection bank of the first title marked.
    QObject::connect(lista, &QTreeWidget::itemChanged, &d, [&] {
        // Connected after the list is filled, so adding the rows does not start a query for each.
        // Ticking a title later replaces a number typed by hand; with no title ticked the number
        // stays. A next number above the int limit is cut to 2147483647 before the conversion.
        const QList<qlonglong> t = marcados();
        if (!t.isEmpty()) primeiro->setValue(int(std::min<qlonglong>(host::proximoNumeroBoleto(s.database(), t.first()), 2147483647)));
    });
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Imprimir"));
    lay->addWidget(botoes);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // With nothing to print, the message takes the place of the dialog, which has not been shown
    // yet.
    if (lista->topLevelItemCount() == 0) {
        QMessageBox::information(parent, QStringLiteral("Boletos"), QStringLiteral("Não há títulos com o boleto por imprimir."));
        return;
    }
    if (d.exec() != QDialog::Accepted) return;
    // The ticks are read after the dialog has closed; its widgets still exist because the dialog
    // object does.
    const QList<qlonglong> titulos = marcados();
    if (titulos.isEmpty()) {
        QMessageBox::information(parent, QStringLiteral("Boletos"), QStringLiteral("Nenhum título marcado: nada foi impresso."));
        return;
    }
    platform::ui::WaitCursor espera;
    // The combo box index selects the form, as both follow the same order. Not being headless,
    // this run keeps the printer's own setup dialog. The result is not used, so an error reaches
    // the caller as an exception.
    imprimir(s, kFormas[formas->currentIndex()], titulos, primeiro->value(), destinoPadrao(QStringLiteral("boletos.prn")),
             false, true);
}

}  // namespace

// The first word must equal the name that boletos passes to commandHelp, or a wrong call would
// print nothing.
TES_HOST_COMMAND("boletos",
                 "boletos FORMA TITULOS [--primeiro N] [--destino D] [--cancelar] [--grade]   imprime os boletos "
                 "de títulos a receber (formas: banco-do-brasil, bradesco, credinosp, real, merovil)",
                 boletos);
TES_HOST_ACTION("Boletos de títulos a receber", acaoBoletos);
// The help is printed as it stands, without wrapping, so line breaks and column alignment are set
// by hand here.
TES_HOST_HELP("boletos",
              "Imprime os boletos de títulos a receber num dos formulários pré-impressos.\n"
                  "  FORMA             banco-do-brasil, bradesco, credinosp, real ou merovil\n"
                  "  TITULOS           os títulos (SEQUENCIAL_TITULO_RECEBER), separados por\n"
                  "                    vírgula\n"
                  "  --primeiro N      o número no banco do primeiro boleto (padrão: o próximo\n"
                  "                    livre da conta de cobrança dos títulos)\n"
                  "  --destino D       arquivo:CAMINHO, dispositivo:CAMINHO ou fila:NOME\n"
                  "                    (padrão: TESOURARIA_IMPRESSORA, ou um arquivo boletos.prn\n"
                  "                    na pasta privada de impressão)\n"
                  "  --cancelar        responde Cancelar na configuração da impressora\n"
                  "  --grade           mostra as páginas compostas\n"
                  "Exemplo:\n"
                  "  tesouraria-host --db demo-db boletos bradesco 9501,9502 --grade\n"
                  "Saída 1 quando um título não existe (nada é impresso) ou nada foi enviado.\n");
