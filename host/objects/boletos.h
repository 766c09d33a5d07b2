#pragma once
#include <QSqlDatabase>
// The host's slip data set (the query Q_Impressao_Boleto of its invoice print
// form) and its dot-matrix printer component, as the slip prints take them.

#include <QString>
#include <memory>

#include "platform/textprint/text_printer.h"

class QObject;
namespace platform::db { class Query; }

namespace host {

// ZELVO.CLAUSULA_IN key under which the host lists the titles whose slips it prints.
inline constexpr int kChaveBoletos = 4;

// One row per slip: the titles listed under kChaveBoletos, in the order of
// their keys. Parameter :numero_primeiro_boleto, the first slip number of the run.
std::unique_ptr<platform::db::Query> criarConsultaBoletos(QObject* parent = nullptr,
                                                          const QString& databaseName = QStringLiteral("Data_Base"));
QString sqlBoletos();

// The host's printer component: the component's own page (66 lines of 80
// columns at 10 cpi, 6 lpi) and the given destination.
std::unique_ptr<platform::textprint::TextPrinter> criarImpressora(const platform::textprint::Destino& destino,
                                                                  QObject* parent = nullptr);

// The next free bank number of a slip: one more than the highest number
// recorded for the titles of the same company and collection bank as the
// given title (1 when none).
qlonglong proximoNumeroBoleto(const QSqlDatabase& db, qlonglong titulo);

}  // namespace host
