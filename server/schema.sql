-- The ZELVO schemas: every table the treasury library and its host use.
-- Written once for both engines. The loader (server/sql_script.cpp) runs the
-- "--#pg" / "--#sqlite" blocks (closed by "--#end") on that engine only, and on
-- SQLite rewrites: BYTEA -> BLOB; COLLATE "C" dropped (BINARY is SQLite's own
-- order); BIGINT PRIMARY KEY -> INTEGER PRIMARY KEY; CREATE INDEX i ON s.t ->
-- CREATE INDEX s.i ON t; REFERENCES s.t -> REFERENCES t within one schema, and
-- dropped across schemas (SQLite keeps foreign keys inside one file);
-- {ID} -> INTEGER PRIMARY KEY (PostgreSQL: an identity column); {DIGITS c}
-- -> "c is one or more decimal digits" in each engine's own pattern syntax.
--
-- Conventions:
-- - Keys are integers (INTEGER codes, BIGINT sequential keys).
-- - Amounts NUMERIC(15,2). Dates DATE, date-times TIMESTAMP; SQLite keeps them
--   as ISO text 'YYYY-MM-DD' / 'YYYY-MM-DD HH:MM:SS'.
-- - One-character codes are VARCHAR(1), never CHAR: a blank-padded CHAR reads
--   differently on the two engines.
-- - Text compared or ordered in binary order (cheque numbers, file names) is
--   COLLATE "C".
-- - Session-private tables (zelvo_session, the accounting inconsistencies,
--   work_cheque) are TEMP tables made per connection: see session.sql.

--#pg
CREATE SCHEMA zelvo;
CREATE SCHEMA zelvo_fin;
CREATE SCHEMA zelvo_fis;
CREATE SCHEMA zelvo_mat;
CREATE SCHEMA zelvo_rh;
CREATE SCHEMA zelvo_ven;
CREATE SCHEMA zelvo_coop;
CREATE SCHEMA zelvo_ger;
--#end

-- ===========================================================================
-- ZELVO
-- ===========================================================================

-- System switches: exactly one row (ID = 1).
CREATE TABLE zelvo.config_zelvo (
    id                        SMALLINT NOT NULL DEFAULT 1 PRIMARY KEY CHECK (id = 1),
    validar_cnpj_cpf          SMALLINT,
    codigo_cooperativa        INTEGER,
    obrigatorio_banco_pagar   SMALLINT,
    impressao_vencimento_fat  VARCHAR(1)
);

-- Key lists for IN (...), written by the host just before a call.
--   CHAVE 0 invoices (SEQUENCIAL_NOTA_SAIDA), 2 receivable titles, 1-4 the
--   host's own forms.
CREATE TABLE zelvo.clausula_in (
    chave   INTEGER NOT NULL,
    numero  BIGINT NOT NULL,
    PRIMARY KEY (chave, numero)
);

-- User texts of server errors, for mensagem_erro(): CODIGO is a constraint
-- name, an error code or a fragment of a server message, in upper case; the
-- longest one found in the message wins.
CREATE TABLE zelvo.erro_mensagem (
    codigo    VARCHAR(120) NOT NULL PRIMARY KEY,
    mensagem  VARCHAR(1000) NOT NULL
);

--#sqlite
-- SQLite has no logins: each user's salted PBKDF2-HMAC-SHA256 password hash.
CREATE TABLE zelvo.usuario_senha (
    nome        VARCHAR(30) NOT NULL PRIMARY KEY,
    algoritmo   VARCHAR(30) NOT NULL,
    iteracoes   INTEGER NOT NULL,
    sal         VARCHAR(64) NOT NULL,
    hash        VARCHAR(128) NOT NULL,
    alterado_em TIMESTAMP
);
--#end

-- ===========================================================================
-- ZELVO_FIS
-- ===========================================================================

CREATE TABLE zelvo_fis.empresa (
    codigo_empresa      INTEGER NOT NULL PRIMARY KEY,
    razao_social        VARCHAR(60) NOT NULL,
    logotipo            BYTEA,
    tipo_pessoa         VARCHAR(1) NOT NULL DEFAULT 'J' CHECK (tipo_pessoa IN ('J', 'F')),
    cgc                 VARCHAR(18),
    inscricao_estadual  VARCHAR(20),
    endereco            VARCHAR(60),
    numero              VARCHAR(10),
    bairro              VARCHAR(40),
    cidade              VARCHAR(40),
    uf                  VARCHAR(2),
    cep                 VARCHAR(9)
);

