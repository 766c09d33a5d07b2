#pragma once
// The titles (bank slips) and collections of the slip engine, with their
// parties, accounts and PIX parameters. Parts are held by value: a title owns
// its beneficiary, payer, guarantor, PIX data and instruction lines; a party
// owns its address and account; an account owns its bank.
//
// `Assign` is not a plain copy: each copies exactly the members the
// collection's callers rely on (see each one), so a title added to a
// collection carries no PIX parameters, Julian date or correspondent data.

#include "slip_engine/core/currency.h"
#include "slip_engine/core/datetime.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class QImage;

namespace slip {

namespace forms {
class SlipForm;
}

enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento { adSim, adNao };
enum TImprimeComprovanteEntrega { aSim, aNao };
enum TImprimeFichaRegistro { tSim, tNao };
// A fixed underlying type: a value read from outside (9, say) is held as it is
// and refused where it is used, never undefined.
enum TEmissaoBoleto : int { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };
enum TLayoutArquivo { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

enum TEspecieDocumento {
    edAluguel, edApoliceSeguro, edCheque, edContrato, edContribuicaoConfederativa, edCosseguros,
    edDividaAtivaEstado, edDividaAtivaMunicipio, edDividaAtivaUniao, edDuplicataMercantil,
    edDuplicataMercantialIndicacao, edDuplicataRural, edDuplicataServico, edDuplicataServicoIndicacao,
    edFatura, edLetraCambio, edMensalidadeEscolar, edNotaCreditoComercial, edNotaCreditoExportacao,
    edNotaCreditoIndustrial, edNotaCreditoRural, edNotaDebito, edNotaPromissoria,
    edNotaPromissoriaRural, edNotaSeguro, edOutros, edParcelaConsorcio, edRecibo, edTriplicataMercantil,
    edTriplicataServico, edWarrant,
};

enum TTipoOcorrencia {
    // remittance commands
    toRemessaRegistrar, toRemessaBaixar, toRemessaDebitarEmConta, toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento, toRemessaConcederDesconto, toRemessaCancelarDesconto,
    toRemessaAlterarVencimento, toRemessaProtestar, toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros, toRemessaAlterarNomeEnderecoSacado, toRemessaAlterarNumeroControle,
    toRemessaOutrasOcorrencias,
    // return events
    toRetornoRegistroConfirmado, toRetornoRegistroRecusado, toRetornoComandoRecusado, toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio, toRetornoLiquidadoParcialmente, toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro, toRetornoLiquidadoPorConta, toRetornoBaixaSolicitada, toRetornoBaixado,
    toRetornoBaixadoPorDevolucao, toRetornoBaixadoFrancoPagamento, toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar, toRetornoBaixaOuLiquidacaoEstornada, toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento, toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento, toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto, toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto, toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados, toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento, toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada, toRetornoAlteracaoDadosBaixa, toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado, toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio, toRetornoRetiradoDeCartorio, toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados, toRetornoManutencaoTituloVencido,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca, toRetornoTipoCobrancaAlterado,
    toRetornoDespesasProtesto, toRetornoDespesasSustacaoProtesto, toRetornoDebitoCustasAntecipadas,
    toRetornoCustasCartorioDistribuidor, toRetornoCustasEdital, toRetornoProtestoOuSustacaoEstornado,
    toRetornoDebitoTarifas, toRetornoAcertoDepositaria, toRetornoOutrasOcorrencias,
};

// A text of at most N characters: a longer value keeps its first N.
template <std::size_t N>
class FixedText {
public:
    FixedText() = default;
    FixedText(std::string_view v) { assign(v); }
    FixedText(const char* v) { assign(v); }
    FixedText(const std::string& v) { assign(v); }
    FixedText& operator=(std::string_view v) { assign(v); return *this; }
    FixedText& operator=(const char* v) { assign(v); return *this; }
    FixedText& operator=(const std::string& v) { assign(v); return *this; }
    const std::string& str() const { return v_; }
    operator const std::string&() const { return v_; }
    bool operator==(const FixedText&) const = default;
    bool operator==(std::string_view v) const { return v_ == v; }

private:
    void assign(std::string_view v);
    std::string v_;
};
using TEstado = FixedText<2>;
using TCEP = FixedText<8>;

struct TblEndereco {
    std::string Rua;
    std::string Numero;
    std::string Complemento;
    std::string Bairro;
    std::string Cidade;
    TEstado Estado;
    TCEP CEP;
    std::string EMail;

