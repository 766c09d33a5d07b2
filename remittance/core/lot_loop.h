#pragma once
// The CNAB 240 batch loop every lot-writing writer shares: the file header,
// then per lot its header, the detail lines of its items and its trailer,
// then the file trailer; with the counters the file check reads kept as each
// line is written. A writer gives the records (hooks) and the few switches
// in which the banks differ.

#include <QString>
#include <vector>

#include "remittance/core/run.h"

namespace remittance {

// The counters of the lot being written.
struct LotTotals {
    int registros_lote = 1;   // records of the lot, header and trailer included
    double total_lote = 0;    // sum of the lot's item values
    int sequencia = 0;        // record number of the last detail line
};

// The detail lines of one item.
class LotLines {
public:
    LotLines(RunContext& run, RemittanceFile& file, LotTotals& totals, bool sequencePerItem)
        : run_(run), file_(file), totals_(totals), perItem_(sequencePerItem) {}
    // The record number the next detail line takes.
    int nextSequence();
    // Writes one detail line and counts it.
    void line(const QString& record);
    // The same for a line already in the file's bytes (CP1252).
    void line(QByteArrayView record);
    int linesOfItem() const { return lines_; }
    void startItem()
    {
        lines_ = 0;
        numbered_ = false;
    }

private:
    void counted();
    RunContext& run_;
    RemittanceFile& file_;
    LotTotals& totals_;
    bool perItem_;
    int lines_ = 0;
    bool numbered_ = false;   // the item has taken its number
};

class LotHooks {
public:
    virtual ~LotHooks() = default;
    virtual QString fileHeader(RunContext& run) = 0;
    virtual QString lotHeader(RunContext& run, const Lot& lot, const std::vector<const Row*>& items) = 0;
    virtual void item(RunContext& run, const Lot& lot, const Row& item, LotLines& out) = 0;
    virtual QString lotTrailer(RunContext& run, const Lot& lot, const LotTotals& totals) = 0;
    // qtde_linhas already counts this line.
    virtual QString fileTrailer(RunContext& run) = 0;
    // What an item adds to its lot's total.
    virtual double lotValue(const Row& item) { return item.number(QStringLiteral("VALOR_BRUTO")); }
};

struct LotLoopOptions {
    bool fileHeaderAtOpen = false;         // written before the lots even when there is none
    bool lotHeaderWithFirstItem = false;   // a lot without items gets no header or trailer
    bool sequencePerItem = false;          // every line of an item shares its record number
    bool countEveryDetailAsTitle = true;   // each detail line adds 1 to Qtde_Titulos
};

void writeLots(RunContext& run, RemittanceFile& file, LotHooks& hooks, const LotLoopOptions& options = {});

}  // namespace remittance
