// boletos: prints the slips of a set of receivable titles on one of the five
// pre-printed forms, through the library's slip prints, to a file, a printer
// device or a print queue.
#include <QInputDialog>
#include <QSqlError>
#include <QSqlQuery>
#include <QWidget>
#include <memory>

#include "host/command.h"
#include "host/objects/boletos.h"
#include "host/session.h"
#include "platform/db/query.h"
#include "platform/textprint/text_printer.h"

namespace {

using Exportacao = void(platform::db::Query**, platform::textprint::TextPrinter**);

struct Forma {
    const char* nome;
    const char* exportacao;
};
const Forma kFormas[] = {
    {"banco-do-brasil", "ex_imprime_boletos_nota_saida_banco_do_brasil"},
    {"bradesco", "ex_imprime_boletos_nota_saida_bradesco"},
    {"credinosp", "ex_imprime_boletos_nota_saida_credinosp"},
    {"real", "ex_imprime_boletos_nota_saida_real"},
    {"merovil", "ex_impressao_boleto_merovil"},
};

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
    if (!env.isEmpty()) return platform::textprint::Destino::deTexto(env);
    return platform::textprint::Destino::arquivo(platform::textprint::pastaPrivada() + u'/' + arquivo);
}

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
    host::writeKeyList(db, host::kChaveBoletos, titulos);
    auto consulta = host::criarConsultaBoletos();
    consulta->paramByName(QStringLiteral("numero_primeiro_boleto")).setInteger(primeiro);
    auto impressora = host::criarImpressora(destino);
    if (headless) impressora->setDialogoSetup([confirma](platform::textprint::TextPrinter&) { return confirma; });
    platform::db::Query* ds = consulta.get();
    platform::textprint::TextPrinter* p = impressora.get();
    lib.fn<Exportacao>(f.exportacao)(&ds, &p);
    return {int(impressora->paginas().size()), impressora->impresso(), impressora->grade()};
}

int boletos(host::CommandContext& ctx)
{
    if (ctx.args.size() < 2) {
        ctx.err << "uso: boletos FORMA TITULOS [--primeiro N] [--destino arquivo:CAMINHO|dispositivo:CAMINHO|fila:NOME] "
                   "[--cancelar] [--grade]\nformas: "
                << nomesDasFormas() << "\n";
        return 2;
    }
    const Forma* f = forma(ctx.args[0]);
    if (!f) {
        ctx.err << "forma desconhecida: " << ctx.args[0] << " (formas: " << nomesDasFormas() << ")\n";
        return 2;
    }
    const QList<qlonglong> titulos = host::numberList(ctx.args[1]);
    bool ok = false;
    const qlonglong primeiro = host::option(ctx.args, QStringLiteral("--primeiro"), QStringLiteral("1")).toLongLong(&ok);
    if (!ok || primeiro < 0) {
        ctx.err << "número do primeiro boleto inválido\n";
        return 2;
    }
    const QString textoDestino = host::option(ctx.args, QStringLiteral("--destino"));
    const auto destino = textoDestino.isEmpty() ? destinoPadrao(QStringLiteral("boletos.prn"))
                                                : platform::textprint::Destino::deTexto(textoDestino);
    const Resultado r = imprimir(ctx.session(), *f, titulos, primeiro, destino, true,
                                 !host::hasFlag(ctx.args, QStringLiteral("--cancelar")));
    if (host::hasFlag(ctx.args, QStringLiteral("--grade"))) ctx.out << r.grade;
    ctx.out << r.paginas << " página(s); " << (r.impresso ? "enviadas para " + destino.nome() : QStringLiteral("nada enviado"))
            << "\n";
    QSqlQuery q(ctx.session().database());
    for (qlonglong t : titulos) {
        q.prepare(QStringLiteral("select numero_titulo_banco, situacao from zelvo_fin.titulo_receber "
                                 "where sequencial_titulo_receber = ?"));
        q.bindValue(0, t);
        if (q.exec() && q.next())
            ctx.out << "título " << t << ": número no banco " << q.value(0).toString() << ", situação "
                    << q.value(1).toString() << "\n";
        else
            ctx.out << "título " << t << ": não encontrado\n";
    }
    return 0;
}

void acaoBoletos(host::Session& s, QWidget* parent)
{
    QStringList nomes;
    for (const Forma& f : kFormas) nomes << QString::fromLatin1(f.nome);
    bool ok = false;
    const QString nome = QInputDialog::getItem(parent, QStringLiteral("Boletos"), QStringLiteral("Formulário:"), nomes, 0,
                                               false, &ok);
    if (!ok) return;
    const QString lista = QInputDialog::getText(parent, QStringLiteral("Boletos"),
                                                QStringLiteral("Títulos (sequenciais separados por vírgula):"),
                                                QLineEdit::Normal, QString(), &ok);
    if (!ok) return;
    const int primeiro = QInputDialog::getInt(parent, QStringLiteral("Boletos"), QStringLiteral("Primeiro número:"), 1, 0,
                                              2147483647, 1, &ok);
    if (!ok) return;
    imprimir(s, *forma(nome), host::numberList(lista), primeiro, destinoPadrao(QStringLiteral("boletos.prn")), false, true);
}

}  // namespace

TES_HOST_COMMAND("boletos",
                 "boletos FORMA TITULOS [--primeiro N] [--destino D] [--cancelar] [--grade]   imprime os boletos "
                 "de títulos a receber (formas: banco-do-brasil, bradesco, credinosp, real, merovil)",
                 boletos);
TES_HOST_ACTION("Boletos de títulos a receber", acaoBoletos);
