/*
 * Adapts the shared CNAB 240 record layouts to one bank and gathers them in that bank's profile. A
 * layout function takes the cnab240 layout of the same name, lays the bank's own fields over it
 * with with(), and keeps the result in a function-local static. The segment N forms first pass
 * through nForm(), which holds the changes they share. profile() copies the generic profile,
 * points record slots at these statics and then builds the file check from the records, so the
 * order inside it matters.
 */
#include "remittance/layouts/real.h"

#include "remittance/layouts/cnab240.h"
#include "remittance/layouts/cnab240_tributos.h"

namespace remittance::layouts::real {

using platform::text::FieldSpec;
using platform::text::Fill;
using layouts::CheckMessage;
using layouts::Cnab240Record;
using layouts::FileCheckRules;
using layouts::genericCnab240Profile;

namespace {

// Goes into the layouts of this file, directly or through nForm(), so that positions 1 to 3 carry
// kBankCode whatever the shared layout has there. A new layout has to list it too.
constexpr FieldSpec kBank{"banco", "banco", 1, 3, Fill::Literal, kBankCode};
// The agreement of both headers: agency, account and "PG".
constexpr FieldSpec kAgreement{"convenio", "convênio", 33, 52, Fill::Alpha};

// The changes of segment N's common part, in every form.
RecordLayout nForm(const RecordLayout& form)
{
    // Both ends of a field count, so 18 to 37 gives 20 positions. The shared form is const and is
    // not changed; the caller gets a layout of its own.
    return form.with("Segmento_N", {kBank, {"seu_numero", "seu número", 18, 37, Fill::Text}});
}

}  // namespace

const RecordLayout& Header_Arquivo()
{
    // The literal for nome_banco is padded with spaces to the width of its field: 132 - 103 + 1 =
    // 30 characters. A shorter or longer name needs its padding adjusted.
    static const RecordLayout r = cnab240::Header_Arquivo().with(
        "Header_Arquivo",
        {
            kBank,
            kAgreement,
            {"nome_banco", "nome do banco", 103, 132, Fill::Literal, "ABN AMRO REAL S.A.            "},
            {"versao_arquivo", "versão do leiaute do arquivo", 164, 166, Fill::Literal, "040"},
            {"densidade", "densidade de gravação", 167, 171, Fill::Literal, "00000"},
            {"reservado_banco", "reservado do banco", 172, 191, Fill::Blank},
        });
    return r;
}

const RecordLayout& Header_Lote()
{
    static const RecordLayout r = cnab240::Header_Lote().with(
        "Header_Lote", {kBank, kAgreement, {"febraban_223", "reservado", 223, 230, Fill::Blank}});
    return r;
}

const RecordLayout& Segmento_A()
{
    static const RecordLayout r = cnab240::Segmento_A().with(
        "Segmento_A",
        {
            kBank,
            {"camara", "câmara de compensação", 18, 20, Fill::NumCut},
            {"febraban_218", "reservado", 218, 229, Fill::Blank},
        });
    return r;
}

const RecordLayout& Segmento_B()
{
    // The empty braces of multa stand where a literal field passes its text; without them the 2
    // would land in that place.
    static const RecordLayout r =
        cnab240::Segmento_B().with("Segmento_B", {kBank,
                                                      {"multa", "multa", 196, 210, Fill::Amount, {}, 2},
                                                      {"febraban_227", "reservado", 227, 240, Fill::Blank}});
    return r;
}

const RecordLayout& Segmento_J()
{
    // The last three fields follow on without a gap: 20 positions from 183, 20 from 203 and 8 from
    // 223, ending at 230. Moving one bound means moving its neighbour's as well.
    static const RecordLayout r = cnab240::Segmento_J().with(
        "Segmento_J",
        {
            kBank,
            {"seu_numero", "seu número", 183, 202, Fill::Text},
            {"nosso_numero", "nosso número", 203, 222, Fill::AlphaCut},
            {"febraban_223", "reservado", 223, 230, Fill::Blank},
        });
    return r;
}

const RecordLayout& Segmento_O()
{
    static const RecordLayout r =
        cnab240::Segmento_O().with("Segmento_O", {kBank, {"seu_numero", "seu número", 123, 142, Fill::Text}});
    return r;
}

const RecordLayout& Segmento_W()
{
    static const RecordLayout r = cnab240::Segmento_W().with("Segmento_W", {kBank});
    return r;
}

const RecordLayout& Segmento_N_DARF()
{
    // Two steps: nForm() makes the changes common to segment N, then the second with() works on
    // that result, so both sets of changes end up in the layout.
    static const RecordLayout r = nForm(cnab240::Segmento_N_DARF())
                                      .with("Segmento_N", {{"numero_referencia", "número de referência", 143, 159,
                                                            Fill::NumCut}});
    return r;
}

const RecordLayout& Segmento_N_GPS()
{
    static const RecordLayout r = nForm(cnab240::Segmento_N_GPS());
    return r;
}

const RecordLayout& Segmento_N_DARF_Simples()
{
    static const RecordLayout r = nForm(cnab240::Segmento_N_DARF_Simples());
    return r;
}

const RecordLayout& Segmento_N_GARE()
{
    static const RecordLayout r = nForm(cnab240::Segmento_N_GARE());
    return r;
}

const RecordLayout& Segmento_N_Veiculo()
{
    // No new vehicle register: 164-230 blank.
    static const RecordLayout r =
        nForm(cnab240::Segmento_N_Veiculo()).with("Segmento_N", {{"febraban_164", "reservado", 164, 230, Fill::Blank}});
    return r;
}

const RecordLayout& Trailler_Lote()
{
    static const RecordLayout r = cnab240::Trailler_Lote().with("Trailler_Lote", {kBank});
    return r;
}

const RecordLayout& Trailler_Arquivo()
{
    static const RecordLayout r = cnab240::Trailler_Arquivo().with("Trailler_Arquivo", {kBank});
    return r;
}

const BankProfile& profile()
{
    // The lambda runs once, on the first call, and its local p becomes the static p. The record
    // slots hold plain pointers, which stay valid because the layouts are statics too.
    static const BankProfile p = [] {
        // Starting from the generic profile leaves its values in the slots and settings that are
        // not assigned below.
        BankProfile p = genericCnab240Profile();
        // The registry compares this number with the bank asked for. The records carry their code
        // separately, as kBankCode, so a change to one does not reach the other.
        p.bank = 356;
        p.name = "Banco Real CNAB 240";
        // Makes cnab240Profile() pass over this entry and return the generic profile for this
        // bank, unless another entry for it qualifies.
        p.genericWriter = false;
        p.records[size_t(Cnab240Record::Header_Arquivo)] = &Header_Arquivo();
        p.records[size_t(Cnab240Record::Header_Lote)] = &Header_Lote();
        p.records[size_t(Cnab240Record::Segmento_A)] = &Segmento_A();
        p.records[size_t(Cnab240Record::Segmento_B)] = &Segmento_B();
        p.records[size_t(Cnab240Record::Segmento_J)] = &Segmento_J();
        p.records[size_t(Cnab240Record::Segmento_O)] = &Segmento_O();
        p.records[size_t(Cnab240Record::Segmento_W)] = &Segmento_W();
        p.records[size_t(Cnab240Record::Segmento_N_DARF)] = &Segmento_N_DARF();
        p.records[size_t(Cnab240Record::Segmento_N_GPS)] = &Segmento_N_GPS();
        p.records[size_t(Cnab240Record::Segmento_N_DARF_Simples)] = &Segmento_N_DARF_Simples();
        p.records[size_t(Cnab240Record::Trailler_Lote)] = &Trailler_Lote();
        p.records[size_t(Cnab240Record::Trailler_Arquivo)] = &Trailler_Arquivo();
        p.anyLayout = true;
        // Takes p.records as they stand at this call, so it comes after the assignments; placed
        // before them, it would be handed the generic layouts.
        p.check = FileCheckRules::cnab240(p.records, CheckMessage::Trailer, CheckMessage::Count1);
        return p;
    }();
    return p;
}

}  // namespace remittance::layouts::real
