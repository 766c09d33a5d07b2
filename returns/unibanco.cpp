/*
 * Turns the transfer and payment lines of a Unibanco return into result rows. The record type, and
 * for payments the sub-type, picks one of four forms; the form fixes the layout that every later
 * field is read through, the key included, and which columns are filled. A line goes on only if
 * its key is a number and finds an item. The row then gets its dates, codes and status, and the
 * outcome is worked out from IR1 and the status, so both must be known before it.
 */
#include "returns/unibanco.h"

#include <QSet>
#include <optional>

#include "remittance/layouts/unibanco_retorno.h"

namespace returns {

namespace {

// DDMMYY, or YYMMDD for a tribute, as the text DD/MM/YY.
QString textoData(const Campo& c, bool anoPrimeiro)
{
    // As a tribute, "240305" gives "05/03/24"; the same day in the other forms comes as "050324".
    const QStringView t = c.texto;
    if (anoPrimeiro) return Trim(t.mid(4, 2)) + u'/' + Trim(t.mid(2, 2)) + u'/' + Trim(t.mid(0, 2));
    return Trim(t.mid(0, 2)) + u'/' + Trim(t.mid(2, 2)) + u'/' + Trim(t.mid(4, 2));
}

// The same two field orders as textoData, but as a date. Both must be called with the same
// anoPrimeiro for a field, or the due and payment dates of a row would disagree.
QDate data(const Campo& c, bool anoPrimeiro)
{
    const QStringView t = c.texto;
    return anoPrimeiro ? dataDeTexto(t.mid(4, 2), t.mid(2, 2), t.mid(0, 2)) : dataDDMMAA(t);
}

}  // namespace

// One lookup serves all four forms. The null test keeps items with no return yet, since null <>
// 'O' is not true in SQL. The title number and modality id it brings go straight into the row.
QStringList sqlItemTituloUnibanco()
{
    return {QStringLiteral("Select /*PRG #7973*/ 1 as rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from zelvo_fin.item_pagamento_eletronico "),
            QStringLiteral(" where sequencial_item_pagamento = :sequencial "),
            QStringLiteral("   and (retorno <> 'O' or retorno is null) ")};
}

// Unlike a reader that counts lines, this one needs no bound to stay off the trailer: the record
// type test passes over whatever is neither a transfer nor a payment.
void lerUnibanco(Leitura& l)
{
    l.verificar(*regrasUnibanco());
    l.lerLinha();   // the header: checked above, not read

    namespace u = remittance::layouts::unibanco_retorno;
    using platform::text::RecordLayout;
    // Counts transfer and payment lines, also those dropped later for their sub-type or key. It
    // becomes the ID, so IDs can have gaps: if the second of three such lines is dropped, the rows
    // get 1 and 3.
    int consultadas = 0;
    while (!l.fimArquivo()) {
        const QStringView linha = l.lerLinha();
        // The type has to be read before the form is known, so the type 2 layout serves for every
        // line; the type is at position 1 in all of them.
        const QString tipo = campo(linha, u::Registro_2().field("tipo_registro")).texto;
        if (tipo != QChar(u::kTransfer) && tipo != QChar(u::kPayment)) continue;
        ++consultadas;
        const QString sub = tipo == QChar(u::kPayment) ? campo(linha, u::Registro_2().field("subtipo")).texto : QString();

        enum class Forma { Tipo1, Conta, CodigoBarras, Tributo } forma;
        const RecordLayout* d = nullptr;
        // Sets forma and d together, so d is never null past this chain. The size test on the
        // sub-type is needed because contains() is true for an empty text and for a run such as
        // "12".
        if (tipo == QChar(u::kTransfer)) {
            forma = Forma::Tipo1;
            d = &u::Registro_1();
        } else if (sub.size() == 1 && QStringLiteral("0123478").contains(sub)) {
            forma = Forma::Conta;
            d = &u::Registro_2_Conta();
        } else if (sub == u"9") {
            forma = Forma::CodigoBarras;
            d = &u::Registro_2_CodigoBarras();
        } else if (sub == u"6") {
            forma = Forma::Tributo;
            d = &u::Registro_2_Tributo();
        } else {
            continue;   // a sub-type with no key of ours: not found
        }
        // The key is read through the chosen layout, so this can't move above the choice.
        const Campo chave = campo(linha, d->field("seu_numero"));

        const std::optional<qlonglong> numero = inteiroDosDigitos(chave.texto);
        if (!numero) continue;   // not a number: not found
        const auto item = l.consulta().primeira(sqlItemTituloUnibanco(), QStringLiteral("sequencial"), *numero);
        if (!item) continue;

        LinhaRetorno r;
        r.setInteiro(Coluna::ID, consultadas);
        // Reads a field of the current line by its id in the chosen layout; an id used outside the
        // switch must exist in the layouts of all forms that reach it.
        auto f = [&](std::string_view id) { return campo(linha, d->field(id)); };
        Campo vencimento, pagamento;
        switch (forma) {
        case Forma::Tipo1:
            r.setTexto(Coluna::FORNECEDOR, f("nome_favorecido"));
            r.setTexto(Coluna::BANCO, f("banco_favorecido"));
            r.setTexto(Coluna::AGENCIA, f("agencia_favorecido"));
            r.setTexto(Coluna::CONTA_CORRENTE, f("conta_favorecido"));
            r.setTexto(Coluna::DIGITO_CONTA_CORRENTE, f("digito_conta_favorecido"));
            // Transfers have their own form of this text, with the supplier at the end and no
            // agency digit: 1/2/3-4/NAME.
            r.setTexto(Coluna::CAMPO_TOTAL, r.texto(Coluna::BANCO) + u'/' + r.texto(Coluna::AGENCIA) + u'/' + r.texto(Coluna::CONTA_CORRENTE) +
                                                u'-' + r.texto(Coluna::DIGITO_CONTA_CORRENTE) + u'/' + r.texto(Coluna::FORNECEDOR));
            r.setNumero(Coluna::VALOR_DOCUMENTO, valorCentavos(f("valor_documento"), QStringLiteral("VALOR_DOCUMENTO")));
            r.setNumero(Coluna::VALOR_PAGAMENTO, valorCentavos(f("valor_pagamento"), QStringLiteral("VALOR_PAGAMENTO")));
            break;
        case Forma::Conta:
            r.setTexto(Coluna::FORNECEDOR, f("nome_favorecido"));
            r.setTexto(Coluna::BANCO, f("banco_favorecido"));
            r.setTexto(Coluna::AGENCIA, f("agencia_favorecido"));
            r.setTexto(Coluna::DIGITO_AGENCIA, f("digito_agencia_favorecido"));
            r.setTexto(Coluna::CONTA_CORRENTE, f("conta_favorecido"));
            r.setTexto(Coluna::DIGITO_CONTA_CORRENTE, f("digito_conta_favorecido"));
            // Reads back the bank, agency, account and digits, so it comes after all five are
            // written.
            r.campoTotalConta();
            break;
        case Forma::CodigoBarras:
            r.setTexto(Coluna::FORNECEDOR, f("nome_favorecido"));
            r.setTexto(Coluna::BANCO, f("banco_favorecido"));
            // No favoured account here. The total is made of BANCO and FORNECEDOR, which must
            // already be in the row.
            r.limpar(Coluna::AGENCIA);
            r.limpar(Coluna::CONTA_CORRENTE);
            r.limpar(Coluna::DIGITO_CONTA_CORRENTE);
            r.campoTotalCodigoBarras();
            break;
        case Forma::Tributo: {
            r.setTexto(Coluna::FORNECEDOR, f("nome_contribuinte"));
            r.setTexto(Coluna::BANCO, QStringLiteral("409"));
            r.setTexto(Coluna::AGENCIA, f("agencia_favorecido"));
            r.setTexto(Coluna::CONTA_CORRENTE, f("conta_favorecido"));
            r.setTexto(Coluna::DIGITO_CONTA_CORRENTE, f("digito_conta_favorecido"));
            // Type "1" gives 409/DARF/NAME and "2" gives 409/GPS/NAME; another type leaves
            // CAMPO_TOTAL unwritten.
            const QString guia = f("tipo_tributo").texto;
            if (guia == u"1" || guia == u"2")
                r.setTexto(Coluna::CAMPO_TOTAL, r.texto(Coluna::BANCO) + (guia == u"1" ? QStringLiteral("/DARF/") : QStringLiteral("/GPS/")) +
                                                    r.texto(Coluna::FORNECEDOR));
            break;
        }
        }
        pagamento = f("data_pagamento");
        // A tribute's one date is its due date too.
        vencimento = forma == Forma::Tributo ? pagamento : f("vencimento");
        // Transfers took separate document and payment values in the switch. The other forms are
        // read for one amount, used for both columns.
        if (forma != Forma::Tipo1) {
            const double valor = valorCentavos(f("valor_pagamento"), QStringLiteral("VALOR_DOCUMENTO"));
            r.setNumero(Coluna::VALOR_DOCUMENTO, valor);
            r.setNumero(Coluna::VALOR_PAGAMENTO, valor);
        }
        r.setTexto(Coluna::NUMERO_PAGAMENTO, chave);
        r.setTexto(Coluna::TIPO, QStringLiteral("D"));
        r.setTexto(Coluna::TIPO_DOCUMENTO, QStringLiteral("00"));
        r.limpar(Coluna::FORMA_PAGAMENTO);
        const Coluna codigos[] = {Coluna::IR1, Coluna::IR2, Coluna::IR3, Coluna::IR4, Coluna::IR5};
        static const std::string_view ids[] = {"ocorrencia_1", "ocorrencia_2", "ocorrencia_3", "ocorrencia_4", "ocorrencia_5"};
        // Transfers get empty codes, so the IR1 test below can never reject one.
        for (int i = 0; i < 5; ++i) {
            if (forma == Forma::Tipo1) r.limpar(codigos[i]);
            else r.setTexto(codigos[i], f(ids[i]));
        }
        r.setNumero(Coluna::NUMERO_TITULO, item->numero(QStringLiteral("sequencial_titulo_pagar")));
        r.setNumero(Coluna::ID_TITULO_PAGAR_MODALIDADE, item->numero(QStringLiteral("id_titulo_pagar_modalidade")));
        const bool tributo = forma == Forma::Tributo;
        // Six zeros give an empty due date, for a tribute as well. The flag tells data() that a
        // tribute's year comes first.
        r.setData(Coluna::DATA_VENCIMENTO, vencimento.texto == u"000000" ? QDate() : data(vencimento, tributo));

        const QString status = f("status").texto;
        // The finishing statuses depend on the form: 17 or 22 for a transfer, 52 for the rest. A
        // transfer with 52 is not finished.
        const bool feito = forma == Forma::Tipo1 ? (status == u"17" || status == u"22") : status == u"52";
        r.setInteiro(Coluna::PROCESSAR, feito ? 1 : 0);

        // A tribute's date is tested in its rebuilt form, never "000000".
        if (tributo || pagamento.texto != u"000000") {
            // An IR1 with text rejects the row whatever the status. With IR1 empty, a finished
            // status gives OK, and an unfinished one leaves SITUACAO and DATA_PAGAMENTO unwritten.
            if (r.texto(Coluna::IR1).isEmpty()) {
                if (feito) {
                    r.setTexto(Coluna::SITUACAO, QStringLiteral("OK"));
                    // The text is rebuilt as DD/MM/YY but keeps the start and width of the field
                    // in the line.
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
