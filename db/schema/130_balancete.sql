-- The monthly trial balance: the balances of every account of the court chart per month, unit
-- and financial-surplus indicator. The settings table CONPLA_TCE_MES_CONFIG is not created here:
-- the balance module creates it on the first setting it writes to a database that lacks it.

-- One row per month (0 the opening day, 1 to 12, 13 and 14 the closings, 15 the year accumulated),
-- unit (UG, 0 for the consolidated balance), account and indicator (ISF, a hyphen for synthetic
-- accounts). Balances are signed with debit positive and SALDO_FINAL = SALDO_INICIAL + DEBIT - CREDI.
CREATE TABLE CONPLA_TCE_MES (
    PK_CONPLA_TCE_MES       BIGINT NOT NULL,
    MES                     INTEGER,
    UG                      INTEGER,
    BALCO                   VARCHAR(21),
    SALDO_INICIAL           NUMERIC(18,2),
    CREDI                   NUMERIC(18,2),
    DEBIT                   NUMERIC(18,2),
    SALDO_FINAL             NUMERIC(18,2),
    ISF                     CHAR(1),
    DB                      INTEGER,
    BALCO_ANTERIOR          VARCHAR(21),
    CONSTRAINT PK_CONPLA_TCE_MES PRIMARY KEY (PK_CONPLA_TCE_MES)
);
CREATE INDEX IDX_CONPLA_TCE_MES ON CONPLA_TCE_MES (MES, UG, BALCO);

CREATE GENERATOR GEN_CONPLA_TCE_MES;

SET TERM ^ ;

CREATE TRIGGER TBI_CONPLA_TCE_MES FOR CONPLA_TCE_MES ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_CONPLA_TCE_MES IS NULL OR NEW.PK_CONPLA_TCE_MES <= 0) THEN
        NEW.PK_CONPLA_TCE_MES = GEN_ID(GEN_CONPLA_TCE_MES, 1);
END^

SET TERM ; ^
