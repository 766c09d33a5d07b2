#define MOTOR teste::Base::Motor::SQLite
#define POR_MOTOR(suite) suite##Sqlite   // each test is named by its engine
#include "boletos_cenarios.inc"

namespace {
// SQLite keeps a text in a number column: the second row's amount fails to
// convert after the first slip was numbered, and that slip stays numbered.
TEST_F(POR_MOTOR(Boletos), RunStoppedPartWayKeepsTheSlipsAlreadyNumbered)
{
    base->executar("update boleto_teste set valor = 'abc' where ordem = 2");
    EXPECT_THROW(imprimir(Imprime_Boletos_Nota_Saida_Banco_do_Brasil), platform::db::DatabaseError);
    EXPECT_EQ(titulo(501), "1000/I");
    EXPECT_EQ(titulo(502), "/A");
}
}  // namespace
