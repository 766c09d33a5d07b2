/*
 * Writes the remittance files and reads the return files of bank 104, in records of 240 or 400
 * characters. Writing follows the layout set in the TblCobranca; reading takes it from the length
 * of the first line and stores it there. A writer builds its lines in a local list, header first
 * and trailers last, and hands them over when all titles have passed. A reader clears the titles,
 * checks the header, then reuses one working title to add an entry for each detail it accepts.
 * Refused input throws EngineError.
 */
#include "slip_engine/collection/caixa.h"

#include "slip_engine/collection/caixa_records.h"
#include "slip_engine/collection/record.h"
#include "slip_engine/collection/return_line.h"
#include "slip_engine/core/errors.h"
#include "slip_engine/core/text.h"
#include "slip_engine/routines.h"

namespace slip::collection {

namespace {

namespace rec = caixa_records;

constexpr const char* kBankCode = "104";
constexpr const char* kBankName = "Caixa Econ. Federal";

// The caller supplies the code for any other type because the records differ: "3" for the
// beneficiary, "9" for the payer in segment Q.
const char* inscriptionType240(TTipoInscricao t, const char* other)
{
    return t == tiPessoaFisica ? "1" : t == tiPessoaJuridica ? "2" : other;
}

const char* inscriptionType400(TTipoInscricao t)
{
    return t == tiPessoaFisica ? "01" : t == tiPessoaJuridica ? "02" : "03";
}

// The separators are added even when a part is empty: street "Rua A", number "10" and no
// complement give "Rua A 10 " with a blank at the end.
std::string addressLine(const TblEndereco& e)
{
    return e.Rua + " " + e.Numero + " " + e.Complemento;
}

// Check digit of agency(5) + account(12), modulo 11 up to weight 9.
std::string agencyAccountDigit(const TblContaBancaria& c)
{
    return DigitoModulo11(FormatarCampo(c.CodigoAgencia, 5, false, '0') + FormatarCampo(c.NumeroConta, 12, false, '0'),
                          9);
}

// caixaRemittanceOccurrence answers an empty text for a type that cannot be sent. Turning that
// into an error here keeps a record without an order code out of the file, and the message
// identifies the title by both its numbers.
std::string occurrenceOrThrow(const TblTitulo& t)
{
    std::string code = caixaRemittanceOccurrence(t.TipoOcorrencia);
    if (code.empty())
        throw EngineError(formatMessage("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s",
                                        {t.NossoNumero, t.SeuNumero}));
    return code;
}

// The switch has no default, so a value outside the four cases falls through to the throw after it
// and no record is written with a made-up code.
const char* issuerCode(const TblTitulo& t)
{
    switch (t.EmissaoBoleto) {
    case ebBancoEmite: return "11";
    case ebClienteEmite: return "22";
    case ebBancoReemite: return "41";
    case ebBancoNaoReemite: return "52";
    }
    throw EngineError(formatMessage(
        "Identificação inválida de emissão de boleto em remessa - Nosso número: %s / Seu número: %s",
        {t.NossoNumero, t.SeuNumero}));
}

// The code is brought to three digits before the comparison, so it is compared in the same form as
// kBankCode: a code of "4" becomes "004" and does not match.
bool belongsToCaixa(const TblTitulo& t)
{
    return FormatarCampo(t.Cedente.ContaBancaria.Banco.Codigo(), 3, false, '0') == kBankCode;
}

// The company as both CNAB 240 headers write it: its inscription, its code
// at the bank, the reserved blanks after it, its account and its name.
Record& beneficiary240(Record& r, const TblTitulo& t, std::string_view blanks)
{
    // The id of the reserved blanks is a parameter because the two record layouts name that field
    // differently: brancos_49 in the file header, brancos_50 in the batch header. The same record
    // is returned, so the caller goes on with its own fields.
    const TblContaBancaria& account = t.Cedente.ContaBancaria;
    return r.lit("cedente_tipo_inscricao", inscriptionType240(t.Cedente.TipoInscricao, "3"))
        .num("cedente_numero_cpfcgc", t.Cedente.NumeroCPFCGC)
        .num("codigo_cedente", t.Cedente.CodigoCedente)
        .fixed(blanks)
        .num("codigo_agencia", account.CodigoAgencia)
        .num("digito_agencia", account.DigitoAgencia)
        .num("numero_conta", account.NumeroConta)
        .num("digito_conta", account.DigitoConta)
        .lit("digito_agencia_conta", agencyAccountDigit(account))
        .text("cedente_nome", t.Cedente.Nome);
}

// The payer's number, name and address, as segment Q and the CNAB 400
// detail write them.
Record& payer(Record& r, const TblTitulo& t)
{
    const TblEndereco& e = t.Sacado.Endereco;
    return r.num("sacado_numero_cpfcgc", t.Sacado.NumeroCPFCGC)
        .text("sacado_nome", t.Sacado.Nome)
        .text("sacado_endereco", addressLine(e))
        .text("bairro", e.Bairro)
        .formatted("cep", e.CEP.str(), true, '0')
        .text("cidade", e.Cidade)
        .formatted("estado", e.Estado.str(), false, ' ');
}

std::string fileHeader240(const TblCobranca& c)
{
    // The company data of the whole file come from the first title; the other titles'
    // beneficiaries are not compared with it. The list must not be empty, which
    // GerarRemessaCNAB240 checks before it calls this.
    const TblTitulo& t = c.Titulos.Items(0);
    Record r(rec::Remessa240_HeaderArquivo(), "header de arquivo");
    r.lit("banco", kBankCode).fixed("lote").fixed("tipo").fixed("brancos_9");
    return beneficiary240(r, t, "brancos_49")
        .text("nome_do_banco", "CAIXA ECONOMICA FEDERAL")
        .fixed("brancos_133")
        .fixed("remessa")
        .date("data_arquivo", c.DataArquivo, "DDMMYYYY")
        .date("hora", c.DataArquivo, "HHMMSS")
        .num("numero_arquivo", std::to_string(c.NumeroArquivo))
        .fixed("versao")
        .fixed("zeros_167")
        .fixed("brancos_172")
        .text("uso_da_empresa", c.TipoMovimento == tmRemessaTeste ? "REMESSA-TESTE" : "")
        .fixed("brancos_212")
        .line();
}

std::string batchHeader240(const TblCobranca& c)
{
    // Takes the company from the same first title as the file header and repeats the file's number
    // and date, so the two headers agree.
    const TblTitulo& t = c.Titulos.Items(0);
    Record r(rec::Remessa240_HeaderLote(), "header de lote");
    r.lit("banco", kBankCode).fixed("lote").fixed("tipo").fixed("operacao").fixed("servico").fixed("zeros").fixed("versao").fixed("brancos_17");
    return beneficiary240(r, t, "brancos_50")
        .fixed("brancos_104")
        .num("numero_arquivo", std::to_string(c.NumeroArquivo))
        .date("data_arquivo", c.DataArquivo, "DDMMYYYY")
        .fixed("brancos_200")
        .line();
}

// First record of a title's pair, with i counted from 0. P takes the number 2i + 1 and Q takes 2i
// + 2, so the first title has 1 and 2, the second 3 and 4, without gaps.
std::string segmentP(const TblTitulo& t, int i)
{
    const TblContaBancaria& account = t.Cedente.ContaBancaria;
    // The order and issuer codes are resolved before the record is begun, so a title without a
    // valid one throws here.
    const std::string occurrence = occurrenceOrThrow(t);
    const char* issuer = issuerCode(t);
    // One flag governs code, date and value together. Without a positive amount the code is "4",
    // the date unset and the value zero, even if the title has a DataMoraJuros, so the three
    // fields cannot contradict each other. The discount works the same way, with code "0".
    const bool interest = t.ValorMoraJuros > Currency();
    const bool discount = t.ValorDesconto > Currency();
    // Whole days are compared, so a time of day cannot count as a delay. Due on the 10th with
    // protest on the 15th gives code "1" and 5 days; protest on the 10th itself gives code "3" and
    // an empty day count.
    const bool protest = t.DataProtesto.datePart() > t.DataVencimento.datePart();
    // The same rule for the write-off, with codes "1" and "2". The day count is computed when this
    // is true, so it is at least 1.
    const bool writeOff = t.DataBaixa.datePart() > t.DataVencimento.datePart();
    return Record(rec::Remessa240_SegmentoP(), "segmento P " + std::to_string(2 * i + 1))
        .lit("banco", kBankCode)
        .fixed("lote")
        .fixed("tipo")
        .num("registro", std::to_string(2 * i + 1))
        .fixed("segmento")
        .fixed("brancos_15")
        .lit("tipo_ocorrencia", occurrence)
        .num("codigo_agencia", account.CodigoAgencia)
        .num("digito_agencia", account.DigitoAgencia)
        .num("numero_conta", account.NumeroConta)
        .num("digito_conta", account.DigitoConta)
        .lit("digito_agencia_conta", agencyAccountDigit(account))
        .fixed("brancos_38")
        .num("nosso_numero", t.NossoNumero)
        .fixed("carteira")
        .lit("emissao_boleto", issuer)
        .formatted("seu_numero", t.SeuNumero, false, '0')
        .fixed("brancos_74")
        .date("data_vencimento", t.DataVencimento, "DDMMYYYY")
        .cents("valor_documento", t.ValorDocumento)
        .fixed("zeros_101")
        .fixed("brancos_106")
        .lit("especie_documento", caixaRemittanceKind(t.EspecieDocumento))
        .lit("aceite_documento", t.AceiteDocumento == adSim ? "A" : "N")
        .date("data_documento", t.DataDocumento, "DDMMYYYY")
        .lit("codigo_de_juros", interest ? "1" : "4")
        .date("data_mora_juros", interest ? t.DataMoraJuros : DateTime(), "DDMMYYYY")
        .cents("valor_mora_juros", interest ? t.ValorMoraJuros : Currency())
        .lit("codigo_de_desconto", discount ? "1" : "0")
        .date("data_desconto", discount ? t.DataDesconto : DateTime(), "DDMMYYYY")
        .cents("valor_desconto", discount ? t.ValorDesconto : Currency())
        .cents("valor_iof", t.ValorIOF)
        .cents("valor_abatimento", t.ValorAbatimento)
        .text("seu_numero_196", t.SeuNumero)
        .lit("codigo_de_protesto", protest ? "1" : "3")
        .num("dias_de_protesto", protest ? std::to_string(wholeDaysBetween(t.DataVencimento.datePart(), t.DataProtesto.datePart())) : "")
        .lit("codigo_de_baixa", writeOff ? "1" : "2")
        .num("dias_de_baixa", writeOff ? std::to_string(wholeDaysBetween(t.DataVencimento.datePart(), t.DataBaixa.datePart())) : "")
        .fixed("moeda")
        .fixed("brancos_230")
        .line();
}

// Second record of the pair; it must follow its segment P directly because their numbers are
// consecutive. The order code is derived again from the same title, so both records carry the same
// one.
std::string segmentQ(const TblTitulo& t, int i)
{
    Record r(rec::Remessa240_SegmentoQ(), "segmento Q " + std::to_string(2 * i + 2));
    r
        .lit("banco", kBankCode)
        .fixed("lote")
        .fixed("tipo")
        .num("registro", std::to_string(2 * i + 2))
        .fixed("segmento")
        .fixed("brancos_15")
        .lit("tipo_ocorrencia", occurrenceOrThrow(t))
        .lit("sacado_tipo_inscricao", inscriptionType240(t.Sacado.TipoInscricao, "9"));
    return payer(r, t)
        .fixed("avalista")
        .fixed("zeros_155")
        .fixed("brancos_170")
        .line();
}

std::string joinedInstructions(const std::vector<std::string>& lines)
{
    std::string s;
    // A blank goes before every line but the first: "A" and "B" give "A B", and an empty list
    // gives an empty text.
    for (std::size_t i = 0; i < lines.size(); ++i)
        s += (i ? " " : "") + lines[i];
    return s;
}

// Reverse of the inscription codes used for writing. The comparison is on the exact text, so the
// caller passes the codes in the width of its layout, "1" and "2" or "01" and "02"; anything else,
// blanks included, becomes tiOutro.
TTipoInscricao inscriptionTypeRead(const std::string& v, const char* person, const char* company)
{
    return v == person ? tiPessoaFisica : v == company ? tiPessoaJuridica : tiOutro;
}

} // namespace

// An empty result means that the type has no code in a remittance, as with the types used for
// returns. Callers must test for it, as occurrenceOrThrow does.
std::string caixaRemittanceOccurrence(TTipoOcorrencia t)
{
    switch (t) {
    case toRemessaRegistrar: return "01";
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaConcederDesconto: return "07";
    case toRemessaCancelarDesconto: return "08";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtesto: return "10";
    // Two orders share "31", so the code alone does not tell which of them was meant.
    case toRemessaDispensarJuros:
    case toRemessaAlterarNomeEnderecoSacado: return "31";
    default: return "";
    }
}

// Unlike the occurrence, an unlisted kind is not refused: it is sent as "99" and the title still
// goes out.
std::string caixaRemittanceKind(TEspecieDocumento e)
{
    switch (e) {
    case edCheque: return "01";
    case edDuplicataMercantil: return "02";
    case edDuplicataMercantialIndicacao: return "03";
    case edDuplicataServico: return "04";
    case edDuplicataServicoIndicacao: return "05";
    case edDuplicataRural: return "06";
    case edLetraCambio: return "07";
    case edNotaCreditoComercial: return "08";
    case edNotaCreditoExportacao: return "09";
    case edNotaCreditoIndustrial: return "10";
    case edNotaCreditoRural: return "11";
    case edNotaPromissoria: return "12";
    case edNotaPromissoriaRural: return "13";
    case edTriplicataMercantil: return "14";
    case edTriplicataServico: return "15";
    case edNotaSeguro: return "16";
    case edRecibo: return "17";
    case edFatura: return "18";
    case edNotaDebito: return "19";
    case edApoliceSeguro: return "20";
    case edMensalidadeEscolar: return "21";
    case edParcelaConsorcio: return "22";
    default: return "99";
    }
}

// Takes the code as a number, so "02" and "2" are alike. The table belongs to the 240 layout and
// must not be exchanged with the 400 one: 2 is a confirmed registration here and a write-off
// there. Several codes may lead to one type, as 6 and 17 both do to toRetornoLiquidado, so the
// original code cannot be recovered from the result.
TTipoOcorrencia caixaReturnOccurrence240(long long c)
{
    switch (c) {
    case 2: return toRetornoRegistroConfirmado;
    case 3:
    case 30: return toRetornoRegistroRecusado;
    case 6:
    case 17: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 12: return toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13: return toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14: return toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 24: return toRetornoRetiradoDeCartorio;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoComandoRecusado;
    case 27: return toRetornoRecebimentoInstrucaoAlterarDados;
    case 28: return toRetornoDebitoTarifas;
    case 36: return toRetornoRecebimentoInstrucaoConcederDesconto;
    case 37: return toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 43: return toRetornoProtestoOuSustacaoEstornado;
    case 44: return toRetornoBaixaOuLiquidacaoEstornada;
    case 45: return toRetornoDadosAlterados;
    default: return toRetornoOutrasOcorrencias;
    }
}

// The 400 layout's own table. Single codes are resolved in the switch, and the run of data changes
// by the range test after it.
TTipoOcorrencia caixaReturnOccurrence400(long long c)
{
    switch (c) {
    case 1: return toRetornoRegistroConfirmado;
    case 2:
    case 23:
    case 24: return toRetornoBaixado;
    case 3: return toRetornoAbatimentoConcedido;
    case 4: return toRetornoAbatimentoCancelado;
    case 5: return toRetornoVencimentoAlterado;
    case 20: return toRetornoTituloEmSer;
    case 21:
    case 22: return toRetornoLiquidado;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoEncaminhadoACartorio;
    case 27: return toRetornoProtestoSustado;
    case 28:
    case 29: return toRetornoProtestoOuSustacaoEstornado;
    case 31:
    case 32: return toRetornoDebitoTarifas;
    case 33: return toRetornoBaixaOuLiquidacaoEstornada;
    case 99: return toRetornoRegistroRecusado;
    default: break;
    }
    // None of these codes has a case above, so the order of the two tests does not matter. 8 and
    // 30 give toRetornoDadosAlterados, while 13 matches nothing and ends as
    // toRetornoOutrasOcorrencias; an unknown code therefore still yields a title.
    if ((c >= 6 && c <= 12) || c == 30)
        return toRetornoDadosAlterados;
    return toRetornoOutrasOcorrencias;
}

// Chooses the writer by LayoutArquivo. A layout that is neither of the two is no error: the list
// is emptied and the answer is false, so callers must look at the result as well as catch
// exceptions.
bool writeCaixaRemittance(TblCobranca& cobranca, std::vector<std::string>& remessa)
{
    switch (cobranca.LayoutArquivo) {
    case laCNAB240: return GerarRemessaCNAB240(cobranca, remessa);
    case laCNAB400: return GerarRemessaCNAB400(cobranca, remessa);
    default: remessa.clear(); return false;
    }
}

// Chooses the reader by the length of the first line and overwrites whatever LayoutArquivo held.
// The titles are cleared before anything is checked, so a refused file leaves no titles of an
// earlier one behind.
bool readCaixaReturn(TblCobranca& cobranca, const std::vector<std::string>& retorno)
{
    cobranca.Titulos.Clear();
    if (retorno.empty())
        throw EngineError("O retorno está vazio. Não há dados para processar");
    const std::size_t n = text::length(retorno[0]);
    if (n == 240) {
        cobranca.LayoutArquivo = laCNAB240;
        return LerRetornoCNAB240(cobranca, retorno);
    }
    if (n == 400) {
        cobranca.LayoutArquivo = laCNAB400;
        return LerRetornoCNAB400(cobranca, retorno);
    }
    // Set before the throw, so that a caller who catches the error does not find the layout of an
    // earlier file.
    cobranca.LayoutArquivo = laOutro;
    throw EngineError("Tamanho de registro inválido: " + std::to_string(n));
}

// Produces a file header, a batch header, segments P and Q for each title, a batch trailer and a
// file trailer: 2n + 4 lines for n titles. The output is emptied first and filled at the very end,
// so after an exception it is empty, not half written.
bool GerarRemessaCNAB240(TblCobranca& cobranca, std::vector<std::string>& remessa)
{
    remessa.clear();
    if (cobranca.Titulos.Count() == 0)
        throw EngineError("Não há títulos para gerar remessa");
    auto foreignTitle = [](const TblTitulo& t) {
        return EngineError(formatMessage("O título (Nosso Número: %s) não pertence ao banco %s (%s)",
                                         {t.NossoNumero, kBankCode, kBankName}));
    };
    // Checked ahead of the loop because both headers are built from this title; without it their
    // fields would be formatted from another bank's account before the refusal.
    if (!belongsToCaixa(cobranca.Titulos.Items(0)))
        throw foreignTitle(cobranca.Titulos.Items(0));
    std::vector<std::string> lines{fileHeader240(cobranca), batchHeader240(cobranca)};
    const int n = cobranca.Titulos.Count();
    for (int i = 0; i < n; ++i) {
        const TblTitulo& t = cobranca.Titulos.Items(i);
        if (!belongsToCaixa(t))
            throw foreignTitle(t);
        lines.push_back(segmentP(t, i));
        lines.push_back(segmentQ(t, i));
    }
    // The argument is evaluated before the line is added, so size() counts the file header, the
    // batch header and the 2n segments. The batch itself has no file header but does have this
    // trailer, so the number is the same: 2n + 2, or 4 for one title. A line inserted before the
    // batch header would upset this.
    lines.push_back(Record(rec::Remessa240_TrailerLote(), "trailer de lote")
                        .lit("banco", kBankCode)
                        .fixed("lote")
                        .fixed("tipo")
                        .fixed("brancos_9")
                        .num("registros", std::to_string(lines.size()))
                        .fixed("zeros_24")
                        .fixed("zeros_30")
                        .fixed("brancos_47")
                        .fixed("zeros_70")
                        .fixed("zeros_76")
                        .fixed("brancos_93")
                        .line());
    // Here every line of the file counts, and + 1 adds this trailer, which is not yet in the list.
    // One title gives 5 lines so far and the number 6.
    lines.push_back(Record(rec::Remessa240_TrailerArquivo(), "trailer de arquivo")
                        .lit("banco", kBankCode)
                        .fixed("lote")
                        .fixed("tipo")
                        .fixed("brancos_9")
                        .fixed("lotes")
                        .num("registros", std::to_string(lines.size() + 1))
                        .fixed("brancos_30")
                        .line());
    remessa = std::move(lines);
    return true;
}

// Produces a header, one detail for each title and a trailer. As in the 240 writer, the lines stay
// local until the end, so an exception leaves the output empty.
bool GerarRemessaCNAB400(TblCobranca& cobranca, std::vector<std::string>& remessa)
{
    remessa.clear();
    if (cobranca.Titulos.Count() == 0)
        throw EngineError("Não há títulos para gerar remessa");
    // Source of the header's account and company name. The header is built before this title's
    // bank is checked in the loop, but nothing leaves the method if that check fails.
    const TblTitulo& first = cobranca.Titulos.Items(0);
    const TblContaBancaria& c0 = first.Cedente.ContaBancaria;
    std::vector<std::string> lines;
    lines.push_back(Record(rec::Remessa400_Header(), "header")
                        .fixed("literal")
                        .text("servico", "COBRANCA")
                        .num("codigo_agencia", c0.CodigoAgencia)
                        .num("numero_conta", c0.NumeroConta)
                        .text("digito_conta", c0.DigitoConta)
                        .fixed("brancos_43")
                        .text("cedente_nome", first.Cedente.Nome)
                        .num("banco_codigo", c0.Banco.Codigo())
                        .text("nome_do_banco", "C ECON FEDERAL")
                        .date("data_arquivo", cobranca.DataArquivo, "DDMMYY")
                        .fixed("brancos_101")
                        .num("numero_arquivo", std::to_string(cobranca.NumeroArquivo))
                        .fixed("sequencial")
                        .line());
    const int n = cobranca.Titulos.Count();
    for (int i = 0; i < n; ++i) {
        const TblTitulo& t = cobranca.Titulos.Items(i);
        if (!belongsToCaixa(t))
            throw EngineError(formatMessage("Titulo não pertence ao banco %s - %s", {kBankCode, kBankName}));
        // This layout carries only the order to register: any other order
        // would reach the bank as a registration.
        if (t.TipoOcorrencia != toRemessaRegistrar)
            throw EngineError(formatMessage("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s",
                                            {t.NossoNumero, t.SeuNumero}));
        const TblContaBancaria& account = t.Cedente.ContaBancaria;
        // The digit comes from the title's own calculation. The record takes its last character,
        // and an empty result is passed on as empty because substr(size() - 1) would throw on it.
        const std::string dv = t.CalcularDigitoNossoNumero();
        // The header is the first line, so the title at index i is line i + 2, and that number is
        // also its sequence number.
        Record r(rec::Remessa400_Detalhe(), "detalhe " + std::to_string(i + 2));
        r.fixed("tipo")
            .lit("cedente_tipo_inscricao", inscriptionType400(t.Cedente.TipoInscricao))
            .num("cedente_numero_cpfcgc", t.Cedente.NumeroCPFCGC)
            .num("codigo_agencia", account.CodigoAgencia)
            .num("numero_conta", account.NumeroConta)
            .text("digito_conta", account.DigitoConta)
            .fixed("brancos_34")
            .fixed("zeros")
            .text("seu_numero", t.SeuNumero)
            .num("nosso_numero", t.NossoNumero)
            .num("digito_do_nosso_numero", dv.empty() ? "" : dv.substr(dv.size() - 1))
            .fixed("brancos_74")
            .text("instrucoes", joinedInstructions(t.Instrucoes))
            .formatted("carteira", t.Carteira, false, '0')
            .fixed("ocorrencia")
            .text("seu_numero_111", t.SeuNumero)
            .date("data_vencimento", t.DataVencimento, "DDMMYY")
            .cents("valor_documento", t.ValorDocumento)
            .num("banco_codigo", account.Banco.Codigo())
            .fixed("zeros_143")
            .fixed("especie")
            .fixed("aceite")
            .date("data_documento", t.DataDocumento, "DDMMYY")
            .fixed("brancos_157")
            .fixed("zeros_161")
            .lit("sacado_tipo_inscricao", inscriptionType400(t.Sacado.TipoInscricao));
        // payer appends to the record begun above and returns it, so this chain continues the same
        // line and closes it.
        lines.push_back(payer(r, t)
                            .fixed("zeros_352")
                            .fixed("brancos_368")
                            .fixed("zeros_390")
                            .fixed("moeda")
                            .num("sequencial", std::to_string(i + 2))
                            .line());
    }
    // n details follow the header, so the trailer is line n + 2: with 3 titles the details are 2,
    // 3 and 4 and the trailer 5.
    lines.push_back(Record(rec::Remessa400_Trailer(), "trailer")
                        .fixed("tipo")
                        .fixed("brancos_2")
                        .num("sequencial", std::to_string(n + 2))
                        .line());
    remessa = std::move(lines);
    return true;
}

// Checks the file header, then the batch header, then walks the segments in pairs. It can be
// called directly, so it repeats the clearing, the empty test and the length test of
// readCaixaReturn. If a later line throws, the titles already added stay in the list.
bool LerRetornoCNAB240(TblCobranca& cobranca, const std::vector<std::string>& retorno)
{
    cobranca.Titulos.Clear();
    if (retorno.empty())
        throw EngineError("O retorno está vazio. Não há dados para processar");
    const ReturnLine h(retorno[0], 1);
    if (h.length() != 240) {
        cobranca.LayoutArquivo = laOutro;
        throw EngineError("Tamanho de registro diferente de 240 bytes. Tamanho = " + std::to_string(h.length()) +
                          " bytes");
    }
    const auto& ha = rec::Retorno240_HeaderArquivo();
    auto hf = [&](std::string_view id) -> const ReturnLine::Field& { return ha.field(id); };
    // "2" marks a return. The test comes first, so that a file of the wrong direction gets the
    // message about its kind, not the one about its bank.
    if (h.at(hf("remessa")) != "2")
        throw EngineError(cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");
    if (h.at(hf("banco")) != kBankCode)
        throw EngineError(formatMessage("Este não é um retorno de cobrança do banco %s - %s", {kBankCode, kBankName}));
    if (h.at(hf("tipo")) != "0")
        throw EngineError(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240");

    // One working title serves the whole file. The company fields are set once from the header and
    // stay; the title fields are overwritten for every segment T.
    TblTitulo work;
    work.Cedente.ContaBancaria.Banco.setCodigo(h.at(hf("banco")));
    work.Cedente.TipoInscricao = inscriptionTypeRead(h.at(hf("cedente_tipo_inscricao")), "1", "2");
    work.Cedente.NumeroCPFCGC = h.at(hf("cedente_numero_cpfcgc"));
    work.Cedente.CodigoCedente = h.at(hf("codigo_cedente"));
    work.Cedente.ContaBancaria.CodigoAgencia = h.at(hf("codigo_agencia"));
    work.Cedente.ContaBancaria.DigitoAgencia = h.at(hf("digito_agencia"));
    work.Cedente.ContaBancaria.NumeroConta = h.at(hf("numero_conta"));
    work.Cedente.ContaBancaria.DigitoConta = h.at(hf("digito_conta"));
    work.Cedente.Nome = h.trimmed(hf("cedente_nome"));
    cobranca.LayoutArquivo = laCNAB240;

    // A file of one line has no index 1, so an empty text stands in and the batch test below is
    // what judges it.
    const ReturnLine batch(retorno.size() > 1 ? std::string_view(retorno[1]) : std::string_view(), 2);
    const auto& hl = rec::Retorno240_HeaderLote();
    if (batch.at(hl.field("operacao_servico")) != "T01")
        throw EngineError("Este não é um lote de retorno de cobrança");
    // The date and number of the file are taken from the batch header, not from the file header.
    cobranca.DataArquivo = batch.ddmmyyyy(hl.field("data_arquivo"));
    cobranca.NumeroArquivo = static_cast<int>(batch.integer(hl.field("numero_arquivo")));

    const auto& st = rec::Retorno240_SegmentoT();
    const auto& su = rec::Retorno240_SegmentoU();
    auto tf = [&](std::string_view id) -> const ReturnLine::Field& { return st.field(id); };
    auto uf = [&](std::string_view id) -> const ReturnLine::Field& { return su.field(id); };
    // A freshly built title, the source of the initial values with which the segment U fields are
    // reset.
    const TblTitulo defaults;
    // From the third line to the last but two (batch and file trailers).
    const std::size_t end = retorno.size() >= 2 ? retorno.size() - 2 : 0;
    for (std::size_t i = 2; i < end; ++i) {
        const ReturnLine t(retorno[i], static_cast<int>(i) + 1);
        // A U without its T, or another segment, gives no title.
        if (t.at(tf("segmento")) != tf("segmento").value)
            continue;
        // Required after the segment test, so the 240-character rule applies to the records that
        // are used and a skipped line may have another length.
        t.requireLength(240, "segmento T");
        work.TipoOcorrencia = caixaReturnOccurrence240(t.integer(tf("ocorrencia")));
        work.NossoNumero = t.at(tf("nosso_numero"));
        work.SeuNumero = t.at(tf("seu_numero"));
        work.DataVencimento = t.ddmmyyyy(tf("data_vencimento"));
        work.ValorDocumento = t.cents(tf("valor_documento"));
        work.Sacado.TipoInscricao = inscriptionTypeRead(t.at(tf("sacado_tipo_inscricao")), "1", "2");
        work.Sacado.NumeroCPFCGC = t.at(tf("sacado_numero_cpfcgc"));
        work.Sacado.Nome = t.trimmed(tf("sacado_nome"));
        work.ValorDespesaCobranca = t.cents(tf("valor_despesa_cobranca"));
        work.MotivoRejeicaoComando = t.at(tf("motivo_rejeicao"));
        // The U values belong to this T only: a T without its U carries none
        // of the previous title's.
        work.ValorMoraJuros = defaults.ValorMoraJuros;
        work.ValorDesconto = defaults.ValorDesconto;
        work.ValorAbatimento = defaults.ValorAbatimento;
        work.ValorIOF = defaults.ValorIOF;
        work.ValorOutrasDespesas = defaults.ValorOutrasDespesas;
        work.ValorOutrosCreditos = defaults.ValorOutrosCreditos;
        work.DataCredito = defaults.DataCredito;
        // Looks one line ahead without leaving the detail range, so a trailer is not taken for a
        // U. The line number 0 serves this probe; the record is built again below with its real
        // number before its values are read.
        if (i + 1 < end && ReturnLine(retorno[i + 1], 0).at(uf("segmento")) == uf("segmento").value) {
            // Consumes the U, so the loop's own step goes on to the line after the pair.
            ++i;
            const ReturnLine u(retorno[i], static_cast<int>(i) + 1);
            u.requireLength(240, "segmento U");
            work.ValorMoraJuros = u.cents(uf("valor_mora_juros"));
            work.ValorDesconto = u.cents(uf("valor_desconto"));
            work.ValorAbatimento = u.cents(uf("valor_abatimento"));
            work.ValorIOF = u.cents(uf("valor_iof"));
            work.ValorOutrasDespesas = u.cents(uf("valor_outras_despesas"));
            work.ValorOutrosCreditos = u.cents(uf("valor_outros_creditos"));
            work.DataCredito = u.ddmmyyyy(uf("data_credito"));
        }
        // Reached with or without a U, so every segment T gives exactly one title.
        cobranca.Titulos.Add(work);
    }
    return true;
}

// Simpler than the 240 reader: one line holds a whole title and there is no batch header. It
// repeats the empty and length tests for direct callers, and titles added before an error stay in
// the list.
bool LerRetornoCNAB400(TblCobranca& cobranca, const std::vector<std::string>& retorno)
{
    cobranca.Titulos.Clear();
    if (retorno.empty())
        throw EngineError("O retorno está vazio. Não há dados para processar");
    const ReturnLine h(retorno[0], 1);
    if (h.length() != 400) {
        cobranca.LayoutArquivo = laOutro;
        throw EngineError("Tamanho de registro diferente de 400 bytes. Tamanho = " + std::to_string(h.length()) +
                          " bytes");
    }
    const auto& h4 = rec::Retorno400_Header();
    if (h.at(h4.field("identificacao")) != h4.field("identificacao").value)
        throw EngineError(cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");
    if (h.at(h4.field("banco")) != kBankCode)
        throw EngineError(formatMessage("Este não é um retorno de cobrança do banco %s - %s", {kBankCode, kBankName}));
    // Set once the identification and bank have been accepted; a refusal by either of those two
    // tests leaves LayoutArquivo as it was.
    cobranca.LayoutArquivo = laCNAB400;

    // Reused for every detail. Each title field filled in the loop is assigned on every turn, so
    // nothing needs resetting between titles as it does in the 240 reader.
    TblTitulo work;
    work.Cedente.ContaBancaria.Banco.setCodigo(h.at(h4.field("banco")));
    work.Cedente.Nome = h.trimmed(h4.field("cedente_nome"));
    cobranca.DataArquivo = h.ddmmyy(h4.field("data_arquivo"));
    cobranca.NumeroArquivo = static_cast<int>(h.integer(h4.field("numero_arquivo")));

    const auto& d4 = rec::Retorno400_Detalhe();
    auto df = [&](std::string_view id) -> const ReturnLine::Field& { return d4.field(id); };
    // Leaves out the first line, the header, and the last, whatever that holds. Writing i + 1 <
    // size() avoids a subtraction on an unsigned size; with 5 lines i runs from 1 to 3.
    for (std::size_t i = 1; i + 1 < retorno.size(); ++i) {
        const ReturnLine d(retorno[i], static_cast<int>(i) + 1);
        // Lines of another type are passed over without an error and without a length check.
        if (d.at(df("tipo")) != df("tipo").value)
            continue;
        d.requireLength(400, "detalhe");
        // In this layout the beneficiary's inscription and account are read from each detail, not
        // from the header, so they may differ from title to title.
        work.Cedente.TipoInscricao = inscriptionTypeRead(d.at(df("cedente_tipo_inscricao")), "01", "02");
        work.Cedente.NumeroCPFCGC = d.at(df("cedente_numero_cpfcgc"));
        work.Cedente.ContaBancaria.CodigoAgencia = d.at(df("codigo_agencia"));
        work.Cedente.ContaBancaria.NumeroConta = d.at(df("numero_conta"));
        work.Cedente.ContaBancaria.DigitoConta = d.at(df("digito_conta"));
        work.SeuNumero = d.at(df("seu_numero"));
        work.NossoNumero = d.at(df("nosso_numero"));
        work.TipoOcorrencia = caixaReturnOccurrence400(d.integer(df("ocorrencia")));
        // Keeps the occurrence code as text beside the mapped type, so codes that share a type,
        // such as 21 and 22, can still be told apart.
        work.MotivoRejeicaoComando = d.at(df("ocorrencia"));
        work.Carteira = d.at(df("carteira"));
        work.ValorDocumento = d.cents(df("valor_documento"));
        work.ValorDespesaCobranca = d.cents(df("valor_despesa_cobranca"));
        work.ValorIOF = d.cents(df("valor_iof"));
        work.ValorAbatimento = d.cents(df("valor_abatimento"));
        work.ValorDesconto = d.cents(df("valor_desconto"));
        work.ValorMoraJuros = d.cents(df("valor_mora_juros"));
        work.ValorOutrosCreditos = d.cents(df("valor_outros_creditos"));
        work.DataCredito = d.ddmmyy(df("data_credito"));
        work.Sacado.Nome = d.at(df("sacado_nome"));
        cobranca.Titulos.Add(work);
    }
    return true;
}

} // namespace slip::collection
