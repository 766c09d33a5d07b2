/*
 * Derives Bradesco's record layouts from the generic CNAB 240 ones and puts the two headers and
 * the ordinary segments A and B in a profile. Each layout is built on its first call and shared
 * afterwards, so the stored pointers stay valid. The PIX and tribute layouts are not set in the
 * profile here; a writer asks for them by function when the payment needs them.
 */
#include "remittance/layouts/bradesco240.h"

#include "remittance/layouts/cnab240.h"
#include "remittance/layouts/cnab240_tributos.h"

namespace remittance::layouts::bradesco240 {

using platform::text::FieldSpec;
using platform::text::Fill;
using layouts::CheckMessage;
using layouts::Cnab240Record;
using layouts::FileCheckRules;
using layouts::genericCnab240Profile;

namespace {
// Shared so that the layouts below open with the same code in columns 1 to 3; a layout derived
// from a generic record has to list it again.
constexpr FieldSpec kBank{"banco", "banco", 1, 3, Fill::Literal, kBankCode};
}  // namespace

// The literal for the name is padded by hand to fill the 30 columns of 103 to 132.
const RecordLayout& Header_Arquivo()
{
    static const RecordLayout r = cnab240::Header_Arquivo().with(
        "Header_Arquivo",
        {
            kBank,
            {"nome_banco", "nome do banco", 103, 132, Fill::Literal, "BANCO BRADESCO                "},
            {"versao_arquivo", "versão do leiaute do arquivo", 164, 166, Fill::Literal, "089"},
            {"densidade", "densidade de gravação", 167, 171, Fill::Literal, "01600"},
        });
    return r;
}

// The field is 20 columns wide, so it does not itself cut the agreement to nine characters; the
// value has to arrive already cut, leaving 11 blanks.
const RecordLayout& Header_Lote()
{
    // The agreement's first nine characters, blanks on the right.
    static const RecordLayout r =
        cnab240::Header_Lote().with("Header_Lote", {kBank, {"convenio", "convênio", 33, 52, Fill::Alpha}});
    return r;
}

const RecordLayout& Segmento_A()
{
    static const RecordLayout r = cnab240::Segmento_A().with(
        "Segmento_A",
        {
            kBank,
            // Blank unless the modality takes them (DOC, TED).
            {"finalidade_doc", "finalidade do DOC", 218, 219, Fill::Alpha},
            {"finalidade_ted", "finalidade da TED", 220, 224, Fill::Alpha},
        });
    return r;
}

const RecordLayout& Segmento_B()
{
    static const RecordLayout r =
        cnab240::Segmento_B().with("Segmento_B", {kBank, {"febraban_227", "reservado", 227, 240, Fill::Blank}});
    return r;
}

// Starts from this bank's own segment A, so the bank code and the two purpose fields come with it.
// One blank field covers the payee's whole account area, 21 to 43, and the PIX information takes
// the 40 columns just before the purposes.
const RecordLayout& Segmento_A_PIX()
{
    static const RecordLayout r = Segmento_A().with(
        "Segmento_A",
        {
            {"conta_pix", "banco, agência e conta do favorecido", 21, 43, Fill::Blank},
            {"informacao_2", "informação PIX", 178, 217, Fill::Alpha},
        });
    return r;
}

// Starts from the generic segment B, not the one above, so the bank code and the closing blanks
// are repeated. The fields from 33 on run without a gap to 226: 30 + 65 + 99 = 194 columns. The
// key "logradouro" is kept although the field may carry a QR code.
const RecordLayout& Segmento_B_PIX()
{
    static const RecordLayout r = cnab240::Segmento_B().with(
        "Segmento_B",
        {
            kBank,
            {"tipo_chave", "tipo da chave PIX", 15, 17, Fill::Alpha},
            // The QR code (47) or the address (45).
            {"logradouro", "QR code PIX", 33, 62, Fill::Alpha},
            {"informacao_pix", "informação PIX", 63, 127, Fill::Alpha},
            {"chave_pix", "chave PIX", 128, 226, Fill::Alpha},
            {"febraban_227", "reservado", 227, 240, Fill::Blank},
        });
    return r;
}

// The 44 barcode columns are fixed zeros, so a barcode on the item is not written; the QR code
// travels in the J-52 record below.
const RecordLayout& Segmento_J_PIX()
{
    static const RecordLayout r = cnab240::Segmento_J().with(
        "Segmento_J", {kBank, {"codigo_barras", "código de barras", 18, 61, Fill::Literal,
                               "00000000000000000000000000000000000000000000"}});
    return r;
}

// The QR code has 79 columns and the key the last 30, up to the end of the line.
const RecordLayout& Segmento_J52_PIX()
{
    static const RecordLayout r = cnab240::Segmento_J52().with(
        "Segmento_J52",
        {
            kBank,
            {"codigo_movimento", "código de movimento", 16, 17, Fill::Literal, "01"},
            {"pix_qrcode", "QR code PIX", 132, 210, Fill::Alpha},
            {"chave_pix", "chave PIX", 211, 240, Fill::Alpha},
        });
    return r;
}

const RecordLayout& Segmento_N_GARE()
{
    static const RecordLayout r = cnab240::Segmento_N_GARE().with("Segmento_N", {kBank});
    return r;
}

// The own fields fill 133 to 230 without a gap, so a width cannot change alone. The revenue code
// is left as the generic form has it.
const RecordLayout& Segmento_N_DARJ()
{
    static const RecordLayout r = cnab240::Segmento_N().with(
        "Segmento_N",
        {
            kBank,
            {"inscricao_estadual", "inscrição estadual", 133, 140, Fill::NumCut},
            {"documento_origem", "documento de origem", 141, 156, Fill::NumCut},
            {"valor_principal", "valor principal", 157, 171, Fill::Amount, {}, 2},
            {"atualizacao_monetaria", "atualização monetária", 172, 186, Fill::Zeros},
            {"juros", "juros", 187, 201, Fill::Amount, {}, 2},
            {"multa", "multa", 202, 216, Fill::Amount, {}, 2},
            {"vencimento", "vencimento", 217, 224, Fill::Date},
            {"periodo_parcela", "período ou parcela", 225, 230, Fill::NumCut},
        });
    return r;
}

const BankProfile& profile()
{
    static const BankProfile p = [] {
        BankProfile p = genericCnab240Profile();
        p.bank = 237;
        p.name = "Bradesco CNAB 240";
        p.genericWriter = false;
        p.records[size_t(Cnab240Record::Header_Arquivo)] = &Header_Arquivo();
        p.records[size_t(Cnab240Record::Header_Lote)] = &Header_Lote();
        p.records[size_t(Cnab240Record::Segmento_A)] = &Segmento_A();
        p.records[size_t(Cnab240Record::Segmento_B)] = &Segmento_B();
        // Made after the four assignments, so that the rules are given this bank's layouts and not
        // the generic ones they replace.
        p.check = FileCheckRules::cnab240(p.records, CheckMessage::Trailer, CheckMessage::Count1);
        return p;
    }();
    return p;
}

}  // namespace remittance::layouts::bradesco240
