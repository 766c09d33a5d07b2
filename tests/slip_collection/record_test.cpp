// The record builder: pictures, and the proof that fields cover the line.
#include "slip_engine/collection/record.h"
#include "slip_engine/core/errors.h"

#include <gtest/gtest.h>

#include <functional>

using namespace slip;
using slip::collection::Record;

TEST(CollectionRecord, Pictures)
{
    // Each call fills the next stretch of the 28 positions. The number loses its outer blanks and
    // gives 00042; the text loses its accents and is cut to "ACAO "; 12.345 rounds to 1235 cents.
    // The flag in formatted chooses the side: true keeps the text on the left and fills behind it,
    // 12 to 1200, while false keeps the right end, RSP to SP. The unset date gives zeros.
    const std::string l = Record("r", 28)
                              .num(1, 5, "n", " 0042 ")
                              .text(6, 10, "t", "ação longa")
                              .cents(11, 16, "v", Currency::parse("12.345"))
                              .formatted(17, 20, "cep", "12", true, '0')
                              .formatted(21, 22, "uf", "RSP", false, ' ')
                              .date(23, 28, "d", DateTime(), "DDMMYY")
                              .line();
    EXPECT_EQ(l, "00042ACAO 0012351200SP000000");
}

TEST(CollectionRecord, LayoutFaultsNameTheField)
{
    // build does the whole construction inside the lambda, so the throw happens under the try of
    // the loop below.
    struct Case {
        const char* label;
        std::function<void()> build;
        std::string message;
    };
    // A field must start right after the previous one and end within the width. After positions 1
    // to 3 the next start is 4, so both 5 and 3 are refused. A line that ends too early is noticed
    // only by line(), which is why that case calls it. A literal must have exactly the width of
    // its field; it is neither cut nor filled.
    const std::vector<Case> cases = {
        {"gap", [] { Record("detalhe", 10).num(1, 3, "a", "1").num(5, 10, "b", "2"); },
         "Layout inválido no registro detalhe, posições 5-10 (b): o campo deveria começar em 4 e terminar até 10"},
        {"overlap", [] { Record("detalhe", 10).num(1, 3, "a", "1").num(3, 10, "b", "2"); },
         "Layout inválido no registro detalhe, posições 3-10 (b): o campo deveria começar em 4 e terminar até 10"},
        {"past the width", [] { Record("detalhe", 10).num(1, 11, "a", "1"); },
         "Layout inválido no registro detalhe, posições 1-11 (a): o campo deveria começar em 1 e terminar até 10"},
        {"short of the width", [] { (void)Record("detalhe", 10).num(1, 9, "a", "1").line(); },
         "Layout inválido no registro detalhe: campos até a posição 9 de 10"},
        {"literal of another width", [] { Record("detalhe", 10).lit(1, 3, "a", "1234"); },
         "Layout inválido no registro detalhe, posições 1-3 (a): valor de 4 caracteres"},
    };
    for (const Case& k : cases) {
        try {
            k.build();
            ADD_FAILURE() << k.label << ": no error";
        } catch (const EngineError& e) {
            // Only EngineError is caught here, so an exception of another type fails the test.
            EXPECT_EQ(std::string(e.what()), k.message) << k.label;
        }
    }
}

TEST(CollectionRecord, NumericFieldsKeepEveryDigit)
{
    EXPECT_EQ(Record("r", 3).num(1, 3, "n", "000123").line(), "123"); // leading zeros may go
    try {
        // Four significant digits do not fit into three, and dropping one would change the number,
        // so the value is refused.
        Record("r", 3).num(1, 3, "Conta", "1234");
        ADD_FAILURE() << "no error";
    } catch (const FieldError& e) {
        // The error carries the field's name separately from the message text.
        EXPECT_EQ(e.field(), "Conta");
    }
    // A blank between digits is refused, unlike the blanks around a number.
    EXPECT_THROW(Record("r", 3).num(1, 3, "n", "1 2"), FieldError);
}

TEST(CollectionRecord, ByTheFieldsOfADescription)
{
    using platform::text::Fill;
    // Each entry gives the key used in the calls, the name shown in messages, the first and last
    // position and the way of filling. The literal has its text in addition, and the amount its 2
    // decimals.
    const platform::text::RecordLayout d("r", 20,
                                         {
                                             {"tipo", "tipo", 1, 1, Fill::Literal, "1"},
                                             {"valor", "Valor", 2, 7, Fill::Amount, {}, 2},
                                             {"brancos_8", "brancos", 8, 10, Fill::Blank},
                                             {"zeros_11", "zeros", 11, 13, Fill::Zeros},
                                             {"nome", "Nome", 14, 20, Fill::Text},
                                         });
    // fixed takes no value because the description determines the content: the literal 1, three
    // blanks, three zeros. The others bring their own: 12.34 becomes 001234, and the name is
    // padded to 7 characters.
    EXPECT_EQ(Record(d, "detalhe 2")
                  .fixed("tipo")
                  .cents("valor", Currency::parse("12.34"))
                  .fixed("brancos_8")
                  .fixed("zeros_11")
                  .text("nome", "joão")
                  .line(),
              "1001234   000JOAO   ");
    // A value refused names the record, the description's positions and name.
    try {
        (void)Record(d, "detalhe 2").fixed("tipo").num("valor", "12A");
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        // The record is called "detalhe 2", as passed to the builder, and not "r" as in the
        // description; the field appears as Valor and not by its key.
        EXPECT_EQ(std::string(e.what()), "Valor não numérico no registro detalhe 2, posições 2-7 (Valor): \"12A\"");
    }
    // Fields out of their order still fail the proof of the line.
    EXPECT_THROW((void)Record(d, "detalhe 2").fixed("valor"), std::exception);
}
