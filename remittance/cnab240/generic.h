#pragma once
// The generic FEBRABAN CNAB 240 writer: the bank's code and name, the file
// layout version and the recording density (and, for bank 748, the batch
// layout version) come from the bank register, so one writer serves every
// bank that names it. Credits to accounts (segments A and B), bar-code titles
// (J and J-52), bills and tributes with a bar code (O, and W for FGTS) and
// tributes without one (N: DARF, GPS, DARF Simples).
//
// The records are written field by field as the layout lists them; the
// choices a bank variant makes differently (literals, versions, which column
// feeds a field, the lines of a modality) are virtual, so a variant is this
// class with a few overrides.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "remittance/core/columns.h"
#include "remittance/core/kept_lines.h"
#include "remittance/core/lot_loop.h"
#include "remittance/core/record.h"
#include "remittance/core/run.h"
#include "remittance/layouts/profile.h"

namespace remittance::cnab240 {

using layouts::Cnab240Record;
using platform::text::RecordLayout;

// The amounts of one item: the value paid, its additions and discounts.
struct ItemAmounts {
    double valor = 0;
    double acrescimos = 0;
    double descontos = 0;
    QString seu_numero;
};

// Additions are summed; discounts are the rebate, the discount of the
// discount date (a percentage when TIPO_DESCONTO is "P") when that date is on
// or after the payment date, and the daily discount up to the original due
// date while it is still ahead of today. Transfers have neither.
ItemAmounts amountsOf(const Row& item, const QDate& paymentDate, const QDate& today);

// "1" for a person ("F" in the column), "2" for anything else.
QString inscription(const Row& item, ItemCol personType);

// D (social security) and I (identified transfer) are bank segments with no
// generic record.
enum class Segment { A, B, J, J52, O, W, N, D, I };

// Everything one detail line reads.
struct Line {
    RunContext& run;
    const Lot& lot;
    const Row& item;
    int sequencia;
    const ItemAmounts& amounts;
};

class GenericWriter : public Writer, public LotHooks {
public:
    GenericWriter();

    const WriterOptions& options() const override { return options_; }
    void validateRun(RunContext& run, Validation& v) override;
    void validate(RunContext& run, const Row& item, Validation& v) override;
    void write(RunContext& run, RemittanceFile& file) override;

    // --- records
    QString fileHeader(RunContext& run) override { return Header_Arquivo(run); }
    QString lotHeader(RunContext& run, const Lot& lot, const std::vector<const Row*>& items) override;
    void item(RunContext& run, const Lot& lot, const Row& item, LotLines& out) override;
    QString lotTrailer(RunContext& run, const Lot& lot, const LotTotals& totals) override { return Trailler_Lote(run, lot, totals); }
    QString fileTrailer(RunContext& run) override { return Trailler_Arquivo(run); }

    virtual QString Header_Arquivo(RunContext& run);
    virtual QString Header_Lote(RunContext& run, const Lot& lot);
    virtual QString Trailler_Lote(RunContext& run, const Lot& lot, const LotTotals& totals);
    virtual QString Trailler_Arquivo(RunContext& run);
    virtual QString Segmento_A(const Line& l);
    virtual QString Segmento_B(const Line& l);
    virtual QString Segmento_J(const Line& l);
    virtual QString Segmento_J52(const Line& l);
    virtual QString Segmento_O(const Line& l);
    virtual QString Segmento_W(const Line& l);
    virtual QString Segmento_N(const Line& l);
    // Segments of a bank's own; a writer that lists them in linesOf() forms them.
    virtual QString Segmento_D(const Line& l);
    virtual QString Segmento_I(const Line& l);

    // The 44 characters of a title's bar code (segment J), rebuilt from its
    // parts; throws RecordError when it cannot be.
    virtual QString barCode(const Line& l);

