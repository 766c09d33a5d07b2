/*
 * Writes the CNAB 400 remittance of a collection and reads the matching return back into titles.
 * Record fills and ReturnLine reads the fields by id from the layouts in itau400_records, while
 * the small switch functions translate between the engine's enums and the two-digit codes of the
 * file. Writing yields a header, one detail per title and a trailer, numbered in one sequence.
 * Reading checks the header first, then turns each detail between it and the last line into a
 * title. Problems with the data are raised as EngineError.
 */
#include "slip_engine/collection/itau400.h"

#include "slip_engine/collection/itau400_records.h"
#include "slip_engine/collection/record.h"
#include "slip_engine/collection/return_line.h"
#include "slip_engine/core/errors.h"
#include "slip_engine/routines.h"

namespace slip::collection {

namespace {

// Types other than person and company share "03", which the return reader maps to tiOutro.
const char* inscriptionType(TTipoInscricao t)
{
    switch (t) {
    case tiPessoaFisica: return "01";
    case tiPessoaJuridica: return "02";
    default: return "03";
    }
}

// Both separators are added even when a part is empty: "Rua A", "10" and no complement give "Rua A
// 10 " with a trailing space.
std::string addressLine(const TblEndereco& e)
{
    return e.Rua + " " + e.Numero + " " + e.Complemento;
}

namespace rec = itau400_records;

// Needs at least one title, since cedente and account come from the first. Later titles contribute
// their own account data only to their details.
std::string fileHeader(const TblCobranca& c)
{
    const TblTitulo& t = c.Titulos.Items(0);
    const TblContaBancaria& account = t.Cedente.ContaBancaria;
    return Record(rec::Remessa_Header(), "header")
        .fixed("literal")
        .text("servico", "COBRANCA")
        .num("agencia", account.CodigoAgencia)
        .fixed("zeros_31")
        .num("conta", account.NumeroConta)
        .text("digito_conta", account.DigitoConta)
        .fixed("brancos_39")
        .text("nome_cedente", t.Cedente.Nome)
        .num("banco", account.Banco.Codigo())
        .text("nome_banco", account.Banco.Nome())
        .date("data_arquivo", c.DataArquivo, "DDMMYY")
        .fixed("brancos_101")
        .fixed("sequencial")
        .line();
}

std::string detail(const TblTitulo& t, int sequence)
{
    const TblContaBancaria& account = t.Cedente.ContaBancaria;
    const std::string occurrence = itauRemittanceOccurrence(t.TipoOcorrencia);
    // An empty code means the occurrence has no remittance equivalent. Stopping before the record
    // is built lets the message name the title by both of its numbers.
    if (occurrence.empty())
        throw EngineError(formatMessage("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s",
                                        {t.NossoNumero, t.SeuNumero}));
    return Record(rec::Remessa_Detalhe(), "detalhe " + std::to_string(sequence))
        .fixed("tipo_registro")
        .lit("tipo_inscricao_cedente", inscriptionType(t.Cedente.TipoInscricao))
        .num("inscricao_cedente", t.Cedente.NumeroCPFCGC)
        .num("agencia", account.CodigoAgencia)
        .fixed("zeros_22")
        .num("conta", account.NumeroConta)
        .text("digito_conta", account.DigitoConta)
        .fixed("brancos_30")
        .text("seu_numero", t.SeuNumero)
        .num("nosso_numero", t.NossoNumero)
        .fixed("zeros_71")
        .num("carteira", t.Carteira)
        .fixed("brancos_87")
        .fixed("codigo_carteira")
        .lit("ocorrencia", occurrence)
        .text("numero_documento", t.NumeroDocumento)
        .date("vencimento", t.DataVencimento, "DDMMYY")
        .cents("valor_documento", t.ValorDocumento)
        .num("banco", account.Banco.Codigo())
        .fixed("zeros_143")
        .lit("especie", itauRemittanceKind(t.EspecieDocumento))
        .lit("aceite", t.AceiteDocumento == adSim ? "A" : "N")
        .date("data_documento", t.DataDocumento, "DDMMYY")
        .fixed("brancos_157")
        .cents("valor_mora", t.ValorMoraJuros)
        .date("data_desconto", t.DataDesconto, "DDMMYY")
        .cents("valor_desconto", t.ValorDesconto)
        .cents("valor_iof", t.ValorIOF)
        .cents("valor_abatimento", t.ValorAbatimento)
        .lit("tipo_inscricao_sacado", inscriptionType(t.Sacado.TipoInscricao))
        .num("inscricao_sacado", t.Sacado.NumeroCPFCGC)
        .text("nome_sacado", t.Sacado.Nome)
        .fixed("brancos_265")
        .text("endereco_sacado", addressLine(t.Sacado.Endereco))
        .text("bairro", t.Sacado.Endereco.Bairro)
        .formatted("cep", t.Sacado.Endereco.CEP.str(), true, '0')
        .text("cidade", t.Sacado.Endereco.Cidade)
        .formatted("estado", t.Sacado.Endereco.Estado.str(), false, ' ')
        .fixed("brancos_352")
        .num("sequencial", std::to_string(sequence))
        .line();
}

} // namespace

// Gives an empty string for an occurrence that cannot be sent, which detail() turns into an error.
// A newly supported occurrence therefore needs its own case here.
std::string itauRemittanceOccurrence(TTipoOcorrencia t)
{
    switch (t) {
    case toRemessaRegistrar: return "01";
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaAlterarNumeroControle: return "08";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtesto: return "18";
    case toRemessaDispensarJuros: return "47";
    default: return "";
    }
}

// Unlike occurrences, an unlisted kind is no error and goes out as "99". Paired kinds share a
// code, so the distinction is lost on the way back: edDuplicataServicoIndicacao is written as
// "08", and itauReturnKind reads 8 as edDuplicataServico.
std::string itauRemittanceKind(TEspecieDocumento e)
{
    switch (e) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: return "01";
    case edNotaPromissoria:
    case edNotaPromissoriaRural: return "02";
    case edNotaSeguro: return "03";
    case edMensalidadeEscolar: return "04";
    case edRecibo: return "05";
    case edContrato: return "06";
    case edCosseguros: return "07";
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: return "08";
    case edLetraCambio: return "09";
    case edNotaDebito: return "13";
    default: return "99";
    }
}

