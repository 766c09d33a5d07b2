/*
 * Turns the detail lines of a CNAB 240 return into rows, each tied to a title item or transfer
 * found in the database. lerCnab240 walks the lines, remembers the payment form of the current
 * batch header, and for each payment detail calls localizar, fills a LinhaRetorno, lets
 * classificar settle its status and posts it. The profile supplies what varies between banks, and
 * the segment table says which fields hold each value. Order matters while a row is filled: BANCO
 * must be set before contaDoSegmento and IR1 before classificar, because both read them back from
 * the row.
 */
#include "returns/cnab240.h"

#include <QSet>
#include <optional>

#include "platform/text/texto.h"
#include "remittance/layouts/cnab240.h"
#include "returns/desempate.h"

namespace returns {

namespace {

// Both key conditions bind the same parameter name, :sequencial, so localizar can run either
// lookup with identical arguments.
const QString kCondicaoChave = QStringLiteral(" where sequencial_item_pagamento = :sequencial ");
const QString kCondicaoChaveTransferencia = QStringLiteral(" where id_item_pagamento_transf = :sequencial ");
// The null test is needed because in SQL a null retorno compared with 'O' is not true, and items
// with no return yet would drop out. Items already marked 'O' are not found, so their lines yield
// no row.
const QString kCondicaoRetorno = QStringLiteral("   and (retorno <> 'O' or retorno is null) ");

namespace c240 = remittance::layouts::cnab240;
using platform::text::RecordLayout;

// The fields of a candidate detail, per segment, by their ids in the
// segment's description.
struct Segmento {
    // Field ids are looked up in the layout that registro returns, so each id here must exist in
    // that segment's layout.
    QChar letra;
    const RecordLayout& (*registro)();
    std::string_view chave, fornecedor;
    std::string_view banco;   // the bank's field, or the bar code whose first three digits are the bank
    std::string_view valor, vencimento, pagamento;
};

// The tables are static, so the returned pointer stays valid for the whole run. A null result
// tells the reader to skip the line. Segment N names data_pagamento twice, so its due date and
// payment date come from the same field.
const Segmento* segmento(QStringView letra)
{
    static const Segmento A{u'A', c240::Segmento_A, "seu_numero", "nome_favorecido", "banco_favorecido", "valor_real", "data_pagamento", "data_real"};
    static const Segmento J{u'J', c240::Segmento_J, "seu_numero", "nome_favorecido", "codigo_barras", "valor_pagamento", "vencimento", "data_pagamento"};
    static const Segmento O{u'O', c240::Segmento_O, "seu_numero", "nome_favorecido", "codigo_barras", "valor_pagamento", "vencimento", "data_pagamento"};
    static const Segmento N{u'N', c240::Segmento_N, "seu_numero", "nome_contribuinte", "banco", "valor_pagamento", "data_pagamento", "data_pagamento"};
    if (letra == u"A") return &A;
    if (letra == u"J") return &J;
    if (letra == u"O") return &O;
    if (letra == u"N") return &N;
    return nullptr;
}

// Segment A's amount and payment date are where the bank's form puts them.
std::string_view campoValor(const Segmento& s, const PerfilCnab240& p) { return s.letra == u'A' ? p.valorSegmentoA : s.valor; }
std::string_view campoPagamento(const Segmento& s, const PerfilCnab240& p) { return s.letra == u'A' ? p.pagamentoSegmentoA : s.pagamento; }

Campo campoBanco(QStringView linha, const Segmento& s)
{
    const auto& f = s.registro().field(s.banco);
    // The width is fixed at 3 whatever the field's own width, which is how a bar code yields just
    // its leading bank digits.
    return campo(linha, f.start, 3);
}

// The J segment's optional record (J-52) carries no payment of its own.
bool ehJ52(QStringView linha, const PerfilCnab240& p)
{
    if (campo(linha, 18, 2).texto != u"52") return false;
    switch (p.j52) {
    // Positions 18-19 are also the first two digits of a plain J line's bar code, so "52" alone is
    // not conclusive. In this mode a nonblank position 15 keeps the line as a payment.
    case PerfilCnab240::TesteJ52::PosicaoEmBranco:
        return Trim(campoBruto(linha, 15, 1).texto).isEmpty();
    case PerfilCnab240::TesteJ52::QualquerPosicao15:
        return true;
    // Even in this mode the reader still drops the J lines that complementoPix recognizes.
    case PerfilCnab240::TesteJ52::Nenhum:
        return false;
    }
    return false;
}

// A J line whose bar code is 44 zeros is the PIX complement the writers send
// after the A line of the same payment: it is not a payment of its own, and
// reading it as one would post the payment twice.
bool complementoPix(QStringView linha)
{
    static const QString zeros(44, u'0');
    // The untrimmed text must hold all 44 zeros, so a line cut short inside the bar code does not
    // match.
    return campoBruto(linha, 18, 44).texto == zeros;
}

// What a lookup settles about a detail. The chave and transferencia members together identify the
// payment when the reader guards against posting it twice; modalidade stays 0 for a transfer.
struct Item {
    bool transferencia = false;
    qlonglong chave = 0;        // the number looked up
    double tituloPagar = 0;     // NUMERO_TITULO: sequencial_titulo_pagar, or the transfer item
    double modalidade = 0;      // ID_TITULO_PAGAR_MODALIDADE
    QString numeroPagamento;
};

// Binds a whole value below 1e18 as an integer, so the key reaches the query as a qlonglong like
// those of the other key modes; anything else stays a double.
QVariant comoParametro(double v)
{
    if (v == double(qlonglong(v)) && v > -1e18 && v < 1e18) return qlonglong(v);
    return v;
}

// `credito`: a segment A line, the only kind a transfer is written as.
std::optional<Item> localizar(Leitura& l, const PerfilCnab240& p, const QString& chave, bool credito, QStringView banco)
{
    Item item;
    // A leading T selects the transfer table only where the profile allows it; the key modes below
    // then deal with the letter in their own way.
    item.transferencia = p.chaveTEhTransferencia && chave.startsWith(u'T');
    // A bare number (the writers of several banks send the item number
    // without its kind) may be a title item or a transfer: both are looked
    // up, and a number that names both is settled by no one but the user.
    const bool qualquer = credito && !p.linhaSelectTransferencia.isEmpty() && SaoDigitos(chave, Vazio::Recusado);
    QVariant parametro;
    switch (p.chave) {
    case PerfilCnab240::Chave::Digitos: {
        // "T000123" is looked up as 123 and shown as "000123".
        item.numeroPagamento = SoNumeros(chave);
        auto n = inteiroDosDigitos(item.numeroPagamento);
        if (!n) return std::nullopt;   // no digit (or beyond any key): not found
        parametro = *n;
        break;
    }
    case PerfilCnab240::Chave::DigitosValor:
        // The same "T000123" is shown here as "123". This mode does not stop on a key without
        // digits: it goes on to look up 0.
        item.numeroPagamento = textoSoNumerosValor(chave);
        parametro = comoParametro(SoNumerosValor(chave));
        break;
    case PerfilCnab240::Chave::Texto: {
        item.numeroPagamento = chave;
        // The whole key must be digits, so a letter anywhere in it means not found rather than
        // being skipped as in the other two modes.
        auto n = inteiroDosDigitos(chave);
        if (!n) return std::nullopt;   // not a number: not found
        parametro = *n;
        break;
    }
    }
    item.chave = parametro.toLongLong();
    if (qualquer) {
        // Both lookups run even when the first succeeds, since only then can a number that names
        // two payments be noticed.
        auto titulo = l.consulta().primeira(sqlItemTitulo(p), QStringLiteral("sequencial"), parametro);
        auto transferencia = l.consulta().primeira(sqlItemTransferencia(p), QStringLiteral("sequencial"), parametro);
        if (titulo && transferencia) {
            // The line's bank is used to choose between the two. If that does not decide, the key
            // is reported through l.ambiguo and no row is made, rather than settling the wrong
            // payment.
            const Escolha e = desempatar(l.consulta(), item.chave, banco);
            if (e == Escolha::Nenhum) {
                l.ambiguo(item.chave);
                return std::nullopt;
            }
            (e == Escolha::Titulo ? transferencia : titulo).reset();
        }
        // At most one result is left at this point, because the tie-break has cleared the losing
        // one.
        if (transferencia) {
            item.transferencia = true;
            item.tituloPagar = transferencia->numero(QStringLiteral("id_item_pagamento_transf"));
            return item;
        }
        if (!titulo) return std::nullopt;
        item.tituloPagar = titulo->numero(QStringLiteral("sequencial_titulo_pagar"));
        item.modalidade = titulo->numero(QStringLiteral("id_titulo_pagar_modalidade"));
        return item;
    }
    // Reached by keys with the T prefix, keys that are not plain digits, and segments J, O and N.
    // The kind is already decided, so one table is searched and no tie can arise.
    if (item.transferencia) {
        auto r = l.consulta().primeira(sqlItemTransferencia(p), QStringLiteral("sequencial"), parametro);
        if (!r) return std::nullopt;
        item.tituloPagar = r->numero(QStringLiteral("id_item_pagamento_transf"));
        item.modalidade = 0;
    } else {
        auto r = l.consulta().primeira(sqlItemTitulo(p), QStringLiteral("sequencial"), parametro);
        if (!r) return std::nullopt;
        item.tituloPagar = r->numero(QStringLiteral("sequencial_titulo_pagar"));
        item.modalidade = r->numero(QStringLiteral("id_titulo_pagar_modalidade"));
    }
    return item;
}

// Positions 1-3 of a detail, the bank that sent the file, as a number.
void codigoBanco(LinhaRetorno& r, QStringView linha)
{
    const Campo c = campo(linha, 1, 3);
    // A blank bank code stops the read with an error naming the positions, instead of leaving the
    // column empty.
    if (c.vazio()) throw ErroConversao("CODIGO_BANCO (posições 1-3): vazio não é um número");
    r.setTexto(Coluna::CODIGO_BANCO, c);
}

void contaDoSegmento(LinhaRetorno& r, QStringView linha, QChar letra)
{
    switch (letra.unicode()) {
    case u'A': {
        const RecordLayout& a = c240::Segmento_A();
        r.setTexto(Coluna::AGENCIA, campo(linha, a.field("agencia_favorecido")));
        r.setTexto(Coluna::DIGITO_AGENCIA, campo(linha, a.field("digito_agencia_favorecido")));
        r.setTexto(Coluna::CONTA_CORRENTE, campo(linha, a.field("conta_favorecido")));
        r.setTexto(Coluna::DIGITO_CONTA_CORRENTE, campo(linha, a.field("digito_conta_favorecido")));
        r.campoTotalConta();
        break;
    }
    case u'J':
        r.limpar(Coluna::AGENCIA);
        r.limpar(Coluna::CONTA_CORRENTE);
        r.limpar(Coluna::DIGITO_CONTA_CORRENTE);
        r.campoTotalCodigoBarras();
        break;
    // The test below reads BANCO back from the row, so the caller must have set that column first.
    case u'O':
        // A bar code of bank 356 carries the agency and account in its free field.
        if (r.numero(Coluna::BANCO) == 356) {
            r.contaDoCampoLivre(linha);
        } else {
            r.limpar(Coluna::AGENCIA);
            r.limpar(Coluna::DIGITO_AGENCIA);
            r.limpar(Coluna::CONTA_CORRENTE);
            r.limpar(Coluna::DIGITO_CONTA_CORRENTE);
            r.campoTotalCodigoBarras();
        }
        break;
    case u'N':
        r.limpar(Coluna::AGENCIA);
        r.limpar(Coluna::DIGITO_AGENCIA);
        r.limpar(Coluna::CONTA_CORRENTE);
        r.limpar(Coluna::DIGITO_CONTA_CORRENTE);
        r.campoTotalConta();
        break;
    default:
        break;
    }
}

// Leaves the row in one of three states. With no payment date, the status, scheduling and date
// columns are not touched; with IR1 "00" or "BD" it is OK and dated; with another code it is
// REJEITADO with the date cleared. IR2 to IR5 are stored but play no part.
void classificar(LinhaRetorno& r, const Campo& pagamento, const PerfilCnab240& p)
{
    // Where the profile does not treat a blank date like zeros, a blank one goes on to be judged
    // by IR1.
    if (pagamento.texto == u"00000000" || (p.pagamentoEmBrancoSemSituacao && pagamento.vazio())) return;
    const QString ir1 = r.texto(Coluna::IR1);
    if (ir1 == u"00" || ir1 == u"BD") {
        r.setTexto(Coluna::SITUACAO, QStringLiteral("OK"));
        if (p.escreveAgendamento) r.setInteiro(Coluna::AGENDAMENTO, ir1 == u"BD" ? 1 : 0);
        // The text is rebuilt as day/month/year ("05032025" becomes "05/03/2025") but keeps the
        // field's positions, so the value can still be traced to its columns.
        r.setTexto(Coluna::DATA_PAGAMENTO, Campo{textoDDMMAAAA(pagamento.texto), pagamento.inicio, pagamento.largura});
    } else {
        r.setTexto(Coluna::SITUACAO, QStringLiteral("REJEITADO"));
        if (p.escreveAgendamento) r.setInteiro(Coluna::AGENDAMENTO, 0);
        r.limpar(Coluna::DATA_PAGAMENTO);
    }
}

}  // namespace

const PerfilCnab240& perfilCnab240Generico()
{
    // Values are matched to PerfilCnab240 by position. The three neighbouring booleans would still
    // compile if swapped, so a new member or a reordering must be repeated in each profile written
    // this way.
    static const PerfilCnab240 p{
        "CNAB 240",
        false,
        PerfilCnab240::TesteJ52::PosicaoEmBranco,
        QStringLiteral("Select /*PRG #8027*/ 1 as rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from zelvo_fin.item_pagamento_eletronico "),
        PerfilCnab240::Chave::Digitos,
        "valor_real",
        "data_real",
        true,
        true,
        true,
        QStringLiteral("Select /*PRG #8027*/ 1 as rownum, id_item_pagamento_transf from zelvo_fin.item_pagamento_transferencia "),
        QString(),
    };
    return p;
}

const PerfilCnab240& perfilCnab240Bradesco()
{
    // The generic form, but for its J-52 test, its key and its bank.
    static const PerfilCnab240 p = [] {
        // Starts from a copy, so a change to the generic profile reaches this one too unless the
        // field is overridden below.
        PerfilCnab240 b = perfilCnab240Generico();
        b.nome = "Bradesco CNAB 240";
        b.j52 = PerfilCnab240::TesteJ52::QualquerPosicao15;
        b.chave = PerfilCnab240::Chave::DigitosValor;
        b.banco = QStringLiteral("237");
        return b;
    }();
    return p;
}

const PerfilCnab240& perfilCnab240Real()
{
    // Here a T prefix means nothing, yet a segment A key made only of digits can still resolve to
    // a transfer, because the transfer select line is filled in and localizar then searches both
    // tables.
    static const PerfilCnab240 p{
        "Banco Real CNAB 240",
        true,
        PerfilCnab240::TesteJ52::Nenhum,
        QStringLiteral("Select /*PRG #7967*/ 1 as rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from zelvo_fin.item_pagamento_eletronico "),
        PerfilCnab240::Chave::Texto,
        "valor_pagamento",
        "data_pagamento",
        false,
        false,
        false,
        QStringLiteral("Select /*PRG #7967*/ 1 as rownum, id_item_pagamento_transf from zelvo_fin.item_pagamento_transferencia "),
        QStringLiteral("356"),
    };
    return p;
}

QStringList sqlItemTitulo(const PerfilCnab240& p) { return {p.linhaSelect, kCondicaoChave, kCondicaoRetorno}; }

QStringList sqlItemTransferencia(const PerfilCnab240& p)
{
    return {p.linhaSelectTransferencia, kCondicaoChaveTransferencia, kCondicaoRetorno};
}

void lerCnab240(Leitura& l, const PerfilCnab240& p)
{
    l.verificar(*regrasCnab240(p.banco));
    const int n = l.totalLinhas();

    if (p.primeiraLinhaAntesDaLegenda && !l.fimArquivo()) l.lerLinha();
    l.form().setTipoConfirmacao(0);
    l.form().setLegenda(kConfirmacaoPagamentos);

    // The batch's payment form, for the rows until the next batch header.
    QString forma;
    // A bad payment form is kept as text and not thrown at once: it stops the read only if a
    // detail of that batch matches an item. The next batch header clears it.
    QString erroForma;
    int candidatos = 0;

    // The candidate limit is the line count less two, so a ten-line file stops after eight
    // candidates and a file of two lines or fewer has no detail read.
    while (!l.fimArquivo() && candidatos < n - 2) {
        const QStringView linha = l.lerLinha();
        const QString letra = campo(linha, 14, 1).texto;
        const QString tipoRegistro = campoBruto(linha, 8, 1).texto;
        if (tipoRegistro == u"1") {
            forma = campo(linha, 12, 2).texto;
            erroForma.clear();
            try {
                // Called only for its check; the number is discarded and the catch writes its own
                // message. A blank form passes, since numeroDeTexto takes blank as null.
                numeroDeTexto(forma, QString());
            } catch (const ErroConversao&) {
                // The line number is captured now because, by the time the error is thrown, the
                // reader has moved on to a detail line.
                erroForma = QStringLiteral("FORMA_PAGAMENTO (posições 12-13 do cabeçalho de lote da linha %1): \"%2\" não é um número válido")
                                .arg(l.numeroLinha())
                                .arg(forma);
            }
        }
        if (tipoRegistro != u"3") continue;
        const Segmento* s = segmento(letra);
        if (!s) continue;
        // Skipped before the counter moves, so these lines take neither an ID nor a place in the
        // candidate limit.
        if (s->letra == u'J' && (ehJ52(linha, p) || complementoPix(linha))) continue;

        // Counted before the lookup, so IDs can have gaps: if the second of three candidates is
        // not found, the rows carry 1 and 3.
        ++candidatos;
        const RecordLayout& d = s->registro();
        // The tie-break receives the layout's "banco" field, which for A, J and O is not the field
        // that fills the BANCO column below.
        const std::optional<Item> item =
            localizar(l, p, campo(linha, d.field(s->chave)).texto, s->letra == u'A', campoBruto(linha, d.field("banco")).texto);
        if (!item) continue;

        LinhaRetorno r;
        r.setInteiro(Coluna::ID, candidatos);
        r.setTexto(Coluna::FORNECEDOR, campo(linha, d.field(s->fornecedor)));
        r.setTexto(Coluna::BANCO, campoBanco(linha, *s));
        contaDoSegmento(r, linha, s->letra);
        r.setTexto(Coluna::NUMERO_PAGAMENTO, item->numeroPagamento);
        r.setTexto(Coluna::TIPO, item->transferencia ? QStringLiteral("T") : QStringLiteral("D"));
        // Empty or non-digit amounts throw and end the read. The one amount fills both the
        // document and the payment column.
        const double valor = valorCentavos(campo(linha, d.field(campoValor(*s, p))), QStringLiteral("VALOR_DOCUMENTO"));
        r.setNumero(Coluna::VALOR_DOCUMENTO, valor);
        r.setNumero(Coluna::VALOR_PAGAMENTO, valor);
        r.setTexto(Coluna::TIPO_DOCUMENTO, QStringLiteral("00"));
        if (!erroForma.isEmpty()) throw ErroConversao(erroForma.toStdString());
        r.setTexto(Coluna::FORMA_PAGAMENTO, forma);
        const auto& ocorrencias = d.field("ocorrencias");
        r.setTexto(Coluna::IR1, codigo(linha, ocorrencias, 1));
        r.setTexto(Coluna::IR2, codigo(linha, ocorrencias, 2));
        r.setTexto(Coluna::IR3, codigo(linha, ocorrencias, 3));
        r.setTexto(Coluna::IR4, codigo(linha, ocorrencias, 4));
        r.setTexto(Coluna::IR5, codigo(linha, ocorrencias, 5));
        r.setNumero(Coluna::NUMERO_TITULO, item->tituloPagar);
        r.setNumero(Coluna::ID_TITULO_PAGAR_MODALIDADE, item->modalidade);
        // A due date that does not convert arrives as a null QDate and raises no error here,
        // unlike a bad amount.
        r.setData(Coluna::DATA_VENCIMENTO, dataDDMMAAAA(campo(linha, d.field(s->vencimento)).texto));
        classificar(r, campo(linha, d.field(campoPagamento(*s, p))), p);
        codigoBanco(r, linha);
        // One payment is settled once: a second line for an item already
        // posted by this read yields no second row.
        l.postarUnico((item->transferencia ? QStringLiteral("transferência ") : QStringLiteral("item ")) + QString::number(item->chave), r);
    }
    // Reached only when the loop ends normally; a conversion error thrown above leaves the
    // function before this call.
    l.concluir(true);
}

}  // namespace returns
