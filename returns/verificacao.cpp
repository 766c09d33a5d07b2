/*
 * Checks that a return file is whole and of the expected layout, with one set of rules per layout.
 * Each set is given the lines in order, keeps what it has seen between calls, and is asked once
 * more at the end, when a missing trailer can be told. CNAB 240 follows the nesting of lots and
 * compares all declared counts; the Bradesco and Safra layouts share a header, detail and trailer
 * sequence with hooks; Unibanco only has its record types and last line checked. The state is not
 * reset, so a rules object serves one file.
 */
#include "returns/verificacao.h"

#include "returns/arquivo_retorno.h"
#include "returns/campos.h"
#include "returns/leitura.h"
#include "remittance/layouts/bradesco500_retorno.h"
#include "remittance/layouts/cnab240.h"
#include "remittance/layouts/safra400_retorno.h"
#include "remittance/layouts/unibanco_retorno.h"

namespace returns {

// A negative linha stands for the line being checked. The end checks pass 0, which goes on as it
// is, since their message is about the whole file.
void Verificacao::erro(const QString& texto, int linha) const { arquivo_.erro(texto, linha < 0 ? numero_ : linha); }

// Leaves by exception, so nothing after it in a rule runs. The header rules test for a remittance
// before they ask for the return code; in the other order it would get the general wrong-code
// message instead of this notice.
void Verificacao::remessa() const
{
    throw LeituraInterrompida{kAvisoRemessa};
}

namespace {

// Quotes keep a blank value visible in a message.
QString aspas(QStringView s) { return u'"' + s.toString() + u'"'; }

// Bank codes compare as numbers ("033" is bank 33).
std::optional<qlonglong> codigo(QStringView s) { return SaoDigitos(Trim(s), Vazio::Recusado) ? inteiroDosDigitos(Trim(s)) : std::nullopt; }

// The bank chosen by the user wins if it reads as a number; otherwise the layout's own bank is
// expected. That one may be empty, which leaves the bank unchecked.
QString bancoEsperado(const Verificacao& v, const QString& proprio)
{
    return codigo(v.bancoEscolhido()) ? v.bancoEscolhido() : proprio;
}

void confereBanco(const Verificacao& v, QStringView noArquivo, const QString& esperado, const QString& onde)
{
    // Nothing to compare with, so any bank passes.
    if (esperado.isEmpty()) return;
    // "033" and "33" agree. If either side is not a number the check fails, even when both texts
    // are the same.
    const auto a = codigo(noArquivo), e = codigo(esperado);
    if (a && e && *a == *e) return;
    v.erro(QStringLiteral("o cabeçalho é do banco %1 (%2) e o banco escolhido é %3; escolha o banco do arquivo.")
               .arg(aspas(noArquivo), onde, esperado));
}

// A count field of a trailer, as a number.
qlonglong contagem(const Verificacao& v, QStringView linha, int inicio, int largura, const QString& oque)
{
    // An empty field is refused like one with letters. The message gives the last position
    // inclusive: start 18 and width 6 make 18-23.
    const QString t = campoBruto(linha, inicio, largura).texto;
    if (!SaoDigitos(t, Vazio::Recusado))
        v.erro(QStringLiteral("%1 (posições %2-%3) é %4, não um número.").arg(oque).arg(inicio).arg(inicio + largura - 1).arg(aspas(t)));
    // -1 can't equal a real count, which is at least 0, so a value that can't be converted fails
    // the comparison in the caller.
    return inteiroDosDigitos(t).value_or(-1);
}
// Takes the positions from the layout, so the message follows the field if the layout changes.
qlonglong contagem(const Verificacao& v, QStringView linha, const platform::text::FieldSpec& f, const QString& oque)
{
    return contagem(v, linha, f.start, f.width(), oque);
}

namespace c240 = remittance::layouts::cnab240;
using platform::text::RecordLayout;

// Follows the file as a sequence: file header, then lots each opened by a header and closed by a
// trailer, then the file trailer. loteAberto_ tells whether a lot is open and fimArquivo_ whether
// the file has ended.
class Cnab240 : public RegrasArquivo {
public:
    // proprio is the bank to expect when none is chosen; an empty one accepts any bank.
    explicit Cnab240(QString proprio) : proprio_(std::move(proprio)) {}
    QString leiaute() const override { return QStringLiteral("CNAB 240"); }
    int tamanhoLinha() const override { return c240::kLineLength; }

