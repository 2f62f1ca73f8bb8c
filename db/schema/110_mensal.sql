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

-- The module stand-in for the suite own procedure: it works out the contra-entry nature of the
-- entity diary entries of a month on the accounts whose chart description carries the
-- current-account types (30) or (36), the entries the current-account builders of those types
-- group: C for an entry that debits the account, D for one that credits it. The month "01" to "12"
-- covers the entries dated in that month (of any year in the diary) of the kinds below 32, "13" the
-- partial closing entries (kinds 32 and 33) and "14" the final closing entries (kind 34). ORIGEM
-- names the caller (XML for the stored-month dialog, DIARIO for the builders) and changes nothing
-- here. Only the entries whose nature is not already exactly the one worked out are written, so a
-- second call on the same month reads the entries and writes nothing.
-- The month is read through the date index, one range per year that the diary holds (the first
-- date of each year is found by the index, which then jumps to the next year): with fewer than 64
-- accounts of the two types, account by account through the account index as well, as the
-- current-account builders read them. The closing months read the closing entries through their
-- own index.
CREATE PROCEDURE AUDESP_NATCONTRAPARTIDA (
    ENTIDADE                INTEGER,
    MES                     VARCHAR(2),
    ORIGEM                  VARCHAR(10))
AS
DECLARE VARIABLE NUMERO INTEGER;
DECLARE VARIABLE CONTAS INTEGER;
DECLARE VARIABLE CONTA VARCHAR(21);
DECLARE VARIABLE DIA DATE;
DECLARE VARIABLE ANO INTEGER;
DECLARE VARIABLE INICIO DATE;
DECLARE VARIABLE FIM DATE;
DECLARE VARIABLE PRIMEIRO SMALLINT;
DECLARE VARIABLE ULTIMO SMALLINT;
BEGIN
    NUMERO = CAST(MES AS INTEGER);
    SELECT COUNT(DISTINCT P.BALCO) FROM CONPLA_TCE P
     WHERE P.ESPECIFIC CONTAINING '(30)' OR P.ESPECIFIC CONTAINING '(36)'
      INTO :CONTAS;
    IF (NUMERO BETWEEN 1 AND 12) THEN
    BEGIN
        DIA = NULL;
        SELECT FIRST 1 D.DATAE FROM CONDIA_TCE D WHERE D.DATAE IS NOT NULL ORDER BY D.DATAE INTO :DIA;
        WHILE (DIA IS NOT NULL) DO
        BEGIN
            ANO = EXTRACT(YEAR FROM DIA);
            INICIO = DATEADD((ANO - 2000) * 12 + NUMERO - 1 MONTH TO DATE '2000-01-01');
            -- The last day of the month: months added to 31 January end on the last day of a shorter month.
            FIM = DATEADD((ANO - 2000) * 12 + NUMERO - 1 MONTH TO DATE '2000-01-31');
            IF (CONTAS < 64) THEN
                FOR SELECT DISTINCT P.BALCO FROM CONPLA_TCE P
                     WHERE P.ESPECIFIC CONTAINING '(30)' OR P.ESPECIFIC CONTAINING '(36)'
                      INTO :CONTA
                DO
                    UPDATE CONDIA_TCE C
                       SET C.NATCONTRAPARTIDA = IIF(COALESCE(C.DEBIT, 0) <> 0, 'C', 'D')
                     WHERE C.BALCO = :CONTA AND C.UG = :ENTIDADE
                       AND C.DATAE BETWEEN :INICIO AND :FIM AND C.IE < 32
                       AND (C.NATCONTRAPARTIDA || '.') IS DISTINCT FROM (IIF(COALESCE(C.DEBIT, 0) <> 0, 'C', 'D') || '.');
            ELSE
                UPDATE CONDIA_TCE C
                   SET C.NATCONTRAPARTIDA = IIF(COALESCE(C.DEBIT, 0) <> 0, 'C', 'D')
                 WHERE C.DATAE >= :INICIO AND C.DATAE < DATEADD(1 MONTH TO :INICIO)
                   AND C.UG = :ENTIDADE AND C.IE + 0 < 32
                   AND (C.NATCONTRAPARTIDA || '.') IS DISTINCT FROM (IIF(COALESCE(C.DEBIT, 0) <> 0, 'C', 'D') || '.')
                   AND EXISTS (SELECT 1 FROM CONPLA_TCE P
                                WHERE P.BALCO = C.BALCO
                                  AND (P.ESPECIFIC CONTAINING '(30)' OR P.ESPECIFIC CONTAINING '(36)'));
            DIA = NULL;
            IF (ANO < 9999) THEN
                SELECT FIRST 1 D.DATAE FROM CONDIA_TCE D
                 WHERE D.DATAE >= DATEADD((:ANO - 1999) * 12 MONTH TO DATE '2000-01-01')
                 ORDER BY D.DATAE INTO :DIA;
        END
    END
    ELSE IF (NUMERO IN (13, 14)) THEN
    BEGIN
        PRIMEIRO = IIF(NUMERO = 13, 32, 34);
        ULTIMO = IIF(NUMERO = 13, 33, 34);
        UPDATE CONDIA_TCE C
           SET C.NATCONTRAPARTIDA = IIF(COALESCE(C.DEBIT, 0) <> 0, 'C', 'D')
         WHERE IIF(C.IE >= 32, C.IE, NULL) BETWEEN :PRIMEIRO AND :ULTIMO AND C.UG = :ENTIDADE
           AND (C.NATCONTRAPARTIDA || '.') IS DISTINCT FROM (IIF(COALESCE(C.DEBIT, 0) <> 0, 'C', 'D') || '.')
           AND EXISTS (SELECT 1 FROM CONPLA_TCE P
                        WHERE P.BALCO = C.BALCO
                          AND (P.ESPECIFIC CONTAINING '(30)' OR P.ESPECIFIC CONTAINING '(36)'));
    END
END^

SET TERM ; ^