    // --- what a bank variant changes
    // The lines of an item of the lot's modality (empty: none).
    virtual std::vector<Segment> linesOf(RunContext& run, const QString& modality);
    // The batch layout version of a lot (positions 14-16); nothing when the
    // modality has none.
    virtual std::optional<QString> batchVersion(RunContext& run, const Lot& lot);
    // The bank's profile: its records and what the shared records do
    // differently for it (the bank register's bank by default).
    virtual const layouts::BankProfile& profile(RunContext& run);
    // The bank's description of a record.
    const RecordLayout& layout(RunContext& run, Cnab240Record r);
    // The switches of the lot loop in which the bank differs.
    virtual LotLoopOptions lotLoopOptions(RunContext& run) { (void)run; return {}; }
    // The bank code written at positions 1-3.
    virtual QString bankCode(RunContext& run);
    // The additions and discounts of an item (the generic rule by default).
    virtual ItemAmounts amounts(RunContext& run, const Row& item);
    // The lines of one item, formed without writing them.
    std::vector<QString> linesFor(RunContext& run, const Lot& lot, const Row& item, const std::function<int()>& nextSequence);

protected:
    // The records filled, for a bank's override to change a field before
    // the line is formed.
    Record headerArquivo(RunContext& run);
    Record headerLote(RunContext& run, const Lot& lot);
    Record trailerLote(RunContext& run, const Lot& lot, const LotTotals& totals);
    Record trailerArquivo(RunContext& run);
    Record segmentoA(const Line& l);
    Record segmentoB(const Line& l);
    Record segmentoJ(const Line& l);
    Record segmentoJ52(const Line& l);
    Record segmentoO(const Line& l);
    // The payment date of a bill (segment O): its own, else the batch's.
    static QDate paymentDateO(const Line& l);
    Record segmentoW(const Line& l);
    Record segmentoN(const Line& l);
    // Positions 18-102 of both headers: the company and its account.
    void companyAccount(Record& r, RunContext& run);
    // The file header's generation date, time and file number.
    static void generation(Record& r, RunContext& run);
    // The lot header's lot, service, form of payment and lot version.
    void lotService(Record& r, RunContext& run, const Lot& lot);
    // The lot header's company address.
    static void companyAddress(Record& r, RunContext& run);
    // The headers of a bank with company fields of its own (its description
    // and how it fills positions 18-102): the file header with the
    // generation, the lot header with the service and the address.
    using CompanyFields = void (*)(Record&, RunContext&);
    static QString ownFileHeader(RunContext& run, const RecordLayout& description, CompanyFields company);
    QString ownLotHeader(RunContext& run, const Lot& lot, const RecordLayout& description, CompanyFields company);
    // Segment A's clearing chamber, favoured account, name and the company's
    // number for the payment; a bank that leaves the agency's digit blank
    // says so.
    void favouredAccount(Record& r, const Line& l, const QString& chamber, bool agencyDigit = true);
    // Segment B's favoured party and address (the inscription, street,
    // district, city, CEP and state).
    static void favouredAddress(Record& r, const Row& item);
    // For the banks whose total test compares the gross values written with
    // the payment's total: the counters at the start of the writing.
    static void startGrossTotals(RunContext& run);
    // The run being written, while write() runs (null outside it).
    RunContext* writing() const { return writing_; }
    // The payer and the beneficiary of a J-52 line (20-131).
    static void payerAndBeneficiary(Record& r, const Row& item);
    // A title's bar code, its due factor from the given date when the item
    // has no document value (the message when it has no such date).
    QString barCodeDue(const Line& l, ItemCol due, const QString& noDueDate);
    // Positions 15-132 of every tribute form, then the form's own fields
    // (133-230) of DARF, GPS and DARF Simples.
    void tributeCommon(Record& r, const Line& l);
    void tributeForm(Record& r, const Line& l, Cnab240Record form);
    // The clearing chamber of segment A (18-20): the item's own by default.
    virtual QString chamber(const Line& l);
    // The description of a detail record for the line (a bank with a form
    // of its own for a modality answers it here).
    virtual const RecordLayout& recordFor(const Line& l, Cnab240Record kind);
    Record detail(const Line& l, const RecordLayout& description);
    // A detail record of the bank's description with its first fields
    // (bank, lot, record number) set.
    Record detail(const Line& l, Cnab240Record kind);
    // The item's own end of the checks: a modality without lines, or lines
    // that cannot be formed, is an inconsistency.
    void checkLines(RunContext& run, const Row& item, Validation& v);
    WriterOptions options_;

private:
    // Each item's lines are formed once, in the validation pass, with the
    // lot and record numbers the file gives them; the writing then writes
    // them. An item whose lines cannot be formed keeps the reason.
    //
    // The lines are kept as the file's bytes (their characters all ASCII or
    // Latin-1 letters and signs, whose Windows-1252 byte is their own, as a
    // record's nearly always are) one after another in kept_ (see
    // KeptLines), the ends of each in lineEnds_, and written as they are. An
    // item with another character keeps its lines as they are (wide). Items
    // are found by their place in the run's rows.
    struct Prepared {
        std::size_t firstLine = 0;   // index in lineEnds_ of its first line
        int lineCount = 0;
        int firstSequence = 0;       // its lines numbered from here, one by one
        bool prepared = false;       // formed in the validation pass
        std::vector<QString> wide;
        QString fault;
    };
    void prepare(RunContext& run);
    void keep(Prepared& p, const std::vector<QString>& lines);
    // The item's kept lines when it was prepared in this run's rows.
    Prepared* preparedOf(const Row& item);
    // linesOf(run, modality), asked once for each modality of the prepared
    // run (it depends on the run's bank and the modality alone).
    const std::vector<Segment>& segmentsOf(RunContext& run, const QString& modality);
    void clearPrepared();
    // False (and the run refused) when a lot would pass the layout's
    // 99,999 detail records.
    bool lotsFit(RunContext& run, Validation& v);
    static constexpr qint64 kMaxLotRecords = 99999;
    const RunContext* preparedFor_ = nullptr;
    RunContext* writing_ = nullptr;
    std::vector<Prepared> prepared_;   // one for each of the run's rows, in their order
    const Row* firstRow_ = nullptr;
    KeptLines kept_;
    std::vector<qint64> lineEnds_;
    std::vector<std::pair<QString, std::vector<Segment>>> segments_;   // of preparedFor_
    std::vector<Segment> unprepared_;
    // The register's bank code formed once for a pass over the items (the
    // validation's or the writing's), where the register does not change;
    // bankCode() gives it for that pass's run.
    struct PassCode {
        GenericWriter& w;
        PassCode(GenericWriter& writer, RunContext& run);
        ~PassCode();
    };
    const RunContext* codeRun_ = nullptr;
    QString code_;
};

}  // namespace remittance::cnab240
