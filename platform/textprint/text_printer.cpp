/*
 * Turns texts placed on a page grid into ESC/P bytes and hands them to a file, a device or a print
 * queue. Abrir checks the destination and starts the first page, Imp and ImpF add items to the
 * last page, and Fechar renders the pages and sends them. Since rendering waits until Fechar,
 * items keep plain grid coordinates and page settings may still change. Setup has to come after
 * Abrir, which clears an earlier cancellation. While a Trabalho lives, reports share one set-up
 * answer and, for a file destination, one growing file.
 */
#include "platform/textprint/text_printer.h"

#include <QDebug>
#include <QFile>
#include <algorithm>
#include <cmath>

#include "platform/text/cp1252.h"
#include "platform/ui/messages.h"

namespace platform::textprint {

namespace {

// Horizontal units of ESC $: 1/60 inch.
constexpr int kUnidades = 60;

int cpi(Fonte f)
{
    switch (f) {
    case Fonte::S10cpp: return 10;
    case Fonte::S12cpp: return 12;
    case Fonte::S17cpp: return 17;
    case Fonte::S20cpp: return 20;
    }
    return 10;
}

// The pitch a text is printed in: its compressed font, else the default.
int cpiDe(Estilos e, Fonte padrao)
{
    // Several compressed fonts may be set at once; the narrowest wins, so comp12 | comp17 prints
    // at 17. Bold alone keeps the default pitch.
    if (e & comp20) return 20;
    if (e & comp17) return 17;
    if (e & comp12) return 12;
    return cpi(padrao);
}

// Each sequence sets the whole pitch, whatever was in force before: DC2 ends condensed mode for 10
// and 12, while 17 and 20 are condensed printing on top of the 10 and 12 pitches. The renderer can
// thus switch pitch without tracking the current one.
void codigoPasso(QByteArray& out, int passo)
{
    switch (passo) {
    case 10: out.append("\x12\x1b\x50", 3); break;       // DC2 ESC P
    case 12: out.append("\x12\x1b\x4d", 3); break;       // DC2 ESC M
    case 17: out.append("\x1b\x50\x1b\x0f", 4); break;   // ESC P ESC SI
    case 20: out.append("\x1b\x4d\x1b\x0f", 4); break;   // ESC M ESC SI
    default: break;
    }
}

// Physical start of a column of the default pitch, in 1/60 inch.
int posicao(int coluna, int passoPadrao) { return int(std::lround(double(coluna - 1) * kUnidades / passoPadrao)); }

}  // namespace

// Names come in a fixed order. Bits without a name here are passed over, so a value holding
// nothing else gives "-".
QString nomeEstilos(Estilos e)
{
    QStringList n;
    if (e & negrito) n << QStringLiteral("negrito");
    if (e & comp12) n << QStringLiteral("comp12");
    if (e & comp17) n << QStringLiteral("comp17");
    if (e & comp20) n << QStringLiteral("comp20");
    return n.isEmpty() ? QStringLiteral("-") : n.join(u'+');
}

// The length is explicit because the sequence contains zero bytes; without it the array would stop
// after four bytes. ESC @ resets the printer's settings, so these bytes must follow it, as in
// renderizarEscP.
QByteArray selecaoTabelaCaracteres()
{
    // ESC ( t 3 0 1 3 0: table 1 is PC 850 (Multilingual); ESC t 1 selects it.
    return QByteArray("\x1b\x28\x74\x03\x00\x01\x03\x00\x1b\x74\x01", 11);
}

// Writes one byte for each UTF-16 unit, so a text cut to a number of characters gives that number
// of bytes. Control codes pass unchanged: colocar strips them beforehand, while enviarArquivo
// sends only bytes from 0x80 up through here.
QByteArray paraCp850(const QString& texto)
{
    // Code page 850, bytes 0x80 to 0xFF.
    static const char16_t alto[128] = {
        0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC,
        0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8,
        0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE,
        0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
        0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C,
        0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
        0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF,
        0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
        0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2,
        0x25A0, 0x00A0};
    QByteArray out;
    out.reserve(texto.size());
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out.append(char(u));
            continue;
        }
        char b = ' ';
        // The byte is 0x80 plus the table index: é (U+00E9) is at index 2 and becomes 0x82.
        for (int i = 0; i < 128; ++i)
            if (alto[i] == u) {
                b = char(0x80 + i);
                break;
            }
        out.append(b);
    }
    return out;
}

