#pragma once
// Forms of segment N (positions 135-230) that several banks share beyond
// FEBRABAN's DARF, GPS and DARF Simples: the state tax form (GARE; IPVA and
// DPVAT where a bank sends them the same way) and the vehicle form (IPVA,
// licensing, DPVAT by vehicle register).

#include "platform/text/layout.h"

namespace remittance::layouts::cnab240 {

// 135-142 due date, 143-154 state registration, 155-167 active debt, 168-173
// period, 174-186 instalment or notice, 187-201 principal, 202-215 interest,
// 216-229 fine.
const platform::text::RecordLayout& Segmento_N_GARE();
// 135-138 year, 139-147 vehicle register, 148-149 state, 150-154
// municipality, 155-161 plate, 162 payment option, 163 withdrawal option,
// 164-175 new vehicle register.
const platform::text::RecordLayout& Segmento_N_Veiculo();

}  // namespace remittance::layouts::cnab240
