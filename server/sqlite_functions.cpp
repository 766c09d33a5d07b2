// The server routines as SQLite functions, registered on each connection
// (PostgreSQL has them as functions of its schemas, functions_pg.sql). Their
// state (the session's company, its user) belongs to the connection and is
// reached only through SQL, so every copy of this code in the process sees the
// same values.

#include <sqlite3.h>

#include <QDateTime>
#include <QString>
#include <cmath>
#include <string>

#include "server/internal.h"

namespace server::detail {

namespace {

// One Session exists per registration and is shared by set_empresa, get_empresa and usuario_atual
// through their user data pointer. The company reads 0 until set_empresa stores one; the user is
// fixed at registration.
struct Session {
    std::string user;
    long long empresa = 0;
};

void destroySession(void* p) { delete static_cast<Session*>(p); }

// SQLITE_TRANSIENT makes SQLite take its own copy before the call returns. It is needed because
// callers pass local strings that are gone once the function ends.
void resultText(sqlite3_context* c, const std::string& s)
{
    sqlite3_result_text(c, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

// A null value comes back as an empty string, so callers that must tell null from empty test the
// type first. The byte count is asked for after the text, since fetching the text may convert the
// value and change its length.
std::string textOf(sqlite3_value* v)
{
    const unsigned char* t = sqlite3_value_text(v);
    return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_value_bytes(v))) : std::string();
}

// '12.345-6' gives '123456'. A text without digits gives an empty text, not null. Going byte by
// byte is enough for UTF-8, as the bytes of a multi-byte character never fall in the range '0' to
// '9'.
void soNumero(sqlite3_context* c, int, sqlite3_value** v)
{
    if (sqlite3_value_type(v[0]) == SQLITE_NULL) return sqlite3_result_null(c);
    std::string out;
    for (char ch : textOf(v[0]))
        if (ch >= '0' && ch <= '9') out.push_back(ch);
    resultText(c, out);
}

void getEmpresa(sqlite3_context* c, int, sqlite3_value**)
{
    sqlite3_result_int64(c, static_cast<Session*>(sqlite3_user_data(c))->empresa);
}

void setEmpresa(sqlite3_context* c, int, sqlite3_value** v)
{
    // The numeric type also accepts text that looks like a number, so 3, 3.0 and '3' all set
    // company 3, while 3.5, 'abc' and null are refused. The range test comes before the cast below
    // because converting an out-of-range double to an integer is undefined. A refused value leaves
    // the previous company in place.
    const int type = sqlite3_value_numeric_type(v[0]);
    const double d = sqlite3_value_double(v[0]);
    if ((type != SQLITE_INTEGER && type != SQLITE_FLOAT) || !std::isfinite(d) || d != std::trunc(d) ||
        d < -2147483648.0 || d > 2147483647.0) {
        const std::string msg = "Código de empresa inválido: " +
                                (sqlite3_value_type(v[0]) == SQLITE_NULL ? std::string("nulo") : textOf(v[0]));
        return sqlite3_result_error(c, msg.c_str(), -1);
    }
    auto* s = static_cast<Session*>(sqlite3_user_data(c));
    s->empresa = static_cast<long long>(d);
    sqlite3_result_int64(c, s->empresa);
}

void usuarioAtual(sqlite3_context* c, int, sqlite3_value**)
{
    resultText(c, static_cast<Session*>(sqlite3_user_data(c))->user);
}

// The clock is read on each call, so two calls within one statement may differ by a second.
void serverClock(sqlite3_context* c, int, sqlite3_value**)
{
    resultText(c, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString());
}

// Runs a one-parameter query on the function's own connection and hands each
// row's first column to `row`; false (with the error set) when it fails.
template <class Row>
bool eachRow(sqlite3_context* c, const char* sql, sqlite3_value* arg, Row row)
{
    sqlite3* db = sqlite3_context_db_handle(c);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_result_error(c, sqlite3_errmsg(db), -1);
        return false;
    }
    sqlite3_bind_value(st, 1, arg);
    int rc;
    // A callback returning false ends the loop with rc still at SQLITE_ROW, which is why that code
    // counts as success below, next to SQLITE_DONE.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (!row(st)) break;
    }
    const bool ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    // The message is read before the statement is finalized, as a later call on the connection may
    // replace it.
    if (!ok) sqlite3_result_error(c, sqlite3_errmsg(db), -1);
    sqlite3_finalize(st);
    return ok;
}