-- Only joined (as outer joins) by the receipt of issued cheques.
CREATE TABLE zelvo_fis.conta_contabil (
    codigo_conta_contabil  INTEGER NOT NULL PRIMARY KEY,
    descricao              VARCHAR(60)
);

-- ===========================================================================
-- ZELVO_MAT
-- ===========================================================================

CREATE TABLE zelvo_mat.fornecedor (
    codigo_fornecedor      INTEGER NOT NULL PRIMARY KEY,
    tipo_pessoa            VARCHAR(1) NOT NULL DEFAULT 'J',
    razao_social           VARCHAR(60) NOT NULL,
    endereco               VARCHAR(60),
    numero                 VARCHAR(10),
    bairro                 VARCHAR(40),
    cidade                 VARCHAR(40),
    uf                     VARCHAR(2),
    cep                    VARCHAR(9),
    cgc                    VARCHAR(18),
    e_mail                 VARCHAR(60),
    fone                   VARCHAR(20),
    codigo_conta_contabil  INTEGER
);

CREATE TABLE zelvo_mat.nota_saida (
    sequencial_nota_saida  BIGINT NOT NULL PRIMARY KEY,
    nota_saida             INTEGER NOT NULL,
    data_saida             DATE,
    codigo_empresa         INTEGER REFERENCES zelvo_fis.empresa (codigo_empresa),
    codigo_cliente         INTEGER,
    sequencial_romaneio    BIGINT
);

-- ===========================================================================
-- ZELVO_RH
-- ===========================================================================

CREATE TABLE zelvo_rh.parametro_pagamento_inss (
    id_parametro_pagamento_inss  INTEGER NOT NULL PRIMARY KEY,
    codigo                       INTEGER,
    descricao                    VARCHAR(60)
);

-- ===========================================================================
-- ZELVO_VEN
-- ===========================================================================

CREATE TABLE zelvo_ven.romaneio (
    sequencial_romaneio  BIGINT NOT NULL PRIMARY KEY,
    distribuir           VARCHAR(1)
);

CREATE TABLE zelvo_ven.pedido (
    sequencial_pedido  BIGINT NOT NULL PRIMARY KEY,
    data_pedido        DATE
);

CREATE TABLE zelvo_ven.item_pedido (
    sequencial_item_pedido  BIGINT NOT NULL PRIMARY KEY,
    sequencial_pedido       BIGINT NOT NULL REFERENCES zelvo_ven.pedido (sequencial_pedido),
    desconto_contratual     NUMERIC(15,2) DEFAULT 0
);
CREATE INDEX ix_item_pedido_pedido ON zelvo_ven.item_pedido (sequencial_pedido);

-- ===========================================================================
-- ZELVO_COOP
-- ===========================================================================

CREATE TABLE zelvo_coop.propriedade_rural (
    id_propriedade_rural  BIGINT NOT NULL PRIMARY KEY,
    inscricao_produtor    VARCHAR(20),
    endereco              VARCHAR(60),
    cidade                VARCHAR(40),
    cep                   VARCHAR(9),
    uf                    VARCHAR(2)
);

-- ===========================================================================
-- ZELVO_GER
-- ===========================================================================

-- Commitments a cheque may pay without a title (MOVIMENTO_BANCARIO.ID_EMPENHO).
CREATE TABLE zelvo_ger.empenho (
    id_empenho  BIGINT NOT NULL PRIMARY KEY,
    descricao   VARCHAR(60)
);

-- ===========================================================================
-- ZELVO_FIN
-- ===========================================================================

