-- Monthly and quarterly statements of the municipal pension scheme (RPPS).
-- ADP_DRPA: one row per entity and month (MESREF 01 to 12), the six revenue kinds expected
-- (PREVISTO) and collected (RECEBIDO): CPA employer contribution, CSE servants contributions,
-- PAR instalment agreements, AEQ actuarial deficit, ACO financial shortfall, CPR compensation.
-- ADP_DREI: one row per entity and quarter, stored as the quarter's last month (03, 06, 09, 12).
-- Keys sent as NULL, zero or negative get the next value of GEN_PK_GERAL from the triggers.

CREATE TABLE ADP_DRPA (
    PK_ADP_DRPA             BIGINT NOT NULL,
    DB                      INTEGER NOT NULL,
    EMPRESA                 INTEGER NOT NULL,
    MESREF                  VARCHAR(2) NOT NULL,
    CPA_PREVISTO            NUMERIC(18,2),
    CPA_RECEBIDO            NUMERIC(18,2),
    CSE_PREVISTO            NUMERIC(18,2),
    CSE_RECEBIDO            NUMERIC(18,2),
    PAR_PREVISTO            NUMERIC(18,2),
    PAR_RECEBIDO            NUMERIC(18,2),
    AEQ_PREVISTO            NUMERIC(18,2),
    AEQ_RECEBIDO            NUMERIC(18,2),
    ACO_PREVISTO            NUMERIC(18,2),
    ACO_RECEBIDO            NUMERIC(18,2),
    CPR_PREVISTO            NUMERIC(18,2),
    CPR_RECEBIDO            NUMERIC(18,2),
    OBS                     BLOB SUB_TYPE TEXT,
    CONSTRAINT PK_ADP_DRPA PRIMARY KEY (PK_ADP_DRPA),
    CONSTRAINT UNQ_ADP_DRPA_MES UNIQUE (EMPRESA, MESREF)
);

CREATE TABLE ADP_DREI (
    PK_ADP_DREI             BIGINT NOT NULL,
    DB                      INTEGER NOT NULL,
    EMPRESA                 INTEGER NOT NULL,
    MESREF                  VARCHAR(2) NOT NULL,
    RENTACUM                NUMERIC(18,2),
    DTAVALIACAO             DATE,
    RENTMETA                NUMERIC(18,2),
    INFLACUM                NUMERIC(18,2),
    OBS                     BLOB SUB_TYPE TEXT,
    CONSTRAINT PK_ADP_DREI PRIMARY KEY (PK_ADP_DREI),
    CONSTRAINT UNQ_ADP_DREI_TRIMESTRE UNIQUE (EMPRESA, MESREF)
);

SET TERM ^ ;

CREATE TRIGGER TBI_ADP_DRPA FOR ADP_DRPA ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_DRPA IS NULL OR NEW.PK_ADP_DRPA <= 0) THEN
        NEW.PK_ADP_DRPA = GEN_ID(GEN_PK_GERAL, 1);
END^

CREATE TRIGGER TBI_ADP_DREI FOR ADP_DREI ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_DREI IS NULL OR NEW.PK_ADP_DREI <= 0) THEN
        NEW.PK_ADP_DREI = GEN_ID(GEN_PK_GERAL, 1);
END^

SET TERM ; ^
