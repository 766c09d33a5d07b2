#include "slip_engine/collection/caixa.h"

#include "slip_engine/collection/record.h"
#include "slip_engine/collection/return_line.h"
#include "slip_engine/core/errors.h"
#include "slip_engine/core/text.h"
#include "slip_engine/routines.h"

namespace slip::collection {

namespace {

constexpr const char* kCodigo = "104";
constexpr const char* kNome = "Caixa Econ. Federal";

const char* tipo240(TTipoInscricao t, const char* outro)
{
    return t == tiPessoaFisica ? "1" : t == tiPessoaJuridica ? "2" : outro;
}

const char* tipo400(TTipoInscricao t)
{
    return t == tiPessoaFisica ? "01" : t == tiPessoaJuridica ? "02" : "03";
}

std::string endereco(const TblEndereco& e)
{
    return e.Rua + " " + e.Numero + " " + e.Complemento;
}

// Check digit of agency(5) + account(12), modulo 11 up to weight 9.
std::string digitoAgenciaConta(const TblContaBancaria& c)
{
    return DigitoModulo11(FormatarCampo(c.CodigoAgencia, 5, false, '0') + FormatarCampo(c.NumeroConta, 12, false, '0'),
                          9);
}

std::string ocorrenciaOuErro(const TblTitulo& t)
{
    std::string code = caixaOcorrenciaRemessa(t.TipoOcorrencia);
    if (code.empty())
        throw EngineError(formatMessage("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s",
                                        {t.NossoNumero, t.SeuNumero}));
    return code;
}

const char* emissao(const TblTitulo& t)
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

bool pertence(const TblTitulo& t)
{
    return FormatarCampo(t.Cedente.ContaBancaria.Banco.Codigo(), 3, false, '0') == kCodigo;
}

std::string headerArquivo240(const TblCobranca& c)
{
    const TblTitulo& t = c.Titulos.Items(0);
    const TblContaBancaria& conta = t.Cedente.ContaBancaria;
    return Record("header de arquivo", 240)
        .lit(1, 3, "banco", kCodigo)
        .lit(4, 7, "lote", "0000")
        .lit(8, 8, "tipo", "0")
        .blanks(9, 17)
        .lit(18, 18, "Cedente.TipoInscricao", tipo240(t.Cedente.TipoInscricao, "3"))
        .num(19, 32, "Cedente.NumeroCPFCGC", t.Cedente.NumeroCPFCGC)
        .num(33, 48, "CodigoCedente", t.Cedente.CodigoCedente)
        .blanks(49, 52)
        .num(53, 57, "CodigoAgencia", conta.CodigoAgencia)
        .num(58, 58, "DigitoAgencia", conta.DigitoAgencia)
        .num(59, 70, "NumeroConta", conta.NumeroConta)
        .num(71, 71, "DigitoConta", conta.DigitoConta)
        .lit(72, 72, "dígito agência/conta", digitoAgenciaConta(conta))
        .text(73, 102, "Cedente.Nome", t.Cedente.Nome)
        .text(103, 132, "nome do banco", "CAIXA ECONOMICA FEDERAL")
        .blanks(133, 142)
        .lit(143, 143, "remessa", "1")
        .date(144, 151, "DataArquivo", c.DataArquivo, "DDMMYYYY")
        .date(152, 157, "hora", c.DataArquivo, "HHMMSS")
        .num(158, 163, "NumeroArquivo", std::to_string(c.NumeroArquivo))
        .lit(164, 166, "versão", "030")
        .zeros(167, 171)
        .blanks(172, 191)
        .text(192, 211, "uso da empresa", c.TipoMovimento == tmRemessaTeste ? "REMESSA-TESTE" : "")
        .blanks(212, 240)
        .line();
}

std::string headerLote240(const TblCobranca& c)
{
    const TblTitulo& t = c.Titulos.Items(0);
    const TblContaBancaria& conta = t.Cedente.ContaBancaria;
    return Record("header de lote", 240)
        .lit(1, 3, "banco", kCodigo)
        .lit(4, 7, "lote", "0001")
        .lit(8, 8, "tipo", "1")
        .lit(9, 9, "operação", "R")
        .lit(10, 11, "serviço", "01")
        .lit(12, 13, "zeros", "00")
        .lit(14, 16, "versão", "020")
        .blanks(17, 17)
        .lit(18, 18, "Cedente.TipoInscricao", tipo240(t.Cedente.TipoInscricao, "3"))
        .num(19, 33, "Cedente.NumeroCPFCGC", t.Cedente.NumeroCPFCGC)
        .num(34, 49, "CodigoCedente", t.Cedente.CodigoCedente)
        .blanks(50, 53)
        .num(54, 58, "CodigoAgencia", conta.CodigoAgencia)
        .num(59, 59, "DigitoAgencia", conta.DigitoAgencia)
        .num(60, 71, "NumeroConta", conta.NumeroConta)
        .num(72, 72, "DigitoConta", conta.DigitoConta)
        .lit(73, 73, "dígito agência/conta", digitoAgenciaConta(conta))
        .text(74, 103, "Cedente.Nome", t.Cedente.Nome)
        .blanks(104, 183)
        .num(184, 191, "NumeroArquivo", std::to_string(c.NumeroArquivo))
        .date(192, 199, "DataArquivo", c.DataArquivo, "DDMMYYYY")
        .blanks(200, 240)
        .line();
}

std::string segmentoP(const TblTitulo& t, int i)
{
    const TblContaBancaria& conta = t.Cedente.ContaBancaria;
    const std::string ocorrencia = ocorrenciaOuErro(t);
    const char* emite = emissao(t);
    const bool juros = t.ValorMoraJuros > Currency();
    const bool desconto = t.ValorDesconto > Currency();
    const bool protesto = t.DataProtesto.datePart() > t.DataVencimento.datePart();
    const bool baixa = t.DataBaixa.datePart() > t.DataVencimento.datePart();
    return Record("segmento P " + std::to_string(2 * i + 1), 240)
        .lit(1, 3, "banco", kCodigo)
        .lit(4, 7, "lote", "0001")
        .lit(8, 8, "tipo", "3")
        .num(9, 13, "registro", std::to_string(2 * i + 1))
        .lit(14, 14, "segmento", "P")
        .blanks(15, 15)
        .lit(16, 17, "TipoOcorrencia", ocorrencia)
        .num(18, 22, "CodigoAgencia", conta.CodigoAgencia)
        .num(23, 23, "DigitoAgencia", conta.DigitoAgencia)
        .num(24, 35, "NumeroConta", conta.NumeroConta)
        .num(36, 36, "DigitoConta", conta.DigitoConta)
        .lit(37, 37, "dígito agência/conta", digitoAgenciaConta(conta))
        .blanks(38, 46)
        .num(47, 57, "NossoNumero", t.NossoNumero)
        .lit(58, 60, "carteira", "111")
        .lit(61, 62, "EmissaoBoleto", emite)
        .formatted(63, 73, "SeuNumero", t.SeuNumero, false, '0')
        .blanks(74, 77)
        .date(78, 85, "DataVencimento", t.DataVencimento, "DDMMYYYY")
        .cents(86, 100, "ValorDocumento", t.ValorDocumento)
        .zeros(101, 105)
        .blanks(106, 106)
        .lit(107, 108, "EspecieDocumento", caixaEspecieRemessa(t.EspecieDocumento))
        .lit(109, 109, "AceiteDocumento", t.AceiteDocumento == adSim ? "A" : "N")
        .date(110, 117, "DataDocumento", t.DataDocumento, "DDMMYYYY")
        .lit(118, 118, "código de juros", juros ? "1" : "4")
        .date(119, 126, "DataMoraJuros", juros ? t.DataMoraJuros : DateTime(), "DDMMYYYY")
        .cents(127, 141, "ValorMoraJuros", juros ? t.ValorMoraJuros : Currency())
        .lit(142, 142, "código de desconto", desconto ? "1" : "0")
        .date(143, 150, "DataDesconto", desconto ? t.DataDesconto : DateTime(), "DDMMYYYY")
        .cents(151, 165, "ValorDesconto", desconto ? t.ValorDesconto : Currency())
        .cents(166, 180, "ValorIOF", t.ValorIOF)
        .cents(181, 195, "ValorAbatimento", t.ValorAbatimento)
        .text(196, 220, "SeuNumero", t.SeuNumero)
        .lit(221, 221, "código de protesto", protesto ? "1" : "3")
        .num(222, 223, "dias de protesto",
             protesto ? std::to_string(wholeDaysBetween(t.DataVencimento.datePart(), t.DataProtesto.datePart())) : "")
        .lit(224, 224, "código de baixa", baixa ? "1" : "2")
        .num(225, 227, "dias de baixa",
             baixa ? std::to_string(wholeDaysBetween(t.DataVencimento.datePart(), t.DataBaixa.datePart())) : "")
        .lit(228, 229, "moeda", "09")
        .blanks(230, 240)
        .line();
}

std::string segmentoQ(const TblTitulo& t, int i)
{
    const TblEndereco& e = t.Sacado.Endereco;
    return Record("segmento Q " + std::to_string(2 * i + 2), 240)
        .lit(1, 3, "banco", kCodigo)
        .lit(4, 7, "lote", "0001")
        .lit(8, 8, "tipo", "3")
        .num(9, 13, "registro", std::to_string(2 * i + 2))
        .lit(14, 14, "segmento", "Q")
        .blanks(15, 15)
        .lit(16, 17, "TipoOcorrencia", ocorrenciaOuErro(t))
        .lit(18, 18, "Sacado.TipoInscricao", tipo240(t.Sacado.TipoInscricao, "9"))
        .num(19, 33, "Sacado.NumeroCPFCGC", t.Sacado.NumeroCPFCGC)
        .text(34, 73, "Sacado.Nome", t.Sacado.Nome)
        .text(74, 113, "Sacado.Endereco", endereco(e))
        .text(114, 128, "Bairro", e.Bairro)
        .formatted(129, 136, "CEP", e.CEP.str(), true, '0')
        .text(137, 151, "Cidade", e.Cidade)
        .formatted(152, 153, "Estado", e.Estado.str(), false, ' ')
        .lit(154, 154, "avalista", "0")
        .zeros(155, 169)
        .blanks(170, 240)
        .line();
}

std::string instrucoes(const std::vector<std::string>& lines)
{
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i)
        s += (i ? " " : "") + lines[i];
    return s;
}

TTipoInscricao tipoLido(const std::string& v, const char* fisica, const char* juridica)
{
    return v == fisica ? tiPessoaFisica : v == juridica ? tiPessoaJuridica : tiOutro;
}

} // namespace

