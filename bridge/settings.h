#pragma once
// Workstation settings of the library: the design-time connection values and
// the database role's password. Never built in.
//
// Read from the environment first, then from the settings file
// ($XDG_CONFIG_HOME/tesouraria/tesouraria.conf, group [database]):
//   TESOURARIA_DB_DRIVER / driver, TESOURARIA_DB_SERVER / server,
//   TESOURARIA_DB_PORT / port, TESOURARIA_DB_NAME / name,
//   TESOURARIA_DB_USER / user, TESOURARIA_DB_PASSWORD / password,
//   TESOURARIA_ROLE_PASSWORD / role_password.

#include <QString>
#include <QStringList>

namespace bridge {
QStringList designTimeParameters();
QString rolePassword();
}  // namespace bridge
