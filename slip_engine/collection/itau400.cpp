#include "slip_engine/collection/itau400.h"

#include "slip_engine/collection/record.h"
#include "slip_engine/collection/return_line.h"
#include "slip_engine/core/errors.h"
#include "slip_engine/routines.h"

namespace slip::collection {

namespace {

const char* tipoInscricao(TTipoInscricao t)
{
    switch (t) {
    case tiPessoaFisica: return "01";
    case tiPessoaJuridica: return "02";
    default: return "03";
    }
}

std::string endereco(const TblEndereco& e)
{
    return e.Rua + " " + e.Numero + " " + e.Complemento;
}

std::string header(const TblCobranca& c)
{
    const TblTitulo& t = c.Titulos.Items(0);
    const TblContaBancaria& conta = t.Cedente.ContaBancaria;
    return Record("header", 400)
        .lit(1, 11, "literal", "01REMESSA01")
        .text(12, 26, "serviço", "COBRANCA")
        .num(27, 30, "CodigoAgencia", conta.CodigoAgencia)
        .lit(31, 32, "zeros", "00")
        .num(33, 37, "NumeroConta", conta.NumeroConta)
        .text(38, 38, "DigitoConta", conta.DigitoConta)
        .blanks(39, 46)
        .text(47, 76, "Cedente.Nome", t.Cedente.Nome)
        .num(77, 79, "Banco.Codigo", conta.Banco.Codigo())
        .text(80, 94, "Banco.Nome", conta.Banco.Nome())
        .date(95, 100, "DataArquivo", c.DataArquivo, "DDMMYY")
        .blanks(101, 394)
        .lit(395, 400, "sequencial", "000001")
        .line();
}

std::string detalhe(const TblTitulo& t, int sequencial)
{
    const TblContaBancaria& conta = t.Cedente.ContaBancaria;
    const std::string ocorrencia = itauOcorrenciaRemessa(t.TipoOcorrencia);
    if (ocorrencia.empty())
        throw EngineError(formatMessage("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s",
                                        {t.NossoNumero, t.SeuNumero}));
    return Record("detalhe " + std::to_string(sequencial), 400)
        .lit(1, 1, "tipo", "1")
        .lit(2, 3, "Cedente.TipoInscricao", tipoInscricao(t.Cedente.TipoInscricao))
        .num(4, 17, "Cedente.NumeroCPFCGC", t.Cedente.NumeroCPFCGC)
        .num(18, 21, "CodigoAgencia", conta.CodigoAgencia)
        .lit(22, 23, "zeros", "00")
        .num(24, 28, "NumeroConta", conta.NumeroConta)
        .text(29, 29, "DigitoConta", conta.DigitoConta)
        .blanks(30, 37)
        .text(38, 62, "SeuNumero", t.SeuNumero)
        .num(63, 70, "NossoNumero", t.NossoNumero)
        .zeros(71, 83)
        .num(84, 86, "Carteira", t.Carteira)
        .blanks(87, 107)
        .lit(108, 108, "literal", "I")
        .lit(109, 110, "TipoOcorrencia", ocorrencia)
        .text(111, 120, "NumeroDocumento", t.NumeroDocumento)
        .date(121, 126, "DataVencimento", t.DataVencimento, "DDMMYY")
        .cents(127, 139, "ValorDocumento", t.ValorDocumento)
        .num(140, 142, "Banco.Codigo", conta.Banco.Codigo())
        .zeros(143, 147)
        .lit(148, 149, "EspecieDocumento", itauEspecieRemessa(t.EspecieDocumento))
        .lit(150, 150, "AceiteDocumento", t.AceiteDocumento == adSim ? "A" : "N")
        .date(151, 156, "DataDocumento", t.DataDocumento, "DDMMYY")
        .blanks(157, 160)
        .cents(161, 173, "ValorMoraJuros", t.ValorMoraJuros)
        .date(174, 179, "DataDesconto", t.DataDesconto, "DDMMYY")
        .cents(180, 192, "ValorDesconto", t.ValorDesconto)
        .cents(193, 205, "ValorIOF", t.ValorIOF)
        .cents(206, 218, "ValorAbatimento", t.ValorAbatimento)
        .lit(219, 220, "Sacado.TipoInscricao", tipoInscricao(t.Sacado.TipoInscricao))
        .num(221, 234, "Sacado.NumeroCPFCGC", t.Sacado.NumeroCPFCGC)
        .text(235, 264, "Sacado.Nome", t.Sacado.Nome)
        .blanks(265, 274)
        .text(275, 314, "Sacado.Endereco", endereco(t.Sacado.Endereco))
        .text(315, 326, "Bairro", t.Sacado.Endereco.Bairro)
        .formatted(327, 334, "CEP", t.Sacado.Endereco.CEP.str(), true, '0')
        .text(335, 349, "Cidade", t.Sacado.Endereco.Cidade)
        .formatted(350, 351, "Estado", t.Sacado.Endereco.Estado.str(), false, ' ')
        .blanks(352, 394)
        .num(395, 400, "sequencial", std::to_string(sequencial))
        .line();
}

} // namespace

std::string itauOcorrenciaRemessa(TTipoOcorrencia t)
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

std::string itauEspecieRemessa(TEspecieDocumento e)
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

TTipoOcorrencia itauOcorrenciaRetorno(long long c)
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
    if ((c >= 26 && c <= 30) || c == 33 || (c >= 36 && c <= 44) || c == 48 || (c >= 51 && c <= 56))
        return toRetornoDebitoTarifas;
    return toRetornoOutrasOcorrencias;
}

