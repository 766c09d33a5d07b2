#pragma once
// The dot-matrix text printer component: a report is a run of pages, each a
// grid of lines and columns on which texts are placed at (line, column) in the
// default pitch or in a font of their own; closing renders the pages as ESC/P
// bytes (texts in code page 850, the table the set-up selects) and sends them
// to the configured printer.
//
//   printer.setTamanhoQteLinhas(24); printer.setTamanhoQteColunas(82);
//   printer.setFonteTamanhoPadrao(Fonte::S12cpp);
//   printer.Abrir();
//   printer.ImpF(2, 67, "15/01/2026", negrito | comp12);
//   printer.Imp(5, 2, "DM");
//   printer.Novapagina();
//   ...
//   if (printer.Setup()) ...;
//   printer.Fechar();

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/textprint/saida.h"

namespace platform::textprint {

// Default pitch (FonteTamanhoPadrao): characters per inch; a column is one
// character of this pitch.
enum class Fonte { S10cpp, S12cpp, S17cpp, S20cpp };
// Line pitch (TamanhoQteLPP): 6 or 8 lines per inch.
enum class LinhasPorPolegada { Seis, Oito };

// Font attributes of ImpF, combined with |.
using Estilos = unsigned;
enum Estilo : Estilos {
    normal = 0,
    negrito = 1u << 0,
    comp12 = 1u << 1,   // 12 characters per inch
    comp17 = 1u << 2,   // 17
    comp20 = 1u << 3,   // 20
};
// "negrito+comp12", or "-" for none.
QString nomeEstilos(Estilos e);

// A text placed on a page.
struct Item {
    int linha = 1;
    int coluna = 1;
    QString texto;
    Estilos estilos = normal;
    bool operator==(const Item&) const = default;
};

struct Pagina {
    std::vector<Item> itens;
    bool vazia() const { return itens.empty(); }
};

struct Formato {
    int linhas = 66;
    int colunas = 80;
    Fonte fonte = Fonte::S10cpp;
    LinhasPorPolegada lpp = LinhasPorPolegada::Seis;
};

// ESC/P rendering of pages: initialise, the character table (PC 850, which has
// every Portuguese accented letter, assigned to table 1 and selected: the
// printer's default table draws box characters where Windows-1252 has "Ã"),
// line pitch, page length, default pitch;
// each text at its absolute horizontal position (ESC $) in its own font, cut
// where the next text on its line or the page edge begins; CR LF per line up to
// the last line used, FF per page; the reset string at the end.
QByteArray renderizarEscP(const std::vector<Pagina>& paginas, const Formato& formato);
// The set-up bytes that select the character table the texts are encoded for:
// ESC ( t 3 0 1 3 0 (table 1 := PC 850) and ESC t 1.
QByteArray selecaoTabelaCaracteres();
// A text in code page 850; a character it lacks becomes a blank.
QByteArray paraCp850(const QString& texto);

// The page grid as text, one line per item in placing order:
//   "<page> <line> <column> <fonts> |<text>|"
QString grade(const std::vector<Pagina>& paginas);
// One page as it would look in the default pitch (later columns overwrite
// earlier ones), lines 1 to the page length.
QStringList textoDaPagina(const Pagina& pagina, const Formato& formato);

class TextPrinter : public QObject {
    Q_OBJECT
public:
    explicit TextPrinter(QObject* parent = nullptr);
    ~TextPrinter() override;

    // --- page settings; the values current at Fechar are the ones printed
    int TamanhoQteLinhas() const { return formato_.linhas; }
    void setTamanhoQteLinhas(int n);
    int TamanhoQteColunas() const { return formato_.colunas; }
    void setTamanhoQteColunas(int n);
    Fonte FonteTamanhoPadrao() const { return formato_.fonte; }
    void setFonteTamanhoPadrao(Fonte f) { formato_.fonte = f; }
    LinhasPorPolegada TamanhoQteLPP() const { return formato_.lpp; }
    void setTamanhoQteLPP(LinhasPorPolegada l) { formato_.lpp = l; }
    Formato formato() const { return formato_; }

