-- Monthly bookkeeping: the staging of the bank conciliations of a month (ADP_CONCILIA and its
-- pending items ADP_CONCILIAMOV) and the procedure that settles the counterpart natures of the
-- month diary entries before a month is marked as stored at the court.

CREATE TABLE ADP_CONCILIA (
    PK_ADP_CONCILIA         BIGINT NOT NULL,
    CONTA_KOVA              VARCHAR(12) NOT NULL,
    EXERC                   VARCHAR(4) NOT NULL,
    MES                     VARCHAR(2) NOT NULL,
    BANCO                   VARCHAR(3),
    CONTA_XML               VARCHAR(20),
    DV_CONTA_XML            VARCHAR(1),
    AGENCIA_XML             VARCHAR(7),
    DV_AGENCIA_XML          VARCHAR(1),
    SALDO_BANCO             DECIMAL(18,2),
    SALDO_CONTABIL          DECIMAL(18,2),
    FK_DESCON               BIGINT,
    DB                      INTEGER NOT NULL,
    CONSTRAINT PK_ADP_CONCILIA PRIMARY KEY (PK_ADP_CONCILIA)
);
CREATE INDEX IDX_ADP_CONCILIA_MES ON ADP_CONCILIA (EXERC, MES, CONTA_KOVA);

CREATE TABLE ADP_CONCILIAMOV (
    PK_ADP_CONCILIAMOV      BIGINT NOT NULL,
    CODMOV                  INTEGER NOT NULL,
    CONTA_KOVA              VARCHAR(12) NOT NULL,
    EXERC                   VARCHAR(4) NOT NULL,
    MES                     VARCHAR(2) NOT NULL,
    TIPO_TAG                INTEGER,
    HISTORICO               VARCHAR(255),
    DATA                    DATE,
    VALOR                   DECIMAL(18,2),
    FK_ADP_CONCILIA         BIGINT,
    DB                      INTEGER NOT NULL,
    CONSTRAINT PK_ADP_CONCILIAMOV PRIMARY KEY (PK_ADP_CONCILIAMOV),
    CONSTRAINT FK_ADP_CONCILIAMOV_CONCILIA FOREIGN KEY (FK_ADP_CONCILIA) REFERENCES ADP_CONCILIA (PK_ADP_CONCILIA)
        ON DELETE CASCADE
);

CREATE GENERATOR GEN_ADP_CONCILIA;
CREATE GENERATOR GEN_ADP_CONCILIAMOV;

SET TERM ^ ;

CREATE TRIGGER TBI_ADP_CONCILIA FOR ADP_CONCILIA ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CONCILIA IS NULL OR NEW.PK_ADP_CONCILIA <= 0) THEN
        NEW.PK_ADP_CONCILIA = GEN_ID(GEN_ADP_CONCILIA, 1);
END^

CREATE TRIGGER TBI_ADP_CONCILIAMOV FOR ADP_CONCILIAMOV ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CONCILIAMOV IS NULL OR NEW.PK_ADP_CONCILIAMOV <= 0) THEN
        NEW.PK_ADP_CONCILIAMOV = GEN_ID(GEN_ADP_CONCILIAMOV, 1);
END^

-- The module stand-in for the suite own procedure: it settles the counterpart nature of the
-- routine entries of the month (kinds below 30) of the entity on the accounts of groups 3 and 4
-- whose chart description carries the current-account types (30) or (36) and that have none yet:
-- C for an entry that debits the account, D for one that credits it. ORIGEM names the caller
-- (XML for the monthly run) and changes nothing here.
CREATE PROCEDURE AUDESP_NATCONTRAPARTIDA (
    ENTIDADE                INTEGER,
    MES                     VARCHAR(2),
    ORIGEM                  VARCHAR(10))
AS
BEGIN
    UPDATE CONDIA_TCE C
       SET C.NATCONTRAPARTIDA = IIF(COALESCE(C.DEBIT, 0) > 0, 'C', 'D')
     WHERE C.UG = :ENTIDADE
       AND EXTRACT(MONTH FROM C.DATAE) = CAST(:MES AS INTEGER)
       AND C.IE < 30
       AND (C.BALCO STARTING WITH '3' OR C.BALCO STARTING WITH '4')
       AND (C.NATCONTRAPARTIDA IS NULL OR TRIM(C.NATCONTRAPARTIDA) = '')
       AND EXISTS (SELECT 1 FROM CONPLA_TCE P
                    WHERE P.BALCO = C.BALCO
                      AND (P.ESPECIFIC CONTAINING '(30)' OR P.ESPECIFIC CONTAINING '(36)'));
END^

SET TERM ; ^
