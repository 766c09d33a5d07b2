/*
 * Turns constant row arrays into five keyed lists that pair a source column with a JSON field name
 * and its type. The constructor of Tabelas reads the arrays in order and hands each list heap
 * entries that the list then owns. One function-local static holds the result, and the accessors
 * at the end give out const references to its members, so callers share the same lists. Two lists
 * use the column as key, the other three the JSON name.
 */
#include "slip_engine/pix/de_dados_para_json.h"

namespace slip {

// Scans from the front with an exact, case-sensitive comparison, so "UF" gives 14 in the title
// list while "uf" gives -1. Where entries share a key, the later ones can be reached only by
// index.
int TDeParaLista::IndexOf(const QString& chave) const
{
    for (std::size_t i = 0; i < m_itens.size(); ++i)
        if (m_itens[i].first == chave)
            return static_cast<int>(i);
    return -1;
}

// The pointer is borrowed: the list keeps ownership, and because each entry sits in its own heap
// object, adding more entries does not invalidate it.
const TDeDadosParaJSON* TDeParaLista::Localizar(const QString& chave) const
{
    const int i = IndexOf(chave);
    return i < 0 ? nullptr : Objeto(i);
}

// Appends without looking for an equal key, which the title list needs, as many of its rows share
// one. A null object would be stored too, and Localizar would then return nullptr as if the key
// were missing.
void TDeParaLista::Adicionar(QString chave, std::unique_ptr<TDeDadosParaJSON> objeto)
{
    m_itens.emplace_back(std::move(chave), std::move(objeto));
}

namespace {

using T = TJSONTipoCampo;

// A row whose key and JSON name may differ: the row VALOR carries the JSON name TituloValor and
// the type tpMoney.
struct Linha {
    const char* coluna;  // data-set column, also the key; "" for none
    const char* api;
    TJSONTipoCampo tipo;
};

// The title list in its order.
constexpr Linha kTitulo[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", T::tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", T::tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", T::tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", T::tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", T::tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", T::tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", T::tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", T::tpString},
    {"BAIRRO", "SacadoEnderecoBairro", T::tpString},
    {"CEP", "SacadoEnderecoCep", T::tpString},
    {"CIDADE", "SacadoEnderecoCidade", T::tpString},
    // The payer's complement comes from this column, as the data sets have it.
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", T::tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", T::tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", T::tpString},
    {"UF", "SacadoEnderecoUf", T::tpString},
    {"NOME_CLIENTE", "SacadoNome", T::tpString},
    {"SacadoTelefone", "SacadoTelefone", T::tpString},
    {"SacadoCelular", "SacadoCelular", T::tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", T::tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", T::tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", T::tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", T::tpString},
    {"VALOR", "TituloValor", T::tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", T::tpString},
    {"TituloDocEspecie", "TituloDocEspecie", T::tpString},
    {"", "TituloCodDesconto", T::tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", T::tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", T::tpString},
    {"", "TituloCodDesconto2", T::tpString},
    {"", "TituloDataDesconto2", T::tpString},
    {"", "TituloValorDescontoTaxa2", T::tpString},
    {"", "TituloCodigoJuros", T::tpString},
    {"", "TituloDataJuros", T::tpString},
    {"", "TituloValorJuros", T::tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", T::tpString},
    {"TituloDataMulta", "TituloDataMulta", T::tpString},
    {"MULTA", "TituloValorMultaTaxa", T::tpString},
    {"CODIGO_PROTESTO", "titulocodprotesto", T::tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", T::tpString},
    {"", "TituloCodBaixaDevolucao", T::tpString},
    {"", "TituloPrazoBaixa", T::tpString},
    {"", "TituloSacadorAvalista", T::tpString},
    {"", "TituloSacadorAvalistaEndereco", T::tpString},
    {"", "TituloSacadorAvalistaCidade", T::tpString},
    {"", "TituloSacadorAvalistaCEP", T::tpString},
    {"", "TituloSacadorAvalistaUF", T::tpString},
    {"", "TituloInscricaoSacadorAvalista", T::tpString},
    {"", "TituloEmissaoBoleto", T::tpString},
    {"", "TituloCategoria", T::tpString},
    {"", "TituloPostagemBoleto", T::tpString},
    {"", "TituloCodEmissaoBloqueto", T::tpString},
    {"", "TituloOutrosAcrescimos", T::tpString},
    {"", "TituloInformacoesAdicionais", T::tpString},
    {"", "TituloInstrucoes", T::tpString},
    {"", "TituloParcela", T::tpString},
    {"", "TituloVariacaoCarteira", T::tpString},
    {"", "TituloCodigoReferencia", T::tpString},
    {"", "TituloTipoCobranca", T::tpString},
    {"hibrido", "hibrido", T::tpBoolean},
};

struct Nome {
    const char* api;
    TJSONTipoCampo tipo;
};

// The position here becomes the index in the list, so CedenteCPFCNPJ is found at 2; inserting a
// row in the middle shifts the ones after it.
constexpr Nome kCedente[] = {
    {"CedenteRazaoSocial", T::tpString}, {"CedenteNomeFantasia", T::tpString},
    {"CedenteCPFCNPJ", T::tpString}, {"CedenteEnderecoLogradouro", T::tpString},
    {"CedenteEnderecoNumero", T::tpString}, {"CedenteEnderecoComplemento", T::tpString},
    {"CedenteEnderecoBairro", T::tpString}, {"CedenteEnderecoCEP", T::tpString},
    {"CedenteEnderecoCidadeIBGE", T::tpString}, {"CedenteTelefone", T::tpString},
    {"CedenteEmail", T::tpString},
};

constexpr Nome kConta[] = {
    {"ContaCodigoBanco", T::tpString}, {"ContaAgencia", T::tpString},
    {"ContaAgenciaDV", T::tpString}, {"ContaNumero", T::tpString},
    {"ContaNumeroDV", T::tpString}, {"ContaTipo", T::tpString},
    {"ContaCodigoBeneficiario", T::tpString}, {"ContaCodigoEmpresa", T::tpString},
    {"ContaValidacaoAtiva", T::tpBoolean}, {"ContaImpressaoAtualizada", T::tpBoolean},
};

constexpr Nome kConvenio[] = {
    {"ConvenioNumero", T::tpString}, {"ConvenioDescricao", T::tpString},
    {"ConvenioCarteira", T::tpString}, {"ConvenioEspecie", T::tpString},
    {"ConvenioPadraoCNAB", T::tpString}, {"ConvenioReiniciarDiariamente", T::tpBoolean},
    {"ConvenioNumeroRemessa", T::tpString}, {"ConvenioUtilizaVan", T::tpBoolean},
    {"Conta", T::tpInteger}, {"ConvenioDensidaDeRemessa", T::tpInteger},
    {"ConvenioApiId", T::tpString}, {"ConvenioApiKey", T::tpString},
    {"ConvenioApiSecret", T::tpString}, {"ConvenioEstacao", T::tpString},
    {"ConvenioNossoNumeroBanco", T::tpBoolean},
};

// N is deduced from the array, so a row added to a table needs no count kept elsewhere. The JSON
// name goes in as the key only; both names inside the entry stay empty, so a caller gets the field
// name from Chave and not from NomeColunaAPI.
template <std::size_t N>
TDeParaLista porNomeAPI(const Nome (&nomes)[N])
{
    TDeParaLista l;
    for (const Nome& n : nomes)
        l.Adicionar(QString::fromLatin1(n.api), std::make_unique<TDeDadosParaJSON>(QString(), QString(), n.tipo));
    return l;
}

// The five lists, made in their order on first use.
struct Tabelas {
    TDeParaLista titulo, impressao, cedente, conta, convenio;

    Tabelas()
    {
        // The column is passed twice, as key and inside the entry, so an entry got through
        // Localizar still tells its column. fromLatin1 is enough since the names are plain ASCII.
        for (const Linha& l : kTitulo)
            titulo.Adicionar(QString::fromLatin1(l.coluna),
                             std::make_unique<TDeDadosParaJSON>(QString::fromLatin1(l.coluna),
                                                                QString::fromLatin1(l.api), l.tipo));
        impressao.Adicionar(QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"),
                            std::make_unique<TDeDadosParaJSON>(QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"),
                                                               QStringLiteral("TipoImpressao"), T::tpInteger));
        cedente = porNomeAPI(kCedente);
        conta = porNomeAPI(kConta);
        convenio = porNomeAPI(kConvenio);
    }
};

const Tabelas& tabelas()
{
    // Initialised on the first call, once even when several threads arrive together. A static
    // object in another source file may therefore call an accessor during start-up and find the
    // lists complete, whatever the order of initialisation.
    static const Tabelas t;
    return t;
}

// Made when the library loads, as every other part expects them there.
[[maybe_unused]] const bool kCarregadas = (tabelas(), true);

} // namespace

const TDeParaLista& DeParaTitulo() { return tabelas().titulo; }
const TDeParaLista& DeParaImpressao() { return tabelas().impressao; }
const TDeParaLista& DeParaCedente() { return tabelas().cedente; }
const TDeParaLista& DeParaConta() { return tabelas().conta; }
const TDeParaLista& DeParaConvenio() { return tabelas().convenio; }

} // namespace slip
