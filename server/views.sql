-- Views of the ZELVO schemas, for both engines (same loader rules as
-- schema.sql). A view reads only the tables of its own schema: SQLite cannot
-- put a view in one attached file over another's tables, so what a view needs
-- from another schema comes through a server function.

-- One row, as Oracle's DUAL (FROM DUAL resolves to it unqualified).
CREATE VIEW zelvo.dual AS SELECT 'X' AS dummy;

-- The users' view: USER_ID and USERNAME of the database users, and on every
-- row UID = the current login user's USER_ID.
--#pg
CREATE VIEW zelvo.all_users AS
SELECT r.oid::bigint AS user_id,
       r.rolname::varchar(128) AS username,
       (SELECT s.oid FROM pg_catalog.pg_roles s WHERE s.rolname = session_user)::bigint AS uid
  FROM pg_catalog.pg_roles r
 WHERE r.rolcanlogin;
--#end
--#sqlite
CREATE VIEW zelvo.all_users AS SELECT 1 AS user_id, usuario_atual() AS username, 1 AS uid;
--#end

-- One row per electronic payment batch. VALOR_TOTAL is the sum of the batch's
-- title items (modality amounts) and transfer items, the same total the
-- writers add up from the item source.
CREATE VIEW zelvo_fin.v_pagamento_eletronico AS
SELECT p.sequencial_pagamento,
       a.codigo_banco,
       c.numero_conta,
       p.data,
       p.usuario,
       p.data_pagamento,
       COALESCE((SELECT SUM(m.valor)
                   FROM zelvo_fin.item_pagamento_eletronico i
                   JOIN zelvo_fin.titulo_pagar_modalidade m
                     ON m.id_titulo_pagar_modalidade = i.id_titulo_pagar_modalidade
                  WHERE i.sequencial_pagamento = p.sequencial_pagamento), 0)
     + COALESCE((SELECT SUM(t.valor)
                   FROM zelvo_fin.item_pagamento_transferencia t
                  WHERE t.sequencial_pagamento = p.sequencial_pagamento), 0) AS valor_total,
       p.situacao,
       p.tipo,
       p.sequencial_conta_corrente,
       b.leiaute_pagfor,
       p.numero_pagamento,
       razao_social_empresa(p.codigo_empresa) AS razao_social_empresa,
       p.remessa_pix,
       p.codigo_empresa,
       p.nome_arquivo,
       p.data_envio
  FROM zelvo_fin.pagamento_eletronico p
  JOIN zelvo_fin.conta_corrente c ON c.sequencial_conta_corrente = p.sequencial_conta_corrente
  JOIN zelvo_fin.agencia a        ON a.sequencial_agencia = c.sequencial_agencia
  JOIN zelvo_fin.banco b          ON b.codigo_banco = a.codigo_banco;

-- One row per title item of a batch.
CREATE VIEW zelvo_fin.v_titulo_pagar_eletronico AS
SELECT i.sequencial_item_pagamento,
       i.sequencial_pagamento,
       i.sequencial_titulo_pagar,
       i.id_titulo_pagar_modalidade,
       t.codigo_empresa,
       t.codigo_fornecedor,
       t.numero_titulo,
       t.data_vencimento,
       t.valor AS valor_titulo,
       m.modalidade_pagamento,
       m.finalidade_doc,
       m.valor AS valor_pagamento,
       t.data_baixa,
       i.retorno
  FROM zelvo_fin.item_pagamento_eletronico i
  JOIN zelvo_fin.titulo_pagar t            ON t.sequencial_titulo_pagar = i.sequencial_titulo_pagar
  JOIN zelvo_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = i.id_titulo_pagar_modalidade;