-- Bank register. REMESSA_/RETORNO_PAGAMENTO_ELETRONICO hold the export names
-- of the bank's remittance writer and return reader; LEIAUTE_PAGFOR the
-- layout ("CNAB 240", "CNAB 320", "CNAB 400", "CNAB 500", "CNAB 600");
-- SEQUENCIAL_CONTA_CORRENTE the bank's default account; the LINHA_/COLUNA_
-- columns the cheque face layout (1-based).
CREATE TABLE zelvo_fin.banco (
    codigo_banco                   INTEGER NOT NULL PRIMARY KEY,
    nome                           VARCHAR(40) NOT NULL,
    remessa_pagamento_eletronico   VARCHAR(60),
    retorno_pagamento_eletronico   VARCHAR(60),
    leiaute_pagfor                 VARCHAR(10),
    versao_leiaute_arquivo_pagfor  VARCHAR(3),
    densidade_gravacao_pagfor      VARCHAR(5),
    versao_leiaute_arquivo         VARCHAR(3),
    versao_leiaute_lote_pagfor     VARCHAR(3),
    codigo_ispb                    VARCHAR(8),
    sequencial_conta_corrente      BIGINT,
    quantidade_linhas              SMALLINT,
    largura                        SMALLINT,
    quantidade_cheques             SMALLINT,
    impressao_oitavos              SMALLINT,
    linha_valor                    SMALLINT,
    coluna_valor                   SMALLINT,
    linha_extenso1                 SMALLINT,
    coluna_extenso1                SMALLINT,
    linha_extenso2                 SMALLINT,
    coluna_extenso2                SMALLINT,
    linha_nominal                  SMALLINT,
    coluna_nominal                 SMALLINT,
    linha_data                     SMALLINT,
    coluna_data                    SMALLINT,
    linha_ano                      SMALLINT,
    coluna_ano                     SMALLINT,
    coluna_valor_cheque2           SMALLINT,
    coluna_extenso1_cheque2        SMALLINT,
    coluna_extenso2_cheque2        SMALLINT,
    coluna_nominal_cheque2         SMALLINT,
    coluna_data_cheque2            SMALLINT,
    coluna_ano_cheque2             SMALLINT,
    coluna_valor_cheque3           SMALLINT,
    coluna_extenso1_cheque3        SMALLINT,
    coluna_extenso2_cheque3        SMALLINT,
    coluna_nominal_cheque3         SMALLINT,
    coluna_data_cheque3            SMALLINT,
    coluna_ano_cheque3             SMALLINT
);

CREATE TABLE zelvo_fin.agencia (
    sequencial_agencia  BIGINT NOT NULL PRIMARY KEY,
    codigo_banco        INTEGER NOT NULL REFERENCES zelvo_fin.banco (codigo_banco),
    codigo_agencia      VARCHAR(5) NOT NULL,
    digito              VARCHAR(2),
    nome                VARCHAR(40),
    endereco            VARCHAR(60),
    CONSTRAINT uk_agencia_banco_codigo UNIQUE (codigo_banco, codigo_agencia)
);

-- NUMERO_CONTA holds digits only (the cheque dialog binds it as a number).
CREATE TABLE zelvo_fin.conta_corrente (
    sequencial_conta_corrente  BIGINT NOT NULL PRIMARY KEY,
    codigo_empresa             INTEGER NOT NULL REFERENCES zelvo_fis.empresa (codigo_empresa),
    sequencial_agencia         BIGINT NOT NULL REFERENCES zelvo_fin.agencia (sequencial_agencia),
    numero_conta               VARCHAR(15) NOT NULL,
    digito                     VARCHAR(2),
    nome                       VARCHAR(40),
    identificacao_empresa      VARCHAR(20),
    conta_complementar         VARCHAR(10),
    cnpj_empresa               VARCHAR(18),
    codigo_convenio_pagfor     VARCHAR(20),
    CONSTRAINT uk_conta_corrente_agencia_numero UNIQUE (sequencial_agencia, numero_conta),
    CONSTRAINT ck_conta_corrente_numero CHECK ({DIGITS numero_conta})
);
CREATE INDEX ix_conta_corrente_empresa ON zelvo_fin.conta_corrente (codigo_empresa);

--#pg
ALTER TABLE zelvo_fin.banco ADD CONSTRAINT fk_banco_conta_corrente
    FOREIGN KEY (sequencial_conta_corrente) REFERENCES zelvo_fin.conta_corrente (sequencial_conta_corrente);
--#end

CREATE TABLE zelvo_fin.historico_bancario (
    codigo_historico_bancario  INTEGER NOT NULL PRIMARY KEY,
    descricao                  VARCHAR(60)
);

CREATE TABLE zelvo_fin.especie_movimento (
    codigo_especie_movimento  VARCHAR(3) NOT NULL PRIMARY KEY,
    descricao                 VARCHAR(60),
    tipo                      VARCHAR(1)
);

CREATE TABLE zelvo_fin.tipo_baixa (
    codigo_tipo_baixa  INTEGER NOT NULL PRIMARY KEY,
    descricao          VARCHAR(60)
);

