/*
 * Turns a collection and its titles into a plain-text report and can print such a list of lines to
 * a PDF. GerarRelatorio writes the heading and then has titleBlock append one block per title,
 * with occurrenceLine and partyLines supplying parts of it; all of them add to one vector in
 * reading order. Optional details are left out when they are blank, unset or not above zero. An
 * entry of the vector may itself contain line breaks, which writeReportPdf splits again so that
 * each printed row holds one line.
 */
#include "slip_engine/collection/relatorio.h"

#include "platform/text/texto.h"
#include "slip_engine/core/text.h"
#include "slip_engine/routines.h"
#include "platform/report/report.h"

#include <QStringList>

namespace slip::collection {

namespace {

const char* const kCpfMask = "!###\\.###\\.###\\.###\\-##;0; ";
const char* const kCnpjMask = "!##\\.###\\.###\\/####\\-##;0; ";
// A CEP has eight digits: the report's mask as first drawn held seven and
// cut the last digit off every postal code.
const char* const kCepMask = "#####\\-###;0; ";

// A string of nothing but spaces counts as empty, so a padded field does not print a label with no
// value after it.
bool blank(std::string_view s) { return Trim(s).empty(); }

// The separators come from the caller's settings: with a decimal comma and a thousand point,
// 1234.56 prints as 1.234,56.
std::string amount(Currency c, const FormatSettings& fs) { return c.format2(fs.decimalSeparator, fs.thousandSeparator); }

// The file date as the workstation writes a date and time: the time of day
// only when it has one.
std::string dateTime(DateTime d)
{
    // Midnight counts as having no time, so a file stamped 00:00:00 shows the date alone, while
    // one stamped 14:05:00 gets " 14:05:00" after it.
    std::string s = formatShortDate(d);
    if (d.time() != QTime(0, 0))
        s += formatDateTime(" hh:nn:ss", d);
    return s;
}

struct Occurrence {
    TTipoOcorrencia kind;
    const char* text;
};

// Each kind has one row, so the order of the rows does not affect the search in occurrenceLine. A
// kind added to TTipoOcorrencia without a row here still prints, but with the fallback text.
const Occurrence kOccurrences[] = {
    {toRemessaRegistrar, "Registrar o título no banco"},
    {toRemessaBaixar, "Baixar o título no banco"},
    {toRemessaDebitarEmConta, "Debitar em conta"},
    {toRemessaConcederAbatimento, "Conceder abatimento"},
    {toRemessaCancelarAbatimento, "Cancelar abatimento"},
    {toRemessaConcederDesconto, "Conceder desconto"},
    {toRemessaCancelarDesconto, "Cancelar desconto"},
    {toRemessaAlterarVencimento, "Alterar vencimento"},
    {toRemessaProtestar, "Protestar o título"},
    {toRemessaCancelarInstrucaoProtesto, "Cancelar instrução de protesto"},
    {toRemessaDispensarJuros, "Dispensar juros"},
    {toRemessaAlterarNomeEnderecoSacado, "Alterar nome e endereço do sacado"},
    {toRemessaOutrasOcorrencias, "Outras ocorrências de remessa"},
    {toRetornoRegistroConfirmado, "Registro do título foi confirmado"},
    {toRetornoRegistroRecusado, "Registro do título foi recusado"},
    {toRetornoComandoRecusado, "Comando recusado"},
    {toRetornoLiquidado, "O título foi liquidado"},
    {toRetornoBaixado, "O título foi baixado"},
    {toRetornoRecebimentoInstrucaoBaixar, "Recebimento de instrução para baixar título"},
    {toRetornoBaixaOuLiquidacaoEstornada, "Baixa / liquidação estornada"},
    {toRetornoTituloEmSer, "Título em ser"},
    {toRetornoRecebimentoInstrucaoConcederAbatimento, "Recebimento de instrução para conceder abatimento"},
    {toRetornoAbatimentoConcedido, "Abatimento concedido"},
    {toRetornoRecebimentoInstrucaoCancelarAbatimento, "Recebimento de instrução para cancelar abatimento"},
    {toRetornoAbatimentoCancelado, "Abatimento cancelado"},
    {toRetornoRecebimentoInstrucaoConcederDesconto, "Recebimento de instrução para conceder desconto"},
    {toRetornoDescontoConcedido, "Desconto concedido"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, "Recebimento de instrução para cancelar desconto"},
    {toRetornoDescontoCancelado, "Desconto cancelado"},
    {toRetornoRecebimentoInstrucaoAlterarDados, "Recebimento de instrução para alterar dados"},
    {toRetornoDadosAlterados, "Dados alterados"},
    {toRetornoRecebimentoInstrucaoAlterarVencimento, "Recebimento de instrução para alterar vencimento"},
    {toRetornoVencimentoAlterado, "Vencimento alterado"},
    {toRetornoRecebimentoInstrucaoProtestar, "Recebimento de instrução para protestar título"},
    {toRetornoProtestado, "Título protestado"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, "Recebimento de instrução para sustar protesto"},
    {toRetornoProtestoSustado, "Protesto sustado"},
    {toRetornoDebitoEmConta, "Debitado em conta"},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, "Recebimento de instrução para alterar nome do sacado"},
    {toRetornoNomeSacadoAlterado, "Nome do sacado alterado"},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "Recebimento instrução para alterar endereço do sacado"},
    {toRetornoEnderecoSacadoAlterado, "Endereço do sacado alterado"},
    {toRetornoEncaminhadoACartorio, "Título encaminhado para cartório"},
    {toRetornoRetiradoDeCartorio, "Título retirado do cartório"},
    {toRetornoRecebimentoInstrucaoDispensarJuros, "Recebimento de instrucão para dispensar juros"},
    {toRetornoJurosDispensados, "Juros dispensados"},
    {toRetornoManutencaoTituloVencido, "Manutenção de título vencido"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, "Recebimento de instrução para alterar tipo de cobrança"},
    {toRetornoTipoCobrancaAlterado, "Tipo de cobrança alterado"},
    {toRetornoDespesasProtesto, "Despesas com protesto"},
    {toRetornoDespesasSustacaoProtesto, "Despesas com sustação de protesto"},
    {toRetornoProtestoOuSustacaoEstornado, "Protesto ou sustação estornado"},
    {toRetornoDebitoTarifas, "Débito de tarifas"},
    {toRetornoOutrasOcorrencias, "Outra ocorrência de retorno"},
};

