/*
 * Turns the detail lines of a Safra return into result rows for the payments they name. The whole
 * file is checked before a line is used; then the common detail layout gives kind, status and key,
 * and the key is looked up among titles or transfers. The layout of the kind fills the account,
 * values and payment date. The occurrence codes must be in the row before the outcome, which is
 * read back from them, and the row is posted last, under a key that tells a transfer from a title
 * with the same number.
 */
#include "returns/safra.h"

#include <QSet>
#include <optional>

#include "remittance/layouts/safra400_retorno.h"

namespace returns {

namespace {

// Shared by both lookups. The null test has to be spelled out: in SQL a null compared with 'O' is
// not true, so items with no return yet would drop out.
const QString kCondicaoRetorno = QStringLiteral("   and (retorno <> 'O' or retorno is null) ");

// The statuses whose lines carry occurrence codes.
const QStringList kStatusComOcorrencias = {"11", "12", "13", "14", "15", "16", "19", "20", "21"};

namespace s400 = remittance::layouts::safra400_retorno;
using platform::text::RecordLayout;

// A digit run with two implied decimals; blank or not digits gives 0.
double valor(QStringView linha, const RecordLayout& d, std::string_view id)
{
    // "0000012345" gives 123.45.
    const auto n = inteiroDosDigitos(campo(linha, d.field(id)).texto);
    return n ? double(*n) / 100.0 : 0.0;
}

// DDMMYY with the century "20".
QString textoData(const Campo& c)
{
    // "050324" gives "05/03/2024".
    return Trim(QStringView(c.texto).mid(0, 2)) + u'/' + Trim(QStringView(c.texto).mid(2, 2)) + QStringLiteral("/20") +
           Trim(QStringView(c.texto).mid(4, 2));
}

}  // namespace

// The lookup for a title. :sequencial takes the key from the line, and the
// id_titulo_pagar_modalidade it brings later decides TIPO.
QStringList sqlItemTituloSafra()
{
    return {QStringLiteral("Select /*PRG# 7327*/ 1 as rownum, id_titulo_pagar_modalidade from zelvo_fin.item_pagamento_eletronico "),
            QStringLiteral(" where sequencial_item_pagamento = :sequencial "), kCondicaoRetorno};
}

// The lookup for a transfer brings no column of use: lerSafra only asks whether a row came back.
// The parameter keeps the name :sequencial, so both lookups are called alike.
QStringList sqlItemTransferenciaSafra()
{
    return {QStringLiteral("Select /*PRG# 7327*/ 1 as rownum from zelvo_fin.item_pagamento_transferencia "),
            QStringLiteral(" where id_item_pagamento_transf = :sequencial "), kCondicaoRetorno};
}

void lerSafra(Leitura& l)
{
    l.verificar(*regrasSafra400());
    const int n = l.totalLinhas();
    l.lerLinha();   // the file header, checked above
    // The kind of confirmation is this file's own (payments), never what an
    // earlier read on the same form left.
    l.form().setTipoConfirmacao(0);

    // The fields common to all kinds are read through d; the layouts of kinds C, L and K are taken
    // only once the kind is known.
    const RecordLayout& d = s400::Registro_Detalhe();
    int lidas = 0;
    // Header and trailer are the two lines taken off: a file of 5 lines gives 3 turns, and the
    // trailer is never read as a detail.
    while (!l.fimArquivo() && lidas < n - 2) {
        const QStringView linha = l.lerLinha();
        ++lidas;

        const QString especie = campoBruto(linha, d.field("especie")).texto;
        const bool transferencia = campo(linha, d.field("tipo_item")).texto == u"T";
        const QString status = campoBruto(linha, d.field("status")).texto;
        // The item key, where the writer puts it for titles and transfers alike.
        const qlonglong chave = inteiroDosDigitos(campo(linha, d.field("seu_numero")).texto).value_or(0);

        // Lines with no key of their own (bar-code status lines, kind "A",
        // blank keys) belong to no payment that can be processed: no row.
        if (chave <= 0) continue;
        // Transfers are exempt from this test. For the others, kind "K" with status "11" is
        // skipped, while "K" with "12" goes on to the lookup.
        if (!transferencia && ((especie == u"K" && status == u"11") || especie == u"A")) continue;
        // Stays 0 for a transfer, whose lookup brings no such id.
        double modalidade = 0;
        if (transferencia) {
            if (!l.consulta().primeira(sqlItemTransferenciaSafra(), QStringLiteral("sequencial"), chave)) continue;
        } else {
            // No row means an unknown key or an item whose retorno is already 'O'; either way the
            // line is passed over without an error.
            const auto item = l.consulta().primeira(sqlItemTituloSafra(), QStringLiteral("sequencial"), chave);
            if (!item) continue;
            modalidade = item->numero(QStringLiteral("id_titulo_pagar_modalidade"));
        }

        LinhaRetorno r;
        r.setInteiro(Coluna::ID, lidas);
        r.setTexto(Coluna::CGC, campo(linha, d.field("inscricao_favorecido")));
        r.setTexto(Coluna::FORNECEDOR, campo(linha, d.field("nome_favorecido")));
        // Set only by kinds "L" and "K". For the others it stays empty, and SITUACAO and
        // DATA_PAGAMENTO are left unwritten.
        std::optional<Campo> pagamento;
        // Credits show the favoured account: bank/agency/account.
        auto contaFavorecido = [&](const RecordLayout& k) {
            r.setTexto(Coluna::BANCO, campo(linha, k.field("banco_favorecido")));
            r.setTexto(Coluna::AGENCIA, campo(linha, k.field("agencia_favorecido")));
            r.setTexto(Coluna::CONTA_CORRENTE, campo(linha, k.field("conta_favorecido")));
            // Built from the columns as read back, so it shows what they kept after conversion and
            // cutting, not the raw text of the line.
            r.setTexto(Coluna::CAMPO_TOTAL, r.texto(Coluna::BANCO) + u'/' + r.texto(Coluna::AGENCIA) + u'/' + r.texto(Coluna::CONTA_CORRENTE));
        };
        if (especie == u"C") {
            const RecordLayout& k = s400::Detalhe_C();
            contaFavorecido(k);
            // This layout is read for one amount, which serves as both document and payment value;
            // kind "L" has the two apart.
            r.setNumero(Coluna::VALOR_DOCUMENTO, valor(linha, k, "valor_documento"));
            r.setNumero(Coluna::VALOR_PAGAMENTO, valor(linha, k, "valor_documento"));
        } else if (especie == u"L") {
            const RecordLayout& k = s400::Detalhe_L();
            contaFavorecido(k);
            r.setNumero(Coluna::VALOR_DOCUMENTO, valor(linha, k, "valor_documento"));
            r.setNumero(Coluna::VALOR_PAGAMENTO, valor(linha, k, "valor_pagamento"));
            pagamento = campo(linha, k.field("data_pagamento"));
        } else if (especie == u"K") {
            const RecordLayout& k = s400::Detalhe_K();
            // A bar-code payment has no favoured account. FORNECEDOR has to be written before
            // campoTotalCodigoBarras, which reads it back.
            r.limpar(Coluna::AGENCIA);
            r.limpar(Coluna::CONTA_CORRENTE);
            r.limpar(Coluna::DIGITO_AGENCIA);
            r.limpar(Coluna::DIGITO_CONTA_CORRENTE);
            r.campoTotalCodigoBarras();
            r.setNumero(Coluna::VALOR_DOCUMENTO, valor(linha, k, "valor_pagamento"));
            r.setNumero(Coluna::VALOR_PAGAMENTO, valor(linha, k, "valor_pagamento"));
            pagamento = campo(linha, k.field("data_pagamento"));
        } else {
            r.setNumero(Coluna::VALOR_DOCUMENTO, 0);
            r.setNumero(Coluna::VALOR_PAGAMENTO, 0);
        }
        r.setTexto(Coluna::NUMERO_PAGAMENTO, QString::number(chave));
        // A title whose modality id is 0 gets "X" instead of the type in the file.
        r.setTexto(Coluna::TIPO, transferencia ? QStringLiteral("T") : modalidade > 0 ? campo(linha, d.field("tipo_item")).texto : QStringLiteral("X"));
        r.setTexto(Coluna::TIPO_DOCUMENTO, QStringLiteral("00"));
        r.setTexto(Coluna::FORMA_PAGAMENTO, QStringLiteral("00"));
        r.setTexto(Coluna::NUMERO_TITULO, campo(linha, d.field("numero_titulo")));
        r.setNumero(Coluna::ID_TITULO_PAGAR_MODALIDADE, modalidade);
        const Campo vencimento = campo(linha, d.field("vencimento"));
        // Six zeros stand for no due date. Otherwise the text is split again at the slashes, so
        // "050324" reaches dataDeTexto as 05, 03 and 2024.
        if (vencimento.texto != u"000000") {
            const QString t = textoData(vencimento);
            const QStringList p = t.split(u'/');
            r.setData(Coluna::DATA_VENCIMENTO, dataDeTexto(p[0], p[1], p[2]));
        } else {
            r.setData(Coluna::DATA_VENCIMENTO, QDate());
        }

        // All five codes start at "00", and a code that the line doesn't bring keeps it. The
        // outcome test below relies on that text.
        const Coluna codigos[] = {Coluna::IR1, Coluna::IR2, Coluna::IR3, Coluna::IR4, Coluna::IR5};
        for (Coluna c : codigos) r.setTexto(c, QStringLiteral("00"));
        if (kStatusComOcorrencias.contains(status)) {
            r.setTexto(Coluna::IR1, status);
            r.setTexto(Coluna::IR2, campo(linha, d.field("ocorrencia")));
            const QString resto = campo(linha, d.field("ocorrencias")).texto;
            // ocorrencias is a run of three-character codes: "012034" puts "012" in IR3 and "034"
            // in IR4, and IR5 stays "00". The size tests keep a partial code out of IR4 and IR5.
            if (!resto.isEmpty()) r.setTexto(Coluna::IR3, Trim(QStringView(resto).mid(0, 3)));
            if (resto.size() >= 6) r.setTexto(Coluna::IR4, Trim(QStringView(resto).mid(3, 3)));
            if (resto.size() >= 9) r.setTexto(Coluna::IR5, Trim(QStringView(resto).mid(6, 3)));
        }

        if (pagamento && pagamento->texto != u"000000") {
            bool ok = false;
            for (Coluna c : codigos)
                if (r.texto(c) == u"00") ok = true;
            if (ok) {
                r.setTexto(Coluna::SITUACAO, QStringLiteral("OK"));
                // The rebuilt date keeps the start and width of the field it came from.
                r.setTexto(Coluna::DATA_PAGAMENTO, Campo{textoData(*pagamento), pagamento->inicio, pagamento->largura});
            } else {
                r.setTexto(Coluna::SITUACAO, QStringLiteral("REJEITADO"));
                r.limpar(Coluna::DATA_PAGAMENTO);
            }
        }
        // One payment is settled once in a read.
        l.postarUnico((transferencia ? QStringLiteral("transferência ") : QStringLiteral("item ")) + QString::number(chave), r);
    }
    l.concluir(l.form().tipoConfirmacao() != 1);
}

}  // namespace returns
