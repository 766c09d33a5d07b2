/*
 * Composes bank slips from a table of fields, one page for each row of the data set. The content
 * functions build small closures that read a Linha, the view of the current row, and imprimir runs
 * them at their positions. Each title is numbered as soon as its page is composed, before the user
 * confirms printing, so imprimir keeps what is needed to undo the numbering when the close fails
 * or nothing was printed.
 */
#include "printing/boletos/quadro.h"

#include <QtGlobal>
#include <stdexcept>

#include "bridge/sessao.h"
#include "platform/db/query.h"
#include "printing/formatos.h"
#include "printing/titulos.h"

namespace printing::boletos {

namespace {

// "Nota Fiscal: " and the title's observations joined with "/", when the
// system is set up for a cooperative.
QString textoObservacao(qlonglong sequencial)
{
    // Without a positive cooperative code the text is empty and no query is run.
    const QVariant codigo = LeConfiguracao(QStringLiteral("CODIGO_COOPERATIVA"));
    if (codigo.isNull() || !(codigo.toDouble() > 0)) return {};
    platform::db::Query q;
    q.setSqlLines({QStringLiteral("Select Observacao2 from Zelvo_Fin.Titulo_Receber_Observacao "),
                   QStringLiteral(" where sequencial_titulo_receber = :seq ")});
    q.paramByName(QStringLiteral("seq")).setInteger(sequencial);
    q.open();
    if (q.eof()) return {};
    QString texto = QStringLiteral("Nota Fiscal: ") + q.fieldByName(QStringLiteral("Observacao2")).asString();
    // The first row came with the prefix, so the loop starts at the second: rows A and B give
    // "Nota Fiscal: A/B".
    for (q.next(); !q.eof(); q.next()) texto += u'/' + q.fieldByName(QStringLiteral("Observacao2")).asString();
    return texto;
}

}  // namespace

// The observations are fetched once per row here, however many fields print a part of them.
Linha::Linha(platform::db::Query& ds, qlonglong numeroBoleto, bool comObservacao) : ds_(ds), numero_(numeroBoleto)
{
    if (comObservacao)
        observacao_ = textoObservacao(ds.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger());
}

QString Linha::texto(const char* c) const { return ds_.fieldByName(QString::fromLatin1(c)).asString(); }
QString Linha::data(const char* c) const { return dataTexto(ds_.fieldByName(QString::fromLatin1(c))); }
double Linha::valor(const char* c) const { return ds_.fieldByName(QString::fromLatin1(c)).asFloat(); }

// The closure keeps the pointer, not a copy of the name, so the name must outlive the form; the
// forms pass string literals.
Conteudo coluna(const char* nome)
{
    return [nome](const Linha& l) { return std::optional<QString>(l.texto(nome)); };
}
Conteudo data(const char* nome)
{
    return [nome](const Linha& l) { return std::optional<QString>(l.data(nome)); };
}
Conteudo numero(const char* nome)
{
    return [nome](const Linha& l) { return std::optional<QString>(printing::numero(l.valor(nome))); };
}
Conteudo moeda(const char* nome)
{
    return [nome](const Linha& l) { return std::optional<QString>(printing::moeda(l.valor(nome))); };
}
Conteudo literal(const char* texto)
{
    // Decoded once, as UTF-8, because the fixed texts contain accents.
    const QString t = QString::fromUtf8(texto);
    return [t](const Linha&) { return std::optional<QString>(t); };
}
Conteudo numeroBoleto()
{
    return [](const Linha& l) { return std::optional<QString>(numeroInteiro(double(l.numeroBoleto()))); };
}
// A part that yields nothing is skipped, while the fixed separators stay even beside an empty
// column.
Conteudo juntar(std::vector<Conteudo> partes)
{
    return [partes = std::move(partes)](const Linha& l) {
        QString out;
        for (const Conteudo& p : partes)
            if (auto t = p(l)) out += *t;
        return std::optional<QString>(out);
    };
}
Conteudo observacao(int de, int ate)
{
    // 56 to 166 becomes mid(55, 111); a text that ends earlier gives a shorter or empty piece.
    return [de, ate](const Linha& l) { return std::optional<QString>(l.observacao().mid(de - 1, ate - de + 1)); };
}

void imprimir(platform::db::Query** dataSet, platform::textprint::TextPrinter** printer, const Formulario& f)
{
    if (!dataSet || !*dataSet) throw std::invalid_argument("Conjunto de dados dos boletos não informado.");
    if (!printer || !*printer) throw std::invalid_argument("Impressora dos boletos não informada.");
    platform::db::Query& ds = **dataSet;
    platform::textprint::TextPrinter& p = **printer;

    ds.open();
    // Read once from the data set; later slips count up from it, so 100 is followed by 101 and
    // 102.
    qlonglong numero = ds.fieldByName(QStringLiteral("numero_primeiro_boleto")).asInteger();
    ds.first();
    if (f.pagina) {
        p.setTamanhoQteLinhas(f.pagina->linhas);
        p.setTamanhoQteColunas(f.pagina->colunas);
        p.setFonteTamanhoPadrao(f.pagina->fonte);
        if (f.pagina->lpp) p.setTamanhoQteLPP(*f.pagina->lpp);
    }
    p.Abrir();
    std::vector<TituloNumerado> numerados;
    while (!ds.eof()) {
        const Linha linha(ds, numero, f.observacoes);
        for (const Campo& c : f.campos) {
            const std::optional<QString> texto = c.conteudo(linha);
            if (!texto) continue;
            // A text of 8 characters that must end at column 80 starts at 73.
            const int col = c.ultimaColuna > 0 ? c.ultimaColuna + 1 - int(texto->size()) : c.coluna;
            if (c.fonte) p.ImpF(c.linha, col, *texto, c.fonte);
            else p.Imp(c.linha, col, *texto);
        }
        // Must run before ds.next(), while the row is still this title's. The result is kept for
        // undoing.
        numerados.push_back(
            numerarTitulo(ds.fieldByName(QStringLiteral("sequencial_titulo_receber")).asInteger(), numero));
        ds.next();
        ++numero;
        // Asked for only when another row follows, so no blank page ends the report.
        if (!ds.eof()) p.Novapagina();
    }
    p.Setup();
    try {
        p.Fechar();
    } catch (...) {
        // The send failed: no title stays marked printed for a slip that did
        // not print. The send's own error is the one the caller gets.
        try {
            desfazerNumeracao(numerados);
        } catch (const std::exception& e) {
            // A failed undo is only logged, so that the rethrow below still carries the send's
            // error.
            qWarning("numeração dos boletos não desfeita: %s", e.what());
        }
        throw;
    }
    // Closing without an error does not mean it printed: a cancelled set-up ends here.
    if (!p.impresso()) desfazerNumeracao(numerados);
}

}  // namespace printing::boletos
