/*
 * Reads a Bradesco return file and posts a row for each payment that the database knows. The
 * header's confirmation type decides which occurrence codes mean success. Each detail line is
 * first tied to a payment, by tracking code or by item number, and is passed over when none is
 * found; only then are its fields copied to a row and its outcome judged. The Leitura object
 * carries the file position, the queries and the form through the whole read, and is told at the
 * end how to conclude.
 */
#include "returns/bradesco.h"

#include <QSet>
#include <optional>

#include "remittance/layouts/bradesco500_retorno.h"

namespace returns {

namespace {

namespace b500 = remittance::layouts::bradesco500_retorno;

// An amount kept as an integer part and two decimals: the field's digits but
// its last two, and those two.
double valorDoCampo(QStringView linha, const platform::text::FieldSpec& f, const QString& oque)
{
    // The field is split by position, with no separator in the text: ten digits "0000012345" give
    // "00000123" and "45", that is 123.45.
    return valorInteiroDecimais(campo(linha, f.start, f.width() - 2), campo(linha, f.end - 1, 2), oque);
}

// A date AAAAMMDD as the text DD/MM/YYYY.
QString textoAAAAMMDD(QStringView p) { return Trim(p.mid(6, 2)) + u'/' + Trim(p.mid(4, 2)) + u'/' + Trim(p.mid(0, 4)); }

// The null test is needed because in SQL a comparison with null is not true, so items without a
// return yet would otherwise be left out.
const QString kCondicaoRetorno = QStringLiteral("   and (retorno <> 'O' or retorno is null) ");

// True when one of the row's five occurrence columns equals one of the given codes exactly. The
// columns must therefore be set before it is called.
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

// No modality id is selected here, so the reader leaves it at 0 for a transfer.
QStringList sqlItemTransferenciaBradesco()
{
    return {QStringLiteral("Select /*PRG# 7327*/ 1 as rownum from zelvo_fin.item_pagamento_transferencia "),
            QStringLiteral(" where id_item_pagamento_transf = :sequencial "), kCondicaoRetorno};
}

// Unlike the two item queries this one has no condition on an earlier return: a tracking code is
// found whatever its state.
QStringList sqlModalidadeBradesco()
{
    return {QStringLiteral("Select /*PRG# 7327*/ 1 as rownum, id_titulo_pagar_modalidade from zelvo_fin.titulo_pagar_modalidade "),
            QStringLiteral(" where codigo_rastreamento = :codigo_rastreamento ")};
}

using platform::text::RecordLayout;

void lerBradesco(Leitura& l)
{
    l.verificar(*regrasBradesco500());
    const int n = l.totalLinhas();
    const QStringView cabecalho = l.lerLinha();
    const RecordLayout& h = b500::Header_Arquivo();
    const RecordLayout& d = b500::Registro_Detalhe();

    const Campo tipoCampo = campo(cabecalho, h.field("tipo_confirmacao"));
    // Checked before toInt, which would turn an unreadable type into 0 and let the file be read as
    // a payment confirmation.
    if (!SaoDigitos(tipoCampo.texto, Vazio::Recusado))
        throw ErroConversao(("tipo de confirmação (posição 68 do cabeçalho): " +
                             (tipoCampo.vazio() ? QStringLiteral("vazio") : u'"' + tipoCampo.texto + u'"') +
                             QStringLiteral(" não é um dígito"))
                                .toStdString());
    const int tipo = tipoCampo.texto.toInt();
    l.form().setTipoConfirmacao(tipo);
    l.form().setLegenda(tipo == 1 ? kConfirmacaoAgendamento : kConfirmacaoPagamentos);

    bool agendamentoRejeitado = false;
    int lidas = 0;
    const platform::text::FieldSpec& referencia = d.field("seu_numero");
    // The header has been read and the last line is not a detail, so a file of ten lines yields
    // eight passes.
    while (!l.fimArquivo() && lidas < n - 2) {
        const QStringView linha = l.lerLinha();
        // Counted before any skip, so the row ID follows the position in the file: detail n is
        // line n + 1, and skipped lines leave gaps.
        ++lidas;

        const QString especie = campoBruto(linha, referencia.start, 1).texto;
        const QString modalidadePagamento = campo(linha, d.field("modalidade")).texto;
        const bool rastreamento = modalidadePagamento == u"30";
        // A modality-30 payment is known by its tracking code, which fills
        // the item's reference whole: whatever letter it begins with, it is
        // no transfer. Otherwise the kind letter is followed by the item.
        const bool transferencia = !rastreamento && especie == u"T";
        // The kind letter is dropped only for T and D; a reference "T000123" gives "000123",
        // looked up as 123. With any other first character the whole field is the key.
        const Campo chave = !rastreamento && (especie == u"T" || especie == u"D")
                                ? campo(linha, referencia.start + 1, referencia.width() - 1)
                                : campo(linha, referencia);

        double modalidade = 0;
        QString marca;   // the item, so a payment is posted once
        if (rastreamento) {
            if (chave.vazio()) continue;   // no tracking code: nothing to find
            const auto r = l.consulta().primeira(sqlModalidadeBradesco(), QStringLiteral("codigo_rastreamento"), chave.texto);
            if (!r) continue;
            modalidade = r->numero(QStringLiteral("id_titulo_pagar_modalidade"));
            // Written with 'f' and no decimals, because the default form keeps six significant
            // digits: 12345678 would become "1.23457e+07", and different ids could share one mark.
            marca = QStringLiteral("modalidade ") + QString::number(modalidade, 'f', 0);
        } else {
            const std::optional<qlonglong> numero = inteiroDosDigitos(chave.texto);
            if (!numero) continue;   // not a number: not found
            const auto r = l.consulta().primeira(transferencia ? sqlItemTransferenciaBradesco() : sqlItemTituloBradesco(),
                                                 QStringLiteral("sequencial"), *numero);
            if (!r) continue;
            if (!transferencia) modalidade = r->numero(QStringLiteral("id_titulo_pagar_modalidade"));
            // The prefix keeps transfer 15 and item 15 apart, since they come from different
            // tables.
            marca = (transferencia ? QStringLiteral("transferência ") : QStringLiteral("item ")) + QString::number(*numero);
        }

        LinhaRetorno r;
        r.setInteiro(Coluna::ID, lidas);
        r.setTexto(Coluna::CGC, campo(linha, d.field("inscricao")));
        r.setTexto(Coluna::FORNECEDOR, campo(linha, d.field("nome")));
        r.setTexto(Coluna::BANCO, campo(linha, d.field("banco_favorecido")));
        r.setTexto(Coluna::AGENCIA, campo(linha, d.field("agencia_favorecido")));
        r.setTexto(Coluna::DIGITO_AGENCIA, campo(linha, d.field("digito_agencia_favorecido")));
        r.setTexto(Coluna::CONTA_CORRENTE, campo(linha, d.field("conta_favorecido")));
        r.setTexto(Coluna::DIGITO_CONTA_CORRENTE, campo(linha, d.field("digito_conta_favorecido")));
        r.campoTotalConta();
        // The tracking code is not a payment number, so the number is looked up from the modality,
        // with "0" when there is none. Other lines show their own key.
        if (rastreamento)
            r.setTexto(Coluna::NUMERO_PAGAMENTO, l.form().localizaPagamento(modalidade).value_or(QStringLiteral("0")));
        else
            r.setTexto(Coluna::NUMERO_PAGAMENTO, chave);
        r.setTexto(Coluna::TIPO, transferencia ? QStringLiteral("T") : especie == u"D" ? QStringLiteral("D") : QStringLiteral("X"));
        r.setNumero(Coluna::VALOR_DOCUMENTO, valorDoCampo(linha, d.field("valor_documento"), QStringLiteral("VALOR_DOCUMENTO")));
        r.setNumero(Coluna::VALOR_PAGAMENTO, valorDoCampo(linha, d.field("valor_pagamento"), QStringLiteral("VALOR_PAGAMENTO")));
        r.setTexto(Coluna::TIPO_DOCUMENTO, campo(linha, d.field("tipo_documento")));
        r.setTexto(Coluna::FORMA_PAGAMENTO, campo(linha, d.field("modalidade")));
        const platform::text::FieldSpec& ocorrencias = d.field("ocorrencias");
        r.setTexto(Coluna::IR1, codigo(linha, ocorrencias, 1));
        r.setTexto(Coluna::IR2, codigo(linha, ocorrencias, 2));
        r.setTexto(Coluna::IR3, codigo(linha, ocorrencias, 3));
        r.setTexto(Coluna::IR4, codigo(linha, ocorrencias, 4));
        r.setTexto(Coluna::IR5, codigo(linha, ocorrencias, 5));
        r.setTexto(Coluna::NUMERO_TITULO, campo(linha, d.field("numero_titulo")));
        r.setNumero(Coluna::ID_TITULO_PAGAR_MODALIDADE, modalidade);
        const Campo vencimento = campo(linha, d.field("vencimento"));
        // Eight zeros mean no date and become a null date without going through the conversion.
        r.setData(Coluna::DATA_VENCIMENTO, vencimento.texto == u"00000000" ? QDate() : dataAAAAMMDD(vencimento.texto));

        const Campo pagamento = campo(linha, d.field("data_pagamento"));
        bool rejeitada = false;   // a scheduling line rejected
        // Without a payment date the line is neither accepted nor rejected, and no situation is
        // set.
        if (pagamento.texto != u"00000000") {
            bool ok;
            // HF settles the line as OK for either type. Otherwise type 1, the scheduling
            // confirmation, needs BD or HA, and the other types need BW.
            if (tipo != 1 || algum(r, {u"HF"})) {
                ok = algum(r, {u"BW", u"HF"});
            } else {
                ok = algum(r, {u"BD", u"HA"});
                rejeitada = !ok;
            }
            if (ok) {
                r.setTexto(Coluna::SITUACAO, QStringLiteral("OK"));
                // The text is rebuilt as DD/MM/YYYY, but the start and width of the original field
                // are kept with it.
                r.setTexto(Coluna::DATA_PAGAMENTO, Campo{textoAAAAMMDD(pagamento.texto), pagamento.inicio, pagamento.largura});
            } else {
                r.setTexto(Coluna::SITUACAO, QStringLiteral("REJEITADO"));
                r.limpar(Coluna::DATA_PAGAMENTO);
            }
        }
        // One payment is settled once in a read.
        if (l.postarUnico(marca, r) && rejeitada) agendamentoRejeitado = true;
    }
    // The argument is false only for a scheduling file in which no posted line was rejected.
    l.concluir(tipo != 1 || agendamentoRejeitado);
}

}  // namespace returns
