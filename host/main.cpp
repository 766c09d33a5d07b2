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

#include "host/command.h"
#include "host/mainwindow.h"
#include "host/registry.h"
#include "host/session.h"

namespace {

QString defaultLibrary()
{
    QByteArray env = qgetenv("TESOURARIA_LIB");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QStringLiteral(TES_DEFAULT_LIBRARY);
}

void usage(QTextStream& out)
{
    out << "uso: tesouraria-host [--db PASTA|URL] [--db-password-file ARQUIVO] [--lib BIBLIOTECA] [--user USUARIO] [--empresa N] "
           "[COMANDO ...]\n"
           "a senha do banco PostgreSQL: na URL, em TESOURARIA_DB_PASSWORD ou no arquivo de --db-password-file "
           "(ou TESOURARIA_DB_PASSWORD_FILE)\n"
           "sem comando: abre a janela principal\n"
           "comandos:\n";
    for (const auto& [name, e] : host::commands()) out << "  " << e.usage << "\n";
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
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString key = args.takeFirst();
        if (key == QLatin1String("--help")) {
            args.prepend(QStringLiteral("help"));
            break;
        }
        if (args.isEmpty()) {
            std::fprintf(stderr, "opção sem valor: %s\n", qPrintable(key));
            return 2;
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
            std::fprintf(stderr, "opção desconhecida: %s\n", qPrintable(key));
            return 2;
        }
    }
    const bool headless = !args.isEmpty();
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
        usage(out);
        return 0;
    }
    auto it = host::commands().find(name);
    if (it == host::commands().end()) {
        err << "comando desconhecido: " << name << "\n";
        usage(err);
        return 2;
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