std::string caixaOcorrenciaRemessa(TTipoOcorrencia t)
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
    case toRemessaDispensarJuros:
    case toRemessaAlterarNomeEnderecoSacado: return "31";
    default: return "";
    }
}

std::string caixaEspecieRemessa(TEspecieDocumento e)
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

TTipoOcorrencia caixaOcorrenciaRetorno240(long long c)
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

TTipoOcorrencia caixaOcorrenciaRetorno400(long long c)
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
    if ((c >= 6 && c <= 12) || c == 30)
        return toRetornoDadosAlterados;
    return toRetornoOutrasOcorrencias;
}

bool gerarRemessaCaixa(TblCobranca& cobranca, std::vector<std::string>& remessa)
{
    switch (cobranca.LayoutArquivo) {
    case laCNAB240: return GerarRemessaCNAB240(cobranca, remessa);
    case laCNAB400: return GerarRemessaCNAB400(cobranca, remessa);
    default: remessa.clear(); return false;
    }
}

bool lerRetornoCaixa(TblCobranca& cobranca, const std::vector<std::string>& retorno)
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
    cobranca.LayoutArquivo = laOutro;
    throw EngineError("Tamanho de registro inválido: " + std::to_string(n));
}

bool GerarRemessaCNAB240(TblCobranca& cobranca, std::vector<std::string>& remessa)
{
    remessa.clear();
    if (cobranca.Titulos.Count() == 0)
        throw EngineError("Não há títulos para gerar remessa");
    auto alheio = [](const TblTitulo& t) {
        return EngineError(formatMessage("O título (Nosso Número: %s) não pertence ao banco %s (%s)",
                                         {t.NossoNumero, kCodigo, kNome}));
    };
    if (!pertence(cobranca.Titulos.Items(0)))
        throw alheio(cobranca.Titulos.Items(0));
    std::vector<std::string> lines{headerArquivo240(cobranca), headerLote240(cobranca)};
    const int n = cobranca.Titulos.Count();
    for (int i = 0; i < n; ++i) {
        const TblTitulo& t = cobranca.Titulos.Items(i);
        if (!pertence(t))
            throw alheio(t);
        lines.push_back(segmentoP(t, i));
        lines.push_back(segmentoQ(t, i));
    }
    lines.push_back(Record("trailer de lote", 240)
                        .lit(1, 3, "banco", kCodigo)
                        .lit(4, 7, "lote", "0001")
                        .lit(8, 8, "tipo", "5")
                        .blanks(9, 17)
                        .num(18, 23, "registros", std::to_string(lines.size()))
                        .zeros(24, 29)
                        .zeros(30, 46)
                        .blanks(47, 69)
                        .zeros(70, 75)
                        .zeros(76, 92)
                        .blanks(93, 240)
                        .line());
    lines.push_back(Record("trailer de arquivo", 240)
                        .lit(1, 3, "banco", kCodigo)
                        .lit(4, 7, "lote", "9999")
                        .lit(8, 8, "tipo", "9")
                        .blanks(9, 17)
                        .lit(18, 23, "lotes", "000001")
                        .num(24, 29, "registros", std::to_string(lines.size() + 1))
                        .blanks(30, 240)
                        .line());
    remessa = std::move(lines);
    return true;
}

