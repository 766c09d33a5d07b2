/*
 * Reads the Itaú and Santander returns with one loop, driven by a table per bank that says where
 * each detail segment keeps its key, name, bank, amounts and dates. A detail's key is looked up as
 * a title item and, on a credit, as a transfer too; what is found becomes a row posted to the
 * form. Itaú's positions are taken from the layouts its remittance writer uses, and its segment N
 * goes through a further table of tribute forms. Occurrence codes in the details, not the file
 * header, tell payments from scheduling, so the form's confirmation type is settled only after the
 * last line.
 */
#include "returns/itau_santander.h"

#include <QSet>
#include <array>
#include <optional>

#include "platform/text/texto.h"
#include "remittance/layouts/itau.h"
#include "returns/desempate.h"

namespace returns {

namespace {

// How a segment fills the favoured account's columns.
enum class Conta {
    Favorecido,         // agency, its digit, account and its digit from the line; account form
    Vazia,              // all four emptied; account form
    CodigoBarras,       // agency, account and its digit emptied (agency digit not written); bar-code form
    CodigoBarrasVazia,  // all four emptied; bar-code form
    BarrasItau,         // bank 341: agency 38-41 and account 42-48, account form; others as CodigoBarrasVazia
};

// The numbers are 1-based starting positions in the line, and the brackets give the width read
// there; fornecedor has its width in a field of its own.
struct Segmento {
    QChar letra;
    int chave;            // [20]
    int fornecedor;
    int larguraFornecedor;
    int banco;            // [3]
    Conta conta;
    int valorDocumento;   // [15], two implied decimals
    int valorPagamento;   // [15]
    int vencimento;       // [8] DDMMYYYY
    int pagamento;        // [8] DDMMYYYY
};

// field throws or answers for the id as the layout defines it; taking only its start keeps the
// table below in step with the writer's layout.
int inicio(const platform::text::RecordLayout& r, std::string_view id) { return r.field(id).start; }

// Itaú's segments where the Itaú profile describes them.
const std::array<Segmento, 4>& segmentosItau()
{
    namespace it = remittance::layouts::itau_records;
    // Built on the first call and kept, so the layouts are not asked for before a reader needs
    // them.
    static const std::array<Segmento, 4> t = [] {
        const auto& a = it::Segmento_A();
        const auto& j = it::Segmento_J();
        const auto& o = it::Segmento_O();
        const auto& n = it::Segmento_N_GPS();
        return std::array<Segmento, 4>{{
            {u'A', inicio(a, "seu_numero"), inicio(a, "nome_favorecido"), a.field("nome_favorecido").width(), inicio(a, "banco_favorecido"),
             Conta::Favorecido, inicio(a, "valor_pagamento"), inicio(a, "valor_real"), inicio(a, "data_pagamento"), inicio(a, "data_real")},
            {u'J', inicio(j, "seu_numero"), inicio(j, "nome_favorecido"), j.field("nome_favorecido").width(), inicio(j, "banco_codigo_barras"),
             Conta::CodigoBarras, inicio(j, "valor_titulo"), inicio(j, "valor_pagamento"), inicio(j, "vencimento"), inicio(j, "data_pagamento")},
            // The typeable line opens with the bank.
            {u'O', inicio(o, "seu_numero"), inicio(o, "nome_favorecido"), o.field("nome_favorecido").width(), inicio(o, "linha_digitavel"),
             Conta::BarrasItau, inicio(o, "valor_pagamento"), inicio(o, "valor_pagamento"), inicio(o, "vencimento"), inicio(o, "data_pagamento")},
            // Amounts and dates by the tribute's form (below).
            {u'N', inicio(n, "seu_numero"), inicio(n, "nome_contribuinte"), n.field("nome_contribuinte").width(), inicio(n, "banco"),
             Conta::Vazia, 0, 0, 0, 0},
        }};
    }();
    return t;
}

const Segmento kSantander[] = {
    {u'A', 74, 44, 30, 21, Conta::Favorecido, 120, 163, 94, 155},
    {u'I', 136, 33, 40, 1, Conta::CodigoBarras, 113, 113, 128, 128},
    {u'J', 183, 62, 30, 1, Conta::CodigoBarras, 100, 153, 92, 145},
    {u'O', 123, 62, 30, 1, Conta::CodigoBarrasVazia, 108, 108, 92, 100},
    {u'N', 18, 58, 30, 1, Conta::Vazia, 96, 96, 88, 88},
};

// Itaú's segment N carries one of the bank's tribute forms, told by the
// tribute code at 18-19; each is read through the Itaú writer's own
// description of that form.
struct FormaTributo {
    // A function and not a reference, so the layout is fetched when a line needs it.
    const platform::text::RecordLayout& (*registro)();
    std::string_view documento;   // the tribute's own amount; the amount paid is "valor_pagamento"
    const char* outroCodigo;      // a second code of the same form (DPVAT is read as IPVA)
};

const FormaTributo kTributosItau[] = {
    {remittance::layouts::itau_records::Segmento_N_GPS, "valor_tributo", nullptr},
    {remittance::layouts::itau_records::Segmento_N_DARF, "valor_principal", nullptr},
    {remittance::layouts::itau_records::Segmento_N_DARF_Simples, "valor_principal", nullptr},
    {remittance::layouts::itau_records::Segmento_N_GARE, "valor_receita", nullptr},
    {remittance::layouts::itau_records::Segmento_N_IPVA, "valor_tributo", "08"},
};

// Compares the code with the constant that each layout holds in its "tributo" field, then with the
// second code: "08" matches no constant of its own and reaches the IPVA entry through outroCodigo.
// The pointer is into the static table; null means an unknown tribute.
const FormaTributo* formaTributo(QStringView codigo)
{
    for (const FormaTributo& f : kTributosItau) {
        const auto& tributo = f.registro().field("tributo");
        if (codigo == QString::fromUtf8(tributo.value.data(), qsizetype(tributo.value.size())) ||
            (f.outroCodigo && codigo == QLatin1String(f.outroCodigo)))
            return &f;
    }
    return nullptr;
}

// A template because one bank's table is a std::array and the other's a plain array.
template <typename Tabela>
const Segmento* segmento(const Tabela& tabela, QStringView letra)
{
    // The size test comes first since an empty field has no letra[0] to compare.
    if (letra.size() != 1) return nullptr;
    for (const Segmento& s : tabela)
        if (s.letra == letra[0]) return &s;
    return nullptr;
}

enum class Banco { Itau, Santander };

// The J segment's optional record (J-52: "52" at 18-19, 15 blank) carries no
// payment of its own; neither does the PIX complement that follows the A
// line of the same payment (a J line whose bar code is 44 zeros).
bool semPagamentoProprio(QStringView linha)
{
    static const QString zeros(44, u'0');
    // "52" alone would not do: position 18 is also where an ordinary line's bar code begins, and a
    // bank code could start with those digits. The blank at 15 tells them apart.
    if (campo(linha, 18, 2).texto == u"52" && Trim(campoBruto(linha, 15, 1).texto).isEmpty()) return true;
    return campoBruto(linha, 18, 44).texto == zeros;
}

// BANCO must already be written in r, because the BarrasItau case reads it back to choose how the
// account is filled.
void escreveConta(LinhaRetorno& r, QStringView linha, Conta conta)
{
    // With false, DIGITO_AGENCIA is left as it is, neither filled nor emptied.
    auto esvazia = [&](bool digitoAgencia) {
        r.limpar(Coluna::AGENCIA);
        if (digitoAgencia) r.limpar(Coluna::DIGITO_AGENCIA);
        r.limpar(Coluna::CONTA_CORRENTE);
        r.limpar(Coluna::DIGITO_CONTA_CORRENTE);
    };
    switch (conta) {
    case Conta::Favorecido:
        r.setTexto(Coluna::AGENCIA, campo(linha, 24, 5));
        r.setTexto(Coluna::DIGITO_AGENCIA, campo(linha, 29, 1));
        r.setTexto(Coluna::CONTA_CORRENTE, campo(linha, 30, 12));
        r.setTexto(Coluna::DIGITO_CONTA_CORRENTE, campo(linha, 42, 1));
        r.campoTotalConta();
        break;
    case Conta::Vazia:
        esvazia(true);
        r.campoTotalConta();
        break;
    case Conta::CodigoBarras:
        esvazia(false);
        r.campoTotalCodigoBarras();
        break;
    case Conta::CodigoBarrasVazia:
        esvazia(true);
        r.campoTotalCodigoBarras();
        break;
    case Conta::BarrasItau:
        // A bar code of Itaú's own carries the agency and account in its free field.
        if (r.numero(Coluna::BANCO) == 341) {
            r.contaDoCampoLivre(linha);
        } else {
            esvazia(true);
            r.campoTotalCodigoBarras();
        }
        break;
    }
}

// Looks at the row and not the line, so IR1 to IR5 have to be set before the call.
bool algumCodigo(const LinhaRetorno& r, QStringView codigo)
{
    for (Coluna c : {Coluna::IR1, Coluna::IR2, Coluna::IR3, Coluna::IR4, Coluna::IR5})
        if (r.texto(c) == codigo) return true;
    return false;
}

void ler(Leitura& l, Banco banco)
{
    // A starting value; details change it as they are read, and the end of the loop sets it for
    // good.
    l.form().setTipoConfirmacao(1);
    l.verificar(*regrasCnab240(banco == Banco::Itau ? QStringLiteral("341") : QStringLiteral("033")));
    const int n = l.totalLinhas();
    l.lerLinha();   // the file header, checked above

    QString forma;   // the batch's payment form, until the next batch header
    // A bad payment form is noted here but not raised at once: a batch whose details match no item
    // does not stop the read.
    QString erroForma;
    bool pagamento = false;   // some detail confirmed a payment
    bool rejeicao = false;    // some scheduling was rejected (Itaú)
    int candidatos = 0;

    // Two lines are left out of the bound, so n = 12 allows at most 10 candidates; usually the end
    // of the file comes first.
    while (!l.fimArquivo() && candidatos < n - 2) {
        const QStringView linha = l.lerLinha();
        const QString tipoRegistro = campoBruto(linha, 8, 1).texto;
        if (tipoRegistro == u"1") {
            forma = campo(linha, 12, 2).texto;
            erroForma.clear();
            if (!numeroOuNada(forma))
                erroForma = QStringLiteral("FORMA_PAGAMENTO (posições 12-13 do cabeçalho de lote da linha %1): \"%2\" não é um número válido")
                                .arg(l.numeroLinha())
                                .arg(forma);
        }
        if (tipoRegistro != u"3") continue;
        const QString letra = campo(linha, 14, 1).texto;
        const Segmento* s = banco == Banco::Itau ? segmento(segmentosItau(), letra) : segmento(kSantander, letra);
        // Letters outside the bank's table are passed over before counting, so they use up no ID.
        if (!s) continue;
        if (s->letra == u'J' && semPagamentoProprio(linha)) continue;

        // Counted before the lookup, so the IDs of the posted rows can have gaps where a detail
        // matched no item.
        ++candidatos;
        bool com00 = false;
        // Five two-character codes stand side by side at 231, 233, 235, 237 and 239; "00" in any
        // of them marks a payment.
        for (int p = 231; p <= 239; p += 2)
            if (campo(linha, p, 2).texto == u"00") com00 = true;
        // Set before the item is looked up: a line with "00" makes the file a payment confirmation
        // even when its number is not found.
        if (com00) {
            l.form().setTipoConfirmacao(0);
            l.form().setLegenda(kConfirmacaoPagamentos);
            pagamento = true;
        } else if (banco == Banco::Itau) {
            // An Itaú detail without "00" turns the form back to scheduling for now; a Santander
            // one leaves the form as it stands.
            l.form().setTipoConfirmacao(1);
            l.form().setLegenda(kConfirmacaoAgendamento);
        }

        const QString chave = campo(linha, s->chave, 20).texto;
        // Santander's key is reduced to its digits, and this reduced text is also what the row
        // shows as its payment number; Itaú's is used as read.
        const QString numeroPagamento = banco == Banco::Itau ? chave : SoNumeros(chave);
        const std::optional<qlonglong> numero = inteiroDosDigitos(numeroPagamento);
        if (!numero) continue;   // not a number: not found
        auto item = l.consulta().primeira(banco == Banco::Itau ? sqlItemTituloItau() : sqlItemTituloSantander(),
                                                QStringLiteral("sequencial"), *numero);
        // The writers send the bare item number: on a credit it may as well be
        // a transfer's. A number that names both is settled by the user.
        std::optional<RegistroConsulta> transferencia;
        // Tests the key as read, not the reduced one: a Santander key with other characters among
        // its digits is not a bare number and is tried as a title only.
        if (s->letra == u'A' && SaoDigitos(chave, Vazio::Recusado))
            transferencia = l.consulta().primeira(banco == Banco::Itau ? sqlItemTransferenciaItau() : sqlItemTransferenciaSantander(),
                                                  QStringLiteral("sequencial"), *numero);
        if (item && transferencia) {
            // Reached only when the number names both; the choice empties the other result, so the
            // code below can tell the kind by whether transferencia holds a row.
            const Escolha e = desempatar(l.consulta(), *numero, campoBruto(linha, 1, 3).texto);
            if (e == Escolha::Nenhum) {
                l.ambiguo(*numero);
                continue;
            }
            (e == Escolha::Titulo ? transferencia : item).reset();
        }
        // From here on exactly one of the two holds a row.
        if (!item && !transferencia) continue;

        LinhaRetorno r;
        r.setInteiro(Coluna::ID, candidatos);
        r.setTexto(Coluna::FORNECEDOR, campo(linha, s->fornecedor, s->larguraFornecedor));
        // Written ahead of escreveConta, which reads it back for Itaú's segment O.
        r.setTexto(Coluna::BANCO, campo(linha, s->banco, 3));
        escreveConta(r, linha, s->conta);
        r.setTexto(Coluna::NUMERO_PAGAMENTO, numeroPagamento);
        r.setTexto(Coluna::TIPO, transferencia ? QStringLiteral("T") : QStringLiteral("D"));
        // This pagamento is a field of the line and hides the flag of the same name until the end
        // of the loop body.
        Campo vencimento = campo(linha, s->vencimento, 8), pagamento = campo(linha, s->pagamento, 8);
        if (banco == Banco::Itau && s->letra == u'N') {
            // The segment table holds zeros for N, so both dates and both amounts are taken from
            // the layout of the tribute's form instead. An unknown code stops the read, as its
            // amounts could not be located.
            const Campo codigo = campo(linha, 18, 2);
            const FormaTributo* f = formaTributo(codigo.texto);
            if (!f)
                throw ErroConversao(("código do tributo (posições 18-19 do segmento N): \"" + codigo.texto +
                                     QStringLiteral("\" não é GPS (01), DARF (02), DARF Simples (03), GARE (05), IPVA (07) nem DPVAT (08)"))
                                        .toStdString());
            const platform::text::RecordLayout& n = f->registro();
            r.setNumero(Coluna::VALOR_DOCUMENTO, valorCentavos(campo(linha, n.field(f->documento)), QStringLiteral("VALOR_DOCUMENTO")));
            r.setNumero(Coluna::VALOR_PAGAMENTO, valorCentavos(campo(linha, n.field("valor_pagamento")), QStringLiteral("VALOR_PAGAMENTO")));
            // Assigned before vencimento, which falls back on it when the form has no due date.
            pagamento = campo(linha, n.field("data_pagamento"));
            // A GPS has no due date: its collection date stands for both.
            vencimento = n.has("vencimento") ? campo(linha, n.field("vencimento")) : pagamento;
        } else {
            // Fifteen digits with two implied decimals: "000000000012345" is 123.45.
            r.setNumero(Coluna::VALOR_DOCUMENTO, valorCentavos(campo(linha, s->valorDocumento, 15), QStringLiteral("VALOR_DOCUMENTO")));
            r.setNumero(Coluna::VALOR_PAGAMENTO, valorCentavos(campo(linha, s->valorPagamento, 15), QStringLiteral("VALOR_PAGAMENTO")));
        }
        r.setTexto(Coluna::TIPO_DOCUMENTO, QStringLiteral("00"));
        // The batch's noted error is raised here, at the first detail that has a matching item and
        // needs the form.
        if (!erroForma.isEmpty()) throw ErroConversao(erroForma.toStdString());
        r.setTexto(Coluna::FORMA_PAGAMENTO, forma);
        // All five codes go into the row now because the situation below is decided from them.
        r.setTexto(Coluna::IR1, campo(linha, 231, 2));
        r.setTexto(Coluna::IR2, campo(linha, 233, 2));
        r.setTexto(Coluna::IR3, campo(linha, 235, 2));
        r.setTexto(Coluna::IR4, campo(linha, 237, 2));
        r.setTexto(Coluna::IR5, campo(linha, 239, 2));
        if (transferencia) {
            // A transfer has no title, so its own id takes the title number's place, with modality
            // 0.
            r.setNumero(Coluna::NUMERO_TITULO, transferencia->numero(QStringLiteral("id_item_pagamento_transf")));
            r.setNumero(Coluna::ID_TITULO_PAGAR_MODALIDADE, 0);
        } else {
            r.setNumero(Coluna::NUMERO_TITULO, item->numero(QStringLiteral("sequencial_titulo_pagar")));
            r.setNumero(Coluna::ID_TITULO_PAGAR_MODALIDADE, item->numero(QStringLiteral("id_titulo_pagar_modalidade")));
        }
        r.setData(Coluna::DATA_VENCIMENTO, dataDDMMAAAA(vencimento.texto));

        const Campo data = pagamento;
        bool rejeitada = false;
        // With an all-zero date the row is posted without a SITUACAO or a DATA_PAGAMENTO.
        if (data.texto != u"00000000") {
            // Itaú accepts a payment ("00") or an accepted scheduling ("BD"), Santander "00"
            // alone. A line whose one code is "BD" is OK for the first and REJEITADO for the
            // second.
            const bool ok = banco == Banco::Itau ? (com00 || algumCodigo(r, u"BD")) : algumCodigo(r, u"00");
            if (ok) {
                r.setTexto(Coluna::SITUACAO, QStringLiteral("OK"));
                r.setTexto(Coluna::DATA_PAGAMENTO, Campo{textoDDMMAAAA(data.texto), data.inicio, data.largura});
            } else {
                r.setTexto(Coluna::SITUACAO, QStringLiteral("REJEITADO"));
                r.limpar(Coluna::DATA_PAGAMENTO);
                // Santander's rejections mark the row but do not count towards the file's outcome.
                rejeitada = banco == Banco::Itau;
            }
        }
        r.setTexto(Coluna::CODIGO_BANCO, campo(linha, 1, 3));
        // One payment is settled once: a second line for an item already
        // posted by this read yields no second row.
        const QString nome = (transferencia ? QStringLiteral("transferência ") : QStringLiteral("item ")) + QString::number(*numero);
        // postarUnico stands first so that the row is posted whether or not it was rejected; a
        // rejection counts only when it returns true.
        if (l.postarUnico(nome, r) && rejeitada) rejeicao = true;
    }
    // Here pagamento is the flag again. One payment anywhere decides: Itaú details with "00" and
    // then "BD" leave the form at 1, and this puts it back to 0.
    l.form().setTipoConfirmacao(pagamento ? 0 : 1);
    // True for a file with a payment, or for an Itaú file with a posted rejection. An Itaú file
    // with nothing but accepted schedulings gives false, and so does a Santander file of
    // rejections alone.
    l.concluir(pagamento || (banco == Banco::Itau && rejeicao));
}

}  // namespace

// The explicit null test keeps items without a return mark, since null <> 'O' is not true in SQL.
// Items marked 'O' are not found.
QStringList sqlItemTituloItau()
{
    return {QStringLiteral("Select /*PRG# 7327*/ 1 as rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from zelvo_fin.item_pagamento_eletronico "),
            QStringLiteral(" where sequencial_item_pagamento = :sequencial "),
            QStringLiteral("   and (retorno <> 'O' or retorno is null) ")};
}

QStringList sqlItemTituloSantander()
{
    return {QStringLiteral("select 1 as rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade "),
            QStringLiteral(" from zelvo_fin.item_pagamento_eletronico"),
            QStringLiteral("where sequencial_item_pagamento = :sequencial"),
            QStringLiteral("   and (retorno <> 'O' or retorno is null)")};
}

// The id serves as both search key and result; the read stores it as the row's title number.
QStringList sqlItemTransferenciaItau()
{
    return {QStringLiteral("Select /*PRG# 7327*/ 1 as rownum, id_item_pagamento_transf from zelvo_fin.item_pagamento_transferencia "),
            QStringLiteral(" where id_item_pagamento_transf = :sequencial "),
            QStringLiteral("   and (retorno <> 'O' or retorno is null) ")};
}

QStringList sqlItemTransferenciaSantander()
{
    return {QStringLiteral("select 1 as rownum, id_item_pagamento_transf "),
            QStringLiteral(" from zelvo_fin.item_pagamento_transferencia"),
            QStringLiteral("where id_item_pagamento_transf = :sequencial"),
            QStringLiteral("   and (retorno <> 'O' or retorno is null)")};
}

// The two entry points differ in the bank alone, which selects the header rules, the segment
// table, the statements and the codes that mean success.
void lerItau(Leitura& l) { ler(l, Banco::Itau); }
void lerSantander(Leitura& l) { ler(l, Banco::Santander); }

}  // namespace returns
