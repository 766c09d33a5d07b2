// tesouraria-host: the stand-in for the host client. Loads the plug-in at run
// time, opens and prepares the database session, hands it over with DBSync,
// and calls the exports from a small main window or from the command line.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "host/command.h"
#include "host/mainwindow.h"
#include "host/registry.h"
#include "host/session.h"
#include "platform/ui/forms.h"

namespace {

QString defaultLibrary()
{
    QByteArray env = qgetenv("TESOURARIA_LIB");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QStringLiteral(TES_DEFAULT_LIBRARY);
}

void usage(QTextStream& out) { out << host::generalHelp(); }

// Qt asks for a private runtime folder and warns when XDG_RUNTIME_DIR is not
// set (a login without a desktop session): give it one of our own.
void ensureRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QByteArray dir = QDir::temp().filePath(QStringLiteral("tesouraria-runtime-%1").arg(getuid())).toLocal8Bit();
    ::mkdir(dir.constData(), 0700);
    struct stat st {};
    // Only a folder of ours that nobody else can read is used.
    if (::lstat(dir.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0)
        qputenv("XDG_RUNTIME_DIR", dir);
}

// Headless runs print what the user would see, nothing of Qt's platform
// plug-in (it has no windows to size, fonts to pick or a session to join).
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    const bool platformNoise = (ctx.category && qstrncmp(ctx.category, "qt.", 3) == 0) ||
                               msg.startsWith(QLatin1String("This plugin does not support")) ||
                               msg.startsWith(QLatin1String("QStandardPaths:"));
    if (platformNoise && type != QtFatalMsg) return;
    if (previousHandler) previousHandler(type, ctx, msg);
}

// The main window needs a display; without one, Qt's own message ("could not
// connect to display ... Reinstalling the application may fix this problem")
// and an abort help nobody.
bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) return true;
    if (platform.startsWith("xcb")) return !qEnvironmentVariableIsEmpty("DISPLAY");
    if (platform.startsWith("wayland")) return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv)
{
    // Global options come before the command.
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    host::SessionOptions opt;
    opt.dbTarget = QDir::current().filePath(QStringLiteral("demo-db"));
    opt.libraryPath = defaultLibrary();
    QByteArray envDb = qgetenv("TESOURARIA_DB");
    if (!envDb.isEmpty()) opt.dbTarget = QString::fromLocal8Bit(envDb);
    while (!args.isEmpty() && (args.first().startsWith(QLatin1String("--")) || args.first() == QLatin1String("-h"))) {
        const QString key = args.takeFirst();
        if (key == QLatin1String("--help") || key == QLatin1String("-h")) {
            args.prepend(QStringLiteral("help"));
            break;
        }
        if (args.isEmpty()) {
            std::fprintf(stderr, "opção sem valor: %s (veja: tesouraria-host help)\n", qPrintable(key));
            return host::kExitUsage;
        }
        const QString value = args.takeFirst();
        if (key == QLatin1String("--db")) opt.dbTarget = value;
        else if (key == QLatin1String("--lib")) opt.libraryPath = value;
        else if (key == QLatin1String("--user")) opt.user = value;
        // The database password from a file, not the command line.
        else if (key == QLatin1String("--db-password-file")) qputenv("TESOURARIA_DB_PASSWORD_FILE", QFile::encodeName(value));
        else if (key == QLatin1String("--empresa")) opt.company = value.toInt();
        else if (key == QLatin1String("--language")) opt.language = value.toInt();
        else {
            std::fprintf(stderr, "opção desconhecida: %s (veja: tesouraria-host help)\n", qPrintable(key));
            return host::kExitUsage;
        }
    }
    const bool headless = !args.isEmpty();
    ensureRuntimeFolder();
    if (headless) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        previousHandler = qInstallMessageHandler(quietHandler);
    } else if (!displayAvailable()) {
        std::fprintf(stderr,
                     "Não há tela para a janela principal (as variáveis DISPLAY e WAYLAND_DISPLAY estão vazias).\n"
                     "Abra-a numa sessão gráfica (ou com xvfb-run), ou use os comandos sem janela:\n"
                     "  tesouraria-host help\n");
        return host::kExitNoDisplay;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Zelvo — Tesouraria"));
    // Qt's own dialogs and buttons in Brazilian Portuguese, as every window of the system.
    platform::ui::installQtTranslations();
    QTextStream out(stdout), err(stderr);

    if (!headless) {
        try {
            host::Session session(opt);
            session.library();
            host::MainWindow w(session);
            w.show();
            return app.exec();
        } catch (const std::exception& e) {
            err << "erro: " << QString::fromUtf8(e.what()) << "\n";
            return 1;
        }
    }

    const QString name = args.takeFirst();
    if (name == QLatin1String("help")) {
        if (args.isEmpty()) {
            usage(out);
            return host::kExitOk;
        }
        const QString help = host::commandHelp(args.first());
        if (help.isEmpty()) {
            err << "comando desconhecido: " << args.first() << " (veja: tesouraria-host help)\n";
            return host::kExitUsage;
        }
        out << help;
        return host::kExitOk;
    }
    auto it = host::commands().find(name);
    if (it == host::commands().end() || !it->second.fn) {
        err << "comando desconhecido: " << name << "\n";
        usage(err);
        return host::kExitUsage;
    }
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        out << host::commandHelp(name);
        return host::kExitOk;
    }
    std::unique_ptr<host::Session> session;
    host::CommandContext ctx{args, opt.dbTarget, out, err, [&]() -> host::Session& {
                                 if (!session) session = std::make_unique<host::Session>(opt);
                                 return *session;
                             }};
    int rc = 0;
    try {
        rc = it->second.fn(ctx);
    } catch (const std::exception& e) {
        out.flush();
        err << "erro: " << QString::fromUtf8(e.what()) << "\n";
        rc = 1;
    }
    out.flush();
    err.flush();
    session.reset();
    return rc;
}
