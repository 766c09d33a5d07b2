#pragma once
// Banks whose title-number check digit is modulo 11 with the weights 2 to 7
// and the letter "P" for remainder 1 (Bradesco and the banks that follow its
// layout). By default: digit over Carteira(2) + NossoNumero(11), free field
// CodigoAgencia(4) + Carteira(2) + NossoNumero(11) + NumeroConta(7) + "0".

#include "slip_engine/banks/common.h"

namespace slip::banks {

class PRuleBank : public ProfiledRule {
public:
    using ProfiledRule::ProfiledRule;

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override;
    void campoLivreInto(const TblTitulo& t, FieldText& out) const override;
    // The beneficiary box as Bradesco writes it, then the standard texts.
    void FormatarBoleto(const TblTitulo& t, SlipTexts& texts) const override;

protected:
    // CodigoAgencia(4) + "-" + DigitoAgencia + "/" + CodigoCedente(w) + "-" + DigitoCodigoCedente.
    static std::string agenciaCodigoCedente(const TblTitulo& t);
    // Carteira(2) + "/" + NossoNumero(11) + "-" + DV; Carteira(2); "DM"; UsoBanco as it is.
    void textosPadrao(const TblTitulo& t, SlipTexts& texts) const;
    // UsoBanco(7) when UsoBanco has any text; else the caller's text stays.
    static void usoBanco7(const TblTitulo& t, SlipTexts& texts);
};

// Bradesco's layout with the correspondent banks through which an account
// may collect: 229 and 707 (beneficiary code in place of the account), 320
// (digit over the correspondent agency) and 422 (the year and Safra's digit).
class CorrespondentPRuleBank : public PRuleBank {
public:
    using PRuleBank::PRuleBank;

    std::string CalcularDigitoNossoNumero(const TblTitulo& t) const override;
    void campoLivreInto(const TblTitulo& t, FieldText& out) const override;

protected:
    // Safra's digit of NossoNumero(8), as the 422 correspondent adds it.
    static char safraDigit(std::string_view nossoNumero);
};

} // namespace slip::banks
