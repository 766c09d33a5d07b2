-- The session-private tables, made on every connection (see server.h (a)).
-- Statements name them unqualified; both engines resolve the name to the
-- session's TEMP table first, and no shared table of these names exists.

CREATE TEMP TABLE IF NOT EXISTS zelvo_session (
    name     VARCHAR(60) NOT NULL PRIMARY KEY,
    c_value  VARCHAR(255),
    n_value  INTEGER
);

CREATE TEMP TABLE IF NOT EXISTS inconsistencia_contabilizacao (
    codigo_empresa  INTEGER,
    data            TIMESTAMP,
    chave           VARCHAR(60),
    especie         VARCHAR(20),
    documento       VARCHAR(30),
    descricao_erro  VARCHAR(4000)
);

CREATE TEMP TABLE IF NOT EXISTS inconsistencia_pendente (
    codigo_empresa  INTEGER,
    data            TIMESTAMP,
    chave           VARCHAR(60),
    especie         VARCHAR(20),
    documento       VARCHAR(30),
    descricao_erro  VARCHAR(4000)
);

--#pg
-- Usable after SET ROLE zelvo_user; another session can never reach them.
GRANT ALL ON zelvo_session, inconsistencia_contabilizacao, inconsistencia_pendente TO PUBLIC;
--#end