// The first column of the first row, or null.
void firstValue(sqlite3_context* c, const char* sql, sqlite3_value* arg)
{
    if (sqlite3_value_type(arg) == SQLITE_NULL) return sqlite3_result_null(c);
    bool found = false;
    std::string value;
    bool isNull = true;
    if (!eachRow(c, sql, arg, [&](sqlite3_stmt* st) {
            found = true;
            isNull = sqlite3_column_type(st, 0) == SQLITE_NULL;
            // The text is copied here because the column pointer is valid only until the statement
            // is stepped or finalized, and eachRow finalizes it before returning.
            if (!isNull) value.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                      size_t(sqlite3_column_bytes(st, 0)));
            return false;
        }))
        return;
    if (!found || isNull) return sqlite3_result_null(c);
    resultText(c, value);
}

// With codes FK_A and FK_A_B, a message containing fk_a_b matches both and gets the text of
// FK_A_B, the longer one; equal lengths are settled by code order. Without a match the argument
// itself is returned.
void mensagemErro(sqlite3_context* c, int, sqlite3_value** v)
{
    if (sqlite3_value_type(v[0]) == SQLITE_NULL) return sqlite3_result_null(c);
    bool found = false;
    std::string value;
    if (!eachRow(c,
                 "SELECT mensagem FROM zelvo.erro_mensagem WHERE instr(upper(?1), codigo) > 0 "
                 "ORDER BY length(codigo) DESC, codigo LIMIT 1",
                 v[0], [&](sqlite3_stmt* st) {
                     found = true;
                     value.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                  size_t(sqlite3_column_bytes(st, 0)));
                     return false;
                 }))
        return;
    if (!found) return sqlite3_result_value(c, v[0]);
    resultText(c, value);
}

void razaoSocialEmpresa(sqlite3_context* c, int, sqlite3_value** v)
{
    firstValue(c, "SELECT razao_social FROM zelvo_fis.empresa WHERE codigo_empresa = ?1", v[0]);
}

// The left joins keep a title that has no supplier or no client. The client's name is used when
// the supplier is missing or its name is null.
void descricaoTitulo(sqlite3_context* c, int, sqlite3_value** v)
{
    firstValue(c,
               "SELECT COALESCE(f.razao_social, c.razao_social) FROM zelvo_fin.titulo_pagar t "
               "LEFT JOIN zelvo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "
               "LEFT JOIN zelvo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente "
               "WHERE t.sequencial_titulo_pagar = ?1",
               v[0]);
}

// Titles numbered B2 and A1 give 'A1, B2'; a number carried by two titles appears twice. A
// movement without numbered titles gives null, not an empty text.
void titulosPagosCheque(sqlite3_context* c, int, sqlite3_value** v)
{
    if (sqlite3_value_type(v[0]) == SQLITE_NULL) return sqlite3_result_null(c);
    std::string out;
    bool any = false;
    if (!eachRow(c,
                 "SELECT t.numero_titulo FROM zelvo_fin.pagamento_titulo pt "
                 "JOIN zelvo_fin.titulo_pagar t ON t.sequencial_titulo_pagar = pt.sequencial_titulo_pagar "
                 "WHERE pt.sequencial_movimento_bancario = ?1 AND t.numero_titulo IS NOT NULL "
                 "ORDER BY t.numero_titulo, t.sequencial_titulo_pagar",
                 v[0], [&](sqlite3_stmt* st) {
                     if (any) out += ", ";
                     out.append(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                size_t(sqlite3_column_bytes(st, 0)));
                     any = true;
                     return true;
                 }))
        return;
    if (!any) return sqlite3_result_null(c);
    resultText(c, out);
}