    void Assign(const TblEndereco& a);
};

// The bank of an account: a normalised three-digit clearing code.
class TblBanco {
public:
    const std::string& Codigo() const { return codigo_; }
    // To three characters, keeping the rightmost, "0" on the left; "000"
    // clears the code.
    void setCodigo(std::string_view value);
    // Check digit of the code (empty for no code).
    std::string Digito() const;
    // The bank's name from its rule class.
    std::string Nome() const;

    void Assign(const TblBanco& b) { setCodigo(b.Codigo()); }

private:
    std::string codigo_;
};

struct TblContaBancaria {
    TblBanco Banco;
    std::string CodigoAgencia;
    std::string DigitoAgencia;
    std::string PostoAgencia;
    std::string NumeroConta;
    std::string DigitoConta;
    std::string BancoCorrespondente;
    std::string CodigoAgenciaCorrespondente;
    std::string DigitoAgenciaCorrespondente;
    std::string NumeroContaCorrespondente;
    std::string DigitoContaCorrespondente;
    std::string CIP;
    std::string NomeCliente;
    std::string TipoConta;
    std::string UsoBanco;
    std::string TipoContrato;
    std::string NumeroContrato;
    std::string DigitoContrato;
    int ImprimirDigitoBoleto = 0;
    int NossoNumeroRegraPadrao = 0;
    std::string BoletoResponsabilidade;

    // Leaves the correspondent bank and its agency and account, CIP,
    // BoletoResponsabilidade, ImprimirDigitoBoleto and NossoNumeroRegraPadrao.
    void Assign(const TblContaBancaria& a);
};

struct TblPessoa {
    TTipoInscricao TipoInscricao = tiPessoaFisica;
    std::string NumeroCPFCGC;
    std::string Nome;
    std::string EnderecoCedente;
    std::string RazaoSocial;
    TblEndereco Endereco;
    TblContaBancaria ContaBancaria;

    void Assign(const TblPessoa& p);
};

struct TblCedente : TblPessoa {
    std::string CodigoConvenio;
    std::string IdentificacaoEmpresa;
    std::string CodigoEmpresaBanco;
    std::string CodigoCedente;
    std::string DigitoCodigoCedente;
    std::string LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;

    using TblPessoa::Assign;
    // Leaves IdentificacaoEmpresa and CodigoEmpresaBanco.
    void Assign(const TblCedente& c);
};

// PIX request parameters of a title; everything starts at zero or empty.
struct TEmissaoQrCode {
    int Gerar = 0;
    std::string ChavePIX;
    std::string RecebedorNome;
    std::string RecebedorCEP;
    std::string RecebedorCidade;
    std::string RecebedorUF;
    int Ambiente = 0;
    int TimeOut = 0;
    double CodigoBanco = 0;
    std::string ClientID;
    std::string ClientSecret;
    std::string ArqChavePrivada;
    std::string ArqCertificado;
    std::string CompradorDocumento;
    std::string CompradorNome;
    DateTime Vencimento;
    int DiasPagarAposVenc = 0;
    double ValorOriginal = 0;
    double ValorAbatimento = 0;
    int MultaModaliade = 0;
    double MultaValorPerc = 0;
    int JurosModaliade = 0;
    double JurosValorPerc = 0;
    int DescontoModaliade = 0;
    double DescontoValorPerc = 0;
    int TempoExpiracao = 0;
    bool AlterarValor = false;
    std::string TXID;
    std::string idLocation;
    std::string Location;
};

// Result of a PIX charge or location.
struct TQrCodePIX {
    std::string idLocation;
    std::string Location;
    std::string QrCode;
    std::string IdTX;
};

class TblCobCodBar;

class TblTitulo {
public:
    TblTitulo() = default;
    virtual ~TblTitulo() = default;
    TblTitulo(const TblTitulo&) = default;            // a full copy, for internal use
    TblTitulo& operator=(const TblTitulo&) = default; // idem; the collection copies with Assign

