// duplicatas: prints the trade bills of a set of invoices (the print file
// "Dup.txt") or of a set of receivable titles (the dot-matrix print) through
// the library, on the host's invoiced-notes form, to a file, a printer device
// or a print queue.
#include <QInputDialog>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "host/command.h"
#include "host/registry.h"
#include "host/objects/nota_faturada.h"
#include "host/session.h"
#include "platform/db/query.h"
#include "platform/textprint/text_printer.h"
#include "platform/ui/scripted.h"

namespace {

// An environment value that is set but empty counts as not set, and the print then goes to a file
// in the private folder.
platform::textprint::Destino destinoPadrao()
{
    const QString env = qEnvironmentVariable("TESOURARIA_IMPRESSORA");
    if (!env.isEmpty()) return platform::textprint::Destino::deTexto(env);
    return platform::textprint::Destino::arquivo(platform::textprint::pastaPrivada() + QStringLiteral("/duplicatas.prn"));
}

// The kind decides three things together: which keys the order carries, which key list they are
// written to, and which export is called.
enum class Impressao { Arquivo, Matricial };

struct Pedido {
    Impressao impressao = Impressao::Arquivo;
    QList<qlonglong> numeros;   // invoices (file print) or titles (dot-matrix print)
    platform::textprint::Destino destino;
};

// The host's part: the selection list, the current invoice, then the export.
void imprimir(host::Session& s, host::TF_Nota_Faturada& form, const Pedido& p)
{
    auto& lib = s.library();
    // The destination goes on the form's printer before the export is called, since the library
    // prints through this form. It is set on each call, so a form that is used again does not keep
    // an earlier destination.
    form.RDPrintDup->setDestino(p.destino);
    // The exports take the address of a widget pointer, not the pointer itself, so a variable of
    // exactly this type is needed, and it must live through the call.
    QWidget* w = &form;
    if (p.impressao == Impressao::Arquivo) {
        // The invoice keys go to list 0, and the first of them also becomes the form's open
        // invoice. For 501,502 the list holds both and the form stands on 501.
        host::writeKeyList(s.database(), 0, p.numeros);
        form.abrirNotaFiscal(p.numeros.first());
        lib.fn<void(QWidget**)>("ex_impressao_duplicata_halvercott")(&w);
    } else {
        // Titles go to list 2, apart from the invoices, and no invoice is opened for this print.
        host::writeKeyList(s.database(), 2, p.numeros);
        lib.fn<void(QWidget**)>("ex_impressao_duplicata_torquelia")(&w);
    }
}

// The state of every bill the print went through (the rows of its query).
void situacoes(host::CommandContext& ctx, host::TF_Nota_Faturada& form)
{
    platform::db::Query& q = *form.Q_Impressao_Duplicata;
    // The query is still open only if the print got as far as running it; otherwise there is no
    // bill to report on.
    if (!q.active()) return;
    QSqlQuery s(ctx.session().database());
    for (q.first(); !q.eof(); q.next()) {
        const qlonglong t = q.fieldByName(QStringLiteral("sequencial_titulo_receber")).asInteger();
        // The state is read again from the table for each row, because the print's own rows were
        // fetched earlier and may hold the state from before it. A title that is no longer there
        // shows as "?".
        s.prepare(QStringLiteral("select situacao_duplicata from zelvo_fin.titulo_receber where sequencial_titulo_receber = ?"));
        s.bindValue(0, t);
        if (!s.exec()) throw std::runtime_error(s.lastError().text().toStdString());
        ctx.out << "título " << t << ": duplicata " << (s.next() ? s.value(0).toString() : QStringLiteral("?")) << "\n";
    }
}

int duplicatas(host::CommandContext& ctx)
{
    if (ctx.args.size() < 2 || (ctx.args[0] != QLatin1String("halvercott") && ctx.args[0] != QLatin1String("torquelia"))) {
        ctx.err << host::commandHelp(QStringLiteral("duplicatas"));
        return host::kExitUsage;
    }
    Pedido p;
    p.impressao = ctx.args[0] == QLatin1String("halvercott") ? Impressao::Arquivo : Impressao::Matricial;
    p.numeros = host::numberList(ctx.args[1]);
    const QString destino = host::option(ctx.args, QStringLiteral("--destino"));
    p.destino = destino.isEmpty() ? destinoPadrao() : platform::textprint::Destino::deTexto(destino);

    // Headless: the special-conditions question takes the given text (or its
    // default) and the printer set-up answers as told.
    auto respostas = platform::ui::ScriptedAnswerer::install();
    // With defaults on, an unscripted question takes its default instead of waiting for a user.
    // The text is queued only when given, so leaving out --condicoes keeps the default conditions.
    respostas->setAnswerDefaults(true);
    if (!host::option(ctx.args, QStringLiteral("--condicoes")).isEmpty())
        respostas->text(host::option(ctx.args, QStringLiteral("--condicoes")));
    host::TF_Nota_Faturada form;
    const bool confirma = !host::hasFlag(ctx.args, QStringLiteral("--cancelar"));
    // This stands in for the printer set-up window: true accepts, and --cancelar makes it false,
    // as if the user had pressed Cancel. It must be set before the print starts.
    form.RDPrintDup->setDialogoSetup([confirma](platform::textprint::TextPrinter&) { return confirma; });
    int relatorios = 0, enviados = 0;
    const bool grade = host::hasFlag(ctx.args, QStringLiteral("--grade"));
    // Composed and sent bills are counted apart, so a bill that was built but never left for the
    // printer can be told from a success. The grid is written at this signal, one bill at a time,
    // while the printer still holds that bill's pages.
    QObject::connect(form.RDPrintDup, &platform::textprint::TextPrinter::fechando, [&] {
        ++relatorios;
        if (grade) ctx.out << "== duplicata " << relatorios << "\n" << form.RDPrintDup->grade();
    });
    QObject::connect(form.RDPrintDup, &platform::textprint::TextPrinter::enviado, [&] { ++enviados; });
    imprimir(ctx.session(), form, p);
    // Nothing found or nothing sent is not a success.
    const int linhas = form.Q_Impressao_Duplicata->active() ? form.Q_Impressao_Duplicata->recordCount() : 0;
    int rc = host::kExitOk;
    // The two prints are judged differently: the file print by the rows of its query, the
    // dot-matrix one by the counters. Two bills composed and none sent, for example, gives the
    // failure code.
    if (p.impressao == Impressao::Arquivo) {
        if (linhas == 0) {
            ctx.out << "Nenhuma duplicata encontrada para as notas " << ctx.args[1] << ": nada foi enviado.\n";
            rc = host::kExitFailed;
        } else {
            ctx.out << "Arquivo " << form.property("Arquivo_Duplicata").toString() << " enviado para " << p.destino.nome()
                    << "\n";
        }
    } else {
        ctx.out << relatorios << " duplicata(s) compostas, " << enviados << " enviadas para " << p.destino.nome() << "\n";
        if (relatorios == 0 || enviados == 0) rc = host::kExitFailed;
    }
    // This runs after a failure as well, so the output also shows the state of bills that were
    // found but not sent.
    situacoes(ctx, form);
    return rc;
}

// The same print from the menu, with the choices asked in dialogs. Cancelling either of them
// returns before a form is made or a key list is written.
void acaoDuplicatas(host::Session& s, QWidget* parent)
{
    bool ok = false;
    const QStringList tipos = {QStringLiteral("Arquivo Dup.txt (notas fiscais)"), QStringLiteral("Matricial (títulos)")};
    const QString tipo = QInputDialog::getItem(parent, QStringLiteral("Duplicatas"), QStringLiteral("Impressão:"), tipos, 0,
                                               false, &ok);
    if (!ok) return;
    Pedido p;
    // The choice comes back as text, so it is compared with the first entry of the list; the list
    // is not editable, which leaves the second as the only other case.
    p.impressao = tipo == tipos[0] ? Impressao::Arquivo : Impressao::Matricial;
    const QString lista = QInputDialog::getText(
        parent, QStringLiteral("Duplicatas"),
        p.impressao == Impressao::Arquivo ? QStringLiteral("Notas fiscais (sequenciais separados por vírgula):")
                                          : QStringLiteral("Títulos (sequenciais separados por vírgula):"),
        QLineEdit::Normal, QString(), &ok);
    if (!ok) return;
    p.numeros = host::numberList(lista);
    p.destino = destinoPadrao();
    // One form for the session, so the special conditions are asked once.
    static std::unique_ptr<host::TF_Nota_Faturada> form;
    // Made at the first print that gets this far and then kept, so whatever the form remembers
    // carries over to the next one.
    if (!form) form = std::make_unique<host::TF_Nota_Faturada>();
    imprimir(s, *form, p);
}

}  // namespace

TES_HOST_COMMAND("duplicatas",
                 "duplicatas halvercott NOTAS | torquelia TITULOS [--condicoes T] [--cancelar] [--grade] [--destino D]   "
                 "imprime as duplicatas",
                 duplicatas);
TES_HOST_ACTION("Duplicatas de notas faturadas", acaoDuplicatas);
TES_HOST_HELP("duplicatas",
              "Imprime duplicatas: \"halvercott\" escreve o arquivo Dup.txt das notas\n"
                  "fiscais dadas; \"torquelia\" compõe a impressão matricial dos títulos dados.\n"
                  "  --condicoes T     as condições especiais (torquelia)\n"
                  "  --cancelar        responde Cancelar na configuração da impressora\n"
                  "  --grade           mostra cada duplicata composta\n"
                  "  --destino D       arquivo:CAMINHO, dispositivo:CAMINHO ou fila:NOME\n"
                  "Exemplos:\n"
                  "  tesouraria-host --db demo-db duplicatas halvercott 501\n"
                  "  tesouraria-host --db demo-db duplicatas torquelia 9501,9502 --grade\n"
                  "Saída 1 quando nenhuma duplicata foi impressa.\n");
