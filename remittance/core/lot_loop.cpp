/*
 * Walks the run's lots and writes their headers, details and trailers from the records the hooks
 * give. Details pass through LotLines, which raises both the run's counters and the lot's totals,
 * so the lot trailer can be formed from totals already complete. startItem() has to come before an
 * item's hook, since it clears the line count and the number mark left by the item before.
 */
#include "remittance/core/lot_loop.h"

namespace remittance {

int LotLines::nextSequence()
{
    // One number per item when its lines share it, however many lines ask
    // for it before the first is written.
    if (!perItem_ || !numbered_) ++totals_.sequencia;
    numbered_ = true;
    return totals_.sequencia;
}

void LotLines::line(const QString& record)
{
    file_.writeLine(record);
    counted();
}

void LotLines::line(QByteArrayView record)
{
    file_.writeBytes(record);
    counted();
}

void LotLines::counted()
{
    ++lines_;
    ++totals_.registros_lote;
    run_.counters.qtde_linhas += 1;
    run_.counters.Qtde_Titulos += 1;
}

void writeLots(RunContext& run, RemittanceFile& file, LotHooks& hooks, const LotLoopOptions& options)
{
    Counters& c = run.counters;
    auto control = [&](const QString& line) {
        file.writeLine(line);
        c.header_trailler += 1;
        c.qtde_linhas += 1;
    };
    const std::vector<Lot>& lots = run.lots();
    bool headerDone = false;
    auto fileHeader = [&] {
        if (headerDone) return;
        control(hooks.fileHeader(run));
        headerDone = true;
    };
    if (options.fileHeaderAtOpen) fileHeader();
    for (const Lot& lot : lots) {
        const std::vector<const Row*>& items = run.itemsOf(lot);
        if (options.lotHeaderWithFirstItem && items.empty()) continue;
        fileHeader();
        LotTotals totals;
        control(hooks.lotHeader(run, lot, items));
        // The totals start at 1 for the trailer still to come and the header makes 2, so a lot
        // with three detail lines hands 5 to its trailer.
        ++totals.registros_lote;
        LotLines out(run, file, totals, options.sequencePerItem);
        for (const Row* item : items) {
            out.startItem();
            const double titlesBefore = c.Qtde_Titulos;
            hooks.item(run, lot, *item, out);
            // Takes back what counted() added line by line: an item of three lines raised the
            // count by 3 and ends up adding 1, and an item that wrote no line adds 0.
            if (!options.countEveryDetailAsTitle) c.Qtde_Titulos = titlesBefore + (out.linesOfItem() > 0 ? 1 : 0);
            totals.total_lote += hooks.lotValue(*item);
        }
        control(hooks.lotTrailer(run, lot, totals));
    }
    // With no lot (and no header at open) the file holds its trailer alone.
    c.header_trailler += 1;
    c.qtde_linhas += 1;
    file.writeLine(hooks.fileTrailer(run));
}

}  // namespace remittance
