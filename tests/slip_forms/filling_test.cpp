// The filled slip forms inspected as report elements: which bands print,
// what each box says, which logos show.

#include "slip_forms_support.h"

#include "slip_engine/core/errors.h"

#include <QTemporaryDir>

using namespace slipforms;

namespace {

// Compared as UTF-8 bytes: Qt 6.4 compares some accented texts wrongly against a char literal.
std::string text(const SlipForm& f, const char* name) { return f.label(QString::fromLatin1(name)).text.toStdString(); }

// Freezes the current date at 25/02/2025, the processing date these tests expect on the slips.
class SlipFilling : public ::testing::Test {
protected:
    // Must stay declared before scoped_, which is built from it: members are built in this order
    // and destroyed in reverse, so the clock outlives its use.
    FixedClock clock_{DateTime::fromDate(2025, 2, 25)};
    ScopedClock scoped_{clock_};
};

// Without any print flag two of the four bands are enabled. The flags for the delivery receipt and
// the registration slip add the others, and the page count follows.
TEST_F(SlipFilling, DefaultBandsAreTheReceiptAndTheCompensationSlip)
{
    TblTitulo t = itau();
    auto f = filled(t);
    EXPECT_FALSE(f->band(Entrega).enabled);
    EXPECT_TRUE(f->band(Recibo).enabled);
    EXPECT_FALSE(f->band(Ficha).enabled);
    EXPECT_TRUE(f->band(Compensacao).enabled);
    // prepare() lays the report out and its result is compared as a number of pages.
    EXPECT_EQ(f->report().prepare(), 1);

    // Starts again from a fresh title, then adds one band at a time: three bands still give one
    // page, the fourth moves the report to two.
    t = itau();
    t.ImprimeFichaRegistro = tSim;
    EXPECT_EQ(filled(t)->report().prepare(), 1) << "receipt, registration and compensation fit one page";
    t.ImprimeComprovanteEntrega = aSim;
    EXPECT_EQ(filled(t)->report().prepare(), 2) << "the four bands take two pages";
}

// Goes through the boxes of the general form for a registered title and compares the exact text,
// including capitals, masks and spaces.
TEST_F(SlipFilling, BoxesOfAnItauSlip)
{
    TblTitulo t = itau();
    t.AceiteDocumento = adSim;
    t.ValorOutrosCreditos = Currency::fromCents(1250);
    auto f = filled(t);
    // The expected line is computed from the same title, so this checks that the form prints what
    // the engine gives, not that the digits are right.
    const std::string line = t.CodigoBarra().LinhaDigitavel();
    EXPECT_EQ(text(*f, "txtLinhaDigitavel3"), line);
    EXPECT_EQ(f->image("imgCodigoBarras3").image.width(), 405);
    // The suffix selects the band: none for the receipt, 3 for the compensation slip. Both must
    // show the same texts.
    for (const char* sfx : {"", "3"}) {
        auto n = [&](const char* b) { return QString::fromLatin1(b) + sfx; };
        EXPECT_EQ(f->label(n("txtCodigoBanco")).text.toStdString(), "341-7");
        EXPECT_EQ(f->label(n("txtNomeBanco")).text.toStdString(), "") << "a logo bank shows its logo, not its name";
        EXPECT_EQ(f->label(n("lblLocalPagamento")).text.toStdString(),
                  "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
        EXPECT_EQ(f->label(n("txtDataVencimento")).text.toStdString(), "10/03/2025");
        EXPECT_EQ(f->label(n("txtDataDocumento")).text.toStdString(), "20/02/2025");
        // Comes from the frozen clock, not from the title.
        EXPECT_EQ(f->label(n("txtDataProcessamento")).text.toStdString(), "25/02/2025");
        EXPECT_EQ(f->label(n("txtValorDocumento")).text.toStdString(), "1.234,56");
        // The 1250 cents set as other credits come out in this box.
        EXPECT_EQ(f->label(n("txtValorMoraMultaB")).text.toStdString(), "12,50");
        // No charged amount was set, and the box stays empty instead of showing 0,00.
        EXPECT_EQ(f->label(n("txtValorCobrado")).text.toStdString(), "");
        EXPECT_EQ(f->label(n("txtAceite")).text.toStdString(), "S");
        EXPECT_EQ(f->label(n("txtEspecieMoeda")).text.toStdString(), "R$");
        EXPECT_EQ(f->label(n("txtNomeCedente")).text.toStdString(), "COMÉRCIO EXEMPLO LTDA");
        EXPECT_EQ(f->label(n("txtSacadoNome")).text.toStdString(), "JOSÉ DA CONCEIÇÃO");
        EXPECT_EQ(f->label(n("txtSacadoCPFCGC")).text.toStdString(), "CPF: 123.456.789-01");
        // The three trailing spaces are part of the result: the separators are printed although
        // there is no complement after the number.
        EXPECT_EQ(f->label(n("txtSacadoRuaNumeroComplemento")).text.toStdString(), "RUA DAS FLORES, 12   ");
        EXPECT_EQ(f->label(n("txtSacadoCEPBairroCidadeEstado")).text.toStdString(), "01001-000    CENTRO    SÃO PAULO    SP");
        EXPECT_EQ(f->label(n("lblSacadoAvalista")).text.toStdString(), "") << "no guarantor: its caption goes too";
    }
    // Only the picture of the title's own bank is expected among the three checked here; the other
    // two stay null.
    EXPECT_FALSE(f->image("imgNomeBancoItau3").image.isNull());
    EXPECT_TRUE(f->image("imgNomeBancoSantander3").image.isNull());
    EXPECT_TRUE(f->image("imgNomeBanco03").image.isNull());
    // The leading space and the two spaces after NF10 belong to the expected title. The
    // unregistered form builds its title without that leading space.
    EXPECT_EQ(f->report().title, " Cobrança - NF10  " + QString::fromStdString(t.Cedente.ContaBancaria.Banco.Nome()) +
                                     " - Sacado: José da Conceição");
}

// An unregistered Itaú title still uses the general form, but several boxes and two captions are
// blanked on it.
TEST_F(SlipFilling, ItauUnregisteredEmptiesWalletAmountsAndTwoCaptions)
{
    TblTitulo t = itau();
    t.CobrancaRegistrada = 0;
    // Gives the charged amount a value, so its empty box shows that the amount was suppressed and
    // not merely zero.
    t.ValorCobrado = Currency::fromCents(500);
    auto f = filled(t);
    for (const char* n : {"txtCarteira3", "txtValorCobrado3", "txtValorMoraMultaB3", "txtValorDescontoAbatimento3"})
        EXPECT_EQ(f->label(n).text.toStdString(), "") << n;
    EXPECT_EQ(text(*f, "lblOutrasDeducoes"), "");
    EXPECT_EQ(text(*f, "lblOutrosAcrescimos3"), "");
}

// Two correspondents of the same bank change different things: 707 adds a bank name to the
// beneficiary, 637 changes the bank code box and adds the CNPJ.
TEST_F(SlipFilling, BankCodeBoxesAndPlaceCaptions)
{
    TblTitulo t = bradesco();
    // With 707 the code box keeps the bank's usual 237-4 and the place caption has no text in
    // brackets.
    t.Cedente.ContaBancaria.BancoCorrespondente = "707";
    auto f = filled(t);
    EXPECT_EQ(text(*f, "txtCodigoBanco3"), "237-4");
    EXPECT_EQ(text(*f, "lblLocalPagamento3"), "Local de Pagamento");
    EXPECT_EQ(text(*f, "txtNomeCedente3"), "COMÉRCIO EXEMPLO LTDA / BANCO DAYCOVAL S.A");

    t = bradesco();
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    // With 637 the code box reads 237-2 on all four bands, and the beneficiary line carries the
    // CNPJ as bare digits after six spaces.
    t.Cedente.ContaBancaria.BancoCorrespondente = "637";
    t.Cedente.NumeroCPFCGC = "12345678000199";
    f = filled(t);
    for (const char* n : {"txtCodigoBancoEntrega", "txtCodigoBanco", "txtCodigoBanco2", "txtCodigoBanco3"})
        EXPECT_EQ(f->label(n).text.toStdString(), "237-2") << n;
    for (const char* n : {"txtNomeCedente", "txtNomeCedente2", "txtNomeCedente3"})
        EXPECT_EQ(f->label(n).text.toStdString(), "COMÉRCIO EXEMPLO LTDA      CNPJ: 12345678000199") << n;
    EXPECT_EQ(text(*f, "txtNomeCedenteEntrega"), "COMÉRCIO EXEMPLO LTDA") << "the delivery receipt knows no 637 form";
    EXPECT_EQ(text(*f, "txtSacadoNomeEntrega"), "JOSÉ DA CONCEIÇÃO");
    EXPECT_EQ(text(*f, "txtValorDocumentoEntrega"), "1.234,56");
    EXPECT_EQ(text(*f, "txtEspecieMoedaEntrega"), "R$");
    EXPECT_EQ(text(*f, "txtDataVencimentoEntrega"), "10/03/2025");
    EXPECT_EQ(text(*f, "txtDataProcessamentoEntrega"), "25/02/2025");
    EXPECT_EQ(text(*f, "lblLocalPagamentoEntrega"),
              "Local de Pagamento (Pagável preferencialmente em qualquer Agência " +
                  t.Cedente.ContaBancaria.Banco.Nome() + ")");
}

// A blank or zero title number is refused before the form is touched; a number with a letter in it
// fails with a different exception.
TEST_F(SlipFilling, TitleNumberMustBeANumberOtherThanZero)
{
    // The message quotes the number as it was given, so the empty one leaves empty brackets and
    // "0000" keeps its four zeros.
    const std::pair<const char*, const char*> rows[] = {
        {"", "Nosso Número em branco ou Inválido ()!"},
        {"0", "Nosso Número em branco ou Inválido (0)!"},
        {"0000", "Nosso Número em branco ou Inválido (0000)!"},
    };
    for (const auto& [nn, message] : rows) {
        TblTitulo t = itau();
        t.NossoNumero = nn;
        // The form is created here and filled by a direct call, so that it can still be inspected
        // after the exception.
        auto f = createForm(FormKind::Geral);
        try {
            PreencherBoleto(t, *f);
            ADD_FAILURE() << "filled with " << nn;
        } catch (const EngineError& e) {
            // Reached when the filling is refused. If nothing is thrown, ADD_FAILURE records it,
            // and the loop goes on with the next row.
            EXPECT_STREQ(e.what(), message);
        }
        EXPECT_EQ(text(*f, "txtCodigoBanco3"), "") << "nothing is set before the check";
    }
    // "12A" is neither blank nor zero, and it ends in a ConversionError, here on the ASBACE form.
    TblTitulo t = banestes();
    t.NossoNumero = "12A";
    auto f = createForm(FormKind::Asbace);
    EXPECT_THROW(PreencherBoleto(t, *f), ConversionError);
}

// The kind of registration decides how the number of payer and guarantor is printed: as a CPF, as
// a CNPJ, or as it stands.
TEST_F(SlipFilling, PartiesByTheirKindOfRegistration)
{
    TblTitulo t = itau();
    // With tiOutro the number gets no caption and no mask, so EX-123 is printed unchanged.
    t.Sacado.TipoInscricao = tiOutro;
    t.Sacado.NumeroCPFCGC = "EX-123";
    t.SacadoAvalista.Nome = "Maria Avalista";
    t.SacadoAvalista.TipoInscricao = tiPessoaFisica;
    t.SacadoAvalista.NumeroCPFCGC = "98765432100";
    auto f = filled(t);
    EXPECT_EQ(text(*f, "txtSacadoCPFCGC3"), "EX-123");
    EXPECT_EQ(text(*f, "txtSacadoAvalistaNome3"), "MARIA AVALISTA");
    // A guarantor's CPF is written as a CPF (not forced into the CNPJ mask).
    EXPECT_EQ(text(*f, "txtSacadoAvalistaCPFCGC3"), "CPF: 987.654.321-00");
    // The company case, read on the receipt this time: 14 digits under the CNPJ mask.
    t = itau();
    t.SacadoAvalista.Nome = "Avalista SA";
    t.SacadoAvalista.TipoInscricao = tiPessoaJuridica;
    t.SacadoAvalista.NumeroCPFCGC = "12345678000199";
    EXPECT_EQ(text(*filled(t), "txtSacadoAvalistaCPFCGC"), "CNPJ: 12.345.678/0001-99");
}

// The receipt has room for either its own heading or the typeable line. The flag in the
// beneficiary data swaps the two.
TEST_F(SlipFilling, ReceiptTypeableLineOnRequest)
{
    TblTitulo t = itau();
    auto f = filled(t);
    EXPECT_FALSE(f->label("txtLinhaDigitavel").visible);
    EXPECT_TRUE(f->label("lblReciboSacado").visible);
    EXPECT_EQ(text(*f, "lblReciboSacado"), "Recibo do Pagador");
    // The flag is a text, set to "1". It shows the line, hides the receipt heading and fills
    // lblReciboPagador instead.
    t.Cedente.LinhaDigitavelRecibPagador = "1";
    f = filled(t);
    EXPECT_TRUE(f->label("txtLinhaDigitavel").visible);
    EXPECT_EQ(text(*f, "txtLinhaDigitavel"), text(*f, "txtLinhaDigitavel3"));
    EXPECT_FALSE(f->label("lblReciboSacado").visible);
    EXPECT_EQ(text(*f, "lblReciboPagador"), "Recibo Pagador");
}

// When an address is shown, the beneficiary's name moves right from 8 to 48 pixels.
TEST_F(SlipFilling, BeneficiaryAddressMovesTheName)
{
    TblTitulo t = itau();
    auto f = filled(t);
    EXPECT_FALSE(f->label("txtEnderecoCedente3").visible);
    EXPECT_NEAR(f->label("txtNomeCedente3").rect.left(), platform::report::px(8), 1e-9);
    // This single free-text address is printed exactly as given, unlike one composed from the
    // separate address fields, which is put in capitals.
    t.Cedente.EnderecoCedente = "Av. Central, 100";
    f = filled(t);
    EXPECT_TRUE(f->label("txtEnderecoCedente3").visible);
    EXPECT_EQ(text(*f, "txtEnderecoCedente3"), "Av. Central, 100");
    EXPECT_NEAR(f->label("txtNomeCedente3").rect.left(), platform::report::px(48), 1e-9);
}

// The QR code needs both the Gerar flag and a payload. The flag alone leaves the picture hidden
// and the instructions at their full width.
TEST_F(SlipFilling, PixQrCodeOnlyWithAPayload)
{
    TblTitulo t = itau();
    t.EmissaoQrCode.Gerar = 1;
    auto f = filled(t);
    EXPECT_FALSE(f->image("ImgQRCode3").visible);
    EXPECT_NEAR(f->memo("txtInstrucoes3").rect.width(), platform::report::px(502), 1e-9);
    // The text ends in 6304, the tag and length of the CRC field. The helper completes it, because
    // a payload whose CRC does not match stops the filling.
    t.QRCodePix.QrCode = withCrc("00020126360014BR.GOV.BCB.PIX0114+55119999999995204000053039865802BR5913FULANO DE TAL"
                                 "6008BRASILIA62070503***6304");
    f = filled(t);
    for (const char* sfx : {"", "3"}) {
        const QString s = QString::fromLatin1(sfx);
        EXPECT_TRUE(f->image("ImgQRCode" + s).visible);
        EXPECT_TRUE(f->label("lblQRCode" + s).visible);
        EXPECT_EQ(f->label("lblQRCode" + s).text, "Pague com Pix");
        EXPECT_TRUE(f->memo("txtPixCopiaECola" + s).visible);
        // The lines are joined with nothing between them, so the payload must come back whole
        // however the memo was wrapped, with no characters added or lost at the breaks.
        EXPECT_EQ(f->memo("txtPixCopiaECola" + s).lines.join(""), "Pix Copia e Cola: " + QString::fromStdString(t.QRCodePix.QrCode));
    }
    const QImage qr = f->image("ImgQRCode").image;
    ASSERT_FALSE(qr.isNull());
    EXPECT_EQ(qr.width(), qr.height()) << "a square code";
    EXPECT_TRUE(f->image("ImgQRCode").keepAspect) << "never stretched out of square";
    // Four light modules round the code: the first dark dot is the finder
    // pattern's corner, four dots in.
    int first = -1;
    // Walks the diagonal from the top left corner and stops at the first dark pixel. Finding it at
    // 4 also shows that the picture has one pixel per module, so enlarging it is left to the
    // report.
    for (int x = 0; x < qr.width() && first < 0; ++x)
        if (qGray(qr.pixel(x, x)) < 128)
            first = x;
    EXPECT_EQ(first, 4);
    // The instructions give up 134 pixels, from 502 down to 368, when the code is shown.
    EXPECT_NEAR(f->memo("txtInstrucoes3").rect.width(), platform::report::px(368), 1e-9);
    EXPECT_EQ(f->memo("txtInstrucoes3").font.pointSizeF(), 6);
    // Without PIX the caption and the text are not printed either.
    t.EmissaoQrCode.Gerar = 0;
    f = filled(t);
    EXPECT_FALSE(f->label("lblQRCode3").visible);
    EXPECT_FALSE(f->memo("txtPixCopiaECola3").visible);
}

// A damaged payload stops the slip with an error that names the title; it does not print a slip
// without the code.
TEST_F(SlipFilling, PixPayloadWithAWrongCheckIsRefused)
{
    TblTitulo t = itau();
    t.EmissaoQrCode.Gerar = 1;
    // A payload with a matching CRC, from which three of the four bad ones are made.
    const std::string good = withCrc("00020126360014BR.GOV.BCB.PIX0114+55119999999995204000053039865802BR"
                                     "5913FULANO DE TAL6008BRASILIA62070503***6304");
    std::string wrongCrc = good;
    // Replaces the last CRC digit by one that is certain to differ: 0 becomes 1, anything else
    // becomes 0.
    wrongCrc.back() = wrongCrc.back() == '0' ? '1' : '0';
    std::string changedAmount = good;
    // What changes is the city, by one letter and with the same length. The field lengths still
    // agree, so the CRC alone gives the change away.
    changedAmount.replace(changedAmount.find("BRASILIA"), 8, "BRASILIO");
    // The third payload lacks its last 8 characters, the whole CRC field of tag, length and four
    // digits. The fourth is a CRC tag and length with no value after them.
    for (const std::string& bad : {wrongCrc, changedAmount, good.substr(0, good.size() - 8), std::string("6304")}) {
        t.QRCodePix.QrCode = bad;
        // A new form for each payload, created outside the try block with the kind that suits the
        // title.
        auto f = createForm(formKindFor(t));
        try {
            PreencherBoleto(t, *f);
            ADD_FAILURE() << "printed " << bad;
        } catch (const EngineError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "QR Code PIX inválido (o CRC16 não confere) no título de nosso número 12345678: o boleto não foi gerado");
        }
    }
}

// Tests the instruction lines directly, without filling a form. The expected lists fix the order
// of the lines as well as their text.
TEST(SlipInstructions, LinesByTheTitlesValues)
{
    // One case: a change applied to a fresh Itaú title, the form kind asked for and the lines
    // expected from it.
    struct Row {
        const char* label;
        std::function<void(TblTitulo&)> set;
        FormKind kind;
        QStringList lines;
    };
    // Switches the standard lines on. A row that does not call it gets just the title's own lines,
    // even when amounts are set.
    auto std = [](TblTitulo& t) { t.GeraObsevacaoPadraoVariaveis = 1; };
    // An abatement without a date takes the due date, 10/03/2025, while a discount without one
    // ends after the amount. A negative discount is not dropped: -250 cents prints as R$ -2,50.
    const Row rows[] = {
        {"abatement_without_date_uses_due_date",
         [&](TblTitulo& t) { std(t); t.ValorAbatimento = Currency::fromCents(1000); }, FormKind::Geral,
         {"Conceder abatimento de R$ 10,00 para pagamento até 10/03/2025"}},
        {"discount_without_date_ends_with_amount",
         [&](TblTitulo& t) { std(t); t.ValorDesconto = Currency::fromCents(-250); }, FormKind::Geral,
         {"Conceder desconto de R$ -2,50"}},
        {"interest_and_protest",
         [&](TblTitulo& t) {
             std(t);
             // The protest line comes before the interest line, although both dates are given and
             // the interest starts earlier.
             t.DataProtesto = DateTime::fromDate(2025, 4, 1);
             t.ValorMoraJuros = Currency::fromCents(33);
             t.DataMoraJuros = DateTime::fromDate(2025, 3, 11);
         },
         FormKind::Geral,
         {"Protestar em 01/04/2025",
          "Cobrar juros de R$ 0,33 por dia de atraso para pagamento a partir de 11/03/2025"}},
        {"standard_lines_off", [](TblTitulo& t) { t.ValorMoraJuros = Currency::fromCents(33); t.Instrucoes = {"própria"}; },
         FormKind::Geral, {"própria"}},
        {"own_lines_after_standard",
         [&](TblTitulo& t) { std(t); t.ValorMoraJuros = Currency::fromCents(33); t.Instrucoes = {"própria"}; },
         FormKind::Geral, {"Cobrar juros de R$ 0,33 por dia de atraso", "própria"}},
        {"bank_329_own_lines_first",
         [&](TblTitulo& t) {
             std(t);
             // Bank 329 reverses the usual order: the title's own lines come first and the
             // standard ones after them.
             t.Cedente.ContaBancaria.Banco.setCodigo("329");
             t.ValorMoraJuros = Currency::fromCents(33);
             t.Instrucoes = {"própria"};
         },
         FormKind::Geral, {"própria", "Cobrar juros de R$ 0,33 por dia de atraso"}},
    };
    for (const Row& r : rows) {
        // Each row starts from a new title, so the settings of one row cannot reach the next.
        TblTitulo t = itau();
        r.set(t);
        EXPECT_EQ(instructionLines(t, r.kind), r.lines) << r.label;
    }
}

// Correspondent 320 adds lines about the beneficiary after the title's own line, and how many
// depends on the form.
TEST(SlipInstructions, CorrespondentThreeTwentyByForm)
{
    TblTitulo t = itau();
    t.Instrucoes = {"própria"};
    t.Cedente.ContaBancaria.BancoCorrespondente = "320";
    t.Cedente.RazaoSocial = "Exemplo SA";
    t.Cedente.NumeroCPFCGC = "12345678000199";
    t.Cedente.Endereco.Rua = "Rua A";
    t.Cedente.Endereco.Numero = "1";
    // Printed here as bare digits, 01001000, without the mask used in the address boxes.
    t.Cedente.Endereco.CEP = "01001000";
    t.Cedente.Endereco.Bairro = "Centro";
    t.Cedente.Endereco.Cidade = "Vitória";
    t.Cedente.Endereco.Estado = "ES";
    // The full set: the own line, the notice of the assigned title, the name with its CNPJ, and
    // the address.
    const QStringList three{"própria", "Titulo cedido fiduciariamente, não pagar diretamente a Exemplo SA",
                            "Exemplo SA CNPJ: 12345678000199", "Rua A, 1 - 01001000 Centro Vitória ES"};
    EXPECT_EQ(instructionLines(t, FormKind::Geral), three);
    EXPECT_EQ(instructionLines(t, FormKind::Caixa), three);
    // The unregistered form leaves out the notice at index 1 but keeps the name and the address.
    EXPECT_EQ(instructionLines(t, FormKind::SemRegistro), (QStringList{three[0], three[2], three[3]}));
    // The ASBACE form adds nothing for this correspondent.
    EXPECT_EQ(instructionLines(t, FormKind::Asbace), QStringList{"própria"});
}

// Registration matters for bank 399, which has a form of its own when unregistered. Bank 104 gets
// the Caixa form either way, and an unregistered 341 stays on the general form.
TEST(SlipFormChoice, ByBankAndRegistration)
{
    const std::tuple<const char*, int, FormKind> rows[] = {
        {"399", 0, FormKind::SemRegistro}, {"399", 1, FormKind::Geral}, {"104", 1, FormKind::Caixa},
        {"104", 0, FormKind::Caixa},       {"021", 1, FormKind::Asbace}, {"341", 0, FormKind::Geral},
    };
    for (const auto& [code, reg, kind] : rows) {
        // A title with nothing but bank and registration set is enough to choose the form.
        TblTitulo t;
        t.Cedente.ContaBancaria.Banco.setCodigo(code);
        t.CobrancaRegistrada = reg;
        EXPECT_EQ(formKindFor(t), kind) << code << "/" << reg;
    }
}

// --- the variant forms

TEST_F(SlipFilling, UnregisteredHsbcForm)
{
    // Several settings below are given on purpose and must have no effect, because this form
    // leaves those boxes blank or prints them in its own way.
    TblTitulo t = hsbcUnregistered();
    t.ImprimeFichaRegistro = tSim;
    // Asks for the check digit, yet the title number is expected without one.
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    // Acceptance is set, and its box must still be empty on the three slip bands.
    t.AceiteDocumento = adSim;
    t.Parcela = "2/6";
    t.Cedente.Endereco.Rua = "Rua do Cedente, 5";
    // On this form the complement fills the line for CEP and state, so the title carries both in
    // that one field.
    t.Cedente.Endereco.Complemento = "29000-000 ES";
    auto f = filled(t);
    EXPECT_EQ(f->kind(), FormKind::SemRegistro);
    // Covers the receipt, the registration slip and the compensation slip.
    for (const char* sfx : {"", "2", "3"}) {
        auto n = [&](const char* b) { return QString::fromLatin1(b) + sfx; };
        EXPECT_EQ(f->label(n("txtNossoNumero")).text.toStdString(), "1234567890123456") << "no check digit here";
        EXPECT_EQ(f->label(n("txtAgenciaCodigoCedente")).text.toStdString(), "1234567");
        EXPECT_EQ(f->label(n("txtParcela")).text.toStdString(), "2/6");
        EXPECT_EQ(f->label(n("txtEspecieMoeda")).text.toStdString(), "REAL");
        for (const char* blank : {"txtAceite", "txtEspecieDocumento", "txtDataProcessamento", "txtCodigoBaixa"})
            EXPECT_EQ(f->label(n(blank)).text.toStdString(), "") << blank << sfx;
        EXPECT_EQ(f->label(n("lblLocalPagamento")).text.toStdString(),
                  "Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
        EXPECT_EQ(f->label(n("lblNomeCedente")).text.toStdString(), "Cedente");
        // The label does not exist on this form, so its presence is asked for instead of its text.
        EXPECT_FALSE(f->has(n("txtCIP")));
        // The bank's name is printed here even though a logo is shown as well; the Itaú slip
        // leaves the name out.
        EXPECT_NE(f->label(n("txtNomeBanco")).text.toStdString(), "");
    }
    EXPECT_EQ(text(*f, "txtCedenteRuaNumeroComplementoBairro"), "Rua do Cedente, 5");
    EXPECT_EQ(text(*f, "txtCedenteCEPEstado"), "29000-000 ES");
    EXPECT_EQ(text(*f, "QRLabel5"), "CNR - COBRANÇA NÃO REGISTRADA");
    EXPECT_EQ(text(*f, "lblReciboSacado"), "Recibo do Sacado");
    EXPECT_FALSE(f->image("imgNomeBanco03").image.isNull());
    EXPECT_TRUE(f->image("imgNomeBancoReal3").image.isNull());
    EXPECT_TRUE(f->report().title.startsWith("Cobrança - NF10 - "));
}

// The Caixa form has its own captions and a second typeable line, and lacks some boxes of the
// general form.
TEST_F(SlipFilling, CaixaForm)
{
    TblTitulo t = caixa();
    t.ImprimeFichaRegistro = tSim;
    // A CIP value is given, but the form has no box to print it in.
    t.Cedente.ContaBancaria.CIP = "123";
    t.Cedente.ContaBancaria.BoletoResponsabilidade = "S";
    t.ValorOutrosCreditos = Currency::fromCents(1250);
    auto f = filled(t);
    EXPECT_EQ(f->kind(), FormKind::Caixa);
    EXPECT_EQ(text(*f, "txtLinhaDigitavel4"), text(*f, "txtLinhaDigitavel3"));
    // Without this check two empty lines would also count as equal.
    EXPECT_FALSE(text(*f, "txtLinhaDigitavel3").empty());
    for (const char* n : {"txtNomeBanco", "txtNomeBanco2", "txtNomeBanco3"})
        EXPECT_EQ(f->label(n).text.toStdString(), "") << n;
    // The names must be spelled as the forms use them, mixed case included: has() is false for an
    // unknown name too, so a mistyped one would pass here.
    for (const char* n : {"txtCIP", "txtCip2", "txtCIP3", "ImgQRCode3"})
        EXPECT_FALSE(f->has(n)) << n;
    EXPECT_EQ(text(*f, "lblInstrucoes"), "Instruções (Texto de Responsabilidade do Sacador/Avalista)");
    // The captions are compared to the character: the one on the registration slip has a full stop
    // before the bracket, the other two do not.
    EXPECT_EQ(text(*f, "lblInstrucoes2"), "Instruções (Texto de Responsabilidade do Sacador/Avalista.)");
    EXPECT_EQ(text(*f, "lblInstrucoes3"), "Instruções (Texto de Responsabilidade do Sacador/Avalista)");
    EXPECT_EQ(text(*f, "lblQuantidadeMoeda3"), "Quantidade Moeda ");
    EXPECT_EQ(text(*f, "lblMoraMulta2"), "(+) Mora/Multa/Juros");
    EXPECT_EQ(text(*f, "lblLocalPagamento3"), "Local de Pagamento");
    // The other credits of 1250 cents appear in the same box as on the general form, here on three
    // bands.
    for (const char* n : {"txtValorMoraMultaB", "txtValorMoraMultaB2", "txtValorMoraMultaB3"})
        EXPECT_EQ(f->label(n).text.toStdString(), "12,50") << n;
    EXPECT_FALSE(f->image("imgNomeBanco3").image.isNull());
    EXPECT_EQ(f->memo("QRMemo1").lines.size(), 3);
}

// The key printed on the slips must be the free field of this title's own bar code, whatever key
// the title held before.
TEST_F(SlipFilling, AsbaceFormKeyIsTheKeyOfThePrintedBarCode)
{
    TblTitulo t = banestes();
    t.ImprimeFichaRegistro = tSim;
    // A leftover key that would show up on the labels if the form printed the stored value.
    t.ChaveASBACE = "stale key of another slip";
    t.Cedente.EnderecoCedente = "Av. Central, 100";
    t.Cedente.ContaBancaria.BancoCorrespondente = "707";
    auto f = filled(t);
    // Computed on a copy, so that working out the expected code leaves the title under test as it
    // is.
    const std::string code = TblTitulo(t).CodigoBarra().Codigo;
    // The free field starts at index 19 and runs to the end: 25 of the 44 digits.
    const std::string key = "CHAVE ASBACE: " + code.substr(19);
    for (const char* n : {"txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"})
        EXPECT_EQ(f->label(n).text.toStdString(), key) << n;
    // Every slip band shows where the beneficiary is, the compensation slip too.
    EXPECT_TRUE(f->label("txtEnderecoCedente3").visible);
    EXPECT_EQ(text(*f, "txtEnderecoCedente3"), "Av. Central, 100");
    EXPECT_TRUE(f->label("txtEnderecoCedente").visible);
    // The name of correspondent 707 is added on the registration slip but not on the compensation
    // slip.
    EXPECT_EQ(text(*f, "txtNomeCedente3"), "COMÉRCIO EXEMPLO LTDA");
    EXPECT_EQ(text(*f, "txtNomeCedente2"), "COMÉRCIO EXEMPLO LTDA / BANCO DAYCOVAL S.A");
    EXPECT_EQ(text(*f, "lblLocalPagamento3"),
              "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)");
    EXPECT_EQ(text(*f, "txtCodigoBanco3"), "021-" + t.Cedente.ContaBancaria.Banco.Digito());
    // This form has no label for the bank's name; the logo takes its place.
    EXPECT_FALSE(f->has("txtNomeBanco3"));
    EXPECT_FALSE(f->image("imgNomeBancoBanestes3").image.isNull());
}

// The flag is compared as exact text: a capital S names the drawer or guarantor as responsible,
// while a small s and an empty flag both name the beneficiary.
TEST_F(SlipFilling, ResponsibilityCaptionComparesExactlyWithS)
{
    const std::pair<const char*, const char*> rows[] = {
        {"S", "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do Sacador/Avalista.)"},
        {"s", "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"},
        {"", "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"},
    };
    for (const auto& [flag, caption] : rows) {
        TblTitulo t = banestes();
        t.Cedente.ContaBancaria.BoletoResponsabilidade = flag;
        auto f = filled(t);
        EXPECT_EQ(text(*f, "lblInstrucoes"), caption) << flag;
        EXPECT_EQ(text(*f, "lblInstrucoes3"), caption) << flag;
    }
}

// A picture named after the bank code in the chosen folder replaces the built-in one. Banks
// without such a file keep the built-in picture.
TEST(SlipLogos, PicturesFromTheDeployersFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 40 by 10 differs from the built-in size of 272 by 62, so the size alone tells which picture
    // was returned.
    QImage art(40, 10, QImage::Format_RGB32);
    art.fill(Qt::red);
    ASSERT_TRUE(art.save(dir.filePath("341.png")));
    setLogoFolder(dir.path());
    const QImage got = logoPicture("341");
    const QImage builtIn = logoPicture("237");
    // The folder setting is shared by the whole program. It is reset before the checks, so a
    // failing one cannot leave later tests pointing at a temporary folder.
    setLogoFolder({});
    EXPECT_EQ(got.size(), QSize(40, 10));
    EXPECT_EQ(got.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(builtIn.size(), QSize(272, 62)) << "a bank without artwork gets the built-in picture";
    // With the folder reset, bank 341 returns to the built-in picture, so the one loaded before
    // must not be kept.
    EXPECT_EQ(logoPicture("341").size(), QSize(272, 62));
}

// Agency-wallet family titles (banks 594, 707 and their kin).
TblTitulo familyTitle(const char* code)
{
    // Adds agency, wallet, agreement and beneficiary code to the base title, so that it can be
    // filled for these banks.
    TblTitulo t = baseTitle(code);
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "1234";
    a.DigitoAgencia = "5";
    t.Carteira = "123";
    t.NossoNumero = "1";
    t.Cedente.CodigoConvenio = "7654321";
    t.Cedente.CodigoCedente = "12345";
    t.Cedente.DigitoCodigoCedente = "6";
    // Turns the delivery receipt on, because the test below reads its bank name label.
    t.ImprimeComprovanteEntrega = aSim;
    return t;
}

// Shows the two ways of naming a bank: 594 is written as text in a large size, 707 is shown by its
// logo with the name left empty.
TEST_F(SlipFilling, BankNameAreaOfAsaAndDaycoval)
{
    TblTitulo t = familyTitle("594");
    auto f = filled(t);
    for (const char* n : {"txtNomeBancoEntrega", "txtNomeBanco", "txtNomeBanco3"}) {
        EXPECT_EQ(f->label(n).text.toStdString(), "ASA") << n;
        EXPECT_EQ(f->label(n).font.pointSizeF(), 19) << n;
    }
    EXPECT_EQ(text(*f, "lblLocalPagamento3"), "Local de Pagamento (Pagável preferencialmente em qualquer Agência ASA)");
    // Bank 707 has a logo on the compensation slip but none on the delivery receipt, where the
    // name area stays blank.
    t = familyTitle("707");
    f = filled(t);
    EXPECT_EQ(text(*f, "txtNomeBancoEntrega"), "") << "no logo of 707 on the delivery receipt, and no name";
    EXPECT_EQ(text(*f, "txtNomeBanco3"), "");
    EXPECT_FALSE(f->image("imgNomeBancoDaycoval3").image.isNull());
    // The place caption still spells out the bank's name, even though the name label is empty.
    EXPECT_EQ(text(*f, "lblLocalPagamento3"), "Local de Pagamento (Pagável preferencialmente em qualquer Agência " +
                                                  t.Cedente.ContaBancaria.Banco.Nome() + ")");
}

// A second filling of the same form is refused with a logic_error, so a changed title needs a new
// form, as the other tests do with filled().
TEST_F(SlipFilling, AFormIsFilledOnce)
{
    TblTitulo t = itau();
    auto f = filled(t);
    EXPECT_THROW(PreencherBoleto(t, *f), std::logic_error);
}

} // namespace