// Several codes may fold into one occurrence, as 6 and 8 both do into toRetornoLiquidado, so the
// original code cannot be recovered from the title.
TTipoOcorrencia itauReturnOccurrence(long long c)
{
    switch (c) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: return toRetornoRegistroRecusado;
    case 6:
    case 8: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 11: return toRetornoTituloEmSer;
    case 12: return toRetornoAbatimentoConcedido;
    case 13: return toRetornoAbatimentoCancelado;
    case 14: return toRetornoVencimentoAlterado;
    case 16:
    case 17: return toRetornoComandoRecusado;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 32: return toRetornoProtestado;
    case 34:
    case 45: return toRetornoDespesasProtesto;
    case 35:
    case 46: return toRetornoDespesasSustacaoProtesto;
    default: break;
    }
    // The gaps in these ranges matter: 34, 35, 45 and 46 concern protest costs and have already
    // returned from the switch. Code 28 gives toRetornoDebitoTarifas, while 31 or 47 falls through
    // to the general result, so an unlisted code never stops the reading.
    if ((c >= 26 && c <= 30) || c == 33 || (c >= 36 && c <= 44) || c == 48 || (c >= 51 && c <= 56))
        return toRetornoDebitoTarifas;
    return toRetornoOutrasOcorrencias;
}

// Inverse of itauRemittanceKind for the codes listed; 99 and anything unlisted become edOutros.
TEspecieDocumento itauReturnKind(long long c)
{
    switch (c) {
    case 1: return edDuplicataMercantil;
    case 2: return edNotaPromissoria;
    case 3: return edNotaSeguro;
    case 4: return edMensalidadeEscolar;
    case 5: return edRecibo;
    case 6: return edContrato;
    case 7: return edCosseguros;
    case 8: return edDuplicataServico;
    case 9: return edLetraCambio;
    case 13: return edNotaDebito;
    default: return edOutros;
    }
}

// Lines are gathered in a local vector and handed over only at the end. Since the output is
// cleared first, an exception on any title leaves it empty rather than partly filled.
bool writeItau400Remittance(const BankIdentity& bank, TblCobranca& cobranca, std::vector<std::string>& remessa)
{
    remessa.clear();
    std::vector<std::string> lines;
    lines.push_back(fileHeader(cobranca));
    const int n = cobranca.Titulos.Count();
    for (int i = 0; i < n; ++i) {
        const TblTitulo& t = cobranca.Titulos.Items(i);
        // The code is brought to three characters with '0' as filler before the comparison,
        // because bank.code is compared as text. One title of another bank stops the whole
        // remittance.
        if (FormatarCampo(t.Cedente.ContaBancaria.Banco.Codigo(), 3, false, '0') != bank.code)
            throw EngineError(formatMessage("Titulo não pertence ao banco %s - %s", {bank.code, bank.name}));
        // Index 0 becomes record 2, right after the header.
        lines.push_back(detail(t, i + 2));
    }
    // The trailer continues the count: with three titles the details are 2, 3 and 4, and the
    // trailer is 5.
    lines.push_back(Record(rec::Remessa_Trailer(), "trailer")
                        .fixed("tipo_registro")
                        .fixed("brancos_2")
                        .num("sequencial", std::to_string(n + 2))
                        .line());
    remessa = std::move(lines);
    return true;
}