// rpad / lpad as PostgreSQL has them: a text longer than n is cut to its
// first n characters; the fill (default one blank) is repeated as needed.
void pad(sqlite3_context* c, int argc, sqlite3_value** v, bool left)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(v[i]) == SQLITE_NULL) return sqlite3_result_null(c);
    const long long n = sqlite3_value_int64(v[1]);
    const std::u32string text = QString::fromStdString(textOf(v[0])).toStdU32String();
    const std::u32string fill = argc > 2 ? QString::fromStdString(textOf(v[2])).toStdU32String() : std::u32string(U" ");
    // Both limits are tested before n is cast to size_t, where a negative value would turn into a
    // huge length. The upper one bounds the memory a single call can ask for.
    if (n <= 0) return resultText(c, std::string());
    if (n > 1000000) return sqlite3_result_error_toobig(c);
    std::u32string out;
    // lpad also keeps the start when it cuts: lpad('12345', 3) gives '123'. An empty fill takes
    // this branch too, which returns a short text unchanged and keeps the modulo below from
    // dividing by zero.
    if (text.size() >= size_t(n) || fill.empty()) {
        out = text.substr(0, size_t(n));
    } else {
        std::u32string padding;
        // The fill restarts from its first character as often as needed: rpad('ab', 5, 'xy') adds
        // 'xyx' and gives 'abxyx', and lpad('7', 3, '0') gives '007'.
        for (size_t i = 0; text.size() + padding.size() < size_t(n); ++i) padding.push_back(fill[i % fill.size()]);
        out = left ? padding + text : text + padding;
    }
    resultText(c, QString::fromStdU32String(out).toStdString());
}
void rpad(sqlite3_context* c, int argc, sqlite3_value** v) { pad(c, argc, v, false); }
void lpad(sqlite3_context* c, int argc, sqlite3_value** v) { pad(c, argc, v, true); }

}  // namespace

void registerSqliteFunctions(sqlite3* h, const QString& user)
{
    // Only functions whose result depends on their arguments alone are marked deterministic, since
    // SQLite may then reuse a result. Those reading the session, the tables or the clock must not
    // be. SQLITE_INNOCUOUS lets views and triggers call them even when the schema is not trusted.
    const int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    const int reads = SQLITE_UTF8 | SQLITE_INNOCUOUS;
    auto add = [h](const char* name, int argc, int flags, void* data,
                   void (*fn)(sqlite3_context*, int, sqlite3_value**), void (*destroy)(void*) = nullptr) {
        if (sqlite3_create_function_v2(h, name, argc, flags, data, fn, nullptr, nullptr, destroy) != SQLITE_OK)
            fail(QStringLiteral("Não foi possível registrar a função %1: %2")
                     .arg(QString::fromLatin1(name), QString::fromUtf8(sqlite3_errmsg(h))));
    };
    // Registering again on the same handle starts a new Session with company 0. The old one is
    // freed when get_empresa is replaced, by which time the other two functions already point to
    // the new one.
    auto* session = new Session;
    session->user = user.toStdString();
    // The company's functions own the session state: it is freed with the
    // connection (get_empresa is registered last, so it carries the destructor).
    add("set_empresa", 1, reads, session, setEmpresa);
    add("usuario_atual", 0, reads, session, usuarioAtual);
    // Only this registration carries the destructor; giving it to a second function would free the
    // same Session twice.
    add("get_empresa", 0, reads, session, getEmpresa, destroySession);
    add("so_numero", 1, pure, nullptr, soNumero);
    add("server_clock", 0, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr, serverClock);
    add("mensagem_erro", 1, reads, nullptr, mensagemErro);
    add("razao_social_empresa", 1, reads, nullptr, razaoSocialEmpresa);
    add("descricao_titulo", 1, reads, nullptr, descricaoTitulo);
    add("f_titulos_pagos_cheque", 1, reads, nullptr, titulosPagosCheque);
    // SQLite picks a function by name and argument count, so the optional fill needs one
    // registration for each count.
    add("rpad", 2, pure, nullptr, rpad);
    add("rpad", 3, pure, nullptr, rpad);
    add("lpad", 2, pure, nullptr, lpad);
    add("lpad", 3, pure, nullptr, lpad);
}

}  // namespace server::detail
