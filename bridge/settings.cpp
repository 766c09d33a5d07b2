/*
 * Collects the connection values and the role password, looking each one up again on every call,
 * so a changed environment or settings file takes effect at the next call.
 */
#include "bridge/settings.h"

#include <QSettings>

namespace bridge {

namespace {
QString setting(const char* env, const char* key)
{
    // A variable that is set but empty counts as unset, so it cannot blank out a value from the
    // file.
    QByteArray v = qgetenv(env);
    if (!v.isEmpty()) return QString::fromLocal8Bit(v);
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tesouraria"), QStringLiteral("tesouraria"));
    return s.value(QStringLiteral("database/") + QLatin1String(key)).toString();
}
}  // namespace

QStringList designTimeParameters()
{
    QStringList p;
    auto add = [&](const char* name, const QString& value) {
        // A setting without a value yields no line at all, instead of a name with nothing after
        // the equals sign.
        if (!value.isEmpty()) p << QLatin1String(name) + u'=' + value;
    };
    add("DRIVER", setting("TESOURARIA_DB_DRIVER", "driver"));
    add("SERVER NAME", setting("TESOURARIA_DB_SERVER", "server"));
    add("PORT", setting("TESOURARIA_DB_PORT", "port"));
    add("DATABASE NAME", setting("TESOURARIA_DB_NAME", "name"));
    add("USER NAME", setting("TESOURARIA_DB_USER", "user"));
    add("PASSWORD", setting("TESOURARIA_DB_PASSWORD", "password"));
    p << QStringLiteral("DEFAULT COMPANY=1");
    return p;
}

QString rolePassword() { return setting("TESOURARIA_ROLE_PASSWORD", "role_password"); }

}  // namespace bridge
