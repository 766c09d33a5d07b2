#include "bridge/datamodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <stdexcept>

#include "bridge/settings.h"
#include "server/server.h"

TDataModule_Library* DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1 = new platform::db::Database(QStringLiteral("Data_Base"), this);
    Database1->setObjectName(QStringLiteral("Database1"));
    // The design-time parameters come from the workstation's settings; the
    // host's parameters replace them at the hand-over.
    Database1->setParams(bridge::designTimeParameters());
    Database1->afterConnect = [this](platform::db::Database& db) { Database1AfterConnect(db); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // The adopted connection stays the host's: only forget it.
    if (Database1->adopted()) Database1->detach();
}

QString TDataModule_Library::translationsPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
}

void TDataModule_Library::DataModuleCreate()
{
    const QString path = translationsPath();
    if (!QFileInfo::exists(path)) return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Não foi possível abrir o arquivo " + path + ": " + f.errorString()).toStdString());
    // The widgets here carry no built-in texts to translate; reading the file
    // only checks that it is there and readable, as the control pack did.
    translationsLoaded_ = true;
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    QSqlDatabase db = Database1->connection();
    server::setEmpresa(db, empresa);
}

void TDataModule_Library::Database1AfterConnect(platform::db::Database& db)
{
    // Role, language settings and company, each by itself; the first failure
    // stops the sequence and fails the connect.
    QSqlDatabase c = db.connection();
    bool ok = false;
    double empresa = db.param(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    server::prepareSession(c, ok ? int(empresa) : 1, bridge::rolePassword());
}