bool GerarRemessaCNAB400(TblCobranca& cobranca, std::vector<std::string>& remessa)
{
    remessa.clear();
    if (cobranca.Titulos.Count() == 0)
        throw EngineError("Não há títulos para gerar remessa");
    const TblTitulo& first = cobranca.Titulos.Items(0);
    const TblContaBancaria& c0 = first.Cedente.ContaBancaria;
    std::vector<std::string> lines;
    lines.push_back(Record("header", 400)
                        .lit(1, 11, "literal", "01REMESSA01")
                        .text(12, 26, "serviço", "COBRANCA")
                        .num(27, 30, "CodigoAgencia", c0.CodigoAgencia)
                        .num(31, 41, "NumeroConta", c0.NumeroConta)
                        .text(42, 42, "DigitoConta", c0.DigitoConta)
                        .blanks(43, 46)
                        .text(47, 76, "Cedente.Nome", first.Cedente.Nome)
                        .num(77, 79, "Banco.Codigo", c0.Banco.Codigo())
                        .text(80, 94, "nome do banco", "C ECON FEDERAL")
                        .date(95, 100, "DataArquivo", cobranca.DataArquivo, "DDMMYY")
                        .blanks(101, 389)
                        .num(390, 394, "NumeroArquivo", std::to_string(cobranca.NumeroArquivo))
                        .lit(395, 400, "sequencial", "000001")
                        .line());
    const int n = cobranca.Titulos.Count();
    for (int i = 0; i < n; ++i) {
        const TblTitulo& t = cobranca.Titulos.Items(i);
        if (!pertence(t))
            throw EngineError(formatMessage("Titulo não pertence ao banco %s - %s", {kCodigo, kNome}));
        // This layout carries only the order to register: any other order
        // would reach the bank as a registration.
        if (t.TipoOcorrencia != toRemessaRegistrar)
            throw EngineError(formatMessage("Ocorrência inválida em remessa - Nosso número: %s / Seu número: %s",
                                            {t.NossoNumero, t.SeuNumero}));
        const TblContaBancaria& conta = t.Cedente.ContaBancaria;
        const TblEndereco& e = t.Sacado.Endereco;
        const std::string dv = t.CalcularDigitoNossoNumero();
        lines.push_back(Record("detalhe " + std::to_string(i + 2), 400)
                            .lit(1, 1, "tipo", "1")
                            .lit(2, 3, "Cedente.TipoInscricao", tipo400(t.Cedente.TipoInscricao))
                            .num(4, 17, "Cedente.NumeroCPFCGC", t.Cedente.NumeroCPFCGC)
                            .num(18, 21, "CodigoAgencia", conta.CodigoAgencia)
                            .num(22, 32, "NumeroConta", conta.NumeroConta)
                            .text(33, 33, "DigitoConta", conta.DigitoConta)
                            .blanks(34, 35)
                            .lit(36, 37, "zeros", "00")
                            .text(38, 62, "SeuNumero", t.SeuNumero)
                            .num(63, 72, "NossoNumero", t.NossoNumero)
                            .num(73, 73, "dígito do nosso número", dv.empty() ? "" : dv.substr(dv.size() - 1))
                            .blanks(74, 76)
                            .text(77, 106, "Instrucoes", instrucoes(t.Instrucoes))
                            .formatted(107, 108, "Carteira", t.Carteira, false, '0')
                            .lit(109, 110, "ocorrência", "01")
                            .text(111, 120, "SeuNumero", t.SeuNumero)
                            .date(121, 126, "DataVencimento", t.DataVencimento, "DDMMYY")
                            .cents(127, 139, "ValorDocumento", t.ValorDocumento)
                            .num(140, 142, "Banco.Codigo", conta.Banco.Codigo())
                            .zeros(143, 147)
                            .lit(148, 149, "espécie", "09")
                            .lit(150, 150, "aceite", "N")
                            .date(151, 156, "DataDocumento", t.DataDocumento, "DDMMYY")
                            .blanks(157, 160)
                            .zeros(161, 218)
                            .lit(219, 220, "Sacado.TipoInscricao", tipo400(t.Sacado.TipoInscricao))
                            .num(221, 234, "Sacado.NumeroCPFCGC", t.Sacado.NumeroCPFCGC)
                            .text(235, 274, "Sacado.Nome", t.Sacado.Nome)
                            .text(275, 314, "Sacado.Endereco", endereco(e))
                            .text(315, 326, "Bairro", e.Bairro)
                            .formatted(327, 334, "CEP", e.CEP.str(), true, '0')
                            .text(335, 349, "Cidade", e.Cidade)
                            .formatted(350, 351, "Estado", e.Estado.str(), false, ' ')
                            .zeros(352, 367)
                            .blanks(368, 389)
                            .lit(390, 393, "zeros", "0000")
                            .lit(394, 394, "moeda", "1")
                            .num(395, 400, "sequencial", std::to_string(i + 2))
                            .line());
    }
    lines.push_back(Record("trailer", 400)
                        .lit(1, 1, "tipo", "9")
                        .blanks(2, 394)
                        .num(395, 400, "sequencial", std::to_string(n + 2))
                        .line());
    remessa = std::move(lines);
    return true;
}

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
    if (h.at(143, 143) != "2")
        throw EngineError(cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");
    if (h.at(1, 3) != kCodigo)
        throw EngineError(formatMessage("Este não é um retorno de cobrança do banco %s - %s", {kCodigo, kNome}));
    if (h.at(8, 8) != "0")
        throw EngineError(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240");

    TblTitulo work;
    work.Cedente.ContaBancaria.Banco.setCodigo(h.at(1, 3));
    work.Cedente.TipoInscricao = tipoLido(h.at(18, 18), "1", "2");
    work.Cedente.NumeroCPFCGC = h.at(19, 32);
    work.Cedente.CodigoCedente = h.at(33, 48);
    work.Cedente.ContaBancaria.CodigoAgencia = h.at(53, 57);
    work.Cedente.ContaBancaria.DigitoAgencia = h.at(58, 58);
    work.Cedente.ContaBancaria.NumeroConta = h.at(59, 70);
    work.Cedente.ContaBancaria.DigitoConta = h.at(71, 71);
    work.Cedente.Nome = h.trimmed(73, 102);
    cobranca.LayoutArquivo = laCNAB240;

    const ReturnLine lote(retorno.size() > 1 ? std::string_view(retorno[1]) : std::string_view(), 2);
    if (lote.at(9, 11) != "T01")
        throw EngineError("Este não é um lote de retorno de cobrança");
    cobranca.DataArquivo = lote.ddmmyyyy(192, 199, "DataArquivo");
    cobranca.NumeroArquivo = static_cast<int>(lote.integer(184, 191, "NumeroArquivo"));

    const TblTitulo defaults;
    // From the third line to the last but two (batch and file trailers).
    const std::size_t end = retorno.size() >= 2 ? retorno.size() - 2 : 0;
    for (std::size_t i = 2; i < end; ++i) {
        const ReturnLine t(retorno[i], static_cast<int>(i) + 1);
        // A U without its T, or another segment, gives no title.
        if (t.at(14, 14) != "T")
            continue;
        t.requireLength(240, "segmento T");
        work.TipoOcorrencia = caixaOcorrenciaRetorno240(t.integer(16, 17, "ocorrência"));
        work.NossoNumero = t.at(47, 56);
        work.SeuNumero = t.at(59, 69);
        work.DataVencimento = t.ddmmyyyy(74, 81, "DataVencimento");
        work.ValorDocumento = t.cents(82, 96, "ValorDocumento");
        work.Sacado.TipoInscricao = tipoLido(t.at(133, 133), "1", "2");
        work.Sacado.NumeroCPFCGC = t.at(134, 148);
        work.Sacado.Nome = t.trimmed(149, 188);
        work.ValorDespesaCobranca = t.cents(199, 213, "ValorDespesaCobranca");
        work.MotivoRejeicaoComando = t.at(214, 223);
        // The U values belong to this T only: a T without its U carries none
        // of the previous title's.
        work.ValorMoraJuros = defaults.ValorMoraJuros;
        work.ValorDesconto = defaults.ValorDesconto;
        work.ValorAbatimento = defaults.ValorAbatimento;
        work.ValorIOF = defaults.ValorIOF;
        work.ValorOutrasDespesas = defaults.ValorOutrasDespesas;
        work.ValorOutrosCreditos = defaults.ValorOutrosCreditos;
        work.DataCredito = defaults.DataCredito;
        if (i + 1 < end && ReturnLine(retorno[i + 1], 0).at(14, 14) == "U") {
            ++i;
            const ReturnLine u(retorno[i], static_cast<int>(i) + 1);
            u.requireLength(240, "segmento U");
            work.ValorMoraJuros = u.cents(18, 32, "ValorMoraJuros");
            work.ValorDesconto = u.cents(33, 47, "ValorDesconto");
            work.ValorAbatimento = u.cents(48, 62, "ValorAbatimento");
            work.ValorIOF = u.cents(63, 77, "ValorIOF");
            work.ValorOutrasDespesas = u.cents(108, 122, "ValorOutrasDespesas");
            work.ValorOutrosCreditos = u.cents(123, 137, "ValorOutrosCreditos");
            work.DataCredito = u.ddmmyyyy(146, 153, "DataCredito");
        }
        cobranca.Titulos.Add(work);
    }
    return true;
}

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
    if (h.at(1, 19) != "02RETORNO01COBRANCA")
        throw EngineError(cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");
    if (h.at(77, 79) != kCodigo)
        throw EngineError(formatMessage("Este não é um retorno de cobrança do banco %s - %s", {kCodigo, kNome}));
    cobranca.LayoutArquivo = laCNAB400;

    TblTitulo work;
    work.Cedente.ContaBancaria.Banco.setCodigo(h.at(77, 79));
    work.Cedente.Nome = h.trimmed(47, 76);
    cobranca.DataArquivo = h.ddmmyy(95, 100, "DataArquivo");
    cobranca.NumeroArquivo = static_cast<int>(h.integer(390, 394, "NumeroArquivo"));

    for (std::size_t i = 1; i + 1 < retorno.size(); ++i) {
        const ReturnLine d(retorno[i], static_cast<int>(i) + 1);
        if (d.at(1, 1) != "1")
            continue;
        d.requireLength(400, "detalhe");
        work.Cedente.TipoInscricao = tipoLido(d.at(2, 3), "01", "02");
        work.Cedente.NumeroCPFCGC = d.at(4, 17);
        work.Cedente.ContaBancaria.CodigoAgencia = d.at(18, 21);
        work.Cedente.ContaBancaria.NumeroConta = d.at(22, 32);
        work.Cedente.ContaBancaria.DigitoConta = d.at(33, 33);
        work.SeuNumero = d.at(38, 62);
        work.NossoNumero = d.at(63, 72);
        work.TipoOcorrencia = caixaOcorrenciaRetorno400(d.integer(80, 82, "ocorrência"));
        work.MotivoRejeicaoComando = d.at(80, 82);
        work.Carteira = d.at(107, 108);
        work.ValorDocumento = d.cents(153, 165, "ValorDocumento");
        work.ValorDespesaCobranca = d.cents(176, 188, "ValorDespesaCobranca");
        work.ValorIOF = d.cents(215, 227, "ValorIOF");
        work.ValorAbatimento = d.cents(228, 240, "ValorAbatimento");
        work.ValorDesconto = d.cents(241, 253, "ValorDesconto");
        work.ValorMoraJuros = d.cents(267, 279, "ValorMoraJuros");
        work.ValorOutrosCreditos = d.cents(280, 292, "ValorOutrosCreditos");
        work.DataCredito = d.ddmmyy(294, 299, "DataCredito");
        work.Sacado.Nome = d.at(325, 354);
        cobranca.Titulos.Add(work);
    }
    return true;
}

} // namespace slip::collection