-- Remittance settings of an account, one row per account. The folders are
-- used as stored and end in "/". SEQUENCIAL_PAGA_ELETRONICO counts the files
-- sent from the account.
CREATE TABLE zelvo_fin.parametro_pagamento_eletronico (
    sequencial_conta_corrente   BIGINT NOT NULL PRIMARY KEY
                                REFERENCES zelvo_fin.conta_corrente (sequencial_conta_corrente),
    codigo_banco                INTEGER NOT NULL REFERENCES zelvo_fin.banco (codigo_banco),
    codigo_historico_bancario   INTEGER NOT NULL
                                REFERENCES zelvo_fin.historico_bancario (codigo_historico_bancario),
    codigo_tipo_baixa           INTEGER NOT NULL REFERENCES zelvo_fin.tipo_baixa (codigo_tipo_baixa),
    codigo_especie_movimento    VARCHAR(3) NOT NULL
                                REFERENCES zelvo_fin.especie_movimento (codigo_especie_movimento),
    quantidade_aprovacao        SMALLINT DEFAULT 1,
    diretorio_arquivo_remessa   VARCHAR(255),
    diretorio_arquivo_retorno   VARCHAR(255),
    numero_pagamento            INTEGER,
    sequencial_paga_eletronico  INTEGER
);

-- The right to send: NOME is a database user name, compared in upper case.
CREATE TABLE zelvo_fin.usuario_pagamento_eletronico (
    nome         VARCHAR(30) NOT NULL PRIMARY KEY,
    envia_banco  SMALLINT NOT NULL DEFAULT 0
);

-- Payment batch. SITUACAO 'A' approved, 'E' sent; TIPO 'E' electronic.
-- NUMERO_PAGAMENTO is the batch's own payment number (the writers' "file
-- sequence number"), given when the batch is made. NOME_ARQUIVO: the sent
-- file's name without folder and extension.
CREATE TABLE zelvo_fin.pagamento_eletronico (
    sequencial_pagamento       BIGINT NOT NULL PRIMARY KEY,
    codigo_empresa             INTEGER NOT NULL REFERENCES zelvo_fis.empresa (codigo_empresa),
    sequencial_conta_corrente  BIGINT NOT NULL REFERENCES zelvo_fin.conta_corrente (sequencial_conta_corrente),
    data                       TIMESTAMP NOT NULL,
    usuario                    VARCHAR(30),
    data_pagamento             DATE NOT NULL,
    situacao                   VARCHAR(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'E')),
    tipo                       VARCHAR(1) NOT NULL DEFAULT 'E',
    numero_pagamento           INTEGER,
    nome_arquivo               VARCHAR(255) COLLATE "C",
    data_envio                 TIMESTAMP,                 -- when the file was recorded as sent
    remessa_pix                SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX ix_pagamento_eletronico_situacao ON zelvo_fin.pagamento_eletronico (situacao, tipo);
CREATE INDEX ix_pagamento_eletronico_data_pagamento ON zelvo_fin.pagamento_eletronico (data_pagamento);
CREATE INDEX ix_pagamento_eletronico_conta ON zelvo_fin.pagamento_eletronico (sequencial_conta_corrente);

-- Receivable side (clients first: payable titles may name a client).
CREATE TABLE zelvo_fin.cliente (
    codigo_cliente         INTEGER NOT NULL PRIMARY KEY,
    razao_social           VARCHAR(60) NOT NULL,
    tipo_pessoa            VARCHAR(1) DEFAULT 'J',
    cgc                    VARCHAR(18),
    inscricao_estadual     VARCHAR(20),
    endereco               VARCHAR(60),
    numero                 VARCHAR(10),
    bairro                 VARCHAR(40),
    cidade                 VARCHAR(40),
    uf                     VARCHAR(2),
    cep                    VARCHAR(9),
    endereco_cobranca      VARCHAR(60),
    numero_cobranca        VARCHAR(10),
    bairro_cobranca        VARCHAR(40),
    cidade_cobranca        VARCHAR(40),
    uf_cobranca            VARCHAR(2),
    cep_cobranca           VARCHAR(9),
    codigo_conta_contabil  INTEGER
);

CREATE TABLE zelvo_fin.representante (
    codigo_representante  INTEGER NOT NULL PRIMARY KEY,
    razao_social          VARCHAR(60)
);

CREATE TABLE zelvo_fin.especie_cobranca (
    id_especie_cobranca  INTEGER NOT NULL PRIMARY KEY,
    descricao            VARCHAR(60),
    valor_minimo_boleto  NUMERIC(15,2) DEFAULT 0,
    taxa_adicional       NUMERIC(15,2) DEFAULT 0,
    observacao           VARCHAR(100)
);

CREATE TABLE zelvo_fin.especie_titulo (
    codigo_especie  VARCHAR(5) NOT NULL PRIMARY KEY,
    descricao       VARCHAR(60)
);

