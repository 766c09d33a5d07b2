#pragma once
// The library's one data module: the database component every query runs on
// ("Data_Base") and the active interface language.

#include <QObject>
#include <QString>

#include "platform/db/database.h"

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    platform::db::Database* Database1;

    // 1 Portuguese, 2 Spanish, 3 English.
    int activeLanguage() const { return language_; }
    void setActiveLanguage(int lang) { language_ = (lang >= 1 && lang <= 3) ? lang : 1; }

    // Sets the session's current company on the server.
    void SetEmpresa(double empresa);

    // Prepares a session this component opened on its own: role, language
    // settings, company ("DEFAULT COMPANY", 1 when absent or not a number).
    void Database1AfterConnect(platform::db::Database& db);

    // Path of the control pack's translations beside the host executable.
    static QString translationsPath();
    bool translationsLoaded() const { return translationsLoaded_; }

private:
    void DataModuleCreate();
    int language_ = 1;
    bool translationsLoaded_ = false;
};

extern TDataModule_Library* DataModule_Library;
