/*
 * Delivers finished print data to a file, a character device or a print queue, and checks
 * beforehand whether a destination can be opened. A Destino carries the kind and the address;
 * `verificar` and `enviar` branch on the kind. Files are replaced as a whole, devices are written
 * directly, and queues go through an external program that is given a file name. Failures to open
 * or send come out as ImpressoraError. The program names and the wait are shared by the process
 * and read under a mutex.
 */
#include "platform/textprint/saida.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::textprint {

namespace {

struct Programas {
    QString lp;
    QString lpstat;
    int espera = 120000;
    Programas()
    {
        // An empty TESOURARIA_LP counts as unset, but an empty TESOURARIA_LPSTAT is kept: it makes
        // `verificar` skip the question to the print system. The variables are read once, when the
        // object is first needed.
        const QByteArray envLp = qgetenv("TESOURARIA_LP");
        const QByteArray envStat = qgetenv("TESOURARIA_LPSTAT");
        lp = envLp.isEmpty() ? QStringLiteral("lp") : QString::fromLocal8Bit(envLp);
        lpstat = qEnvironmentVariableIsSet("TESOURARIA_LPSTAT") ? QString::fromLocal8Bit(envStat) : QStringLiteral("lpstat");
    }
};

// Guards the one Programas object. Callers copy what they need and let go before running a
// program, so a send that takes minutes does not hold up the setters.
std::mutex& trava()
{
    static std::mutex m;
    return m;
}
// Takes no lock itself: call with trava() held, for as long as the reference is used.
Programas& programas()
{
    static Programas p;
    return p;
}

QString erroSistema(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

[[noreturn]] void naoAbre(const Destino& d, const QString& motivo)
{
    throw ImpressoraError(("Não foi possível abrir a impressora " + d.nome() + ": " + motivo).toStdString());
}
[[noreturn]] void falhaEnvio(const Destino& d, const QString& motivo)
{
    throw ImpressoraError(("Falha ao enviar para a impressora " + d.nome() + ": " + motivo).toStdString());
}

// The print system's rules for a queue name, and no leading "-" so it can never
// read as an option.
bool nomeDeFilaValido(const QString& n)
{
    if (n.isEmpty() || n.size() > 127 || n.startsWith(u'-')) return false;
    for (QChar c : n) {
        const char16_t u = c.unicode();
        if (u <= 0x20 || u == 0x7F || u == u'/' || u == u'\\' || u == u'#' || u == u'\'' || u == u'"') return false;
    }
    return true;
}

QString localizar(const QString& programa)
{
    if (programa.isEmpty()) return {};
    if (programa.contains(u'/')) {
        QFileInfo fi(programa);
        return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(programa);
}

// Read in order: without iniciou the program did not run; without terminou it crashed or ran out
// of time; codigo counts only once both are true.
struct Resultado {
    bool iniciou = false;
    bool terminou = false;
    int codigo = -1;
    QString erro;   // standard error, or why it did not run
};

Resultado executar(const QString& programa, const QStringList& argumentos, int espera)
{
    Resultado r;
    QProcess p;
    p.setProgram(programa);
    p.setArguments(argumentos);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QIODevice::ReadWrite);
    if (!p.waitForStarted(10000)) {
        r.erro = p.errorString();
        return r;
    }
    r.iniciou = true;
    // Ends the program's standard input, so one that reads it meets the end instead of waiting
    // until the time runs out.
    p.closeWriteChannel();
    if (!p.waitForFinished(espera)) {
        p.kill();
        p.waitForFinished(5000);
        r.erro = QStringLiteral("o envio não terminou em %1 s").arg(espera / 1000);
        return r;
    }
    r.terminou = p.exitStatus() == QProcess::NormalExit;
    r.codigo = p.exitCode();
    r.erro = QString::fromLocal8Bit(p.readAllStandardError()).trimmed().left(500);
    if (!r.terminou && r.erro.isEmpty()) r.erro = QStringLiteral("o programa de envio terminou de forma anormal");
    return r;
}

// Returns an open descriptor that the caller must close. Failures throw, worded as a check or as a
// send according to paraVerificar.
int abrirDispositivo(const Destino& d, bool paraVerificar)
{
    const QByteArray caminho = QFile::encodeName(d.endereco);
    auto falha = [&](const QString& motivo) {
        if (paraVerificar) naoAbre(d, motivo);
        falhaEnvio(d, motivo);
    };
    if (!QDir::isAbsolutePath(d.endereco)) falha(QStringLiteral("o caminho do dispositivo deve ser absoluto"));
    struct stat st {};
    if (::lstat(caminho.constData(), &st) != 0) falha(erroSistema(errno));
    if (S_ISLNK(st.st_mode)) falha(QStringLiteral("o caminho é um link simbólico"));
    if (!S_ISCHR(st.st_mode)) falha(QStringLiteral("o caminho não é um dispositivo de impressora"));
    // The path could change between lstat and open, so O_NOFOLLOW refuses a link again and fstat
    // looks at what was really opened. O_NOCTTY keeps a terminal device from becoming the
    // controlling terminal; O_CLOEXEC keeps the descriptor out of programs started meanwhile.
    const int fd = ::open(caminho.constData(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) falha(erroSistema(errno));
    struct stat aberto {};
    if (::fstat(fd, &aberto) != 0 || !S_ISCHR(aberto.st_mode)) {
        ::close(fd);
        falha(QStringLiteral("o caminho não é um dispositivo de impressora"));
    }
    return fd;
}

void escreverDispositivo(const QByteArray& dados, const Destino& d, int copias)
{
    const int fd = abrirDispositivo(d, false);
    for (int c = 0; c < copias; ++c) {
        const char* p = dados.constData();
        qsizetype falta = dados.size();
        // write may take part of the data: of 10,000 bytes it may accept 4,096, and the loop goes
        // on with the other 5,904. EINTR means nothing was written, so the same piece is tried
        // again.
        while (falta > 0) {
            const ssize_t n = ::write(fd, p, size_t(falta));
            if (n < 0) {
                if (errno == EINTR) continue;
                // Saved first, because close can change errno.
                const int e = errno;
                ::close(fd);
                falhaEnvio(d, erroSistema(e));
            }
            p += n;
            falta -= n;
        }
    }
    if (::close(fd) != 0) falhaEnvio(d, erroSistema(errno));
}

void enviarParaFila(const QString& caminho, const Destino& d, int copias, const QString& titulo)
{
    if (!nomeDeFilaValido(d.endereco)) falhaEnvio(d, QStringLiteral("nome de fila inválido"));
    QString lp;
    int espera;
    {
        std::lock_guard g(trava());
        lp = programas().lp;
        espera = programas().espera;
    }
    const QString programa = localizar(lp);
    if (programa.isEmpty()) falhaEnvio(d, QStringLiteral("o programa de envio \"%1\" não foi encontrado").arg(lp));
    QString t = titulo;
    for (QChar& c : t)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
    // The arguments go straight to the program, with no shell to interpret blanks or quotes. "raw"
    // asks for the bytes to pass unfiltered, and "--" ends the options, so what follows is taken
    // as a file name.
    const Resultado r = executar(programa,
                                 {QStringLiteral("-d"), d.endereco, QStringLiteral("-o"), QStringLiteral("raw"),
                                  QStringLiteral("-n"), QString::number(copias), QStringLiteral("-t"), t,
                                  QStringLiteral("--"), caminho},
                                 espera);
    if (!r.iniciou) falhaEnvio(d, r.erro);
    if (!r.terminou || r.codigo != 0)
        falhaEnvio(d, r.erro.isEmpty() ? QStringLiteral("o envio terminou com o código %1").arg(r.codigo) : r.erro);
}

}  // namespace

// ---------------------------------------------------------------- Destino

Destino Destino::deTexto(const QString& texto)
{
    // Split at the first colon alone: "arquivo:/tmp/a:b" has the address "/tmp/a:b". The kind
    // ignores case and outer blanks; the address is passed on as written. Without a colon p is -1
    // and the text is refused.
    const qsizetype p = texto.indexOf(u':');
    const QString tipo = texto.left(p).trimmed().toLower();
    const QString resto = p < 0 ? QString() : texto.mid(p + 1);
    if (p > 0 && !resto.isEmpty()) {
        if (tipo == QLatin1String("arquivo")) return arquivo(resto);
        if (tipo == QLatin1String("dispositivo")) return dispositivo(resto);
        if (tipo == QLatin1String("fila")) return fila(resto);
    }
    throw std::invalid_argument(
        ("Destino de impressão inválido: \"" + texto + "\" (use arquivo:CAMINHO, dispositivo:CAMINHO ou fila:NOME)")
            .toStdString());
}

QString Destino::texto() const
{
    switch (tipo) {
    case Tipo::Arquivo: return QStringLiteral("arquivo:") + endereco;
    case Tipo::Dispositivo: return QStringLiteral("dispositivo:") + endereco;
    case Tipo::Fila: return QStringLiteral("fila:") + endereco;
    }
    return {};
}

QString Destino::nome() const
{
    switch (tipo) {
    case Tipo::Arquivo: return QStringLiteral("arquivo ") + endereco;
    case Tipo::Dispositivo: return QStringLiteral("dispositivo ") + endereco;
    case Tipo::Fila: return QStringLiteral("fila ") + endereco;
    }
    return endereco;
}

// ---------------------------------------------------------------- checks and sends

void verificar(const Destino& d)
{
    switch (d.tipo) {
    case Destino::Tipo::Arquivo: {
        if (d.endereco.isEmpty()) naoAbre(d, QStringLiteral("caminho não informado"));
        QFileInfo fi(d.endereco);
        if (fi.isDir()) naoAbre(d, QStringLiteral("o caminho é uma pasta"));
        // The file need not exist yet. What counts is the folder, since sending creates a
        // temporary file there and renames it over the old one, which takes write and search
        // permission.
        const QByteArray pasta = QFile::encodeName(fi.absolutePath());
        if (::access(pasta.constData(), W_OK | X_OK) != 0) naoAbre(d, erroSistema(errno));
        return;
    }
    case Destino::Tipo::Dispositivo:
        ::close(abrirDispositivo(d, true));
        return;
    case Destino::Tipo::Fila: {
        if (!nomeDeFilaValido(d.endereco)) naoAbre(d, QStringLiteral("nome de fila inválido"));
        QString lp, lpstat;
        {
            std::lock_guard g(trava());
            lp = programas().lp;
            lpstat = programas().lpstat;
        }
        if (localizar(lp).isEmpty()) naoAbre(d, QStringLiteral("o programa de envio \"%1\" não foi encontrado").arg(lp));
        const QString consulta = localizar(lpstat);
        if (consulta.isEmpty()) return;   // nothing to ask: the send itself reports an unknown queue
        const Resultado r = executar(consulta, {QStringLiteral("-p"), d.endereco}, 30000);
        if (!r.iniciou) naoAbre(d, r.erro);
        if (!r.terminou || r.codigo != 0)
            naoAbre(d, r.erro.isEmpty() ? QStringLiteral("a fila não existe") : r.erro);
        return;
    }
    }
}

// copias matters for devices, which get the data repeated, and for queues, where lp receives the
// count; a file is written once. Values below 1 count as 1.
void enviar(const QByteArray& dados, const Destino& d, int copias, const QString& titulo)
{
    if (copias < 1) copias = 1;
    switch (d.tipo) {
    case Destino::Tipo::Arquivo: {
        if (d.endereco.isEmpty()) falhaEnvio(d, QStringLiteral("caminho não informado"));
        // Collects the data in a temporary file and replaces the destination at commit. An
        // exception before that destroys f and leaves the earlier file untouched.
        QSaveFile f(d.endereco);
        if (!f.open(QIODevice::WriteOnly)) falhaEnvio(d, f.errorString());
        // Names, amounts and accounts: readable by the owner and the
        // group (a spooler), never by everybody.
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        ::fchmod(f.handle(), 0660 & ~mascara);
        // The mode is changed before the first byte goes in; with a umask of 022 it is 0660 & ~022
        // = 0640.
        if (f.write(dados) != dados.size()) falhaEnvio(d, f.errorString());
        if (!f.commit()) falhaEnvio(d, f.errorString());
        return;
    }
    case Destino::Tipo::Dispositivo:
        escreverDispositivo(dados, d, copias);
        return;
    case Destino::Tipo::Fila: {
        if (dados.isEmpty()) return;   // a queue has nothing to print
        // Has to exist while lp reads it: executar waits for the program, and f removes its file
        // when this block ends.
        QTemporaryFile f(QDir(pastaPrivada()).filePath(QStringLiteral("envio-XXXXXX.prn")));
        if (!f.open()) falhaEnvio(d, f.errorString());
        // lp opens the file by name, so Qt's buffer has to reach it first.
        if (f.write(dados) != dados.size() || !f.flush()) falhaEnvio(d, f.errorString());
        enviarParaFila(f.fileName(), d, copias, titulo);
        return;
    }
    }
}

// Rewrites the whole file, old content first, through `enviar`, so a write that fails leaves the
// earlier content in place. A missing file starts empty. Time and memory grow with the file, not
// with dados alone.
void acrescentar(const QByteArray& dados, const Destino& d)
{
    if (d.tipo != Destino::Tipo::Arquivo) throw std::logic_error("acrescentar: destino não é um arquivo");
    QByteArray tudo;
    {
        QFile antes(d.endereco);
        if (antes.exists()) {
            if (!antes.open(QIODevice::ReadOnly)) falhaEnvio(d, antes.errorString());
            tudo = antes.readAll();
        }
    }
    tudo += dados;
    enviar(tudo, d, 1);
}

void enviarArquivo(const QString& caminho, const Destino& d, int copias, const QString& titulo)
{
    if (d.tipo == Destino::Tipo::Fila) {
        const QFileInfo fi(caminho);
        if (!fi.isFile()) falhaEnvio(d, QStringLiteral("arquivo não encontrado: ") + caminho);
        if (fi.size() == 0) return;   // a queue has nothing to print
        enviarParaFila(fi.absoluteFilePath(), d, copias < 1 ? 1 : copias, titulo);
        return;
    }
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) falhaEnvio(d, f.errorString() + QStringLiteral(" (") + caminho + u')');
    const QByteArray dados = f.readAll();
    // readAll also returns what it had before an error, so a failed read is recognised here and
    // not sent as if complete.
    if (f.error() != QFileDevice::NoError) falhaEnvio(d, f.errorString());
    enviar(dados, d, copias, titulo);
}

void setProgramasFila(const QString& lp, const QString& lpstat)
{
    std::lock_guard g(trava());
    programas().lp = lp;
    programas().lpstat = lpstat;
}

QString programaLp()
{
    std::lock_guard g(trava());
    return programas().lp;
}

QString programaLpstat()
{
    std::lock_guard g(trava());
    return programas().lpstat;
}

void setEsperaFila(int milissegundos)
{
    std::lock_guard g(trava());
    // Zero or a negative value brings back the default of 120 s; QProcess would take -1 as waiting
    // without limit.
    programas().espera = milissegundos > 0 ? milissegundos : 120000;
}

// Finds or makes the folder for data on its way to a queue: under XDG_RUNTIME_DIR when that is a
// folder of this user, otherwise in the temporary folder with the uid in the name, so two users do
// not share one. Owner and mode are checked on each call.
QString pastaPrivada()
{
    const uid_t uid = ::geteuid();
    auto doUsuario = [uid](const QString& pasta) {
        struct stat st {};
        return ::lstat(QFile::encodeName(pasta).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid;
    };
    QString base;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && doUsuario(runtime))
        base = QDir(runtime).filePath(QStringLiteral("tesouraria"));
    else
        base = QDir(QDir::tempPath()).filePath(QStringLiteral("tesouraria-%1").arg(uid));
    const QByteArray c = QFile::encodeName(base);
    if (::mkdir(c.constData(), 0700) != 0 && errno != EEXIST)
        throw ImpressoraError(("Não foi possível criar a pasta de impressão " + base + ": " + erroSistema(errno)).toStdString());
    struct stat st {};
    if (::lstat(c.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid)
        throw ImpressoraError(("A pasta de impressão " + base + " não pertence ao usuário").toStdString());
    // Permissions for group and others are taken away: 0755 & 077 is 055, not zero, so the mode is
    // set to 0700.
    if ((st.st_mode & 077) != 0 && ::chmod(c.constData(), 0700) != 0)
        throw ImpressoraError(("Não foi possível proteger a pasta de impressão " + base + ": " + erroSistema(errno)).toStdString());
    return base;
}

}  // namespace platform::textprint
