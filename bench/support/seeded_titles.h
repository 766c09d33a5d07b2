#pragma once
// Seeded random parts of the benchmarks' titles: the same seed gives the same
// titles in every benchmark.

#include "slip_engine/model.h"

#include <random>
#include <string>

namespace bench {

inline std::string digits(std::mt19937_64& rng, int n)
{
    std::string s;
    for (int k = 0; k < n; ++k)
        s += static_cast<char>('0' + rng() % 10);
    return s;
}

// The assignor's bank account, agreement and codes for the bank's rule.
inline void seededAccount(slip::TblTitulo& t, std::mt19937_64& rng, const std::string& code)
{
    auto& a = t.Cedente.ContaBancaria;
    auto& c = t.Cedente;
    a.Banco.setCodigo(code);
    a.CodigoAgencia = digits(rng, 4);
    a.DigitoAgencia = digits(rng, 1);
    a.PostoAgencia = digits(rng, 2);
    a.NumeroConta = digits(rng, 5);
    a.DigitoConta = digits(rng, code == "399" ? 2 : 1);
    a.TipoContrato = digits(rng, 2);
    a.NumeroContrato = digits(rng, 7);
    a.DigitoContrato = digits(rng, 1);
    c.CodigoCedente = digits(rng, 7);
    c.DigitoCodigoCedente = digits(rng, 1);
    c.CodigoConvenio = digits(rng, rng() % 2 ? 7 : 6);
    c.CodigoEmpresaBanco = digits(rng, 8);
}

}  // namespace bench