    void linha(Verificacao& v, QStringView l) override
    {
        // Every record has its bank, lot and record type where the file
        // header has them.
        const RecordLayout& h = c240::Header_Arquivo();
        const QString tipo = h.read(l, "tipo_registro").toString();
        const QString banco = h.read(l, "banco").toString();
        // The first line is judged on its own and returns early, so the lot and bank tests below
        // can count on banco_ being set.
        if (v.numero() == 1) {
            if (tipo != QChar(c240::kFileHeader))
                v.erro(QStringLiteral("a primeira linha não é um cabeçalho de arquivo CNAB 240 (tipo de registro %1 na posição 8; o cabeçalho tem \"0\").")
                           .arg(aspas(tipo)));
            const QString kind = h.read(l, "codigo_remessa").toString();
            if (kind == QChar(c240::kRemittance)) v.remessa();
            if (kind != QChar(c240::kReturn))
                v.erro(QStringLiteral("o cabeçalho não marca um arquivo retorno (código %1 na posição 143; um retorno traz \"2\").").arg(aspas(kind)));
            confereBanco(v, banco, bancoEsperado(v, proprio_), QStringLiteral("posições 1-3"));
            // Kept as written, because later lines are compared by text: with "033" in the header,
            // a line with "33 " is refused, although the check against the chosen bank compares
            // numbers.
            banco_ = banco;
            return;
        }
        // Tested before the record type, so even a well-formed line is refused once the trailer
        // has been seen.
        if (fimArquivo_ > 0)
            v.erro(QStringLiteral("há linhas depois do trailer de arquivo da linha %1.").arg(fimArquivo_));
        if (banco != banco_)
            v.erro(QStringLiteral("o código do banco (posições 1-3) é %1 e o do cabeçalho é %2; a linha não é deste arquivo.").arg(aspas(banco), aspas(banco_)));
        // Read through the lot header layout for every record type, as the lot number has the same
        // place in details and trailers.
        const QString lote = c240::Header_Lote().read(l, "lote").toString();
        if (tipo == QChar(c240::kLotHeader)) {
            // Lots don't nest: the previous one must have had its trailer. The message names the
            // line where it was opened.
            if (!loteAberto_.isEmpty())
                v.erro(QStringLiteral("um novo lote começa e o lote %1 aberto na linha %2 não tem trailer de lote (registro 5); o arquivo está truncado ou montado errado.")
                           .arg(aspas(loteAberto_))
                           .arg(linhaLote_));
            loteAberto_ = lote;
            linhaLote_ = v.numero();
            // Counted at the header and compared with the file trailer's own count.
            ++lotes_;
            return;
        }
        // A detail needs an open lot and must carry its number, so a line moved in from another
        // lot is noticed.
        if (tipo == u"2" || tipo == u"3" || tipo == u"4") {
            if (loteAberto_.isEmpty())
                v.erro(QStringLiteral("um registro de detalhe (tipo %1) fora de um lote: falta o cabeçalho de lote (registro 1).").arg(aspas(tipo)));
            if (lote != loteAberto_)
                v.erro(QStringLiteral("o registro é do lote %1 e o lote aberto na linha %2 é %3.").arg(aspas(lote)).arg(linhaLote_).arg(aspas(loteAberto_)));
            return;
        }
        if (tipo == QChar(c240::kLotTrailer)) {
            if (loteAberto_.isEmpty()) v.erro(QStringLiteral("um trailer de lote (registro 5) sem o cabeçalho de lote (registro 1)."));
            if (lote != loteAberto_)
                v.erro(QStringLiteral("o trailer é do lote %1 e o lote aberto na linha %2 é %3.").arg(aspas(lote)).arg(linhaLote_).arg(aspas(loteAberto_)));
            const qlonglong declarados = contagem(v, l, c240::Trailler_Lote().field("registros_lote"), QStringLiteral("a quantidade de registros do lote"));
            const qlonglong reais = v.numero() - linhaLote_ + 1;
            if (declarados != reais)
                v.erro(QStringLiteral("o trailer do lote %1 declara %2 registros (posições 18-23) e o lote tem %3 (linhas %4 a %5); o arquivo está truncado ou foi alterado.")
                           .arg(aspas(lote))
                           .arg(declarados)
                           .arg(reais)
                           .arg(linhaLote_)
                           .arg(v.numero()));
            // An empty text marks that no lot is open; without this the next lot header would be
            // refused.
            loteAberto_.clear();
            return;
        }
        if (tipo == QChar(c240::kFileTrailer)) {
            // Comes before the counts, so a file cut inside a lot is reported by its open lot and
            // not by a count that doesn't match.
            if (!loteAberto_.isEmpty())
                v.erro(QStringLiteral("o trailer de arquivo chega com o lote %1 aberto na linha %2 sem trailer de lote (registro 5); o arquivo está truncado.")
                           .arg(aspas(loteAberto_))
                           .arg(linhaLote_));
            const qlonglong lotes = contagem(v, l, c240::Trailler_Arquivo().field("lotes"), QStringLiteral("a quantidade de lotes do arquivo"));
            if (lotes != lotes_)
                v.erro(QStringLiteral("o trailer de arquivo declara %1 lotes (posições 18-23) e o arquivo tem %2; o arquivo está truncado ou foi alterado.")
                           .arg(lotes)
                           .arg(lotes_));
            const qlonglong registros = contagem(v, l, c240::Trailler_Arquivo().field("registros"), QStringLiteral("a quantidade de registros do arquivo"));
            if (registros != v.numero())
                v.erro(QStringLiteral("o trailer de arquivo declara %1 registros (posições 24-29) e o arquivo tem %2; o arquivo está truncado ou foi alterado.")
                           .arg(registros)
                           .arg(v.numero()));
            // Set only after the counts, and makes both later lines and fim see the file as
            // closed.
            fimArquivo_ = v.numero();
            return;
        }
        // Each accepted type has returned above, so what gets here is unknown, a second file
        // header included.
        v.erro(QStringLiteral("tipo de registro %1 na posição 8 não existe no leiaute CNAB 240.").arg(aspas(tipo)));
    }