-- Payable titles. DATA_BAIXA not null: settled.
CREATE TABLE zelvo_fin.titulo_pagar (
    sequencial_titulo_pagar   BIGINT NOT NULL PRIMARY KEY,
    codigo_empresa            INTEGER NOT NULL REFERENCES zelvo_fis.empresa (codigo_empresa),
    codigo_fornecedor         INTEGER REFERENCES zelvo_mat.fornecedor (codigo_fornecedor),
    codigo_cliente            INTEGER REFERENCES zelvo_fin.cliente (codigo_cliente),
    codigo_banco              INTEGER REFERENCES zelvo_fin.banco (codigo_banco),
    codigo_especie            VARCHAR(5) REFERENCES zelvo_fin.especie_titulo (codigo_especie),
    numero_titulo             VARCHAR(20) NOT NULL,
    numero_titulo_banco       VARCHAR(20),
    data_emissao              DATE,
    data_vencimento           DATE,
    data_vencimento_original  DATE,
    data_desconto             DATE,
    tipo_desconto             VARCHAR(1),
    desconto                  NUMERIC(15,2) DEFAULT 0,
    desconto_diario           NUMERIC(15,2) DEFAULT 0,
    despesas                  NUMERIC(15,2) DEFAULT 0,
    abatimento                NUMERIC(15,2) DEFAULT 0,
    multa                     NUMERIC(15,2) DEFAULT 0,
    mora_diaria               NUMERIC(15,2) DEFAULT 0,
    taxa_boleto               NUMERIC(15,2) DEFAULT 0,
    valor                     NUMERIC(15,2) NOT NULL,
    origem                    VARCHAR(1),
    observacao_pagfor         VARCHAR(40),
    data_baixa                DATE
);
CREATE INDEX ix_titulo_pagar_fornecedor ON zelvo_fin.titulo_pagar (codigo_fornecedor);
CREATE INDEX ix_titulo_pagar_empresa ON zelvo_fin.titulo_pagar (codigo_empresa);

-- How a title item is paid (alias M of the item source). MODALIDADE_PAGAMENTO
-- is compared as text: two digits for the CNAB layouts, up to three
-- characters for the banks' own (Safra 'TED', 'COB'; Citibank '073'); FINALIDADE_DOC numeric, null = in no
-- lot; TIPO_CONTA 'CC', 'PP' or digits. The tax columns live here only, as the
-- item source names them unqualified.
CREATE TABLE zelvo_fin.titulo_pagar_modalidade (
    id_titulo_pagar_modalidade     BIGINT NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar        BIGINT NOT NULL REFERENCES zelvo_fin.titulo_pagar (sequencial_titulo_pagar),
    codigo_rastreamento            VARCHAR(25),
    modalidade_pagamento           VARCHAR(3),
    finalidade_doc                 INTEGER,
    descricao_modalidade           VARCHAR(40),
    tipo_documento                 VARCHAR(2),
    tipo_conta                     VARCHAR(2),
    codigo_banco_modalidade        INTEGER,
    codigo_banco_fornecedor        INTEGER REFERENCES zelvo_fin.banco (codigo_banco),
    codigo_agencia_fornecedor      INTEGER,
    digito_agencia_fornecedor      VARCHAR(2),
    conta_corrente_fornecedor      VARCHAR(15),
    digito_conta_fornecedor        VARCHAR(2),
    razao_social_favorecido        VARCHAR(60),
    tipo_pessoa_favorecido         VARCHAR(1),
    cnpj_cpf_favorecido            VARCHAR(18),
    valor                          NUMERIC(15,2) NOT NULL,
    valor_documento                NUMERIC(15,2),
    digito_codigo_barra            SMALLINT,
    fator_vencimento               INTEGER,
    campo_livre                    VARCHAR(25),
    codigo_indice                  SMALLINT,
    carteira                       SMALLINT,
    nosso_numero                   VARCHAR(20),
    instrucao                      VARCHAR(40),
    data_vencimento_boleto         DATE,
    data_pagamento_boleto          DATE,
    hora_consulta_saldo            TIMESTAMP,
    codigo_compensacao             VARCHAR(3),
    codigo_barra_boleto            VARCHAR(44),
    linha_digitavel_boleto         VARCHAR(48),
    codigo_filial                  VARCHAR(10),
    codigo_motivo_alegacao         VARCHAR(2),
    reconhecimento_divida          VARCHAR(1),
    moeda                          VARCHAR(3),
    razao_social_pagador           VARCHAR(60),
    tipo_pessoa_pagador            VARCHAR(1),
    cnpj_cpf_pagador               VARCHAR(18),
    razao_social_sacador           VARCHAR(60),
    tipo_pessoa_sacador            VARCHAR(1),
    cnpj_cpf_sacador               VARCHAR(18),
    tipo_chave                     VARCHAR(2),
    chave_pix                      VARCHAR(77),
    pix_qrcode                     VARCHAR(1000),
    comp_tipo_servico              VARCHAR(3),
    indicativo_forma_pagamento     VARCHAR(2),
    valor_honorario                NUMERIC(15,2) DEFAULT 0,
    valor_outras_entidades         NUMERIC(15,2) DEFAULT 0,
    inscricao_estadual             VARCHAR(20),
    tipo_contribuinte              VARCHAR(2),
    id_contribuinte                VARCHAR(18),
    codigo_receita_tributo         VARCHAR(6),
    numero_referencia_tributo      VARCHAR(20),
    exercicio                      VARCHAR(8),
    nome_contribuinte              VARCHAR(60),
    valor_receita_bruta_acumulada  NUMERIC(15,2),
    codigo_divida_ativa            VARCHAR(20),
    numero_parcela_notificacao     VARCHAR(20),
    renavam                        VARCHAR(11),
    placa                          VARCHAR(8),
    novo_renavam                   VARCHAR(11),
    unidade_federativa             VARCHAR(2),
    codigo_municipio               VARCHAR(7),
    pagamento_fgts                 SMALLINT,
    id_fgts                        VARCHAR(16),
    numero_lacre_conect_social     VARCHAR(9),
    digito_lacre_conect_social     VARCHAR(2),
    id_parametro_pagamento_inss    INTEGER REFERENCES zelvo_rh.parametro_pagamento_inss (id_parametro_pagamento_inss),
    CONSTRAINT ck_titulo_pagar_modalidade_tipo_conta
        CHECK (tipo_conta IS NULL OR tipo_conta IN ('CC', 'PP') OR {DIGITS tipo_conta})
);
CREATE INDEX ix_titulo_pagar_modalidade_titulo ON zelvo_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);
CREATE INDEX ix_titulo_pagar_modalidade_rastreamento ON zelvo_fin.titulo_pagar_modalidade (codigo_rastreamento);