    // The component's own name and tag (never copied by Assign).
    std::string Name;
    long Tag = 0;

    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    std::string OcorrenciaOriginal;
    std::string MotivoRejeicaoComando;
    std::string LocalPagamento = "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO";
    TblCedente Cedente;
    TblPessoa Sacado;
    TblPessoa SacadoAvalista;
    std::string SeuNumero;
    std::string NossoNumero;
    std::string NumeroDocumento;
    std::string Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    DateTime DataProcessamento;
    DateTime DataDocumento;
    DateTime DataVencimento;
    DateTime DataOcorrencia;
    DateTime DataCredito;
    DateTime DataAbatimento;
    DateTime DataDesconto;
    DateTime DataMoraJuros;
    DateTime DataProtesto;
    DateTime DataBaixa;
    Currency ValorDocumento;
    Currency ValorDespesaCobranca;
    Currency ValorAbatimento;
    Currency ValorDesconto;
    Currency ValorMoraJuros;
    Currency ValorIOF;
    Currency ValorOutrasDespesas;
    Currency ValorOutrosCreditos;
    std::vector<std::string> Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    Currency DescontoAbatimento;
    Currency ValorCobrado;
    std::string Parcela;
    int TipoIdentificadorBoleto = 4;
    int CobrancaRegistrada = 1;
    std::string DataJuliana;
    std::string ChaveASBACE;
    int GeraObsevacaoPadraoVariaveis = 0;
    TEmissaoQrCode EmissaoQrCode;
    TQrCodePIX QRCodePix;
    int TipoImpressaoBoleto = 0;

    // Copies every member but DataJuliana, ChaveASBACE, EmissaoQrCode,
    // QRCodePix, TipoImpressaoBoleto, the name and the tag; the parties and
    // accounts by their own Assign.
    void Assign(const TblTitulo& t);

    // Check digit of NossoNumero by the title's bank rule.
    std::string CalcularDigitoNossoNumero() const;
    std::string DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }

    // A new bar code on each call. For bank 021 it also stores the free field
    // as ChaveASBACE; for any other bank it clears ChaveASBACE.
    TblCobCodBar CodigoBarra();

    // The slip on paper (forms/output.h): previewed, printed, written as a
    // PDF file, or as pictures of the page and of the compensation slip. Each
    // call fills a form of its own.
    void PreencherBoleto(forms::SlipForm& form);
    void Visualizar();
    void Imprimir();
    QString GerarPDF(const QString& operacao, const QString& origemGeracao, QStringList& mensagemInstrucao);
    QImage ImagemBoleto();
    QImage ImagemFichaCompensacao();

    // Sum of three decimal texts (pt-BR separator), general float format.
    std::string ModuloHsbc(std::string_view valor1, std::string_view valor2, std::string_view valor3) const;
};

// The titles of a collection; it owns them.
class TblTituloList {
public:
    // A new title, copied from `titulo` by Assign, appended; returns its index.
    // The caller keeps its own title.
    int Add(const TblTitulo& titulo);
    // Inserts the title itself; the list then owns it.
    void Insert(int index, std::unique_ptr<TblTitulo> titulo);
    TblTitulo& Items(int index) const;
    // Puts the title in the slot, destroying the former one when it is
    // another object.
    void SetItem(int index, std::unique_ptr<TblTitulo> titulo);
    int IndexOf(const TblTitulo* titulo) const;
    // Removes and destroys that very title; its former index, or -1.
    int Remove(const TblTitulo* titulo);
    // From `startAt` on, the first title of the class (exactly, or derived
    // from it); -1 when none.
    template <class T>
    int FindInstanceOf(bool exact, int startAt = 0) const
    {
        for (int i = startAt < 0 ? 0 : startAt; i < Count(); ++i) {
            const TblTitulo& t = *items_[static_cast<std::size_t>(i)];
            if (exact ? typeid(t) == typeid(T) : dynamic_cast<const T*>(&t) != nullptr)
                return i;
        }
        return -1;
    }
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() { items_.clear(); }

private:
    void checkIndex(int index, bool allowEnd) const;
    std::vector<std::unique_ptr<TblTitulo>> items_;
};

// A collection of titles and its file data.
struct TblCobranca {
    std::string NomeArquivo;
    int NumeroArquivo = 0;
    DateTime DataArquivo;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TblTituloList Titulos;

    // The remittance file of the titles, and the return file read into new
    // titles (collection/cobranca_files.h).
    bool GerarRemessa();
    bool LerRetorno();
    // The collection report, built anew on each call (collection/relatorio.h).
    std::vector<std::string> GerarRelatorio() const;
    std::vector<std::string> Relatorio() const { return GerarRelatorio(); }
};

} // namespace slip