    void fim(Verificacao& v, int linhas) override
    {
        // A trailer was seen, and linha has already compared its counts.
        if (fimArquivo_ > 0) return;
        // The open lot comes first because its message says more: where the lot began as well as
        // that both trailers are missing.
        if (!loteAberto_.isEmpty())
            v.erro(QStringLiteral("o arquivo termina na linha %1 com o lote %2 aberto na linha %3 sem trailer de lote (registro 5) nem trailer de arquivo (registro 9); o arquivo está truncado.")
                       .arg(linhas)
                       .arg(aspas(loteAberto_))
                       .arg(linhaLote_),
                   0);
        v.erro(QStringLiteral("o arquivo termina na linha %1 sem o trailer de arquivo (registro 9); o arquivo está truncado.").arg(linhas), 0);
    }

private:
    QString proprio_;
    QString banco_;
    // Empty between lots.
    QString loteAberto_;
    // Line of the open lot's header, the base for its record count.
    int linhaLote_ = 0;
    int lotes_ = 0;
    // Line of the file trailer, 0 until it comes.
    int fimArquivo_ = 0;
};

// The 400- and 500-byte layouts: a header, details and one trailer.
class Simples : public RegrasArquivo {
public:
    void linha(Verificacao& v, QStringView l) override
    {
        const QString tipo = campoBruto(l, 1, 1).texto;
        if (v.numero() == 1) {
            if (tipo != u"0")
                v.erro(QStringLiteral("a primeira linha não é um cabeçalho de arquivo %1 (tipo de registro %2 na posição 1; o cabeçalho tem \"0\").")
                           .arg(leiaute(), aspas(tipo)));
            cabecalho(v, l);
            return;
        }
        if (trailer_ > 0) v.erro(QStringLiteral("há linhas depois do trailer de arquivo da linha %1.").arg(trailer_));
        if (tipo == u"9") {
            // Noted before the hook runs; a line after it is then refused, and fim knows the
            // trailer came.
            trailer_ = v.numero();
            trailer(v, l);
            return;
        }
        if (!detalhe(tipo))
            v.erro(QStringLiteral("tipo de registro %1 na posição 1 não existe no leiaute %2.").arg(aspas(tipo), leiaute()));
    }
    // Only the trailer's absence is left to tell here; its contents were checked when it was read.
    void fim(Verificacao& v, int linhas) override
    {
        if (trailer_ == 0)
            v.erro(QStringLiteral("o arquivo termina na linha %1 sem o trailer de arquivo (registro 9); o arquivo está truncado.").arg(linhas), 0);
    }

protected:
    virtual void cabecalho(Verificacao& v, QStringView l) = 0;
    virtual void trailer(Verificacao& v, QStringView l) = 0;
    // A layout with further detail types would override this.
    virtual bool detalhe(QStringView tipo) const { return tipo == u"1"; }
    int trailer_ = 0;
};

namespace b500 = remittance::layouts::bradesco500_retorno;
namespace s400 = remittance::layouts::safra400_retorno;

// The header is tested only for the remittance code; neither the bank nor a return code is asked
// for.
class Bradesco500 : public Simples {
public:
    QString leiaute() const override { return QStringLiteral("Bradesco de 500 posições"); }
    int tamanhoLinha() const override { return b500::kLineLength; }

protected:
    void cabecalho(Verificacao& v, QStringView l) override
    {
        if (b500::Header_Arquivo().read(l, "codigo_remessa") == QChar(b500::kRemittance)) v.remessa();
    }
    void trailer(Verificacao& v, QStringView l) override
    {
        const qlonglong declaradas = contagem(v, l, b500::Trailler_Arquivo().field("quantidade_linhas"), QStringLiteral("a quantidade de linhas do arquivo"));
        if (declaradas != v.numero())
            v.erro(QStringLiteral("o trailer declara %1 linhas (posições 2-7) e o arquivo tem %2; o arquivo está truncado ou foi alterado.")
                       .arg(declaradas)
                       .arg(v.numero()));
    }
};

// Header checks go from file kind to bank, with 422 expected when no bank is chosen.
class Safra400 : public Simples {
public:
    QString leiaute() const override { return QStringLiteral("Safra de 400 posições"); }
    int tamanhoLinha() const override { return s400::kLineLength; }

protected:
    void cabecalho(Verificacao& v, QStringView l) override
    {
        const RecordLayout& h = s400::Header_Arquivo();
        const QString kind = h.read(l, "codigo_remessa").toString();
        if (kind == QChar(s400::kRemittance)) v.remessa();
        if (kind != QChar(s400::kReturn))
            v.erro(QStringLiteral("o cabeçalho não marca um arquivo retorno (código %1 na posição 2; um retorno traz \"2\").").arg(aspas(kind)));
        confereBanco(v, h.read(l, "banco"), bancoEsperado(v, QStringLiteral("422")), QStringLiteral("posições 77-79"));
    }
    void trailer(Verificacao& v, QStringView l) override
    {
        const qlonglong declaradas = contagem(v, l, s400::Trailler_Arquivo().field("sequencial"), QStringLiteral("o número da linha do trailer"));
        if (declaradas != v.numero())
            v.erro(QStringLiteral("o trailer tem o número de linha %1 (posições 395-400) e é a linha %2 do arquivo; o arquivo está truncado ou foi alterado.")
                       .arg(declaradas)
                       .arg(v.numero()));
    }
};

namespace u500 = remittance::layouts::unibanco_retorno;

// Looser than the others: no counts, no bank and no fixed order between header and trailer. It
// needs a header first, a one-digit type on each line and a trailer last.
class Unibanco : public RegrasArquivo {
public:
    QString leiaute() const override { return QStringLiteral("Unibanco"); }
    int tamanhoLinha() const override { return u500::kLineLength; }
    bool linhasMaiores() const override { return true; }

