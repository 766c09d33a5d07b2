#pragma once
// Questions about the current database session and the system configuration.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <optional>

// Reads and deletes the host's session rows ("*BDE*" + parameter name) over
// the given database component and returns them as NAME=VALUE lines ended by
// CR LF, in n_value order.
void LeParametrosSessao(QString& text, const QString& databaseName = QStringLiteral("Data_Base"));

bool TemPermissao(const QString& direito, const QString& formulario);
QString NomeEmpresa(double empresa);
// The current company's logo, or none.
std::optional<QImage> LogotipoEmpresa();
// One column of ZELVO.CONFIG_ZELVO; null when the table has no row. Only a
// plain identifier is accepted as the column name.
QVariant LeConfiguracao(const QString& coluna);
QVariant EmpresaAtual();
QDateTime DataHoraServidor();
int DigitoCodigoBarras(const QString& codigoBarras);

// Maintained by the single-form dialogs; nothing reads them.
extern QString FormularioAtivo;
extern bool FormularioCriado;