// Appends up to three lines for one party and serves both the cedente and the sacado. The kind of
// registration picks the label and the mask; a number of kind tiOutro is printed as it stands. The
// address and bank lines do not depend on that kind.
void partyLines(std::vector<std::string>& out, const TblPessoa& p)
{
    switch (p.TipoInscricao) {
    case tiPessoaFisica:
        out.push_back(" Nome / CPF      : " + p.Nome + " / " + AplicarMascara(kCpfMask, p.NumeroCPFCGC));
        break;
    case tiPessoaJuridica:
        out.push_back(" Nome / CNPJ     : " + p.Nome + " / " + AplicarMascara(kCnpjMask, p.NumeroCPFCGC));
        break;
    case tiOutro:
        out.push_back(" Nome / Inscrição: " + p.Nome + " / " + p.NumeroCPFCGC);
        break;
    }
    // The parts are joined only to see whether any of them is filled. One filled part prints the
    // whole line, and the separators of the empty parts stay in place.
    const TblEndereco& e = p.Endereco;
    if (!blank(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado.str() + e.CEP.str()))
        out.push_back(" Endereço        : " + e.Rua + " " + e.Numero + " " + e.Complemento + " - " + e.Bairro + " - " +
                      e.Cidade + " - " + e.Estado.str() + " - " + AplicarMascara(kCepMask, e.CEP.str()));
    // The bank code alone decides about this line: an agency or account without a bank code is not
    // printed. Agency, account and digit are trimmed so that padding does not end up around the
    // separators.
    const TblContaBancaria& c = p.ContaBancaria;
    if (!blank(c.Banco.Codigo()))
        out.push_back(" Banco/Ag./Conta : " + c.Banco.Codigo() + "-" + c.Banco.Digito() + " - " + c.Banco.Nome() +
                      " / " + std::string(Trim(c.CodigoAgencia)) + " / " + std::string(Trim(c.NumeroConta)) +
                      "-" + std::string(Trim(c.DigitoConta)));
}