// Replaces the collection's titles with those of the return. The result is true even when no line
// qualifies as a detail, so callers must look at the title count to tell an empty return.
bool readItau400Return(const BankIdentity& bank, TblCobranca& cobranca, const std::vector<std::string>& retorno)
{
    cobranca.Titulos.Clear();
    if (retorno.empty())
        throw EngineError("O retorno está vazio. Não há dados para processar");

    const auto& headerLayout = rec::Retorno_Header();
    const ReturnLine h(retorno[0], 1);
    // The expected text is the layout's own value for the field, so the check follows any change
    // made to the layout.
    const auto& identification = headerLayout.field("identificacao");
    if (h.at(identification) != identification.value)
        throw EngineError(cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança");
    const std::string fileBankCode = h.at(headerLayout.field("banco"));
    if (fileBankCode != bank.code)
        throw EngineError(formatMessage("Este não é um retorno de cobrança do banco %s - %s", {bank.code, bank.name}));

    // One title serves as the working copy for all details. Bank and cedente name come from the
    // header and carry over to each, whereas the fields set in the loop are overwritten every
    // time. A field assigned only under some condition would keep the previous detail's value.
    TblTitulo work;
    work.Cedente.ContaBancaria.Banco.setCodigo(fileBankCode);
    work.Cedente.Nome = h.trimmed(headerLayout.field("nome_cedente"));
    // File date and number are stored only after both header checks pass, so a rejected file does
    // not alter them.
    cobranca.DataArquivo = h.ddmmyy(headerLayout.field("data_arquivo"));
    cobranca.NumeroArquivo = static_cast<int>(h.integer(headerLayout.field("numero_arquivo")));

    const auto& detailLayout = rec::Retorno_Detalhe();
    // The explicit return type keeps this a reference into the layout; without it the lambda would
    // return a copy of the field.
    auto f = [&](std::string_view id) -> const ReturnLine::Field& { return detailLayout.field(id); };
    // The last line is the trailer: never read as a detail.
    for (std::size_t i = 1; i + 1 < retorno.size(); ++i) {
        const ReturnLine d(retorno[i], static_cast<int>(i) + 1);
        // Records of another type are skipped before the length check, so only details are held to
        // kLineLength.
        if (d.at(f("tipo_registro")) != f("tipo_registro").value)
            continue;
        d.requireLength(rec::kLineLength, "detalhe");
        const std::string kind = d.at(f("tipo_inscricao_cedente"));
        work.Cedente.TipoInscricao = kind == "01" ? tiPessoaFisica : kind == "02" ? tiPessoaJuridica : tiOutro;
        work.Cedente.NumeroCPFCGC = d.at(f("inscricao_cedente"));
        TblContaBancaria& account = work.Cedente.ContaBancaria;
        account.CodigoAgencia = d.at(f("agencia"));
        account.NumeroConta = d.at(f("conta"));
        // The account number and its digit also serve as the cedente's code and digit, so the
        // account fields must be read first.
        work.Cedente.CodigoCedente = account.NumeroConta;
        account.DigitoConta = d.at(f("digito_conta"));
        work.Cedente.DigitoCodigoCedente = account.DigitoConta;
        work.SeuNumero = d.at(f("seu_numero"));
        work.NossoNumero = d.at(f("nosso_numero"));
        work.Carteira = d.at(f("carteira"));
        work.TipoOcorrencia = itauReturnOccurrence(d.integer(f("ocorrencia")));
        work.ValorDocumento = d.cents(f("valor_documento"));
        // A blank field is settled as edOutros without being read as a number.
        work.EspecieDocumento = d.trimmed(f("especie")).empty() ? edOutros : itauReturnKind(d.integer(f("especie")));
        work.ValorDespesaCobranca = d.cents(f("valor_despesa"));
        work.ValorIOF = d.cents(f("valor_iof"));
        work.ValorAbatimento = d.cents(f("valor_abatimento"));
        work.ValorDesconto = d.cents(f("valor_desconto"));
        work.ValorMoraJuros = d.cents(f("valor_mora"));
        work.ValorOutrosCreditos = d.cents(f("valor_outros_creditos"));
        work.DataCredito = d.ddmmyy(f("data_credito"));
        work.Sacado.Nome = d.at(f("nome_sacado"));
        // The payer's registration type is not taken from the detail, so it is set to the neutral
        // value.
        work.Sacado.TipoInscricao = tiOutro;
        cobranca.Titulos.Add(work);
    }
    return true;
}

} // namespace slip::collection