QByteArray renderizarEscP(const std::vector<Pagina>& paginas, const Formato& f)
{
    const int passoPadrao = cpi(f.fonte);
    // Start of the column after the last one: 80 columns at 10 cpi give 480 units.
    const int largura = posicao(f.colunas + 1, passoPadrao);   // right page edge
    QByteArray out;
    out.append("\x1b\x40", 2);                                             // ESC @: initialise
    out.append(selecaoTabelaCaracteres());
    // Line pitch goes before page length, because ESC C measures its lines in the spacing in force
    // when it arrives.
    out.append(f.lpp == LinhasPorPolegada::Oito ? "\x1b\x30" : "\x1b\x32", 2);   // 1/8 or 1/6 inch
    out.append("\x1b\x43", 2);                                             // ESC C n: page length in lines
    // A zero here would be read as the form of ESC C that takes inches, so the length stays at 1
    // or more.
    out.append(char(std::clamp(f.linhas, 1, 127)));
    codigoPasso(out, passoPadrao);
    for (const Pagina& pagina : paginas) {
        // Items of each line in column order; of two at one column, the later placed.
        std::vector<const Item*> itens;
        for (const Item& i : pagina.itens) {
            if (i.linha < 1 || i.linha > f.linhas) {
                qWarning().noquote() << "texto fora da página ignorado na linha" << i.linha << ":" << i.texto;
                continue;
            }
            itens.push_back(&i);
        }
        // Paper only moves forward, so lines must ascend. Stable sorting keeps placing order among
        // items at the same position, which the duplicate test below depends on.
        std::stable_sort(itens.begin(), itens.end(), [](const Item* a, const Item* b) {
            return a->linha != b->linha ? a->linha < b->linha : a->coluna < b->coluna;
        });
        // A page without items skips the loop but still gets its form feed, so a blank page
        // between filled ones keeps its place.
        int linhaAtual = 1;
        for (size_t k = 0; k < itens.size(); ++k) {
            const Item& it = *itens[k];
            if (k + 1 < itens.size() && itens[k + 1]->linha == it.linha && itens[k + 1]->coluna == it.coluna) continue;
            while (linhaAtual < it.linha) {
                out.append("\r\n", 2);
                ++linhaAtual;
            }
            const int passo = cpiDe(it.estilos, f.fonte);
            // Columns are measured in the default pitch even for an item in another font, so they
            // line up down the page. At 12 cpi column 67 starts at 66 * 60 / 12 = 330, sent below
            // as 74 and 1 (1 * 256 + 74).
            const int inicio = posicao(it.coluna, passoPadrao);
            int fim = largura;
            // At 10 cpi, texts at columns 1 and 11 start 60 units apart: room for 10 characters in
            // the default pitch, or 20 in comp20.
            if (k + 1 < itens.size() && itens[k + 1]->linha == it.linha)
                fim = std::min(fim, posicao(itens[k + 1]->coluna, passoPadrao));
            // Characters of this pitch that fit before the next text or the edge.
            const int cabem = std::max(0, (fim - inicio) * passo / kUnidades);
            if (cabem < it.texto.size())
                qWarning().noquote() << "texto cortado na linha" << it.linha << "coluna" << it.coluna << ":" << it.texto;
            // left() returns the whole text for a negative count, so the floor of 0 on cabem is
            // what keeps a text placed beyond the right edge from being printed in full.
            const QString texto = it.texto.left(cabem);
            if (texto.isEmpty()) continue;
            out.append("\x1b\x24", 2);   // ESC $ nL nH: absolute horizontal position
            out.append(char(inicio % 256));
            out.append(char(inicio / 256));
            // Bold and pitch are undone after the text, so each item starts from the default
            // state.
            if (it.estilos & negrito) out.append("\x1b\x45", 2);
            if (passo != passoPadrao) codigoPasso(out, passo);
            out.append(paraCp850(texto));
            if (it.estilos & negrito) out.append("\x1b\x46", 2);
            if (passo != passoPadrao) codigoPasso(out, passoPadrao);
        }
        out.append("\r\n\x0c", 3);   // end of the last line, form feed
    }
    out.append("\x1b\x50\x12\x14\x1b\x35\x1b\x46\x1b\x2d\x30", 11);   // reset
    return out;
}

