// Titles, parties, accounts and the collection's title list.
#include "slip_engine/core/errors.h"
#include "slip_engine/model.h"

#include <gtest/gtest.h>

using namespace slip;

namespace {

// Pins what a new title holds before anyone fills it in, because callers and bank rules work from
// these values when a member is not set.
TEST(Title, Defaults)
{
    TblTitulo t;
    EXPECT_EQ(t.LocalPagamento, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    // The numbers of these enumerators are fixed as well as their names, so inserting a member
    // before one of them fails the test.
    EXPECT_EQ(static_cast<int>(edRecibo), 27);
    EXPECT_EQ(t.AceiteDocumento, adNao);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.TipoImpressaoBoleto, 0);
    EXPECT_TRUE(t.NossoNumero.empty());
    // A new date counts as unset, which is different from holding some default day.
    EXPECT_TRUE(t.DataVencimento.isUnset());
    EXPECT_EQ(t.ValorDocumento, Currency());
    EXPECT_EQ(t.Sacado.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(t.EmissaoQrCode.Gerar, 0);
    EXPECT_EQ(static_cast<int>(toRetornoOutrasOcorrencias), 70);
    EXPECT_EQ(static_cast<int>(toRetornoRegistroConfirmado), 14);
    EXPECT_EQ(static_cast<int>(edWarrant), 30);

    TblCobranca c;
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
    EXPECT_EQ(c.Titulos.Count(), 0);
}

TEST(Bank, CodeIsNormalisedToThreeCharacters)
{
    // The rows cover padding to three places, trimming, capitals, and codes of zeros only, which
    // become empty. Of a longer code the last three characters stay, so 1234 gives 234.
    const std::pair<const char*, const char*> rows[] = {
        {"1", "001"}, {"01", "001"}, {"001", "001"}, {" 001 ", "001"}, {"0", ""},
        {"000", ""},  {"", ""},      {"1234", "234"}, {"abc", "ABC"},
    };
    for (auto [in, out] : rows) {
        TblBanco b;
        b.setCodigo(in);
        EXPECT_EQ(b.Codigo(), out) << "'" << in << "'";
    }
    TblBanco b;
    // A valid code is set first, so the test shows that the empty one replaces it and is not
    // ignored.
    b.setCodigo("341");
    b.setCodigo("");
    EXPECT_EQ(b.Codigo(), ""); // an empty code clears it
}

TEST(Bank, CheckDigitOfTheCode)
{
    // The digits agree with modulo 11 and weights 2, 3, 4 from the right. For 237 that is 14 + 9 +
    // 8 = 31, remainder 9, digit 2. For 104 the sum 12 leaves 1, and the resulting 10 is written
    // as 0. An empty code has no digit.
    const std::pair<const char*, const char*> rows[] = {
        {"001", "9"}, {"033", "7"}, {"104", "0"}, {"237", "2"}, {"341", "7"}, {"399", "9"}, {"", ""},
    };
    for (auto [code, digit] : rows) {
        TblBanco b;
        b.setCodigo(code);
        EXPECT_EQ(b.Digito(), digit) << code;
    }
}

TEST(Address, FixedCapacityTexts)
{
    TblEndereco e;
    // Text beyond the capacity is cut off at the end without an error: two characters for Estado,
    // eight for CEP.
    e.Estado = "ABC";
    e.CEP = "123456789";
    EXPECT_EQ(e.Estado.str(), "AB");
    EXPECT_EQ(e.CEP.str(), "12345678");
    // The second letter takes two bytes in UTF-8, so a limit counted in bytes would split it.
    e.Estado = "Sã";
    EXPECT_EQ(e.Estado.str(), "Sã"); // two characters, not two bytes
}

// A title with every member set to a non-default value.
TblTitulo fullTitle()
{
    TblTitulo t;
    t.Name = "tit";
    t.Tag = 7;
    t.TipoOcorrencia = toRemessaBaixar;
    t.OcorrenciaOriginal = "02";
    t.MotivoRejeicaoComando = "m";
    t.LocalPagamento = "l";
    t.SeuNumero = "s";
    t.NossoNumero = "n";
    t.NumeroDocumento = "d";
    t.Carteira = "c";
    t.AceiteDocumento = adSim;
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    t.EspecieDocumento = edFatura;
    // Dates and amounts are numbered one by one, so a copy that mixes up two members of the same
    // type is noticed.
    t.DataProcessamento = DateTime(1);
    t.DataDocumento = DateTime(2);
    t.DataVencimento = DateTime(3);
    t.DataOcorrencia = DateTime(4);
    t.DataCredito = DateTime(5);
    t.DataAbatimento = DateTime(6);
    t.DataDesconto = DateTime(7);
    t.DataMoraJuros = DateTime(8);
    t.DataProtesto = DateTime(9);
    t.DataBaixa = DateTime(10);
    t.ValorDocumento = Currency::fromRaw(1);
    t.ValorDespesaCobranca = Currency::fromRaw(2);
    t.ValorAbatimento = Currency::fromRaw(3);
    t.ValorDesconto = Currency::fromRaw(4);
    t.ValorMoraJuros = Currency::fromRaw(5);
    t.ValorIOF = Currency::fromRaw(6);
    t.ValorOutrasDespesas = Currency::fromRaw(7);
    t.ValorOutrosCreditos = Currency::fromRaw(8);
    t.Instrucoes = {"a", "b"};
    t.EmissaoBoleto = ebBancoEmite;
    t.DescontoAbatimento = Currency::fromRaw(9);
    t.ValorCobrado = Currency::fromRaw(10);
    t.Parcela = "1/2";
    t.TipoIdentificadorBoleto = 9;
    // Differs from the default 1; a member set here to its default would look the same whether
    // copied or not.
    t.CobrancaRegistrada = 0;
    t.DataJuliana = "0325";
    t.ChaveASBACE = "k";
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.EmissaoQrCode.Gerar = 1;
    t.EmissaoQrCode.ChavePIX = "chave";
    t.QRCodePix.QrCode = "qr";
    t.TipoImpressaoBoleto = 1;

    auto& c = t.Cedente;
    c.TipoInscricao = tiPessoaJuridica;
    c.NumeroCPFCGC = "cnpj";
    c.Nome = "nome";
    c.EnderecoCedente = "end";
    c.RazaoSocial = "rs";
    c.Endereco.Rua = "rua";
    c.Endereco.Estado = "SP";
    c.Endereco.CEP = "01001000";
    c.Endereco.EMail = "e@x";
    c.CodigoConvenio = "conv";
    c.IdentificacaoEmpresa = "ie";
    c.CodigoEmpresaBanco = "ceb";
    c.CodigoCedente = "cc";
    c.DigitoCodigoCedente = "dc";
    c.LinhaDigitavelRecibPagador = "1";
    c.Cedente7posicoes = true;

    auto& a = c.ContaBancaria;
    a.Banco.setCodigo("341");
    a.CodigoAgencia = "ag";
    a.DigitoAgencia = "da";
    a.PostoAgencia = "pa";
    a.NumeroConta = "nc";
    a.DigitoConta = "dc";
    // The correspondent members are filled although Assign skips them: only a source with values
    // can show that they stay behind.
    a.BancoCorrespondente = "422";
    a.CodigoAgenciaCorrespondente = "cac";
    a.DigitoAgenciaCorrespondente = "dac";
    a.NumeroContaCorrespondente = "ncc";
    a.DigitoContaCorrespondente = "dcc";
    a.CIP = "cip";
    a.NomeCliente = "cli";
    a.TipoConta = "tc";
    a.UsoBanco = "ub";
    a.TipoContrato = "tct";
    a.NumeroContrato = "nct";
    a.DigitoContrato = "dct";
    a.ImprimirDigitoBoleto = 1;
    a.NossoNumeroRegraPadrao = 1;
    a.BoletoResponsabilidade = "S";

    t.Sacado.Nome = "sacado";
    // The payer's account gets a correspondent too, to show that the same members are left out
    // when the account is copied as part of a payer.
    t.Sacado.ContaBancaria.BancoCorrespondente = "707";
    t.Sacado.ContaBancaria.NumeroConta = "sc";
    t.SacadoAvalista.Nome = "avalista";
    return t;
}

TEST(TitleList, AddCopiesThroughAssignLeavingOutTheDocumentedMembers)
{
    TblTituloList list;
    auto original = std::make_unique<TblTitulo>(fullTitle());
    int i = list.Add(*original);
    EXPECT_EQ(i, 0);
    // The list holds an object of its own, so the caller's pointer is not found in it.
    EXPECT_EQ(list.IndexOf(original.get()), -1);
    original.reset(); // the copy does not depend on the caller's title

    const TblTitulo& copy = list.Items(0);
    // Built anew because the original is gone by now. It supplies the values for the copied
    // members, and fresh supplies those for the members that keep their defaults.
    const TblTitulo expected = fullTitle();
    const TblTitulo fresh;

    // Copied.
    EXPECT_EQ(copy.TipoOcorrencia, expected.TipoOcorrencia);
    EXPECT_EQ(copy.OcorrenciaOriginal, expected.OcorrenciaOriginal);
    EXPECT_EQ(copy.MotivoRejeicaoComando, expected.MotivoRejeicaoComando);
    EXPECT_EQ(copy.LocalPagamento, expected.LocalPagamento);
    EXPECT_EQ(copy.SeuNumero, expected.SeuNumero);
    EXPECT_EQ(copy.NossoNumero, expected.NossoNumero);
    EXPECT_EQ(copy.NumeroDocumento, expected.NumeroDocumento);
    EXPECT_EQ(copy.Carteira, expected.Carteira);
    EXPECT_EQ(copy.AceiteDocumento, expected.AceiteDocumento);
    EXPECT_EQ(copy.ImprimeComprovanteEntrega, expected.ImprimeComprovanteEntrega);
    EXPECT_EQ(copy.ImprimeFichaRegistro, expected.ImprimeFichaRegistro);
    EXPECT_EQ(copy.EspecieDocumento, expected.EspecieDocumento);
    EXPECT_EQ(copy.DataProcessamento, expected.DataProcessamento);
    EXPECT_EQ(copy.DataDocumento, expected.DataDocumento);
    EXPECT_EQ(copy.DataVencimento, expected.DataVencimento);
    EXPECT_EQ(copy.DataOcorrencia, expected.DataOcorrencia);
    EXPECT_EQ(copy.DataCredito, expected.DataCredito);
    EXPECT_EQ(copy.DataAbatimento, expected.DataAbatimento);
    EXPECT_EQ(copy.DataDesconto, expected.DataDesconto);
    EXPECT_EQ(copy.DataMoraJuros, expected.DataMoraJuros);
    EXPECT_EQ(copy.DataProtesto, expected.DataProtesto);
    EXPECT_EQ(copy.DataBaixa, expected.DataBaixa);
    EXPECT_EQ(copy.ValorDocumento, expected.ValorDocumento);
    EXPECT_EQ(copy.ValorDespesaCobranca, expected.ValorDespesaCobranca);
    EXPECT_EQ(copy.ValorAbatimento, expected.ValorAbatimento);
    EXPECT_EQ(copy.ValorDesconto, expected.ValorDesconto);
    EXPECT_EQ(copy.ValorMoraJuros, expected.ValorMoraJuros);
    EXPECT_EQ(copy.ValorIOF, expected.ValorIOF);
    EXPECT_EQ(copy.ValorOutrasDespesas, expected.ValorOutrasDespesas);
    EXPECT_EQ(copy.ValorOutrosCreditos, expected.ValorOutrosCreditos);
    EXPECT_EQ(copy.Instrucoes, expected.Instrucoes);
    EXPECT_EQ(copy.EmissaoBoleto, expected.EmissaoBoleto);
    EXPECT_EQ(copy.DescontoAbatimento, expected.DescontoAbatimento);
    EXPECT_EQ(copy.ValorCobrado, expected.ValorCobrado);
    EXPECT_EQ(copy.Parcela, expected.Parcela);
    EXPECT_EQ(copy.TipoIdentificadorBoleto, expected.TipoIdentificadorBoleto);
    EXPECT_EQ(copy.CobrancaRegistrada, expected.CobrancaRegistrada);
    EXPECT_EQ(copy.GeraObsevacaoPadraoVariaveis, expected.GeraObsevacaoPadraoVariaveis);

    // Left out of the title.
    EXPECT_EQ(copy.Name, fresh.Name);
    EXPECT_EQ(copy.Tag, fresh.Tag);
    EXPECT_EQ(copy.DataJuliana, fresh.DataJuliana);
    EXPECT_EQ(copy.ChaveASBACE, fresh.ChaveASBACE);
    // Neither the switch nor the key for the QR code survives Add; code that needs them has to set
    // them on the title in the list.
    EXPECT_EQ(copy.EmissaoQrCode.Gerar, 0);
    EXPECT_EQ(copy.EmissaoQrCode.ChavePIX, "");
    EXPECT_EQ(copy.QRCodePix.QrCode, "");
    EXPECT_EQ(copy.TipoImpressaoBoleto, 0);

    // The beneficiary: copied, but not IdentificacaoEmpresa or CodigoEmpresaBanco.
    const auto& c = copy.Cedente;
    EXPECT_EQ(c.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(c.NumeroCPFCGC, "cnpj");
    EXPECT_EQ(c.Nome, "nome");
    EXPECT_EQ(c.EnderecoCedente, "end");
    EXPECT_EQ(c.RazaoSocial, "rs");
    EXPECT_EQ(c.Endereco.Rua, "rua");
    EXPECT_EQ(c.Endereco.Estado.str(), "SP");
    EXPECT_EQ(c.Endereco.CEP.str(), "01001000");
    EXPECT_EQ(c.Endereco.EMail, "e@x");
    EXPECT_EQ(c.CodigoConvenio, "conv");
    EXPECT_EQ(c.CodigoCedente, "cc");
    EXPECT_EQ(c.DigitoCodigoCedente, "dc");
    EXPECT_EQ(c.LinhaDigitavelRecibPagador, "1");
    EXPECT_TRUE(c.Cedente7posicoes);
    // These two were set in the source, so the empty texts show that they were skipped.
    EXPECT_EQ(c.IdentificacaoEmpresa, "");
    EXPECT_EQ(c.CodigoEmpresaBanco, "");

    // The account: copied, but none of the correspondent data, CIP,
    // BoletoResponsabilidade, ImprimirDigitoBoleto or NossoNumeroRegraPadrao.
    const auto& a = c.ContaBancaria;
    EXPECT_EQ(a.Banco.Codigo(), "341");
    EXPECT_EQ(a.CodigoAgencia, "ag");
    EXPECT_EQ(a.DigitoAgencia, "da");
    EXPECT_EQ(a.PostoAgencia, "pa");
    EXPECT_EQ(a.NumeroConta, "nc");
    EXPECT_EQ(a.DigitoConta, "dc");
    EXPECT_EQ(a.NomeCliente, "cli");
    EXPECT_EQ(a.TipoConta, "tc");
    EXPECT_EQ(a.UsoBanco, "ub");
    EXPECT_EQ(a.TipoContrato, "tct");
    EXPECT_EQ(a.NumeroContrato, "nct");
    EXPECT_EQ(a.DigitoContrato, "dct");
    // The account in the new title started empty and Assign did not write to it, which is why
    // these are empty and not the source's values.
    EXPECT_EQ(a.BancoCorrespondente, "");
    EXPECT_EQ(a.CodigoAgenciaCorrespondente, "");
    EXPECT_EQ(a.DigitoAgenciaCorrespondente, "");
    EXPECT_EQ(a.NumeroContaCorrespondente, "");
    EXPECT_EQ(a.DigitoContaCorrespondente, "");
    EXPECT_EQ(a.CIP, "");
    EXPECT_EQ(a.BoletoResponsabilidade, "");
    // The source had 1 in both flags. A title added to a list therefore goes back to printing
    // without the digit where a rule looks at ImprimirDigitoBoleto, as 001 does.
    EXPECT_EQ(a.ImprimirDigitoBoleto, 0);
    EXPECT_EQ(a.NossoNumeroRegraPadrao, 0);

    // The payer and guarantor by their own Assign.
    EXPECT_EQ(copy.Sacado.Nome, "sacado");
    EXPECT_EQ(copy.Sacado.ContaBancaria.NumeroConta, "sc");
    EXPECT_EQ(copy.Sacado.ContaBancaria.BancoCorrespondente, "");
    EXPECT_EQ(copy.SacadoAvalista.Nome, "avalista");
}

// Completes the copy test above: there the target was new, so skipped and cleared members looked
// alike. Here the target has a value of its own, and 422 must survive.
TEST(TitleList, AccountAssignKeepsTheTargetsCorrespondent)
{
    TblContaBancaria source, target;
    source.BancoCorrespondente = "707";
    source.NumeroConta = "1";
    target.BancoCorrespondente = "422";
    target.Assign(source);
    EXPECT_EQ(target.BancoCorrespondente, "422");
    EXPECT_EQ(target.NumeroConta, "1");
}

TEST(TitleList, InsertOwnsSetItemReplacesRemoveFrees)
{
    TblTituloList list;
    auto first = std::make_unique<TblTitulo>();
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. It
    // serves only to identify the object in the list.
    TblTitulo* firstPtr = first.get();
    list.Insert(0, std::move(first));
    // Insert stores the very object it is given, so its address is found, in contrast to Add,
    // which stores a copy.
    EXPECT_EQ(list.IndexOf(firstPtr), 0);
    list.Add(TblTitulo());
    auto other = std::make_unique<TblTitulo>();
    TblTitulo* otherPtr = other.get();
    // firstPtr must not be used from here on, as its title has been replaced. The count stays at
    // 2.
    list.SetItem(0, std::move(other));
    EXPECT_EQ(list.IndexOf(otherPtr), 0);
    EXPECT_EQ(list.Count(), 2);
    // Remove answers the index the title had, or -1 for one that is not in the list, as with
    // stranger below.
    EXPECT_EQ(list.Remove(otherPtr), 0);
    EXPECT_EQ(list.Count(), 1);
    TblTitulo stranger;
    EXPECT_EQ(list.Remove(&stranger), -1);
    // One title is left, so 0 is the only valid index. Both ends of the range are tried, because a
    // negative index must be refused as well.
    EXPECT_THROW(list.Items(1), EngineError);
    EXPECT_THROW(list.Items(-1), EngineError);
    // Insert accepts an index equal to the count, as the first call on the empty list shows, but
    // not one that would leave a gap.
    EXPECT_THROW(list.Insert(3, std::make_unique<TblTitulo>()), EngineError);
}

// Adds nothing to the title; it exists only to be a different type for the search.
struct SpecialTitle : TblTitulo {};

TEST(TitleList, FindInstanceOf)
{
    TblTituloList list;
    list.Add(TblTitulo());
    // Insert takes over the object itself, so it keeps its derived type inside the list.
    list.Insert(1, std::make_unique<SpecialTitle>());
    // The first argument asks for the exact type, the second is the index where the search starts,
    // by default the beginning.
    EXPECT_EQ(list.FindInstanceOf<SpecialTitle>(true), 1);
    EXPECT_EQ(list.FindInstanceOf<TblTitulo>(true), 0);
    EXPECT_EQ(list.FindInstanceOf<TblTitulo>(false, 1), 1); // derived counts when not exact
    // From index 1 only the derived title remains, and it does not count as an exact TblTitulo.
    EXPECT_EQ(list.FindInstanceOf<TblTitulo>(true, 1), -1);
    // A start beyond the end finds nothing and does not raise, unlike Items with such an index.
    EXPECT_EQ(list.FindInstanceOf<TblTitulo>(false, 5), -1);
}

} // namespace