TEspecieDocumento itauEspecieRetorno(long long c)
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

bool gerarRemessaItau400(const BankIdentity& bank, TblCobranca& cobranca, std::vector<std::string>& remessa)
{
    remessa.clear();
    std::vector<std::string> lines;
    lines.push_back(header(cobranca));
    const int n = cobranca.Titulos.Count();
    for (int i = 0; i < n; ++i) {
        const TblTitulo& t = cobranca.Titulos.Items(i);
        if (FormatarCampo(t.Cedente.ContaBancaria.Banco.Codigo(), 3, false, '0') != bank.codigo)
            throw EngineError(formatMessage("Titulo não pertence ao banco %s - %s", {bank.codigo, bank.nome}));
        lines.push_back(detalhe(t, i + 2));
    }
    lines.push_back(Record("trailer", 400)
                        .lit(1, 1, "tipo", "9")
                        .blanks(2, 394)
                        .num(395, 400, "sequencial", std::to_string(n + 2))
                        .line());
    remessa = std::move(lines);
    return true;
}

bool lerRetornoItau400(const BankIdentity& bank, TblCobranca& cobranca, const std::vector<std::string>& retorno)
{
    cobranca.Titulos.Clear();
    if (retorno.empty())
        throw EngineError("O retorno está vazio. Não há dados para processar");

    const ReturnLine h(retorno[0], 1);
    if (h.at(1, 19) != "02RETORNO01COBRANCA")
        throw EngineError(cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança");
    const std::string codigo = h.at(77, 79);
    if (codigo != bank.codigo)
        throw EngineError(formatMessage("Este não é um retorno de cobrança do banco %s - %s", {bank.codigo, bank.nome}));

    TblTitulo work;
    work.Cedente.ContaBancaria.Banco.setCodigo(codigo);
    work.Cedente.Nome = h.trimmed(47, 76);
    cobranca.DataArquivo = h.ddmmyy(95, 100, "DataArquivo");
    cobranca.NumeroArquivo = static_cast<int>(h.integer(109, 113, "NumeroArquivo"));

    // The last line is the trailer: never read as a detail.
    for (std::size_t i = 1; i + 1 < retorno.size(); ++i) {
        const ReturnLine d(retorno[i], static_cast<int>(i) + 1);
        if (d.at(1, 1) != "1")
            continue;
        d.requireLength(400, "detalhe");
        const std::string kind = d.at(2, 3);
        work.Cedente.TipoInscricao = kind == "01" ? tiPessoaFisica : kind == "02" ? tiPessoaJuridica : tiOutro;
        work.Cedente.NumeroCPFCGC = d.at(4, 17);
        TblContaBancaria& conta = work.Cedente.ContaBancaria;
        conta.CodigoAgencia = d.at(18, 21);
        conta.NumeroConta = d.at(24, 28);
        work.Cedente.CodigoCedente = conta.NumeroConta;
        conta.DigitoConta = d.at(29, 29);
        work.Cedente.DigitoCodigoCedente = conta.DigitoConta;
        work.SeuNumero = d.at(38, 62);
        work.NossoNumero = d.at(63, 70);
        work.Carteira = d.at(83, 85);
        work.TipoOcorrencia = itauOcorrenciaRetorno(d.integer(109, 110, "ocorrência"));
        work.ValorDocumento = d.cents(153, 165, "ValorDocumento");
        work.EspecieDocumento =
            d.trimmed(174, 175).empty() ? edOutros : itauEspecieRetorno(d.integer(174, 175, "EspecieDocumento"));
        work.ValorDespesaCobranca = d.cents(176, 188, "ValorDespesaCobranca");
        work.ValorIOF = d.cents(215, 227, "ValorIOF");
        work.ValorAbatimento = d.cents(228, 240, "ValorAbatimento");
        work.ValorDesconto = d.cents(241, 253, "ValorDesconto");
        work.ValorMoraJuros = d.cents(267, 279, "ValorMoraJuros");
        work.ValorOutrosCreditos = d.cents(280, 292, "ValorOutrosCreditos");
        work.DataCredito = d.ddmmyy(296, 301, "DataCredito");
        work.Sacado.Nome = d.at(325, 354);
        work.Sacado.TipoInscricao = tiOutro;
        cobranca.Titulos.Add(work);
    }
    return true;
}

} // namespace slip::collection
