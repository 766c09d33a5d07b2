/*
 * Builds the profile once, on the first call, from a copy of the generic one, replacing three
 * segment layouts and a few writing settings; later calls return the same object.
 */
#include "remittance/layouts/banco748.h"

#include "remittance/layouts/cnab240.h"

namespace remittance::layouts {

using platform::text::Fill;

const BankProfile& banco748()
{
    static const BankProfile p = [] {
        BankProfile p = genericCnab240Profile();
        p.bank = 748;
        p.name = "Banco 748 CNAB 240";
        // Static because the profile keeps only pointers to these layouts, which must outlive the
        // lambda that builds it.
        static const RecordLayout a = cnab240::Segmento_A().with(
            "Segmento_A", {{"finalidade_complementar", "finalidade complementar", 225, 226, Fill::Blank}});
        // The ISPB takes the last eight columns of the line, 233 to 240.
        static const RecordLayout b = cnab240::Segmento_B().with(
            "Segmento_B", {{"multa", "multa", 196, 210, Fill::Amount, {}, 2}, {"ispb", "ISPB", 233, 240, Fill::Num}});
        static const RecordLayout j52 = cnab240::Segmento_J52().with(
            "Segmento_J52", {{"codigo_movimento", "código de movimento", 16, 17, Fill::Literal, "01"}});
        p.records[size_t(Cnab240Record::Segmento_A)] = &a;
        p.records[size_t(Cnab240Record::Segmento_B)] = &b;
        p.records[size_t(Cnab240Record::Segmento_J52)] = &j52;
        p.writing.extraCredits = {QStringLiteral("10")};
        p.writing.batchVersion = Cnab240Writing::BatchVersion::LotVersionColumn;
        p.writing.ispbRequired = {QStringLiteral("41")};
        return p;
    }();
    return p;
}

}  // namespace remittance::layouts
