// Trade bills of the selected titles, one report each on the host form's
// dot-matrix printer, with the rural producer's data, the special conditions
// asked once per form, the title's observations and the amount in words.
#include <QDate>
#include <memory>

#include "bridge/services.h"
#include "platform/text/texto.h"
#include "platform/db/query.h"
#include "platform/text/cp1252.h"
#include "platform/textprint/text_printer.h"
#include "platform/ui/messages.h"
#include "platform/words/extenso.h"
#include "printing/duplicatas/mascaras.h"
#include "printing/duplicatas/nota_faturada.h"
#include "printing/formatos.h"
#include "printing/titulos.h"

namespace printing::duplicatas {

namespace {

using platform::textprint::comp12;
using platform::textprint::comp17;

// The bills of the titles listed under key 2. Every concatenated part that may
// be null is wrapped: a null must not blank the whole text.
const QStringList kSqlDuplicatas = {
    QStringLiteral("select titulo.sequencial_titulo_receber, titulo.numero_titulo,"),
    QStringLiteral("titulo.data_emissao,"),
    QStringLiteral("case when c.impressao_vencimento_fat = 'O' then titulo.data_vencimento_original else titulo.data_vencimento end data_vencimento,"),
    QStringLiteral("titulo.valor, titulo.desconto, titulo.data_desconto, ec.descricao descricao_especie_cobranca,"),
    QStringLiteral("cli.razao_social, coalesce(cli.endereco, '') || ' ' || coalesce(cli.numero, '') endereco, cli.cep, cli.cgc, cli.tipo_pessoa, cli.inscricao_estadual,"),
    QStringLiteral("coalesce(cli.endereco_cobranca, '') || ' ' || coalesce(cli.numero_cobranca, '') || case when cli.cep_cobranca is null then '' else ' - CEP.' || cli.cep_cobranca end"),
    QStringLiteral("|| case when cli.cidade_cobranca is null then '' else ' - ' || cli.cidade_cobranca end || case when cli.uf_cobranca is null then '' else '-' || cli.uf_cobranca end praca_pagamento,"),
    QStringLiteral("case when cli.bairro_cobranca is null then case when cli.bairro is null then ' - ' else cli.bairro end else cli.bairro_cobranca end bairro_cobranca,"),
    QStringLiteral("cli.cidade descricao, cli.uf,"),
    QStringLiteral("case when rep.codigo_representante is null then '' else rep.codigo_representante || ' - ' || coalesce(rep.razao_social, '') end representante,"),
    QStringLiteral("case when banco.codigo_banco is null then '' else banco.codigo_banco || ' - ' || coalesce(banco.nome, '') end banco,"),
    QStringLiteral("titulo.abatimento,"),
    QStringLiteral("ns.data_saida"),
    QStringLiteral("from zelvo_fin.titulo_receber titulo"),
    QStringLiteral("join zelvo_fin.cliente cli on cli.codigo_cliente = titulo.codigo_cliente"),
    QStringLiteral("left join zelvo_fin.representante rep on rep.codigo_representante = titulo.codigo_representante"),
    QStringLiteral("left join zelvo_fin.banco banco on banco.codigo_banco = titulo.codigo_banco"),
    QStringLiteral("join zelvo_fin.especie_cobranca ec on ec.id_especie_cobranca = titulo.id_especie_cobranca"),
    QStringLiteral("cross join zelvo.config_zelvo c"),
    QStringLiteral("left join zelvo_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = titulo.sequencial_titulo_receber"),
    QStringLiteral("left join zelvo_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida"),
    QStringLiteral("where titulo.data_baixa is null"),
    QStringLiteral("and titulo.sequencial_titulo_receber in ( select numero from zelvo.clausula_in where chave = 2 )"),
    QStringLiteral("order by titulo.sequencial_titulo_receber"),
};

// The title parameter is bound anew for each bill. Each row fills one printed line, so the order
// by id is also the order of the lines on paper.
const QStringList kSqlObservacoes = {
    QStringLiteral("select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,"),
    QStringLiteral("t.observacao2, t.observacao3, t.observacao4"),
    QStringLiteral(" From Zelvo_fin.titulo_receber_observacao t"),
    QStringLiteral(" Where t.sequencial_titulo_receber =:sequencial_titulo_receber"),
    QStringLiteral(" order by t.id_titulo_receber_observacao"),
};

// Inner joins go from the title through its point-of-sale sale to the rural property of that sale.
// A title without such a sale or property gives no row, and the bill then shows the client's data.
// If there are several rows, only the first is read.
const QStringList kSqlProdutorRural = {
    QStringLiteral("SELECT p.inscricao_produtor,"),
    QStringLiteral("p.endereco,p.cidade, p.cep, p.uf,"),
    QStringLiteral("tr.sequencial_titulo_receber"),
    QStringLiteral("FROM  zelvo_fin.titulo_receber tr"),
    QStringLiteral(",zelvo_fin.relacionamento_titulo_receber r"),
    QStringLiteral(",zelvo_fin.venda_pdv v"),
    QStringLiteral(",zelvo_coop.propriedade_rural p"),
    QStringLiteral("WHERE tr.sequencial_titulo_receber = r.sequencial_titulo_receber"),
    QStringLiteral("AND r.Id_Venda_Pdv               = v.Id_Venda_Pdv"),
    QStringLiteral("AND v.Id_Propriedade_Rural       = p.Id_Propriedade_Rural"),
    QStringLiteral("AND tr.sequencial_titulo_receber = :p_sequencial_titulo_receber"),
};

// Gives rows only when two things hold together: the title has an instruction whose
// campo_modificacao is 'A', and an order related to the title has an item with a contractual
// discount above zero. The selected value 1 carries nothing; only the presence of a row counts.
const QStringList kSqlAcordoComercial = {
    QStringLiteral(" SELECT 1 "),
    QStringLiteral("FROM zelvo_fin.instrucao_titulo i "),
    QStringLiteral(",zelvo_fin.instrucao_cobranca ic "),
    QStringLiteral("WHERE i.codigo_instrucao_cobranca = ic.codigo_instrucao_cobranca "),
    QStringLiteral("AND ic.campo_modificacao = 'A' "),
    QStringLiteral("AND EXISTS (SELECT 1 "),
    QStringLiteral("FROM zelvo_fin.relacionamento_titulo_receber r "),
    QStringLiteral(",zelvo_ven.pedido p "),
    QStringLiteral(",zelvo_ven.item_pedido ip "),
    QStringLiteral("WHERE p.sequencial_pedido = r.sequencial_pedido "),
    QStringLiteral("AND p.sequencial_pedido = ip.sequencial_pedido "),
    QStringLiteral("AND ip.desconto_contratual > 0 "),
    QStringLiteral("AND r.sequencial_titulo_receber = i.sequencial_titulo_receber) "),
    QStringLiteral("AND i.sequencial_titulo_receber = :sequencial_titulo_receber "),
};

// Applied to database text before it goes to the printer, since a dot-matrix printer can take a
// control character as a command instead of a letter.
QString limpo(const QString& s) { return platform::text::withoutControlChars(s); }

// Asked once per host form; the reply is put in as a value, never as a pattern.
void condicoesEspeciais(const NotaFaturada& form)
{
    // The flag lives on the host form, not in this module, so a second run from the same form
    // skips the question and prints the text kept in Condicoes_Especiais.
    if (form.campo("Condicoes_Informadas").toBool()) return;
    const QString resposta =
        platform::ui::inputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%"));
    // A reply of blanks only stores an empty text, which leaves the conditions line of the bill
    // empty. Otherwise the reply goes in as typed: "5,00%" gives "APOS VCTO COBRAR COMIS.DE
    // PERMANEN.DE 5,00% AO MES".
    form.setCampo("Condicoes_Especiais", resposta.trimmed().isEmpty()
                                             ? QString()
                                             : QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE ") + resposta +
                                                   QStringLiteral(" AO MES"));
    // Set after a blank reply too, so that "no conditions" also counts as an answer and is not
    // asked again.
    form.setCampo("Condicoes_Informadas", true);
}

// True when the query has at least one row for the title. It uses a query of its own, so the
// cursor of the bills being printed is not moved.
bool temAcordoComercial(qlonglong titulo)
{
    platform::db::Query q;
    q.setSqlLines(kSqlAcordoComercial);
    q.paramByName(QStringLiteral("sequencial_titulo_receber")).setInteger(titulo);
    q.open();
    return !q.eof();
}

// Gives the month name alone, in capitals; callers print the year themselves.
QString mesAno(const QDate& d) { return NomeMes(std::uint8_t(d.month())).toUpper(); }

}  // namespace

// Prints one bill per row of the title query. Each pass opens a report, gathers the rural data and
// the amount in words, places the texts by row and column, adds the observations, closes the
// report and then marks the title. The form's queries are reused with SQL set here, so they hold
// these statements after the call.
void imprimirTorquelia(QWidget** notaFaturada)
{
    const NotaFaturada form(notaFaturada);
    // The form's components are all looked up before the question is asked, so a missing one stops
    // the run before the user types anything or a report is opened.
    platform::db::Query& duplicatas = form.consulta("Q_Impressao_Duplicata");
    platform::db::Query& observacoes = form.consulta("Q_Titulo_Observacao");
    platform::textprint::TextPrinter& rd = form.impressora("RDPrintDup");
    platform::words::Extenso& extenso = form.extenso("Extenso1");

    // Asked before the print job starts, because every bill of the run carries the same conditions
    // text.
    condicoesEspeciais(form);

    // The query belongs to the form and may still be open with other SQL, so it is closed before
    // its text is replaced. No parameter is bound: the titles come from the list under key 2.
    duplicatas.close();
    duplicatas.setSqlLines(kSqlDuplicatas);
    duplicatas.open();
    duplicatas.first();
    // Only the SQL is set at this point. The query is opened inside the loop, once the title is
    // known.
    observacoes.close();
    observacoes.setSqlLines(kSqlObservacoes);
    auto rural = std::make_unique<platform::db::Query>();
    rural->setSqlLines(kSqlProdutorRural);

    // One print run: the printer set-up is asked once for all the bills, and
    // a print file keeps every bill, not the last one only.
    platform::textprint::TextPrinter::Trabalho trabalho(rd);
    for (; !duplicatas.eof(); duplicatas.next()) {
        auto campo = [&](const char* c) { return duplicatas.fieldByName(QString::fromLatin1(c)); };
        auto texto = [&](const char* c) { return limpo(campo(c).asString()); };
        const qlonglong titulo = campo("sequencial_titulo_receber").asInteger();

        // Each bill is a report of its own: this call is paired with the Fechar at the end of the
        // same pass.
        rd.Abrir();
        // This text reaches the paper only beside an abatement; a title without one prints no
        // reference even when the agreement exists.
        const QString acordo = temAcordoComercial(titulo) ? QStringLiteral("REF. ACORDO COMERCIAL") : QString();
        // Closing, binding and reopening makes the row belong to the current title. Without it the
        // property of the previous bill would be printed again.
        rural->close();
        rural->paramByName(QStringLiteral("p_sequencial_titulo_receber")).setInteger(titulo);
        rural->open();
        // A rural value that is not empty is printed in place of the client's
        // (a fixed-width column of blanks counts as empty).
        auto ouRural = [&](const char* ruralColuna, const char* coluna) {
            // Each column is decided alone, so a property with an address but a blank CEP prints
            // its own address with the client's CEP. Trimming serves only the test; the value is
            // returned with its blanks.
            const QString r = rural->eof() ? QString() : limpo(rural->fieldByName(QString::fromLatin1(ruralColuna)).asString());
            return r.trimmed().isEmpty() ? texto(coluna) : r;
        };

        extenso.setValor(campo("valor").asFloat());
        // The asterisks fill the unused space so that nothing can be added after the amount. The
        // three lines take 3 x 43 = 129 characters and there are 135 asterisks, so the lines are
        // full however short the words are. Words past the 129th character are not printed.
        const QString palavras = TiraEspacos(extenso.Texto() + u' ' + RepeteCaracter(u'*', 135));
        form.setCampo("Texto_Extenso", palavras);
        // The slices start at 0, 43 and 86 and are the same ones printed further down. The form
        // keeps them with accents and original case; only the printed copy is converted.
        form.setCampo("Extenso_Linha1", palavras.mid(0, 43));
        form.setCampo("Extenso_Linha2", palavras.mid(43, 43));
        form.setCampo("Extenso_Linha3", palavras.mid(86, 43));

        const QDate emissao = campo("data_emissao").asDate();
        const QDate vencimento = campo("data_vencimento").asDate();
        const double abatimento = campo("abatimento").asFloat();
        const double desconto = campo("desconto").asFloat();

        rd.Imp(7, 56, emissao.toString(QStringLiteral("dd")) + QStringLiteral(" DE ") + mesAno(emissao) +
                          QStringLiteral(" DE ") + emissao.toString(QStringLiteral("yyyy")));
        rd.Imp(9, 7, mesAno(emissao));
        rd.Imp(9, 22, emissao.toString(QStringLiteral("yyyy")));
        rd.ImpF(11, 29, texto("numero_titulo"), comp17);
        rd.Imp(11, 38, QStringLiteral("R$"));
        // Right-aligned in 10 columns from column 41, so the cents end at column 50 on every bill:
        // 1234.5 becomes "1.234,50" after two blanks.
        rd.Imp(11, 41, AlinhaDireita(formatFloat(QStringLiteral(",0.00"), campo("valor").asFloat()), 10));
        rd.ImpF(11, 53, texto("numero_titulo"), comp17);
        // A title due on its issue date is payable on presentation, so these words replace the
        // date. The due date compared here is the original or the current one, as the
        // configuration row chose in the SQL.
        rd.ImpF(11, 62, vencimento != emissao ? dataTexto(vencimento) : QStringLiteral("C/Apresen."), comp12);
        // An abatement takes precedence: when it is above zero, the discount and its limit date
        // are left off the bill even if the title has them. With neither, row 13 gets nothing
        // here.
        if (abatimento > 0) {
            rd.ImpF(13, 36, QStringLiteral("R$ ") + floatToStr(abatimento) + u' ' + acordo, comp17);
        } else if (desconto > 0) {
            // floatToStr adds no trailing zeros, so a discount of 12.5 is printed as "12,5", not
            // "12,50".
            rd.Imp(13, 38, floatToStr(desconto));
            rd.Imp(13, 60, dataTexto(campo("data_desconto")));
        }
        rd.ImpF(14, 38, form.texto("Condicoes_Especiais"), comp17);
        rd.Imp(15, 39, texto("razao_social"));
        rd.Imp(16, 39, ouRural("ENDERECO", "endereco"));
        rd.Imp(17, 39, ouRural("CIDADE", "descricao"));
        rd.ImpF(17, 66, ouRural("CEP", "cep"), comp17);
        rd.ImpF(17, 77, ouRural("UF", "uf") + u' ', comp17);
        // The SQL joins street, number, CEP, city and state into this text, which can grow long,
        // so it is cut to 70 characters.
        rd.ImpF(18, 39, texto("praca_pagamento").left(70), comp17);
        rd.ImpF(19, 39, texto("bairro_cobranca").left(50), comp17);
        // Only "J" selects the CNPJ mask. Any other value, an empty one included, is printed with
        // the CPF mask.
        rd.ImpF(20, 39, texto("tipo_pessoa") == QLatin1String("J") ? MascaraCNPJ(texto("cgc")) : MascaraCPF(texto("cgc")),
                comp17);
        rd.ImpF(20, 66, ouRural("INSCRICAO_PRODUTOR", "inscricao_estadual"), comp17);
        // Rows 22 to 24 take the three slices. Conversion comes after slicing, so the cuts fall at
        // the same characters as in the form's fields.
        for (int i = 0; i < 3; ++i) rd.Imp(22 + i, 38, MaiusculasSemAcentos(palavras.mid(43 * i, 43)));
        // The outgoing note comes from a left join, so a title without one has a null date and
        // this place stays empty. Only the day is printed.
        if (!campo("data_saida").isNull()) rd.Imp(31, 29, campo("data_saida").asDate().toString(QStringLiteral("dd")));
        rd.Imp(32, 29, texto("descricao_especie_cobranca"));
        // The limit of 52 counts the 16 characters of the label too, which leaves 36 for the
        // representative's code and name.
        rd.Imp(33, 29, (QStringLiteral("REPRESENTANTE.: ") + texto("representante")).left(52));

        observacoes.close();
        observacoes.paramByName(QStringLiteral("sequencial_titulo_receber")).setInteger(titulo);
        observacoes.open();
        // Observations start at row 13 and go down one row per record, in the columns left of the
        // bill's body.
        int linha = 13;
        for (observacoes.first(); !observacoes.eof(); observacoes.next(), ++linha) {
            rd.Imp(linha, 2, limpo(observacoes.fieldByName(QStringLiteral("observacao1")).asString()));
            rd.Imp(linha, 5, limpo(observacoes.fieldByName(QStringLiteral("observacao2")).asString()));
            rd.Imp(linha, 13, limpo(observacoes.fieldByName(QStringLiteral("observacao3")).asString()));
            // The fourth observation is read as a number and printed without thousands: 1234.5
            // becomes "1234,50", right-aligned in columns 17 to 26.
            rd.Imp(linha, 17,
                   AlinhaDireita(formatFloat(QStringLiteral("0.00"), observacoes.fieldByName(QStringLiteral("observacao4")).asFloat()),
                                 10));
        }

        // The answer is kept instead of leaving the loop on a refusal, so the report is still
        // closed and the next bill is still handled.
        const bool confirmado = rd.Setup();
        // Marked printed only once the bill has reached the printer.
        rd.Fechar();
        // Both conditions are needed, and the test comes after Fechar. The result of the update is
        // not used: a title that is not in state 'G', such as one being reprinted, stays as it is.
        if (confirmado && rd.impresso()) marcarDuplicataImpressa(titulo);
    }
}

}  // namespace printing::duplicatas

// Entry point in the global namespace. Exceptions from the form lookup or the queries pass through
// to the caller.
void Impressao_Duplicata_Torquelia(QWidget** notaFaturada) { printing::duplicatas::imprimirTorquelia(notaFaturada); }
