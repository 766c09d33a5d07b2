#include "returns/unibanco.h"

#include <QSet>
#include <optional>

namespace returns {

namespace {

// DDMMYY, or YYMMDD for a tribute, as the text DD/MM/YY.
QString textoData(const Campo& c, bool anoPrimeiro)
{
    const QStringView t = c.texto;
    if (anoPrimeiro) return apara(t.mid(4, 2)) + u'/' + apara(t.mid(2, 2)) + u'/' + apara(t.mid(0, 2));
    return apara(t.mid(0, 2)) + u'/' + apara(t.mid(2, 2)) + u'/' + apara(t.mid(4, 2));
}

QDate data(const Campo& c, bool anoPrimeiro)
{
    const QStringView t = c.texto;
    return anoPrimeiro ? dataDeTexto(t.mid(4, 2), t.mid(2, 2), t.mid(0, 2)) : dataDDMMAA(t);
}

}  // namespace

QStringList sqlItemTituloUnibanco()
{
    return {QStringLiteral("Select /*PRG #7973*/ 1 as rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from zelvo_fin.item_pagamento_eletronico "),
            QStringLiteral(" where sequencial_item_pagamento = :sequencial "),
            QStringLiteral("   and (retorno <> 'O' or retorno is null) ")};
}

void lerUnibanco(Leitura& l)
{
    l.verificar(*regrasUnibanco());
    l.lerLinha();   // the header: checked above, not read

    int consultadas = 0;
    while (!l.fimArquivo()) {
        const QStringView linha = l.lerLinha();
        const QString tipo = campo(linha, 1, 1).texto;
        if (tipo != u"1" && tipo != u"2") continue;
        ++consultadas;
        const QString sub = tipo == u"2" ? campo(linha, 65, 1).texto : QString();

        enum class Forma { Tipo1, Conta, CodigoBarras, Tributo } forma;
        Campo chave;
        if (tipo == u"1") {
            forma = Forma::Tipo1;
            chave = campo(linha, 273, 10);
        } else if (sub.size() == 1 && QStringLiteral("0123478").contains(sub)) {
            forma = Forma::Conta;
            chave = campo(linha, 79, 15);
        } else if (sub == u"9") {
            forma = Forma::CodigoBarras;
            chave = campo(linha, 231, 15);
        } else if (sub == u"6") {
            forma = Forma::Tributo;
            chave = campo(linha, 357, 11);
        } else {
            continue;   // a sub-type with no key of ours: not found
        }
        l.exigirTamanho(linha, forma == Forma::Tipo1 ? 500 : 403, QStringLiteral("uma linha Unibanco deste tipo"));

        const std::optional<qlonglong> numero = inteiroDosDigitos(chave.texto);
        if (!numero) continue;   // not a number: not found
        const auto item = l.consulta().primeira(sqlItemTituloUnibanco(), QStringLiteral("sequencial"), *numero);
        if (!item) continue;
        // One payment is settled once in a read.

        LinhaRetorno r;
        r.setInteiro(Coluna::ID, consultadas);
        int ir[5] = {384, 386, 388, 400, 402};
        Campo vencimento, pagamento;
        switch (forma) {
        case Forma::Tipo1:
            r.setTexto(Coluna::FORNECEDOR, campo(linha, 165, 30));
            r.setTexto(Coluna::BANCO, campo(linha, 215, 3));
            r.setTexto(Coluna::AGENCIA, campo(linha, 195, 4));
            r.setTexto(Coluna::CONTA_CORRENTE, campo(linha, 199, 6));
            r.setTexto(Coluna::DIGITO_CONTA_CORRENTE, campo(linha, 205, 1));
            r.setTexto(Coluna::CAMPO_TOTAL, r.texto(Coluna::BANCO) + u'/' + r.texto(Coluna::AGENCIA) + u'/' + r.texto(Coluna::CONTA_CORRENTE) +
                                                u'-' + r.texto(Coluna::DIGITO_CONTA_CORRENTE) + u'/' + r.texto(Coluna::FORNECEDOR));
            r.setNumero(Coluna::VALOR_DOCUMENTO, valorCentavos(campo(linha, 405, 13), QStringLiteral("VALOR_DOCUMENTO")));
            r.setNumero(Coluna::VALOR_PAGAMENTO, valorCentavos(campo(linha, 488, 13), QStringLiteral("VALOR_PAGAMENTO")));
            vencimento = campo(linha, 399, 6);
            pagamento = campo(linha, 378, 6);
            break;
        case Forma::Conta:
            r.setTexto(Coluna::FORNECEDOR, campo(linha, 106, 30));
            r.setTexto(Coluna::BANCO, campo(linha, 44, 4));
            r.setTexto(Coluna::AGENCIA, campo(linha, 48, 4));
            r.setTexto(Coluna::DIGITO_AGENCIA, campo(linha, 324, 1));
            r.setTexto(Coluna::CONTA_CORRENTE, campo(linha, 52, 10));
            r.setTexto(Coluna::DIGITO_CONTA_CORRENTE, campo(linha, 325, 1));
            r.campoTotalConta();
            vencimento = campo(linha, 253, 6);
            pagamento = campo(linha, 351, 6);
            break;
        case Forma::CodigoBarras:
            r.setTexto(Coluna::FORNECEDOR, campo(linha, 106, 30));
            r.setTexto(Coluna::BANCO, campo(linha, 44, 4));
            r.limpar(Coluna::AGENCIA);
            r.limpar(Coluna::CONTA_CORRENTE);
            r.limpar(Coluna::DIGITO_CONTA_CORRENTE);
            r.campoTotalCodigoBarras();
            // The pay-slip codes skip position 382.
            ir[0] = 378;
            ir[1] = 380;
            ir[2] = 383;
            ir[3] = 385;
            ir[4] = 387;
            vencimento = campo(linha, 253, 6);
            pagamento = campo(linha, 100, 6);
            break;
        case Forma::Tributo: {
            r.setTexto(Coluna::FORNECEDOR, campo(linha, 13, 30));
            r.setTexto(Coluna::BANCO, QStringLiteral("409"));
            r.setTexto(Coluna::AGENCIA, campo(linha, 2, 4));
            r.setTexto(Coluna::CONTA_CORRENTE, campo(linha, 6, 6));
            r.setTexto(Coluna::DIGITO_CONTA_CORRENTE, campo(linha, 12, 1));
            const QString guia = campo(linha, 334, 1).texto;
            if (guia == u"1" || guia == u"2")
                r.setTexto(Coluna::CAMPO_TOTAL, r.texto(Coluna::BANCO) + (guia == u"1" ? QStringLiteral("/DARF/") : QStringLiteral("/GPS/")) +
                                                    r.texto(Coluna::FORNECEDOR));
            vencimento = campo(linha, 351, 6);
            pagamento = vencimento;
            break;
        }
        }
        if (forma != Forma::Tipo1) {
            const double valor = valorCentavos(campo(linha, 66, 13), QStringLiteral("VALOR_DOCUMENTO"));
            r.setNumero(Coluna::VALOR_DOCUMENTO, valor);
            r.setNumero(Coluna::VALOR_PAGAMENTO, valor);
        }
        r.setTexto(Coluna::NUMERO_PAGAMENTO, chave);
        r.setTexto(Coluna::TIPO, QStringLiteral("D"));
        r.setTexto(Coluna::TIPO_DOCUMENTO, QStringLiteral("00"));
        r.limpar(Coluna::FORMA_PAGAMENTO);
        const Coluna codigos[] = {Coluna::IR1, Coluna::IR2, Coluna::IR3, Coluna::IR4, Coluna::IR5};
        for (int i = 0; i < 5; ++i) {
            if (forma == Forma::Tipo1) r.limpar(codigos[i]);
            else r.setTexto(codigos[i], campo(linha, ir[i], 2));
        }
        r.setNumero(Coluna::NUMERO_TITULO, item->numero(QStringLiteral("sequencial_titulo_pagar")));
        r.setNumero(Coluna::ID_TITULO_PAGAR_MODALIDADE, item->numero(QStringLiteral("id_titulo_pagar_modalidade")));
        const bool tributo = forma == Forma::Tributo;
        r.setData(Coluna::DATA_VENCIMENTO, vencimento.texto == u"000000" ? QDate() : data(vencimento, tributo));

        const QString status = campo(linha, 376, 2).texto;
        const bool feito = forma == Forma::Tipo1 ? (status == u"17" || status == u"22") : status == u"52";
        r.setInteiro(Coluna::PROCESSAR, feito ? 1 : 0);

        // A tribute's date is tested in its rebuilt form, never "000000".
        if (tributo || pagamento.texto != u"000000") {
            if (r.texto(Coluna::IR1).isEmpty()) {
                if (feito) {
                    r.setTexto(Coluna::SITUACAO, QStringLiteral("OK"));
                    r.setTexto(Coluna::DATA_PAGAMENTO, Campo{textoData(pagamento, tributo), pagamento.inicio, pagamento.largura});
                }
            } else {
                r.setTexto(Coluna::SITUACAO, QStringLiteral("REJEITADO"));
                r.limpar(Coluna::DATA_PAGAMENTO);
            }
        }
        r.setInteiro(Coluna::CODIGO_BANCO, 409);
        // One payment is settled once in a read.
        l.postarUnico(QStringLiteral("item ") + QString::number(*numero), r);
    }
    l.concluir(true);
}

}  // namespace returns
