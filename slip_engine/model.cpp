/*
 * Provides the title model's copying, bank code normalising and owning list, and passes digit and
 * bar code calculations on to the engine's routines. Assign copies field by field, descending from
 * a title into its parties, their addresses and accounts, so a new field needs its own line there
 * to be carried over. The list builds on this: Add stores a copy made with Assign, while Insert
 * and SetItem take over the caller's object.
 */
#include "slip_engine/model.h"

#include "slip_engine/barcode.h"
#include "slip_engine/core/errors.h"
#include "slip_engine/core/text.h"
#include "slip_engine/registry.h"
#include "slip_engine/routines.h"

namespace slip {

// Keeps at most the first N characters, counted from position 1, and drops the rest without an
// error: a size of 2 turns "ABC" into "AB".
template <std::size_t N>
void FixedText<N>::assign(std::string_view v)
{
    v_ = text::copy(v, 1, static_cast<long>(N));
}
// The template's body is visible only here, so each size in use must be instantiated here; another
// size would fail to link.
template class FixedText<2>;
template class FixedText<8>;

void TblEndereco::Assign(const TblEndereco& a)
{
    Rua = a.Rua;
    Numero = a.Numero;
    Complemento = a.Complemento;
    Bairro = a.Bairro;
    Cidade = a.Cidade;
    Estado = a.Estado;
    CEP = a.CEP;
    EMail = a.EMail;
}

void TblBanco::setCodigo(std::string_view value)
{
    // The value is formatted to three places with zero as the filler, so comparisons with codes
    // such as "021" hold. "000" stands for no bank and is stored as an empty code.
    std::string v = FormatarCampo(value, 3, false, '0');
    if (v == "000")
        codigo_.clear();
    else if (v != codigo_)
        codigo_ = std::move(v);
}

std::string TblBanco::Digito() const
{
    // Without a code there is no digit, rather than one calculated from empty text.
    return codigo_.empty() ? std::string() : DigitoModulo11(codigo_, 9, false);
}

std::string TblBanco::Nome() const
{
    // Looked up at each call, so the name follows a change of code.
    return nomeBanco(codigo_);
}

void TblContaBancaria::Assign(const TblContaBancaria& a)
{
    Banco.Assign(a.Banco);
    CodigoAgencia = a.CodigoAgencia;
    DigitoAgencia = a.DigitoAgencia;
    PostoAgencia = a.PostoAgencia;
    NumeroConta = a.NumeroConta;
    DigitoConta = a.DigitoConta;
    NomeCliente = a.NomeCliente;
    TipoConta = a.TipoConta;
    UsoBanco = a.UsoBanco;
    TipoContrato = a.TipoContrato;
    NumeroContrato = a.NumeroContrato;
    DigitoContrato = a.DigitoContrato;
}

void TblPessoa::Assign(const TblPessoa& p)
{
    TipoInscricao = p.TipoInscricao;
    NumeroCPFCGC = p.NumeroCPFCGC;
    Nome = p.Nome;
    EnderecoCedente = p.EnderecoCedente;
    RazaoSocial = p.RazaoSocial;
    Endereco.Assign(p.Endereco);
    ContaBancaria.Assign(p.ContaBancaria);
}

void TblCedente::Assign(const TblCedente& c)
{
    // The qualified name calls the base version for the shared fields; a bare Assign(c) would call
    // this method again without end.
    TblPessoa::Assign(c);
    CodigoConvenio = c.CodigoConvenio;
    CodigoCedente = c.CodigoCedente;
    DigitoCodigoCedente = c.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = c.LinhaDigitavelRecibPagador;
    Cedente7posicoes = c.Cedente7posicoes;
}

// ChaveASBACE is not among the copied fields; reading the bar code refreshes it on the title
// concerned.
void TblTitulo::Assign(const TblTitulo& t)
{
    OcorrenciaOriginal = t.OcorrenciaOriginal;
    TipoOcorrencia = t.TipoOcorrencia;
    MotivoRejeicaoComando = t.MotivoRejeicaoComando;
    Cedente.Assign(t.Cedente);
    Sacado.Assign(t.Sacado);
    SacadoAvalista.Assign(t.SacadoAvalista);
    LocalPagamento = t.LocalPagamento;
    SeuNumero = t.SeuNumero;
    NossoNumero = t.NossoNumero;
    NumeroDocumento = t.NumeroDocumento;
    Carteira = t.Carteira;
    AceiteDocumento = t.AceiteDocumento;
    ImprimeComprovanteEntrega = t.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = t.ImprimeFichaRegistro;
    EspecieDocumento = t.EspecieDocumento;
    DataProcessamento = t.DataProcessamento;
    DataDocumento = t.DataDocumento;
    DataVencimento = t.DataVencimento;
    DataOcorrencia = t.DataOcorrencia;
    DataCredito = t.DataCredito;
    DataAbatimento = t.DataAbatimento;
    DataDesconto = t.DataDesconto;
    DataMoraJuros = t.DataMoraJuros;
    DataProtesto = t.DataProtesto;
    DataBaixa = t.DataBaixa;
    ValorDocumento = t.ValorDocumento;
    ValorDespesaCobranca = t.ValorDespesaCobranca;
    ValorAbatimento = t.ValorAbatimento;
    ValorDesconto = t.ValorDesconto;
    ValorMoraJuros = t.ValorMoraJuros;
    ValorIOF = t.ValorIOF;
    ValorOutrasDespesas = t.ValorOutrasDespesas;
    ValorOutrosCreditos = t.ValorOutrosCreditos;
    Instrucoes = t.Instrucoes;
    EmissaoBoleto = t.EmissaoBoleto;
    DescontoAbatimento = t.DescontoAbatimento;
    ValorCobrado = t.ValorCobrado;
    Parcela = t.Parcela;
    TipoIdentificadorBoleto = t.TipoIdentificadorBoleto;
    CobrancaRegistrada = t.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = t.GeraObsevacaoPadraoVariaveis;
}

std::string TblTitulo::CalcularDigitoNossoNumero() const
{
    return digitoNossoNumero(*this);
}

// Not const, because building the code can update the title's ChaveASBACE.
TblCobCodBar TblTitulo::CodigoBarra()
{
    char code[44];
    montarCodigoBarra(*this, code);
    TblCobCodBar cb;
    // The buffer holds exactly 44 characters with no terminating zero, so the length must be
    // passed along.
    cb.Codigo.assign(code, sizeof code);
    return cb;
}

// The result depends on the three arguments alone; the title's own fields play no part.
std::string TblTitulo::ModuloHsbc(std::string_view valor1, std::string_view valor2, std::string_view valor3) const
{
    return somaDecimalGeral(valor1, valor2, valor3);
}

// With allowEnd the position just past the last item is accepted, as an insertion may append
// there. In a list of three, index 3 is valid for Insert but not for Items; in an empty list only
// an insertion at 0 passes.
void TblTituloList::checkIndex(int index, bool allowEnd) const
{
    if (index < 0 || index > Count() || (!allowEnd && index == Count()))
        throw EngineError("Índice da lista fora dos limites (" + std::to_string(index) + ")");
}

int TblTituloList::Add(const TblTitulo& titulo)
{
    // The copy is complete before the list changes, so a failure while copying leaves the list as
    // it was. Later changes to the caller's title do not reach the stored one.
    auto copy = std::make_unique<TblTitulo>();
    copy->Assign(titulo);
    items_.push_back(std::move(copy));
    return Count() - 1;
}

void TblTituloList::Insert(int index, std::unique_ptr<TblTitulo> titulo)
{
    // Ownership has already passed to the parameter, so a rejected index also destroys the title.
    checkIndex(index, true);
    items_.insert(items_.begin() + index, std::move(titulo));
}

TblTitulo& TblTituloList::Items(int index) const
{
    checkIndex(index, false);
    // The title lives in its own allocation, so the reference survives insertions and removals of
    // other items, but not its own removal or replacement.
    return *items_[static_cast<std::size_t>(index)];
}

void TblTituloList::SetItem(int index, std::unique_ptr<TblTitulo> titulo)
{
    checkIndex(index, false);
    auto& slot = items_[static_cast<std::size_t>(index)];
    // Moving a second owner of the same object into the slot would delete that object and leave
    // the slot pointing at freed memory. A different title replaces the old one, which is
    // destroyed.
    if (slot.get() != titulo.get())
        slot = std::move(titulo);
    else
        (void)titulo.release(); // the very same object: it stays, owned once
}

// Compares addresses, not contents, so the title given to Add is not found: the list holds its
// copy.
int TblTituloList::IndexOf(const TblTitulo* titulo) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == titulo)
            return static_cast<int>(i);
    return -1;
}

// Erasing destroys the title, so the caller's pointer must not be used afterwards, and later items
// move down by one. The result is the former index, or -1 with the list unchanged.
int TblTituloList::Remove(const TblTitulo* titulo)
{
    int i = IndexOf(titulo);
    if (i >= 0)
        items_.erase(items_.begin() + i);
    return i;
}

} // namespace slip
