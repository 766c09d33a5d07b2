#include "returns/bradesco.h"

#include <QSet>
#include <optional>

namespace returns {

namespace {

const QString kCondicaoRetorno = QStringLiteral("   and (retorno <> 'O' or retorno is null) ");

bool algum(const LinhaRetorno& r, std::initializer_list<QStringView> codigos)
{
    for (Coluna c : {Coluna::IR1, Coluna::IR2, Coluna::IR3, Coluna::IR4, Coluna::IR5}) {
        const QString t = r.texto(c);
        for (QStringView k : codigos)
            if (t == k) return true;
    }
    return false;
}

}  // namespace

QStringList sqlItemTituloBradesco()
{
    return {QStringLiteral("Select /*PRG# 7327*/ 1 as rownum, id_titulo_pagar_modalidade from zelvo_fin.item_pagamento_eletronico "),
            QStringLiteral(" where sequencial_item_pagamento = :sequencial "), kCondicaoRetorno};
}

QStringList sqlItemTransferenciaBradesco()
{
    return {QStringLiteral("Select /*PRG# 7327*/ 1 as rownum from zelvo_fin.item_pagamento_transferencia "),
            QStringLiteral(" where id_item_pagamento_transf = :sequencial "), kCondicaoRetorno};
}

QStringList sqlModalidadeBradesco()
{
    return {QStringLiteral("Select /*PRG# 7327*/ 1 as rownum, id_titulo_pagar_modalidade from zelvo_fin.titulo_pagar_modalidade "),
            QStringLiteral(" where codigo_rastreamento = :codigo_rastreamento ")};
}

void lerBradesco(Leitura& l)
{
    l.verificar(*regrasBradesco500());
    const int n = l.totalLinhas();
    const QStringView cabecalho = l.lerLinha();

    const Campo tipoCampo = campo(cabecalho, 68, 1);
    if (!soDigitos(tipoCampo.texto))
        throw ErroConversao(("tipo de confirmação (posição 68 do cabeçalho): " +
                             (tipoCampo.vazio() ? QStringLiteral("vazio") : u'"' + tipoCampo.texto + u'"') +
                             QStringLiteral(" não é um dígito"))
                                .toStdString());
    const int tipo = tipoCampo.texto.toInt();
    l.form().setTipoConfirmacao(tipo);
    l.form().setLegenda(tipo == 1 ? kConfirmacaoAgendamento : kConfirmacaoPagamentos);

    bool agendamentoRejeitado = false;
    int lidas = 0;
    while (!l.fimArquivo() && lidas < n - 2) {
        const QStringView linha = l.lerLinha();
        ++lidas;
        l.exigirTamanho(linha, 288, QStringLiteral("um detalhe Bradesco (até o último código de ocorrência)"));

        const QString especie = campoBruto(linha, 120, 1).texto;
        const QString modalidadePagamento = campo(linha, 264, 2).texto;
        const bool rastreamento = modalidadePagamento == u"30";
        // A modality-30 payment is known by its tracking code, which fills
        // 120-135 whole: whatever letter it begins with, it is no transfer.
        const bool transferencia = !rastreamento && especie == u"T";
        const Campo chave = rastreamento ? campo(linha, 120, 16)
                            : (especie == u"T" || especie == u"D") ? campo(linha, 121, 15)
                                                                   : campo(linha, 120, 16);

        double modalidade = 0;
        QString marca;   // the item, so a payment is posted once
        if (rastreamento) {
            if (chave.vazio()) continue;   // no tracking code: nothing to find
            const auto r = l.consulta().primeira(sqlModalidadeBradesco(), QStringLiteral("codigo_rastreamento"), chave.texto);
            if (!r) continue;
            modalidade = r->numero(QStringLiteral("id_titulo_pagar_modalidade"));
            marca = QStringLiteral("modalidade ") + QString::number(modalidade, 'f', 0);
        } else {
            const std::optional<qlonglong> numero = inteiroDosDigitos(chave.texto);
            if (!numero) continue;   // not a number: not found
            const auto r = l.consulta().primeira(transferencia ? sqlItemTransferenciaBradesco() : sqlItemTituloBradesco(),
                                                 QStringLiteral("sequencial"), *numero);
            if (!r) continue;
            if (!transferencia) modalidade = r->numero(QStringLiteral("id_titulo_pagar_modalidade"));
            marca = (transferencia ? QStringLiteral("transferência ") : QStringLiteral("item ")) + QString::number(*numero);
        }

        LinhaRetorno r;
        r.setInteiro(Coluna::ID, lidas);
        r.setTexto(Coluna::CGC, campo(linha, 3, 15));
        r.setTexto(Coluna::FORNECEDOR, campo(linha, 18, 30));
        r.setTexto(Coluna::BANCO, campo(linha, 96, 3));
        r.setTexto(Coluna::AGENCIA, campo(linha, 99, 5));
        r.setTexto(Coluna::DIGITO_AGENCIA, campo(linha, 104, 1));
        r.setTexto(Coluna::CONTA_CORRENTE, campo(linha, 105, 13));
        r.setTexto(Coluna::DIGITO_CONTA_CORRENTE, campo(linha, 118, 2));
        r.campoTotalConta();
        if (rastreamento)
            r.setTexto(Coluna::NUMERO_PAGAMENTO, l.form().localizaPagamento(modalidade).value_or(QStringLiteral("0")));
        else
            r.setTexto(Coluna::NUMERO_PAGAMENTO, chave);
        r.setTexto(Coluna::TIPO, transferencia ? QStringLiteral("T") : especie == u"D" ? QStringLiteral("D") : QStringLiteral("X"));
        r.setNumero(Coluna::VALOR_DOCUMENTO, valorInteiroDecimais(campo(linha, 195, 8), campo(linha, 203, 2), QStringLiteral("VALOR_DOCUMENTO")));
        r.setNumero(Coluna::VALOR_PAGAMENTO, valorInteiroDecimais(campo(linha, 205, 13), campo(linha, 218, 2), QStringLiteral("VALOR_PAGAMENTO")));
        r.setTexto(Coluna::TIPO_DOCUMENTO, campo(linha, 250, 2));
        r.setTexto(Coluna::FORMA_PAGAMENTO, campo(linha, 264, 2));
        r.setTexto(Coluna::IR1, campo(linha, 279, 2));
        r.setTexto(Coluna::IR2, campo(linha, 281, 2));
        r.setTexto(Coluna::IR3, campo(linha, 283, 2));
        r.setTexto(Coluna::IR4, campo(linha, 285, 2));
        r.setTexto(Coluna::IR5, campo(linha, 287, 2));
        r.setTexto(Coluna::NUMERO_TITULO, campo(linha, 416, 35));
        r.setNumero(Coluna::ID_TITULO_PAGAR_MODALIDADE, modalidade);
        const Campo vencimento = campo(linha, 166, 8);
        r.setData(Coluna::DATA_VENCIMENTO, vencimento.texto == u"00000000" ? QDate() : dataAAAAMMDD(vencimento.texto));

        const Campo pagamento = campo(linha, 266, 8);
        bool rejeitada = false;   // a scheduling line rejected
        if (pagamento.texto != u"00000000") {
            bool ok;
            if (tipo != 1 || algum(r, {u"HF"})) {
                ok = algum(r, {u"BW", u"HF"});
            } else {
                ok = algum(r, {u"BD", u"HA"});
                rejeitada = !ok;
            }
            if (ok) {
                const QStringView p = pagamento.texto;
                r.setTexto(Coluna::SITUACAO, QStringLiteral("OK"));
                r.setTexto(Coluna::DATA_PAGAMENTO,
                           Campo{apara(p.mid(6, 2)) + u'/' + apara(p.mid(4, 2)) + u'/' + apara(p.mid(0, 4)), pagamento.inicio, pagamento.largura});
            } else {
                r.setTexto(Coluna::SITUACAO, QStringLiteral("REJEITADO"));
                r.limpar(Coluna::DATA_PAGAMENTO);
            }
        }
        // One payment is settled once in a read.
        if (l.postarUnico(marca, r) && rejeitada) agendamentoRejeitado = true;
    }
    l.concluir(tipo != 1 || agendamentoRejeitado);
}

}  // namespace returns
