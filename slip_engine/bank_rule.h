#pragma once
// The contract every bank rule class keeps. One class per bank, found by its
// class name ("TblBanco" + the three-digit code) in the rule registry. Rules
// hold no state: one instance serves every call.

#include "slip_engine/model.h"
#include "slip_engine/routines.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace slip {

// The six rule methods, by the names callers look them up with.
enum class RuleMethod {
    GetNomeBanco,
    GetCampoLivreCodigoBarra,
    CalcularDigitoNossoNumero,
    FormatarBoleto,
    GerarRemessa,
    LerRetorno,
};

// The five texts a slip prints in its boxes. A rule sets the ones it knows;
// the others keep what the caller put in them.
struct SlipTexts {
    std::string AAgenciaCodigoCedente;
    std::string ANossoNumero;
    std::string ACarteira;
    std::string AEspecieDocumento;
    std::string AUsoBanco;

    bool operator==(const SlipTexts&) const = default;
};

// A short text built from fixed-width pieces without touching the heap: the
// bar code's free field. When the pieces pass the capacity the text keeps
// counting its length, so a wrong length is still reported as such.
class FieldText {
public:
    static constexpr std::size_t kCapacity = 64;

    // FormatarCampo(value, width, fill on the left, "0").
    FieldText& num(std::string_view value, int width) { return fmt(value, width, false, '0'); }
    FieldText& fmt(std::string_view value, int width, bool padRight, char pad)
    {
        if (width > 0 && len_ + static_cast<std::size_t>(width) <= kCapacity) {
            formatarCampoInto(value, width, padRight, pad, buf_ + len_);
            len_ += static_cast<std::size_t>(width);
            return *this;
        }
        return fmtPastCapacity(value, width, padRight, pad);
    }
    FieldText& lit(std::string_view value)
    {
        if (len_ + value.size() <= kCapacity) {
            std::memcpy(buf_ + len_, value.data(), value.size());
            len_ += value.size();
            return *this;
        }
        return litPastCapacity(value);
    }
    FieldText& ch(char c)
    {
        if (len_ < kCapacity)
            buf_[len_] = c;
        ++len_;
        return *this;
    }

    std::size_t size() const { return len_; }
    bool overflowed() const { return len_ > kCapacity; }
    std::string_view view() const { return {buf_, len_ < kCapacity ? len_ : kCapacity}; }
    std::string str() const { return std::string(view()); }
    void clear() { len_ = 0; }

private:
    FieldText& fmtPastCapacity(std::string_view value, int width, bool padRight, char pad);
    FieldText& litPastCapacity(std::string_view value);

    char buf_[kCapacity];
    std::size_t len_ = 0;
};

class BankRule {
public:
    virtual ~BankRule() = default;

    // Whether the class publishes the method; a caller that finds it missing
    // raises that operation's "not available" message.
    virtual bool publishes(RuleMethod) const { return true; }

    virtual std::string GetNomeBanco() const = 0;
    // Appends the 25-character free field of the title's bar code.
    virtual void campoLivreInto(const TblTitulo& titulo, FieldText& out) const = 0;
    virtual std::string CalcularDigitoNossoNumero(const TblTitulo& titulo) const = 0;
    virtual void FormatarBoleto(const TblTitulo& titulo, SlipTexts& texts) const = 0;
    // Empties `remessa` and fills it with the remittance lines; true when the
    // file is to be written.
    virtual bool GerarRemessa(TblCobranca& cobranca, std::vector<std::string>& remessa) const = 0;
    // Reads the return lines into the collection; true when read.
    virtual bool LerRetorno(TblCobranca& cobranca, const std::vector<std::string>& retorno) const = 0;

    std::string GetCampoLivreCodigoBarra(const TblTitulo& titulo) const
    {
        FieldText f;
        campoLivreInto(titulo, f);
        return f.str();
    }
};

} // namespace slip
