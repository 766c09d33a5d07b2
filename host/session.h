#pragma once
// The host's side of a session: its own connection, prepared as the host
// prepares it, the session rows, the library loaded and synchronised.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>

#include "host/library.h"

namespace host {

struct SessionOptions {
    QString dbTarget;        // SQLite data folder or postgresql:// URL
    QString libraryPath;
    QString user;          // empty: the one of the URL, or the demo user
    int company = 1;
    int language = 1;
};

class Session {
public:
    explicit Session(SessionOptions options);
    ~Session();   // LibExit, unload, close the host's connection

    QSqlDatabase database() const;
    Library& library();   // loads and synchronises on first use
    QStringList sessionParameters() const;   // what the host hands over (no password)
    const SessionOptions& options() const { return opt_; }
    // What the main window names: the database, the company and the user.
    QString databaseLabel() const;
    QString companyLabel() const;
    QString userName() const;

    static constexpr const char* kConnection = "host_connection";

private:
    void writeSessionRows();
    SessionOptions opt_;
    std::unique_ptr<Library> lib_;
};

}  // namespace host