QString grade(const std::vector<Pagina>& paginas)
{
    QString out;
    int n = 0;
    for (const Pagina& p : paginas) {
        ++n;
        // The last two values go in through one arg() call, so a text that itself contains "%5" is
        // not substituted again.
        for (const Item& i : p.itens)
            out += QStringLiteral("%1 %2 %3 %4 |%5|\n").arg(n).arg(i.linha).arg(i.coluna).arg(nomeEstilos(i.estilos), i.texto);
    }
    return out;
}

QStringList textoDaPagina(const Pagina& pagina, const Formato& f)
{
    QStringList linhas;
    for (int l = 0; l < f.linhas; ++l) linhas << QString();
    // Items are laid down in placing order and overwrite what is there: "abcdef" at column 1, then
    // "XY" at column 3, gives "abXYef". Fonts are ignored, and columns must be 1 or more, as
    // colocar ensures.
    for (const Item& i : pagina.itens) {
        if (i.linha < 1 || i.linha > f.linhas) continue;
        QString& l = linhas[i.linha - 1];
        const int c = i.coluna - 1;
        if (l.size() < c) l += QString(c - l.size(), u' ');
        l = l.left(c) + i.texto + l.mid(c + i.texto.size());
    }
    for (QString& l : linhas) l = l.left(f.colunas);
    return linhas;
}

// ---------------------------------------------------------------- TextPrinter

TextPrinter::TextPrinter(QObject* parent) : QObject(parent) {}
TextPrinter::~TextPrinter() = default;

void TextPrinter::setTamanhoQteLinhas(int n) { formato_.linhas = std::max(1, n); }
void TextPrinter::setTamanhoQteColunas(int n) { formato_.colunas = std::max(1, n); }

void TextPrinter::Abrir()
{
    if (aberto_) qWarning() << "relatório anterior descartado sem impressão";
    aberto_ = false;
    paginas_.clear();
    cancelado_ = false;
    impresso_ = false;
    ultimoEnvio_.clear();
    // May throw. By then the old report is gone and aberto_ is false, so Imp raises an error and
    // Fechar does nothing until an Abrir succeeds.
    verificar(destino_);
    paginas_.emplace_back();
    aberto_ = true;
}

// Raises a logic_error, which a handler for ImpressoraError does not catch: this is a wrong call
// order, not a printer failure.
void TextPrinter::exigirAberto(const char* operacao) const
{
    if (!aberto_)
        throw std::logic_error(std::string("Impressão não aberta: ") + operacao + " antes de Abrir");
}

// The line is not checked here, because the page length may change before Fechar; renderizarEscP
// drops lines outside the page.
void TextPrinter::colocar(int linha, int coluna, const QString& texto, Estilos estilos)
{
    exigirAberto("Imp");
    const QString limpo = platform::text::withoutControlChars(texto);
    if (limpo.isEmpty()) return;
    if (coluna < 1) {
        qWarning().noquote() << "coluna" << coluna << "levada a 1 na linha" << linha << ":" << limpo;
        coluna = 1;
    }
    paginas_.back().itens.push_back(Item{linha, coluna, limpo, estilos});
}

void TextPrinter::Imp(int linha, int coluna, const QString& texto) { colocar(linha, coluna, texto, normal); }

void TextPrinter::ImpF(int linha, int coluna, const QString& texto, Estilos estilos)
{
    colocar(linha, coluna, texto, estilos);
}

void TextPrinter::Novapagina()
{
    exigirAberto("Novapagina");
    paginas_.emplace_back();
}

bool TextPrinter::setupPadrao()
{
    platform::ui::PrinterRequest pedido;
    pedido.title = QStringLiteral("Configurar impressão - ") + destino_.nome();
    // A file or a device is the print's fixed target: no printer (nor PDF) to pick.
    if (destino_.tipo != Destino::Tipo::Fila) pedido.fixedTarget = destino_.nome();
    pedido.rawQueue = destino_.tipo == Destino::Tipo::Fila;
    const auto escolha = platform::ui::choosePrinter(pedido);
    if (!escolha) return false;
    // An empty name in the answer keeps the current queue.
    if (destino_.tipo == Destino::Tipo::Fila && !escolha->printerName.isEmpty())
        destino_.endereco = escolha->printerName;
    setCopias(escolha->copies);
    return true;
}