    void linha(Verificacao& v, QStringView l) override
    {
        const QString tipo = u500::Header_Arquivo().read(l, "tipo_registro").toString();
        // Later lines are held only to the digit test that follows, so the types that the reader
        // passes over are accepted here.
        if (v.numero() == 1 && tipo != QChar(u500::kHeader))
            v.erro(QStringLiteral("a primeira linha não é um cabeçalho de arquivo Unibanco (tipo de registro %1 na posição 1; o cabeçalho tem \"0\").")
                       .arg(aspas(tipo)));
        if (tipo.size() != 1 || !SaoDigitos(tipo, Vazio::Recusado))
            v.erro(QStringLiteral("tipo de registro %1 na posição 1 não existe no leiaute Unibanco.").arg(aspas(tipo)));
        // Overwritten on every line, so at the end it holds the type of the last one. A line after
        // the trailer therefore makes fim fail.
        ultimo_ = tipo;
    }
    void fim(Verificacao& v, int linhas) override
    {
        // The size test refuses a file of a single line, which can't have both header and trailer.
        if (linhas < 2 || ultimo_ != QChar(u500::kTrailer))
            v.erro(QStringLiteral("o arquivo termina na linha %1 sem o trailer de arquivo (registro 9); o arquivo está truncado.").arg(linhas), 0);
    }

private:
    QString ultimo_;
};

}  // namespace

// Each call makes a new object, so no lot, count or trailer from an earlier file is carried over.
// The caller owns it and must keep it alive through the whole check.
std::unique_ptr<RegrasArquivo> regrasCnab240(QString bancoProprio) { return std::make_unique<Cnab240>(std::move(bancoProprio)); }
std::unique_ptr<RegrasArquivo> regrasBradesco500() { return std::make_unique<Bradesco500>(); }
std::unique_ptr<RegrasArquivo> regrasSafra400() { return std::make_unique<Safra400>(); }
std::unique_ptr<RegrasArquivo> regrasUnibanco() { return std::make_unique<Unibanco>(); }

}  // namespace returns