// Appends the block of one title, from an empty line to a rule of 80 dashes, so that blocks can
// follow one another without further separators. The occurrence, the document amount and the two
// party headings are printed for every title; the other details depend on their content.
void titleBlock(std::vector<std::string>& out, const TblTitulo& t, const FormatSettings& fs)
{
    auto date = [](DateTime d) { return formatShortDate(d); };
    auto money = [&](Currency c) { return amount(c, fs); };
    // The amount tests below use "greater than", so a negative amount is left out just like a zero
    // one.
    const Currency zero;
    out.emplace_back();
    out.push_back(occurrenceLine(t.TipoOcorrencia));
    if (!blank(t.MotivoRejeicaoComando))
        out.push_back("Motivo rejeição  : " + t.MotivoRejeicaoComando);
    if (!blank(t.SeuNumero))
        out.push_back("Seu número       : " + t.SeuNumero);
    if (!blank(t.NossoNumero)) {
        std::string l = "Nosso número     : " + t.NossoNumero;
        // The check digit is worked out by the title itself and is added only when the cedente's
        // account has ImprimirDigitoBoleto set to 1; with any other value the number stands alone.
        if (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1)
            l += "-" + t.CalcularDigitoNossoNumero();
        out.push_back(std::move(l));
    }
    if (!blank(t.Carteira))
        out.push_back("Carteira         : " + t.Carteira);
    if (!blank(t.NumeroDocumento))
        out.push_back("Número documento : " + t.NumeroDocumento);
    if (!t.DataDocumento.isUnset())
        out.push_back("Data documento   : " + date(t.DataDocumento));
    if (!t.DataVencimento.isUnset())
        out.push_back("Data vencimento  : " + date(t.DataVencimento));
    if (!t.DataOcorrencia.isUnset())
        out.push_back("Data ocorrência  : " + date(t.DataOcorrencia));
    if (!t.DataCredito.isUnset())
        out.push_back("Data crédito     : " + date(t.DataCredito));
    out.push_back("Valor documento  : " + money(t.ValorDocumento));
    if (t.ValorDespesaCobranca > zero)
        out.push_back("Despesa cobrança : " + money(t.ValorDespesaCobranca));
    if (!t.DataAbatimento.isUnset())
        out.push_back("Abatimento até   : " + date(t.DataAbatimento));
    if (t.ValorAbatimento > zero)
        out.push_back("Valor abatimento : " + money(t.ValorAbatimento));
    // The date changes the label: with DataDesconto set, the deadline is printed first and the
    // amount is labelled as a discount per day, otherwise it is a single discount. Only the
    // wording differs, since the credit further down subtracts ValorDesconto once in either case.
    if (t.ValorDesconto > zero) {
        if (!t.DataDesconto.isUnset()) {
            out.push_back("Desconto até     : " + date(t.DataDesconto));
            out.push_back("Vr. desconto/dia : " + money(t.ValorDesconto));
        } else {
            out.push_back("Valor desconto   : " + money(t.ValorDesconto));
        }
    }
    // Interest follows the same pattern as the discount: a start date turns the amount into a
    // daily rate on paper, while the credit below adds ValorMoraJuros once.
    if (t.ValorMoraJuros > zero) {
        if (!t.DataMoraJuros.isUnset()) {
            out.push_back("Juros a partir de: " + date(t.DataMoraJuros));
            out.push_back("Valor juros/dia  : " + money(t.ValorMoraJuros));
        } else {
            out.push_back("Valor mora/juros : " + money(t.ValorMoraJuros));
        }
    }
    if (t.ValorOutrosCreditos > zero)
        out.push_back("Outros acréscimos: " + money(t.ValorOutrosCreditos));
    if (t.ValorIOF > zero)
        out.push_back("Valor IOF        : " + money(t.ValorIOF));
    // The net amount is shown only for a title with a credit date. A document of 100.00 with a
    // collection cost of 2.50, a rebate of 5.00 and interest of 1.20 gives a credit of 93.70.
    // ValorOutrasDespesas is also subtracted, although it has no line of its own in the block.
    if (!t.DataCredito.isUnset()) {
        // The tax on financial operations does not enter the credit.
        const Currency credit = t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto +
                               t.ValorMoraJuros + t.ValorOutrosCreditos - t.ValorOutrasDespesas;
        out.push_back("Valor do crédito : " + money(credit));
    }
    if (!t.DataProtesto.isUnset())
        out.push_back("Protestar em     : " + date(t.DataProtesto));
    if (!t.DataBaixa.isUnset())
        out.push_back("Baixar em        : " + date(t.DataBaixa));
    out.emplace_back("CEDENTE");
    partyLines(out, t.Cedente);
    // Code and digit are tested together, so either one is enough to print the line, with the dash
    // in place even when the other is empty.
    if (!blank(t.Cedente.CodigoCedente + t.Cedente.DigitoCodigoCedente))
        out.push_back(" Código cedente  : " + std::string(Trim(t.Cedente.CodigoCedente)) + "-" +
                      std::string(Trim(t.Cedente.DigitoCodigoCedente)));
    out.emplace_back("SACADO");
    partyLines(out, t.Sacado);
    // The instructions become a single entry with line breaks between them and none before the
    // first. The heading and the entry are dropped only when every instruction is blank; a blank
    // one among filled ones keeps its empty line.
    std::string instructions;
    for (std::size_t i = 0; i < t.Instrucoes.size(); ++i)
        instructions += (i ? "\n" : "") + t.Instrucoes[i];
    if (!blank(instructions)) {
        out.emplace_back("<INSTRUÇÕES>     :");
        out.push_back(std::move(instructions));
    }
    out.emplace_back();
    out.emplace_back(80, '-');
}

} // namespace

