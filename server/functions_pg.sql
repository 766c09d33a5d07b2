-- The server routines as PostgreSQL functions (SQLite registers the same
-- names on each connection, server/sqlite_functions.cpp). They are called
-- unqualified and found through the search_path. Arguments that carry keys
-- are NUMERIC so that a key bound as a float reaches them too.

CREATE FUNCTION zelvo.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT regexp_replace(p_texto, '[^0-9]', '', 'g')
$$;

-- The session's company lives in the custom setting zelvo.empresa.
CREATE FUNCTION zelvo.set_empresa(p_empresa numeric) RETURNS integer
LANGUAGE plpgsql AS $$
BEGIN
    IF p_empresa IS NULL OR p_empresa <> trunc(p_empresa)
       OR p_empresa < -2147483648 OR p_empresa > 2147483647 THEN
        RAISE EXCEPTION 'Código de empresa inválido: %', COALESCE(p_empresa::text, 'nulo');
    END IF;
    PERFORM set_config('zelvo.empresa', p_empresa::integer::text, false);
    RETURN p_empresa::integer;
END
$$;

CREATE FUNCTION zelvo.get_empresa() RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT COALESCE(NULLIF(current_setting('zelvo.empresa', true), '')::integer, 0)
$$;

-- The login user, also while a role is set.
CREATE FUNCTION zelvo.usuario_atual() RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT session_user::text
$$;

-- The server's clock now, not the transaction's start, to the second.
CREATE FUNCTION zelvo.server_clock() RETURNS timestamp(0)
LANGUAGE sql VOLATILE AS $$
    SELECT date_trunc('second', clock_timestamp())::timestamp(0)
$$;

CREATE FUNCTION zelvo.mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN p_mensagem IS NULL THEN NULL
           ELSE COALESCE((SELECT e.mensagem
                            FROM zelvo.erro_mensagem e
                           WHERE strpos(upper(p_mensagem), e.codigo) > 0
                           ORDER BY length(e.codigo) DESC, e.codigo COLLATE "C"
                           LIMIT 1), p_mensagem)
           END
$$;

CREATE FUNCTION zelvo_fis.razao_social_empresa(p_codigo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT e.razao_social FROM zelvo_fis.empresa e WHERE e.codigo_empresa = p_codigo
$$;

-- Payee of a payable title: its supplier, else its client.
CREATE FUNCTION zelvo_fin.descricao_titulo(p_titulo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT COALESCE(f.razao_social, c.razao_social)
      FROM zelvo_fin.titulo_pagar t
      LEFT JOIN zelvo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
      LEFT JOIN zelvo_fin.cliente c    ON c.codigo_cliente = t.codigo_cliente
     WHERE t.sequencial_titulo_pagar = p_titulo
$$;

-- The numbers of the titles a bank movement pays, in binary order.
CREATE FUNCTION zelvo_fin.f_titulos_pagos_cheque(p_movimento numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(t.numero_titulo, ', ' ORDER BY t.numero_titulo COLLATE "C", t.sequencial_titulo_pagar)
      FROM zelvo_fin.pagamento_titulo pt
      JOIN zelvo_fin.titulo_pagar t ON t.sequencial_titulo_pagar = pt.sequencial_titulo_pagar
     WHERE pt.sequencial_movimento_bancario = p_movimento
$$;
