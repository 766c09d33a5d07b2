-- The cheque work table of one session (createWorkCheque). SEQUENCIAL_
-- MOVIMENTO_BANCARIO is the key the table editor updates by; DOCUMENTO is the
-- cheque number as text, '-' until numbered, in binary order.
CREATE TEMP TABLE work_cheque (
    documento                      VARCHAR(10) COLLATE "C" NOT NULL,
    nominal                        VARCHAR(40),
    valor                          NUMERIC(12,2) NOT NULL,
    imprime                        SMALLINT,
    recibo                         SMALLINT,
    sequencial_movimento_bancario  BIGINT NOT NULL PRIMARY KEY,
    sequencial_conta_corrente      BIGINT NOT NULL,
    data                           DATE
);
CREATE INDEX ak_work_cheque_documento ON work_cheque (documento);
--#pg
GRANT ALL ON work_cheque TO PUBLIC;
--#end
