-- What the consistency rules of the trial balance and its printing read beside the balances:
-- the extra-budget fiches, the bank details and the cash book, the payment orders split by bank
-- detail, the closing date of the year and the accounts detailed in the printed trial balance.
-- The views and procedures the rules read over these and the budget tables are in
-- 970_regras_balancete.sql, which runs after the budget area.
-- The bank details (DESCON_DETALHE) and the cash book (ORDCAI) are those of the bank
-- conciliation (160_conciliacao.sql).

-- Extra-budget fiches of each entity with their court account. SALDO_INICIAL is the opening balance
-- of the fiche in the sense of the diary: credits less debits.
CREATE TABLE EXTRA (
    EXTRA                   INTEGER NOT NULL,
    EMPRESA                 INTEGER NOT NULL,
    DESCRICAO               VARCHAR(150),
    BALCO_TCE               VARCHAR(21),
    SALDO_INICIAL           NUMERIC(18,2) DEFAULT 0,
    DB                      INTEGER,
    CONSTRAINT PK_EXTRA PRIMARY KEY (EXTRA, EMPRESA)
);

-- Payment orders split by the bank detail they are paid from.
CREATE TABLE RATEIO_PAGAMENTO (
    PK_RATEIO_PAGAMENTO     BIGINT NOT NULL,
    ORDPGSEQ                INTEGER,
    CONTA                   VARCHAR(12),
    CONTAD                  VARCHAR(12),
    PKEMP                   INTEGER,
    DTLAN                   DATE,
    VALOR                   NUMERIC(18,2),
    DB                      INTEGER,
    CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (PK_RATEIO_PAGAMENTO)
);
CREATE INDEX IDX_RATEIO_PAGAMENTO_EMP ON RATEIO_PAGAMENTO (PKEMP, DTLAN);

-- The date the diary of the year was finalised, written DD/MM/YYYY as the suite keeps it.
CREATE TABLE FINAL (
    DATA                    VARCHAR(10),
    DB                      INTEGER
);

-- The accounts whose current accounts the printed trial balance details.
CREATE TABLE BALANCETE_DETALHA (
    BALCO                   VARCHAR(21) NOT NULL,
    DB                      INTEGER,
    CONSTRAINT PK_BALANCETE_DETALHA PRIMARY KEY (BALCO)
);

CREATE GENERATOR GEN_RATEIO_PAGAMENTO;

SET TERM ^ ;

CREATE TRIGGER TBI_RATEIO_PAGAMENTO FOR RATEIO_PAGAMENTO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_RATEIO_PAGAMENTO IS NULL OR NEW.PK_RATEIO_PAGAMENTO <= 0) THEN
        NEW.PK_RATEIO_PAGAMENTO = GEN_ID(GEN_RATEIO_PAGAMENTO, 1);
END^

SET TERM ; ^
