#pragma once
// The host's server side, for both engines: opening and preparing a
// connection, the server routines the library calls, the password check and
// the demo database. Built into the host, the plug-in and the tests.
//
// ---------------------------------------------------------------------------
// Database layout
// ---------------------------------------------------------------------------
// PostgreSQL: the schemas zelvo, zelvo_fin, zelvo_fis, zelvo_mat, zelvo_rh,
//   zelvo_ven, zelvo_coop and zelvo_ger (Zelvo_Ger folds to it) in one
//   database. Every connection gets
//     search_path = zelvo, zelvo_fin, zelvo_fis, zelvo_mat, zelvo_rh,
//                   zelvo_ven, zelvo_coop, zelvo_ger, public
//   (pg_temp is always searched first for tables).
// SQLite: a data folder holding main.db (nothing of ours lives in it) and one
//   file per schema, zelvo.db, zelvo_fin.db, ... zelvo_ger.db, attached under
//   the schema's name, so ZELVO_FIN.BANCO reads the same on both engines.
//   Every connection also gets: PRAGMA foreign_keys = ON, busy_timeout 5 s,
//   case_sensitive_like = ON (LIKE compares case as PostgreSQL does; still
//   prefer substr(x,1,n) = '...' for prefixes), the server routines registered
//   as SQL functions, and the session-private TEMP tables below.
// Cross-schema views: SQLite cannot put a view in one attached file over the
//   tables of another. The views are therefore built from the tables of their
//   own schema, and what they need from another schema comes through a server
//   function (razao_social_empresa(codigo) for V_PAGAMENTO_ELETRONICO). So
//   every view keeps its schema-qualified name on both engines:
//   ZELVO_FIN.V_PAGAMENTO_ELETRONICO, ZELVO_FIN.V_TITULO_PAGAR_ELETRONICO,
//   ZELVO.DUAL (also reachable as plain dual), ZELVO.ALL_USERS (plain all_users).
//
// ---------------------------------------------------------------------------
// (a) Session-private tables
// ---------------------------------------------------------------------------
// A TEMP table cannot live in a named schema on either engine, and both
// engines resolve an UNQUALIFIED table name to the session's TEMP table first
// (PostgreSQL through pg_temp, SQLite through temp). No shared table of these
// names exists anywhere, so an unqualified name can only reach the session's
// own rows, and a qualified one (zelvo.zelvo_session) fails loudly.
// Statements MUST write these names unqualified:
//   zelvo_session                  the hand-over rows (name, c_value, n_value);
//                                  "select ... from zelvo_session where
//                                  substr(name,1,5) = '*BDE*' order by n_value"
//   inconsistencia_contabilizacao  the accounting-inconsistency listing
//                                  (codigo_empresa, data, chave, especie,
//                                  documento, descricao_erro); the clearing
//                                  block's delete is
//                                  "delete from inconsistencia_contabilizacao"
//   inconsistencia_pendente        the pending store that the accounting code
//                                  fills (registraInconsistencia) and
//                                  gravaInconsistencia copies to the listing
//   work_cheque                    the cheque work table: made by
//                                  createWorkCheque (CREATE TEMP TABLE, with
//                                  its index ak_work_cheque_documento, binary
//                                  order of documento on both engines) and
//                                  dropped by dropWorkCheque; never a
//                                  persistent table
// The first three are made by prepareConnection on every connection (the
// library's own included), work_cheque by createWorkCheque. On PostgreSQL they
// are granted to PUBLIC so that they stay usable after SET ROLE zelvo_user;
// the server refuses any session access to another session's TEMP tables.
// Every other chunk of session state (the company, the user) also lives in
// the connection and is reached only through SQL, so the copies of this code
// linked into the host and into the plug-in always agree.
// ZELVO.CLAUSULA_IN stays a shared table of schema zelvo, as the statements
// name it qualified.
// The remittance log ZELVO_FIN.LOG_REMESSA_PAGFOR is shared and carries a run
// key: column EXECUCAO (text, the run's own key) beside SEQUENCIAL_TITULO_PAGAR,
// CODIGO_FORNECEDOR, OBSERVACAO and an ID giving insertion order. A run writes,
// reads and deletes only the rows of its own key.
//
// ---------------------------------------------------------------------------
// (b) Server functions in SQL
// ---------------------------------------------------------------------------
// Call them UNQUALIFIED and with parentheses; the same text runs on both
// engines (PostgreSQL: functions of schemas zelvo, zelvo_fis and zelvo_fin
// found through the search_path, their key arguments NUMERIC so that a key
// bound as a float reaches them; SQLite: functions registered on the
// connection):
//   so_numero(text)               digits of the text, in order; null -> null
//   get_empresa()                 the session's company (0 when never set)
//   set_empresa(n)                sets it; returns n
//   mensagem_erro(text)           user text for an error message (see below)
//   usuario_atual()               the session's login user name
//   server_clock()                server's local date-time now, to the second
//                                 (clock_timestamp() on PostgreSQL, so not the
//                                 transaction start); SQLite: 'YYYY-MM-DD HH:MM:SS'
//   razao_social_empresa(codigo)  ZELVO_FIS.EMPRESA.RAZAO_SOCIAL of a company
//   descricao_titulo(seq)         payee of a payable title: the supplier's
//                                 RAZAO_SOCIAL, else the client's; null when none
//   f_titulos_pagos_cheque(seq)   NUMERO_TITULO of the titles a bank movement
//                                 pays, in binary order, joined by ", "
//   rpad(text, n [, fill]), lpad(text, n [, fill])
//                                 PostgreSQL's own; registered on SQLite with
//                                 the same rule (a longer text is cut to n)
// The users' view: ZELVO.ALL_USERS (USER_ID, USERNAME, UID), where UID holds the
// current user's USER_ID on every row, so "... All_Users U WHERE U.User_Id = Uid
// AND UPPER(U.UserName) = UPPER(P.Nome)" runs as written; simpler:
// "UPPER(P.NOME) = UPPER(usuario_atual())".
// FROM DUAL works on both (view zelvo.dual, one row, column DUMMY = 'X').
//
// ---------------------------------------------------------------------------
// (c) Connection parameters (NAME=VALUE lines, names case-insensitive)
// ---------------------------------------------------------------------------
//   DRIVER           QSQLITE (default) or QPSQL
//   SERVER NAME      SQLite: the data folder (or its main.db); PostgreSQL: host
//   PORT             PostgreSQL port (default 5432)
//   DATABASE NAME    PostgreSQL database
//   USER NAME        the login user (SQLite: the user whose rights and
//                    password hash count; default demoUser())
//   PASSWORD         never written by the host; only the password check sets it
//   LANGUAGE         1 Portuguese, 2 Spanish, 3 English
//   DEFAULT COMPANY  company set when the library connects on its own
// connectionParameters() builds the lines for a database target.
//
// ---------------------------------------------------------------------------
// Passwords
// ---------------------------------------------------------------------------
// PostgreSQL: verifyLogin really logs in on a second connection with the typed
//   password and counts it only when the server actually asked for it
//   (PQconnectionUsedPassword), so a server that trusts everyone, or a
//   password taken from ~/.pgpass, is not a check. The role ZELVO_USER is
//   granted, not password-enabled: SET ROLE zelvo_user when it exists and the
//   login user is a member; the role password setting is accepted and unused.
// SQLite: ZELVO.USUARIO_SENHA keeps per user a random 16-byte salt and the
//   PBKDF2-HMAC-SHA256 hash (100 000 iterations), compared in constant time.
//   setUserPassword writes it. No password is ever logged, shown or stored in
//   clear, and none is built in: the demo user's password is a demo setting
//   (demoPassword(): env TESOURARIA_DEMO_PASSWORD, else "demo"), written once
//   by initDemo through setUserPassword; no code compares anything with it.
//
// ---------------------------------------------------------------------------
// Error texts
// ---------------------------------------------------------------------------
// ZELVO.ERRO_MENSAGEM (CODIGO, MENSAGEM): CODIGO is a constraint name, an error
// code or a fragment of a server message, in upper case. mensagem_erro(m)
// gives the MENSAGEM of the longest CODIGO found in UPPER(m); when none is
// found, m itself (null stays null).
//
// Errors: every routine throws platform::db::DatabaseError with the driver's
// text (never a password) when the server refuses.

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "platform/db/database.h"

