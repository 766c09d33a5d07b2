#pragma once
// Where raw printer bytes go: a file, a printer device node, or a print queue
// in raw mode. Every send waits until the bytes are delivered and raises an
// error naming the printer when they are not; nothing goes through a shell.

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace platform::textprint {

// A printer that cannot be opened or a send that failed. The text names the
// printer and says why.
class ImpressoraError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Destino {
    enum class Tipo { Arquivo, Dispositivo, Fila };
    Tipo tipo = Tipo::Arquivo;
    QString endereco;   // file path, device path (/dev/usb/lp0) or queue name

    static Destino arquivo(const QString& caminho) { return {Tipo::Arquivo, caminho}; }
    static Destino dispositivo(const QString& caminho) { return {Tipo::Dispositivo, caminho}; }
    static Destino fila(const QString& nome) { return {Tipo::Fila, nome}; }
    // "arquivo:CAMINHO", "dispositivo:CAMINHO" or "fila:NOME"; throws
    // std::invalid_argument for anything else.
    static Destino deTexto(const QString& texto);
    QString texto() const;

    // How messages name it: "fila Matricial", "dispositivo /dev/usb/lp0",
    // "arquivo /tmp/x.prn".
    QString nome() const;
    bool operator==(const Destino&) const = default;
};

// Checks that the printer can be opened, without printing anything: the file's
// folder is writable; the device is a character device that opens for writing
// (a symbolic link is refused); the queue name is sound and the print system
// knows it. Throws ImpressoraError "Não foi possível abrir a impressora ...".
void verificar(const Destino& destino);

// Sends the bytes, copies times, and waits. A file target is written whole
// under a temporary name and renamed into place (one copy). Throws
// ImpressoraError.
void enviar(const QByteArray& dados, const Destino& destino, int copias = 1,
            const QString& titulo = QStringLiteral("Tesouraria"));
// A file target only: the bytes added after what the file holds (the whole
// file rewritten under a temporary name and renamed, so it is never half
// there); a missing file is created.
void acrescentar(const QByteArray& dados, const Destino& destino);
// Sends a finished print file as it is (raw, unfiltered).
void enviarArquivo(const QString& caminho, const Destino& destino, int copias = 1,
                   const QString& titulo = QStringLiteral("Tesouraria"));

// The programs that talk to the print queues; "lp" and "lpstat" from the PATH
// unless the environment names others (TESOURARIA_LP, TESOURARIA_LPSTAT) or a
// caller sets them. An empty lpstat skips the check that the queue exists.
void setProgramasFila(const QString& lp, const QString& lpstat);
QString programaLp();
QString programaLpstat();
// Longest wait for a queue program (default 120 s).
void setEsperaFila(int milissegundos);

// The user's private folder for print files (mode 0700, owned by the user, not
// a symbolic link): $XDG_RUNTIME_DIR/tesouraria when that is usable, else
// <temp>/tesouraria-<uid>. Created when missing; throws ImpressoraError when it
// cannot be made private.
QString pastaPrivada();

}  // namespace platform::textprint