// Never fails: a kind without a row gets a text of its own, which differs from the one for
// toRetornoOutrasOcorrencias, a known kind that does have a row.
std::string occurrenceLine(TTipoOcorrencia kind)
{
    for (const Occurrence& o : kOccurrences)
        if (o.kind == kind)
            return std::string("Tipo ocorrência  : ") + o.text;
    return "Tipo ocorrência  : Outra ocorrência não identificada";
}

// The heading is the same nine entries for every collection, so one without titles still gives a
// complete, if short, report. The titles follow in the order in which the collection holds them.
std::vector<std::string> GerarRelatorio(const TblCobranca& c, const FormatSettings& fs)
{
    std::vector<std::string> out;
    out.emplace_back(80, '=');
    out.emplace_back();
    out.push_back("Nome do arquivo  : " + c.NomeArquivo);
    out.push_back("Número do arquivo: " + std::to_string(c.NumeroArquivo));
    out.push_back("Data do arquivo  : " + dateTime(c.DataArquivo));
    // This switch and the next have a default, so a value outside the named ones prints "Outro"
    // and the heading keeps its number of lines.
    switch (c.LayoutArquivo) {
    case laCNAB240: out.emplace_back("Layout do arquivo: CNAB240"); break;
    case laCNAB400: out.emplace_back("Layout do arquivo: CNAB400"); break;
    default: out.emplace_back("Layout do arquivo: Outro"); break;
    }
    switch (c.TipoMovimento) {
    case tmRemessa: out.emplace_back("Tipo de movimento: Remessa"); break;
    case tmRetorno: out.emplace_back("Tipo de movimento: Retorno"); break;
    case tmRemessaTeste: out.emplace_back("Tipo de movimento: Remessa - Teste"); break;
    case tmRetornoTeste: out.emplace_back("Tipo de movimento: Retorno - Teste"); break;
    default: out.emplace_back("Tipo de movimento: Outro"); break;
    }
    out.emplace_back();
    out.emplace_back(80, '=');
    for (int i = 0; i < c.Titulos.Count(); ++i)
        titleBlock(out, c.Titulos.Items(i), fs);
    return out;
}

// Takes any list of lines, not just the output of GerarRelatorio, and returns the number of pages,
// or 0 when the export fails.
int writeReportPdf(const std::vector<std::string>& lines, const QString& path, const QString& title)
{
    using namespace platform::report;
    // One row per printed line, with a single column. An entry "A\nB" gives two rows, and an empty
    // entry gives one empty row, because splitting an empty QString yields one empty piece; the
    // blank lines between blocks survive that way. fromStdString reads the bytes as UTF-8, so the
    // lines must be in that encoding for the accents to come out right.
    std::vector<std::vector<QVariant>> rows;
    for (const std::string& entry : lines)
        for (const QString& l : QString::fromStdString(entry).split(QLatin1Char('\n')))
            rows.push_back({QVariant(l)});
    Report r;
    r.title = title;
    r.options.printIfEmpty = true;
    r.page.left = 15;
    r.page.right = 10;
    r.font = reportFont(QStringLiteral("Courier New"), 9);
    // The column name "linha" ties this table to the field txtLinha in the detail band, so the two
    // must be changed together.
    r.setTable({QStringLiteral("linha")}, std::move(rows));
    // Eighty-odd fixed-pitch characters fit the width at 9 points.
    Band& d = r.addBand(BandKind::Detail, 4.2, QStringLiteral("linha"));
    // With the margins of 15 and 10, a width of 185 adds up to 210, the width of an A4 sheet in
    // millimetres. Courier New advances 0.6 of its size, 5.4 points or about 1.9 mm at 9 points,
    // so about 97 characters fit, enough for the 80-character rules. The field is as high as its
    // band, 4.2, which sets the line spacing.
    d.addField(QStringLiteral("txtLinha"), QRectF(0, 0, 185, 4.2), QStringLiteral("linha"));
    Band& f = r.addBand(BandKind::PageFooter, 6, QStringLiteral("rodape"));
    f.addSystemData(QStringLiteral("pagina"), QRectF(0, 1, 185, 4.5), SystemData::Kind::PageOfCount,
                    QStringLiteral("Página "), Qt::AlignRight | Qt::AlignTop);
    // The page count is asked for only after a successful export, which leaves 0 free as the sign
    // of failure.
    if (!r.exportPdf(path))
        return 0;
    return r.pageCount();
}

} // namespace slip::collection

namespace slip {

// The call has to name the namespace: inside the class, a plain GerarRelatorio would find this
// member and hide the free function. The format settings are left to that function's default.
std::vector<std::string> TblCobranca::GerarRelatorio() const { return collection::GerarRelatorio(*this); }

} // namespace slip