-- Title items of a batch. RETORNO 'O': already processed by a return.
CREATE TABLE zelvo_fin.item_pagamento_eletronico (
    sequencial_item_pagamento   BIGINT NOT NULL PRIMARY KEY,
    sequencial_pagamento        BIGINT NOT NULL REFERENCES zelvo_fin.pagamento_eletronico (sequencial_pagamento),
    sequencial_titulo_pagar     BIGINT NOT NULL REFERENCES zelvo_fin.titulo_pagar (sequencial_titulo_pagar),
    id_titulo_pagar_modalidade  BIGINT NOT NULL
                                REFERENCES zelvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade),
    retorno                     VARCHAR(1)
);
CREATE INDEX ix_item_pagamento_eletronico_pagamento ON zelvo_fin.item_pagamento_eletronico (sequencial_pagamento);
CREATE INDEX ix_item_pagamento_eletronico_modalidade ON zelvo_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade);
CREATE INDEX ix_item_pagamento_eletronico_titulo ON zelvo_fin.item_pagamento_eletronico (sequencial_titulo_pagar);

-- Transfer items of a batch: to SEQUENCIAL_CONTA_DESTINO (its agency, its
-- holder company). FINALIDADE_DOC text, null = in no lot.
CREATE TABLE zelvo_fin.item_pagamento_transferencia (
    id_item_pagamento_transf  BIGINT NOT NULL PRIMARY KEY,
    sequencial_pagamento      BIGINT NOT NULL REFERENCES zelvo_fin.pagamento_eletronico (sequencial_pagamento),
    sequencial_conta_destino  BIGINT NOT NULL REFERENCES zelvo_fin.conta_corrente (sequencial_conta_corrente),
    documento                 VARCHAR(20),
    complemento               VARCHAR(20),
    valor                     NUMERIC(15,2) NOT NULL,
    modalidade_pagamento      VARCHAR(3),
    tipo_doc                  VARCHAR(25),
    finalidade_doc            VARCHAR(5),
    tipo_conta                VARCHAR(2),
    retorno                   VARCHAR(1)
);
CREATE INDEX ix_item_pagamento_transferencia_pagamento ON zelvo_fin.item_pagamento_transferencia (sequencial_pagamento);

-- Remittance inconsistency log. EXECUCAO is the run's own key: a run writes,
-- reads and deletes only its rows. SEQUENCIAL_TITULO_PAGAR is 0 for a transfer
-- item (no foreign key). ID gives the insertion order.
CREATE TABLE zelvo_fin.log_remessa_pagfor (
    id                       {ID},
    execucao                 VARCHAR(40),
    sequencial_titulo_pagar  BIGINT,
    codigo_fornecedor        INTEGER,
    observacao               VARCHAR(250)
);
CREATE INDEX ix_log_remessa_pagfor_execucao ON zelvo_fin.log_remessa_pagfor (execucao);

