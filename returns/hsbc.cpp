/*
 * Reads an HSBC return line by line: batch headers set the service and payment form, and the A and
 * J details after them are matched to items in the database and posted as rows. The file header is
 * read first, since its confirmation type decides which occurrence code means success. A detail's
 * number is looked up as a title item or as a transfer, and a credit outside a transfer batch may
 * be tried as both. Details that match nothing are passed over, and the outcome of the whole file
 * is handed to concluir at the end.
 */
#include "returns/hsbc.h"

#include <QSet>

#include "returns/desempate.h"
#include <optional>

namespace returns {

namespace {

// The null test is needed because in SQL a null compared with 'O' is neither true nor false. An
// item already marked 'O' is therefore not found, and its line yields no row.
const QString kCondicaoRetorno = QStringLiteral("   and (retorno <> 'O' or retorno is null) ");

}  // namespace

QStringList sqlItemTituloHsbc()
{
    return {QStringLiteral("Select /*PRG# 7328*/ 1 as rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from zelvo_fin.item_pagamento_eletronico "),
            QStringLiteral(" where sequencial_item_pagamento = :sequencial "), kCondicaoRetorno};
}

QStringList sqlItemTransferenciaHsbc()
{
    return {QStringLiteral("Select /*PRG# 7328*/ 1 as rownum, id_item_pagamento_transf  from zelvo_fin.item_pagamento_transferencia "),
            QStringLiteral(" where id_item_pagamento_transf = :sequencial "), kCondicaoRetorno};
}

void lerHsbc(Leitura& l)
{
    // The rules for bank 399 are applied before this reader sets anything on the form or takes a
    // line.
    l.verificar(*regrasCnab240(QStringLiteral("399")));
    const int n = l.totalLinhas();
    const QStringView cabecalho = l.lerLinha();

    const Campo tipoCampo = campo(cabecalho, 181, 1);
    if (!SaoDigitos(tipoCampo.texto, Vazio::Recusado))
        throw ErroConversao(("tipo de confirmação (posição 181 do cabeçalho): " +
                             (tipoCampo.vazio() ? QStringLiteral("vazio") : u'"' + tipoCampo.texto + u'"') +
                             QStringLiteral(" não é um dígito"))
                                .toStdString());
    // One digit is certain here. 1 means a consistency file; any other digit is handled as a
    // payment confirmation.
    const int tipo = tipoCampo.texto.toInt();
    l.form().setTipoConfirmacao(tipo);
    l.form().setLegenda(tipo == 1 ? kConsistenciaArquivo : kConfirmacaoPagamentos);

    // The batch's values, for the details until the next batch header.
    QString especieLote, servico, forma;
    bool rejeicao = false;   // some row rejected in a consistency file
    int candidatos = 0;

    // The bound leaves out two lines: with n = 10, reading stops after 8 candidates at the latest,
    // and with n of 2 or less the loop does not run.
    while (!l.fimArquivo() && candidatos < n - 2) {
        const QStringView linha = l.lerLinha();
        const QString tipoRegistro = campoBruto(linha, 8, 1).texto;
        if (tipoRegistro == u"1") {
            servico = campo(linha, 10, 2).texto;
            forma = campo(linha, 12, 2).texto;
            // Holds for the details that follow. A detail ahead of any batch header finds it empty
            // and is looked up as a title first.
            especieLote = servico == u"50" ? QStringLiteral("T") : QStringLiteral("D");
        }
        if (tipoRegistro != u"3") continue;
        const QString letra = campo(linha, 14, 1).texto;
        const bool segA = letra == u"A";
        if (!segA && letra != u"J") continue;
        // The J segment's optional record (J-52) carries no payment of its own.
        if (!segA && campo(linha, 18, 2).texto == u"52" && Trim(campoBruto(linha, 15, 1).texto).isEmpty()) continue;

        // Counted before the lookup, so ID numbers the details and not the rows: if the second of
        // three is not found, the rows carry 1 and 3.
        ++candidatos;
        bool transferencia = especieLote == u"T";
        // The condition groups as (transferencia || segA): in a transfer batch a J line's key is
        // also read at 74, elsewhere at 183.
        const QString chave = transferencia || segA ? campo(linha, 74, 16).texto : campo(linha, 183, 20).texto;
        const std::optional<qlonglong> numero = inteiroDosDigitos(chave);
        if (!numero) continue;   // not a number: not found
        auto item = l.consulta().primeira(transferencia ? sqlItemTransferenciaHsbc() : sqlItemTituloHsbc(), QStringLiteral("sequencial"), *numero);
        // Outside a transfer batch a credit's bare number may still be a
        // transfer's; a number that names both is settled by the user.
        if (!transferencia && segA && SaoDigitos(chave, Vazio::Recusado)) {
            // The first lookup was for a title, so this one can find a second owner of the same
            // number. It is asked only when the key is made of digits alone.
            auto t = l.consulta().primeira(sqlItemTransferenciaHsbc(), QStringLiteral("sequencial"), *numero);
            if (item && t) {
                // The first three positions of the detail hold the code of the bank that sent the
                // file.
                const Escolha e = desempatar(l.consulta(), *numero, campoBruto(linha, 1, 3).texto);
                if (e == Escolha::Nenhum) {
                    l.ambiguo(*numero);
                    continue;
                }
                (e == Escolha::Titulo ? t : item).reset();
            }
            // The tie-break above emptied the loser, so a remaining t is the transfer. Setting the
            // flag makes the type, the title number and the name used for posting follow it, even
            // in a batch that is not of service 50.
            if (t) {
                transferencia = true;
                item = std::move(t);
            }
        }
        if (!item) continue;

        LinhaRetorno r;
        r.setInteiro(Coluna::ID, candidatos);
        if (segA) {
            r.setTexto(Coluna::FORNECEDOR, campo(linha, 44, 30));
            r.setTexto(Coluna::BANCO, campo(linha, 21, 3));
            r.setTexto(Coluna::AGENCIA, campo(linha, 24, 5));
            r.setTexto(Coluna::CONTA_CORRENTE, campo(linha, 30, 12));
            r.setTexto(Coluna::DIGITO_CONTA_CORRENTE, campo(linha, 42, 1));
            r.campoTotalConta();
            r.setTexto(Coluna::NUMERO_PAGAMENTO, campo(linha, 74, 16));
        } else {
            r.setTexto(Coluna::FORNECEDOR, campo(linha, 62, 30));
            r.setTexto(Coluna::BANCO, campo(linha, 18, 3));
            r.limpar(Coluna::AGENCIA);
            r.limpar(Coluna::CONTA_CORRENTE);
            r.limpar(Coluna::DIGITO_CONTA_CORRENTE);
            r.campoTotalCodigoBarras();
            r.setTexto(Coluna::NUMERO_PAGAMENTO, campo(linha, 183, 20));
        }
        r.setTexto(Coluna::TIPO, transferencia ? QStringLiteral("T") : especieLote);
        // Integer part and two decimals, read from their digits.
        const double valor = segA ? valorInteiroDecimais(campo(linha, 122, 11), campo(linha, 133, 2), QStringLiteral("VALOR_DOCUMENTO"))
                                  : valorInteiroDecimais(campo(linha, 155, 11), campo(linha, 166, 2), QStringLiteral("VALOR_DOCUMENTO"));
        // The line gives one amount, used for both columns; digits "00000001234" and "56" make
        // 1234.56.
        r.setNumero(Coluna::VALOR_DOCUMENTO, valor);
        r.setNumero(Coluna::VALOR_PAGAMENTO, valor);
        // Service and form come from the batch header, so each field is rebuilt with its position
        // there, not one in the detail.
        r.setTexto(Coluna::TIPO_DOCUMENTO, Campo{servico, 10, 2});
        r.setTexto(Coluna::FORMA_PAGAMENTO, Campo{forma, 12, 2});
        r.setTexto(Coluna::IR1, campo(linha, 231, 2));
        // A transfer has no title: its own id goes into NUMERO_TITULO, and the modality is 0.
        if (transferencia) {
            r.setNumero(Coluna::NUMERO_TITULO, item->numero(QStringLiteral("id_item_pagamento_transf")));
            r.setNumero(Coluna::ID_TITULO_PAGAR_MODALIDADE, 0);
        } else {
            r.setNumero(Coluna::NUMERO_TITULO, item->numero(QStringLiteral("sequencial_titulo_pagar")));
            r.setNumero(Coluna::ID_TITULO_PAGAR_MODALIDADE, item->numero(QStringLiteral("id_titulo_pagar_modalidade")));
        }
        r.setData(Coluna::DATA_VENCIMENTO, dataDDMMAAAA(campo(linha, segA ? 94 : 92, 8).texto));

        // Segment A's payment date is the field of its due date.
        const Campo data = campo(linha, segA ? 94 : 145, 8);
        // Counts towards the file's outcome only when postarUnico returns true for the row.
        bool rejeitada = false;
        // An all-zero date leaves SITUACAO and DATA_PAGAMENTO unwritten, but the row is still
        // posted.
        if (data.texto != u"00000000") {
            const QString ir1 = r.texto(Coluna::IR1);
            // The success code depends on the file: "00" is OK in a confirmation but REJEITADO in
            // a consistency file, where "BD" is expected.
            if (ir1 == (tipo == 1 ? u"BD" : u"00")) {
                r.setTexto(Coluna::SITUACAO, QStringLiteral("OK"));
                r.setTexto(Coluna::DATA_PAGAMENTO, Campo{textoDDMMAAAA(data.texto), data.inicio, data.largura});
            } else {
                r.setTexto(Coluna::SITUACAO, QStringLiteral("REJEITADO"));
                r.limpar(Coluna::DATA_PAGAMENTO);
                rejeitada = tipo == 1;
            }
        }
        r.setTexto(Coluna::CODIGO_BANCO, campo(linha, 1, 3));
        // One payment is settled once in a read.
        if (l.postarUnico((transferencia ? QStringLiteral("transferência ") : QStringLiteral("item ")) + QString::number(*numero), r) && rejeitada)
            rejeicao = true;
    }
    // False in one case alone, a consistency file without a rejected row. Type 1 with one
    // rejection gives true, and so does any confirmation.
    l.concluir(!(tipo == 1 && !rejeicao));
}

}  // namespace returns
