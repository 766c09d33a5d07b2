/*
 * Supplies the steps shared by the one-pass writers: ending a run without items, trying out a line
 * during validation, numbering and counting lines, and formatting dates and title numbers.
 */
#include "remittance/fixed_width/single_pass.h"

#include "remittance/core/columns.h"
#include "remittance/core/output.h"
#include "remittance/core/record.h"

namespace remittance::fixed_width {

void SinglePassWriter::validateRun(RunContext& run, Validation&)
{
    if (run.items().empty()) stopRun();
}

// Only these two kinds of error become faults; any other exception passes on to the caller.
void SinglePassWriter::tryLine(Validation& v, const Row& item, const std::function<void()>& form)
{
    try {
        form();
    } catch (const RecordError& e) {
        v.fault(item, e.message());
    } catch (const ConversionError& e) {
        v.fault(item, QStringLiteral("Valor inválido no item: ") + QString::fromUtf8(e.what()));
    }
}

void SinglePassWriter::writeNumbered(RunContext& run, RemittanceFile& file, const QString& header,
                                     const std::function<QString(const Row&, int)>& detail,
                                     const std::function<QString(int)>& trailer)
{
    Counters& c = run.counters;
    int numero_linha = 1;
    file.writeLine(header);
    c.valor_pagar = 0;
    c.Qtde_Titulos = 0;
    c.total_pagamento = run.items().empty() ? 0.0 : run.items().front().number(ItemCol::VALOR_TOTAL);
    for (const Row& item : run.items()) {
        ++numero_linha;
        // Added before the line is built, so the detail callback sees its own item in valor_pagar,
        // while Qtde_Titulos counts only lines already written.
        c.valor_pagar += item.number(ItemCol::VALOR_BRUTO);
        file.writeLine(detail(item, numero_linha));
        c.Qtde_Titulos += 1;
    }
    ++numero_linha;
    file.writeLine(trailer(numero_linha));
}

QString ddmmyy(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("ddMMyy")) : QStringLiteral("000000"); }
QString yymmdd(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyMMdd")) : QStringLiteral("000000"); }

// The cut comes before the removals, so the separators use up places: "123/45-6789" is cut to
// "123/45-678" and gives "12345678".
QString cleanedTitleNumber(const QString& numeroTitulo)
{
    QString n = numeroTitulo.left(10);
    if (const qsizetype at = n.indexOf(u'-'); at >= 0) n.remove(at, 1);
    if (const qsizetype at = n.indexOf(u'/'); at >= 0) n.remove(at, 1);
    return n;
}

}  // namespace remittance::fixed_width