bool TextPrinter::Setup()
{
    // Within a print run the dialog is shown once; its answer holds for the run.
    if (trabalhos_ > 0 && setupDoTrabalho_) {
        // Abrir clears cancelado_ for each report, so the remembered answer has to be applied
        // again.
        cancelado_ = !*setupDoTrabalho_;
        return *setupDoTrabalho_;
    }
    const bool ok = dialogo_ ? dialogo_(*this) : setupPadrao();
    cancelado_ = !ok;
    if (trabalhos_ > 0) setupDoTrabalho_ = ok;
    return ok;
}

// Runs are counted, and only the outermost one clears the shared state; a nested run carries on
// with the same answer and file. The printer must outlive this object, which holds a reference to
// it.
TextPrinter::Trabalho::Trabalho(TextPrinter& p) : p_(p)
{
    if (p_.trabalhos_++ == 0) {
        p_.setupDoTrabalho_.reset();
        p_.arquivoDoTrabalho_ = false;
    }
}

TextPrinter::Trabalho::~Trabalho()
{
    if (--p_.trabalhos_ == 0) {
        p_.setupDoTrabalho_.reset();
        p_.arquivoDoTrabalho_ = false;
    }
}

void TextPrinter::entregar(const QByteArray& dados, const QString& titulo)
{
    // A file keeps every report of the run: the first one replaces what an
    // earlier run left, the next ones come after it.
    if (destino_.tipo == Destino::Tipo::Arquivo && trabalhos_ > 0 && arquivoDoTrabalho_) {
        acrescentar(dados, destino_);
        return;
    }
    enviar(dados, destino_, copias_, titulo);
    // Set only after enviar returns: if the first send throws, the next report replaces the file
    // instead of being added to it.
    if (destino_.tipo == Destino::Tipo::Arquivo && trabalhos_ > 0) arquivoDoTrabalho_ = true;
}

// Needs no Abrir and leaves the open report's pages alone. The file is read completely before
// anything is sent.
void TextPrinter::enviarArquivo(const QString& caminho, const QString& titulo)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ImpressoraError(("Não foi possível ler o arquivo " + caminho + ": " + f.errorString()).toStdString());
    const QByteArray lido = f.readAll();
    // readAll returns what it got even when reading breaks off, so the error state tells a short
    // read from a complete one.
    if (f.error() != QFileDevice::NoError)
        throw ImpressoraError(("Não foi possível ler o arquivo " + caminho + ": " + f.errorString()).toStdString());
    // Control codes and plain ASCII pass as they are; the letters above 127
    // are written for the table selected first.
    // An empty file is sent empty: nothing to select a table for.
    QByteArray dados = lido.isEmpty() ? QByteArray() : selecaoTabelaCaracteres();
    dados.reserve(dados.size() + lido.size());
    for (char b : lido) {
        if (uchar(b) < 0x80) dados.append(b);
        else dados.append(paraCp850(platform::text::fromCp1252(&b, 1)));
    }
    entregar(dados, titulo);
}

// Pages stay in paginas_ after closing, for inspection; trailing blank ones are trimmed from a
// copy.
void TextPrinter::Fechar()
{
    if (!aberto_) return;
    // The report is still open here, so a directly connected slot can place more texts or cancel
    // through Setup, but must not call Fechar again.
    emit fechando();
    // State is settled before the send: if entregar throws, the report is closed, impresso_ is
    // false and ultimoEnvio_ is empty.
    aberto_ = false;
    impresso_ = false;
    ultimoEnvio_.clear();
    const bool vazio = std::all_of(paginas_.begin(), paginas_.end(), [](const Pagina& p) { return p.vazia(); });
    if (cancelado_ || vazio) return;
    // Blank pages at the end are not fed.
    std::vector<Pagina> paginas = paginas_;
    while (!paginas.empty() && paginas.back().vazia()) paginas.pop_back();
    const QByteArray dados = renderizarEscP(paginas, formato_);
    entregar(dados, titulo_);
    ultimoEnvio_ = dados;
    impresso_ = true;
    emit enviado(dados);
}

}  // namespace platform::textprint