namespace server {

using platform::db::Engine;

// --- settings -------------------------------------------------------------

// The user of an SQLite database when none is given ("TESOURARIA"), and the
// one initDemo gives the right to send and a password on SQLite.
QString demoUser();
// The demo user's password on SQLite: env TESOURARIA_DEMO_PASSWORD, else "demo".
QString demoPassword();

// The database password when neither the caller nor the URL gives one (so
// it need not be on a command line): env TESOURARIA_DB_PASSWORD, else the
// first line of the file that env TESOURARIA_DB_PASSWORD_FILE names; empty
// when neither is set (libpq may still find one of its own).
QString databasePassword();
// The first line of a password file; throws DatabaseError when it cannot be
// read or others may read it.
QString readPasswordFile(const QString& path);
// A target as it may be shown: a URL without its password.
QString withoutPassword(const QString& target);

// The eight schemas, lower case, in search_path / attach order.
const QStringList& schemas();

// True for a postgres:// or postgresql:// URL.
bool isPostgresUrl(const QString& target);

// --- connections ----------------------------------------------------------

// Opens and prepares a connection. target: an SQLite data folder (it must hold a
// database made by initDemo) or a postgresql://[user[:password]@]host[:port]/db
// URL (query items such as sslmode go to libpq). user/password override the
// URL's; for SQLite, user names the session's user (default demoUser()).
// Throws DatabaseError; on failure no connection of that name is left.
QSqlDatabase openDatabase(const QString& target, const QString& connectionName,
                          const QString& user = {}, const QString& password = {});

// The engine-level preparation of an open connection (see above); idempotent.
// The SQLite user is db.userName() (demoUser() when empty). This is the
// preparer of platform::db::Database's own connects (installPreparer()).
void prepareConnection(QSqlDatabase& db, Engine engine);
void installPreparer();

// The NAME=VALUE connection lines for a target (no PASSWORD line).
QStringList connectionParameters(const QString& target, const QString& user = {});

// A folder of the account register (remittance, return) as a path to use: an
// absolute folder as it stands; a relative one under the database's own
// folder (SQLite: its data folder, so a copied demo writes into the copy) or,
// on a server, under the current folder. Empty stays empty.
QString registerFolder(const QStringList& connectionParameters, const QString& folder);

// What the host does before the hand-over: enableRole, setNlsParameters,
// setEmpresa(company).
void prepareSession(const QSqlDatabase& db, int company, const QString& rolePassword = {});

// PostgreSQL: SET ROLE zelvo_user when that role exists and the session user
// is a member of it; returns whether the role is now active. SQLite: false.
bool enableRole(const QSqlDatabase& db, const QString& rolePassword = {});

// PostgreSQL: DateStyle ISO, DMY. SQLite: nothing to set (dates are ISO text).
void setNlsParameters(const QSqlDatabase& db);

// --- server routines ------------------------------------------------------

// The session's current company. empresa must be a whole number in the int
// range (it arrives as a float); anything else throws DatabaseError.
void setEmpresa(const QSqlDatabase& db, double empresa);
int getEmpresa(const QSqlDatabase& db);   // 0 when never set

// User text for an exception message; a null QString for a null message.
QString mensagemErro(const QSqlDatabase& db, const QString& message);

// One accounting inconsistency, as the accounting code records it.
struct Inconsistencia {
    int codigoEmpresa = 0;
    QDateTime data;
    QString chave;
    QString especie;
    QString documento;
    QString descricaoErro;
};
// Adds a row to the session's pending store (what the accounting code does
// before raising its CTB_ONLINE error).
void registraInconsistencia(const QSqlDatabase& db, const Inconsistencia& row);
// The listing inconsistencia_contabilizacao := the session's pending rows.
void gravaInconsistencia(const QSqlDatabase& db);
// Clears the session's pending rows (the listing is cleared by the caller's
// "delete from inconsistencia_contabilizacao").
void zeraInconsistencia(const QSqlDatabase& db);

// The digits of a text, in order.
QString soNumero(const QString& text);

// The server's local clock now (to the second).
QDateTime serverClock(const QSqlDatabase& db);

// The session's login user (PostgreSQL session_user, also under SET ROLE).
QString currentUser(const QSqlDatabase& db);

// The cheque work table of the session (dropped first when it exists).
void createWorkCheque(const QSqlDatabase& db);
void dropWorkCheque(const QSqlDatabase& db);

// --- passwords ------------------------------------------------------------

// Checks a typed password against the login of the connection parameters
// (see (c)). true only when the password was really checked and is right;
// otherwise *why (when given) says why, without the password.
bool verifyLogin(const QStringList& connectionParams, const QString& typedPassword, QString* why = nullptr);
// The same check, telling a refused password (wrong, or no such login) from
// one that could not be checked at all (server unreachable, database
// unreadable, a server that never asked for it): *why says which and why.
enum class LoginCheck { Accepted, Refused, Unchecked };
LoginCheck checkLogin(const QStringList& connectionParams, const QString& typedPassword, QString* why = nullptr);

// SQLite: stores the user's salted hash (user names compare case-insensitively).
// PostgreSQL: throws (the server's own logins hold the passwords).
void setUserPassword(const QSqlDatabase& db, const QString& user, const QString& password);

// --- demo -----------------------------------------------------------------

// Creates the schema and loads the demo data (:/server/demo/*.sql in name
// order; 00_base.sql first, each area's own file after it). A demo file is
// plain SQL for both engines, statements ended by ";", with these tokens
// replaced before it runs (not inside comments; a value's quotes are doubled):
//   {DEMO_DIR}   the files folder (absolute, no final "/"); inside a quoted
//                text as it is: '{DEMO_DIR}/remessa/341/'; outside one as a
//                quoted text: {DEMO_DIR} || '/remessa/341/'
//   {DATE+n} / {DATE-n} / {DATE}   today plus / minus n days: 'YYYY-MM-DD'
//   {DATE-1 09:30}   that day at that time: 'YYYY-MM-DD HH:MM:SS'
//   {NOW}        now: 'YYYY-MM-DD HH:MM:SS'
//   {DB_USER}    the connecting login user (PostgreSQL: the URL's user;
//                SQLite: demoUser())
// Keys of the base data (00_base.sql): companies 1-3, suppliers 1-12, clients
// 1-4, banks by their code, agencies and accounts 1-20, payable titles 1-199
// (modality rows 1001-1199), batches 1-30, title items 101-299, transfer items
// 901-950, commitment 1; an area file uses keys from 1000 up (titles: 2000 up)
// in the tables it shares with the base. SQLite: target is the data folder; an existing demo there (our .db
// files only) is dropped first. PostgreSQL: into the given database, which
// must not hold the ZELVO schemas yet. Remittance and return folders are made
// under filesFolder (default: the SQLite folder; for PostgreSQL
// ./demo-arquivos) and stored ending in "/": relative to the data folder for
// the SQLite default ("./remessa/756/", see registerFolder), else absolute.
// The SQLite data folder (password hashes, bank accounts) is its owner's
// only (0700), and so are its files (0600).
void initDemo(const QString& target, const QString& filesFolder = {});
// Our database files already in an SQLite data folder (what initDemo would
// replace); empty for a PostgreSQL target.
QStringList existingDatabaseFiles(const QString& target);
// Creates only the empty schema (no demo rows), same rules as initDemo.
void initSchema(const QString& target);

}  // namespace server