-- The remittance file of a batch's last send, by its full path under the
-- final name, with the SHA-256 of its bytes. SITUACAO 'P': the send is publishing it (recorded before the
-- file takes its final name, so a send interrupted there is found by the
-- next one); 'E': recorded with the batch. A send replaces the row.
CREATE TABLE zelvo_fin.arquivo_remessa_envio (
    sequencial_pagamento  BIGINT NOT NULL PRIMARY KEY,
    caminho_arquivo       VARCHAR(1000) NOT NULL,
    nome_arquivo          VARCHAR(255) NOT NULL,
    resumo_arquivo        VARCHAR(64),
    situacao              VARCHAR(1) NOT NULL CHECK (situacao IN ('P', 'E'))
);

-- Receivable titles. SITUACAO 'I' slip printed; SITUACAO_DUPLICATA 'G' to be
-- printed, 'I' printed. NUMERO_TITULO_BANCO holds the slip number (digits).
CREATE TABLE zelvo_fin.titulo_receber (
    sequencial_titulo_receber  BIGINT NOT NULL PRIMARY KEY,
    codigo_empresa             INTEGER NOT NULL REFERENCES zelvo_fis.empresa (codigo_empresa),
    codigo_cliente             INTEGER NOT NULL REFERENCES zelvo_fin.cliente (codigo_cliente),
    codigo_representante       INTEGER REFERENCES zelvo_fin.representante (codigo_representante),
    codigo_banco               INTEGER REFERENCES zelvo_fin.banco (codigo_banco),
    id_especie_cobranca        INTEGER NOT NULL REFERENCES zelvo_fin.especie_cobranca (id_especie_cobranca),
    numero_titulo              VARCHAR(20) NOT NULL,
    numero_titulo_banco        VARCHAR(20),
    situacao                   VARCHAR(1),
    situacao_duplicata         VARCHAR(1),
    data_emissao               DATE,
    data_vencimento            DATE,
    data_vencimento_original   DATE,
    valor                      NUMERIC(15,2) NOT NULL,
    desconto                   NUMERIC(15,2) DEFAULT 0,
    data_desconto              DATE,
    abatimento                 NUMERIC(15,2) DEFAULT 0,
    mora_diaria                NUMERIC(15,2) DEFAULT 0,
    data_baixa                 DATE
);
CREATE INDEX ix_titulo_receber_cliente ON zelvo_fin.titulo_receber (codigo_cliente);

CREATE TABLE zelvo_fin.titulo_receber_observacao (
    id_titulo_receber_observacao  BIGINT NOT NULL PRIMARY KEY,
    sequencial_titulo_receber     BIGINT NOT NULL
                                  REFERENCES zelvo_fin.titulo_receber (sequencial_titulo_receber),
    observacao1                   VARCHAR(60),
    observacao2                   VARCHAR(100),
    observacao3                   VARCHAR(60),
    observacao4                   NUMERIC(15,2)
);
CREATE INDEX ix_titulo_receber_observacao_titulo ON zelvo_fin.titulo_receber_observacao (sequencial_titulo_receber);

CREATE TABLE zelvo_fin.venda_pdv (
    id_venda_pdv          BIGINT NOT NULL PRIMARY KEY,
    id_propriedade_rural  BIGINT REFERENCES zelvo_coop.propriedade_rural (id_propriedade_rural)
);

-- What a receivable title came from: an invoice, a point-of-sale sale, an order.
CREATE TABLE zelvo_fin.relacionamento_titulo_receber (
    id_relacionamento          BIGINT NOT NULL PRIMARY KEY,
    sequencial_titulo_receber  BIGINT NOT NULL
                               REFERENCES zelvo_fin.titulo_receber (sequencial_titulo_receber),
    sequencial_nota_saida      BIGINT REFERENCES zelvo_mat.nota_saida (sequencial_nota_saida),
    id_venda_pdv               BIGINT REFERENCES zelvo_fin.venda_pdv (id_venda_pdv),
    sequencial_pedido          BIGINT REFERENCES zelvo_ven.pedido (sequencial_pedido)
);
CREATE INDEX ix_relacionamento_titulo_receber_titulo ON zelvo_fin.relacionamento_titulo_receber (sequencial_titulo_receber);
CREATE INDEX ix_relacionamento_titulo_receber_nota ON zelvo_fin.relacionamento_titulo_receber (sequencial_nota_saida);