    // --- where the report goes
    Destino destino() const { return destino_; }
    void setDestino(const Destino& d) { destino_ = d; }
    int copias() const { return copias_; }
    void setCopias(int n) { copias_ = n < 1 ? 1 : n; }
    // Job title for a print queue.
    QString titulo() const { return titulo_; }
    void setTitulo(const QString& t) { titulo_ = t; }

    // --- the report
    // Starts a report with an empty first page, after checking that the printer
    // can be opened (ImpressoraError when it cannot). A report still open from
    // an earlier run is discarded.
    void Abrir();
    bool aberto() const { return aberto_; }
    // Places a text at a 1-based line and column in the default pitch. Control
    // characters are removed; an empty text places nothing; a column below 1
    // becomes 1.
    void Imp(int linha, int coluna, const QString& texto);
    void ImpF(int linha, int coluna, const QString& texto, Estilos estilos);
    void Novapagina();
    // The set-up dialog (the message service's printer dialog, so tests script
    // it): true when confirmed. A queue target takes the printer chosen; the
    // copies chosen apply. Cancelled, the report is not printed at Fechar.
    bool Setup();
    // Renders the pages and sends them to the printer, waiting for the send;
    // closes the report. A cancelled set-up, or a report with nothing placed,
    // sends nothing. A failing send raises ImpressoraError naming the printer
    // (the report is closed all the same).
    void Fechar();

    // --- what was composed: the open report's pages, or the last closed one's
    const std::vector<Pagina>& paginas() const { return paginas_; }
    QString grade() const { return textprint::grade(paginas_); }
    // Bytes of the last report sent (empty when nothing was sent).
    QByteArray ultimoEnvio() const { return ultimoEnvio_; }
    // True when the last Fechar sent its report.
    bool impresso() const { return impresso_; }

    // Sends a finished print file (a copies or trade-bill file, written in
    // Windows-1252 with the printer's control codes below 128) to this
    // printer's destination, as a report of the current print run: after the
    // character-table selection, its letters in the table's code page.
    void enviarArquivo(const QString& caminho, const QString& titulo);

    // A print run: while one is open, the set-up dialog is shown once (later
    // Setup calls give its first answer, with the printer and copies then
    // chosen), and a file destination keeps every report of the run, each
    // after the one before, instead of the last one only. Runs nest.
    class Trabalho {
    public:
        explicit Trabalho(TextPrinter& p);
        ~Trabalho();
        Trabalho(const Trabalho&) = delete;
        Trabalho& operator=(const Trabalho&) = delete;
    private:
        TextPrinter& p_;
    };

    // The set-up dialog may be replaced (a host with a dialog of its own); by
    // default it is the message service's printer dialog.
    using DialogoSetup = std::function<bool(TextPrinter&)>;
    void setDialogoSetup(DialogoSetup d) { dialogo_ = std::move(d); }

signals:
    // At Fechar of an open report, before anything is sent: its pages are
    // still there to look at (a preview, a test).
    void fechando();
    void enviado(const QByteArray& dados);

private:
    void colocar(int linha, int coluna, const QString& texto, Estilos estilos);
    void entregar(const QByteArray& dados, const QString& titulo);
    void exigirAberto(const char* operacao) const;
    bool setupPadrao();

    Formato formato_;
    Destino destino_;
    int copias_ = 1;
    QString titulo_ = QStringLiteral("Tesouraria");
    std::vector<Pagina> paginas_;
    bool aberto_ = false;
    bool cancelado_ = false;
    bool impresso_ = false;
    QByteArray ultimoEnvio_;
    DialogoSetup dialogo_;
    int trabalhos_ = 0;                 // open print runs
    std::optional<bool> setupDoTrabalho_;
    bool arquivoDoTrabalho_ = false;    // the run's file already holds a report
};

}  // namespace platform::textprint
