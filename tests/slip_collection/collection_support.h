/*
 * Builds the data that the collection tests start from and checks fixed-width lines by position. A
 * test takes a complete title, changes the fields it cares about and compares the resulting line
 * piece by piece, or composes a line to be read back. Positions count from 1 with both ends
 * included, as in the messages of the engine.
 */
#pragma once
// Titles, collections and field checks of the collection file tests.

#include "slip_engine/model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace colltest {

using namespace slip;

// A fully filled title of the bank.
inline TblTitulo tituloDe(const char* banco)
{
    TblTitulo t;
    // An alias into t, so the bank data below is written to the title itself.
    TblContaBancaria& c = t.Cedente.ContaBancaria;
    c.Banco.setCodigo(banco);
    c.CodigoAgencia = "1234";
    c.DigitoAgencia = "5";
    c.NumeroConta = "67890";
    c.DigitoConta = "1";
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = "12345678000190";
    t.Cedente.Nome = "Comércio São João Ltda";
    t.Cedente.CodigoCedente = "123456";
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = "12345678909";
    t.Sacado.Nome = "José da Silva";
    t.Sacado.Endereco.Rua = "Rua das Flores";
    t.Sacado.Endereco.Numero = "100";
    t.Sacado.Endereco.Complemento = "ap 2";
    t.Sacado.Endereco.Bairro = "Centro";
    // Five digits only, which lets the remittance tests see the field filled up to eight.
    t.Sacado.Endereco.CEP = "01310";
    t.Sacado.Endereco.Cidade = "São Paulo";
    t.Sacado.Endereco.Estado = "SP";
    t.SeuNumero = "SN-001";
    t.NossoNumero = "12345";
    t.NumeroDocumento = "DOC1";
    t.Carteira = "109";
    t.EspecieDocumento = edDuplicataMercantil;
    t.DataDocumento = DateTime::fromDate(2026, 12, 1);
    t.DataVencimento = DateTime::fromDate(2026, 12, 31);
    t.ValorDocumento = Currency::fromCents(123456);
    return t;
}

// The text at 1-based positions first..last of a line.
inline std::string at(const std::string& line, int first, int last)
{
    // Positions 77 to 79 become offset 76 and length 3.
    return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

struct FieldCase {
    int first;
    int last;
    std::string expected;
};

inline void expectFields(const std::string& line, const std::vector<FieldCase>& cases)
{
    // EXPECT keeps going after a mismatch, so one run lists each wrong field with its positions.
    for (const FieldCase& c : cases)
        EXPECT_EQ(at(line, c.first, c.last), c.expected) << "positions " << c.first << "-" << c.last;
}

// A line of `width` blanks with the given texts placed at 1-based positions.
struct Put {
    int first;
    std::string text;
};
inline std::string lineOf(int width, const std::vector<Put>& puts)
{
    std::string l(static_cast<std::size_t>(width), ' ');
    // Texts are placed in order, so a later one overwrites an earlier one at the same position.
    for (const Put& p : puts)
        l.replace(static_cast<std::size_t>(p.first - 1), p.text.size(), p.text);
    return l;
}

} // namespace colltest