CREATE TABLE zelvo_fin.instrucao_cobranca (
    codigo_instrucao_cobranca  INTEGER NOT NULL PRIMARY KEY,
    descricao                  VARCHAR(60),
    campo_modificacao          VARCHAR(1)
);

CREATE TABLE zelvo_fin.instrucao_titulo (
    sequencial_titulo_receber  BIGINT NOT NULL
                               REFERENCES zelvo_fin.titulo_receber (sequencial_titulo_receber),
    codigo_instrucao_cobranca  INTEGER NOT NULL
                               REFERENCES zelvo_fin.instrucao_cobranca (codigo_instrucao_cobranca),
    PRIMARY KEY (sequencial_titulo_receber, codigo_instrucao_cobranca)
);

-- Bank movements. A cheque is CODIGO_ESPECIE_MOVIMENTO 'CHE'; DOCUMENTO is its
-- number as text, '-' until numbered, ordered in binary order.
CREATE TABLE zelvo_fin.movimento_bancario (
    sequencial_movimento_bancario  BIGINT NOT NULL PRIMARY KEY,
    sequencial_conta_corrente      BIGINT NOT NULL
                                   REFERENCES zelvo_fin.conta_corrente (sequencial_conta_corrente),
    codigo_empresa                 INTEGER NOT NULL REFERENCES zelvo_fis.empresa (codigo_empresa),
    codigo_especie_movimento       VARCHAR(3) NOT NULL,
    documento                      VARCHAR(10) COLLATE "C" NOT NULL DEFAULT '-',
    nominal                        VARCHAR(40),
    valor                          NUMERIC(12,2) NOT NULL,
    imprime_recibo                 SMALLINT DEFAULT 0,
    data                           DATE NOT NULL,
    id_empenho                     BIGINT REFERENCES zelvo_ger.empenho (id_empenho)
);
CREATE INDEX ix_movimento_bancario_cheque
    ON zelvo_fin.movimento_bancario (sequencial_conta_corrente, codigo_especie_movimento, documento);

-- Payments of titles by a movement. SEQUENCIAL_TITULO_PAGAR is 0 when the
-- movement pays no title (no foreign key).
CREATE TABLE zelvo_fin.pagamento_titulo (
    sequencial_pagamento_titulo    BIGINT NOT NULL PRIMARY KEY,
    sequencial_movimento_bancario  BIGINT NOT NULL
                                   REFERENCES zelvo_fin.movimento_bancario (sequencial_movimento_bancario),
    sequencial_titulo_pagar        BIGINT NOT NULL DEFAULT 0,
    valor_bruto                    NUMERIC(15,2) DEFAULT 0,
    acrescimo1                     NUMERIC(15,2) DEFAULT 0,
    acrescimo2                     NUMERIC(15,2) DEFAULT 0,
    desconto1                      NUMERIC(15,2) DEFAULT 0,
    desconto2                      NUMERIC(15,2) DEFAULT 0,
    valor_liquido                  NUMERIC(15,2) DEFAULT 0,
    codigo_conta_acrescimo1        INTEGER REFERENCES zelvo_fis.conta_contabil (codigo_conta_contabil),
    codigo_conta_acrescimo2        INTEGER REFERENCES zelvo_fis.conta_contabil (codigo_conta_contabil),
    codigo_conta_desconto1         INTEGER REFERENCES zelvo_fis.conta_contabil (codigo_conta_contabil),
    codigo_conta_desconto2         INTEGER REFERENCES zelvo_fis.conta_contabil (codigo_conta_contabil)
);
CREATE INDEX ix_pagamento_titulo_movimento ON zelvo_fin.pagamento_titulo (sequencial_movimento_bancario);
CREATE INDEX ix_pagamento_titulo_titulo ON zelvo_fin.pagamento_titulo (sequencial_titulo_pagar);

-- Per-company finance switches. IMPRIMIR_VALOR_EXTENSO <> 0: the amount in
-- words starts with the figures.
CREATE TABLE zelvo_fin.parametros (
    codigo_empresa          INTEGER NOT NULL PRIMARY KEY REFERENCES zelvo_fis.empresa (codigo_empresa),
    imprimir_valor_extenso  SMALLINT DEFAULT 0
);

-- Return occurrence texts per bank (the host's return form).
CREATE TABLE zelvo_fin.ocorrencia_retorno (
    codigo_banco       INTEGER NOT NULL REFERENCES zelvo_fin.banco (codigo_banco),
    codigo_ocorrencia  VARCHAR(3) NOT NULL,
    descricao          VARCHAR(120),
    PRIMARY KEY (codigo_banco, codigo_ocorrencia)
);
