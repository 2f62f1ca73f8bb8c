-- The views and procedures of the budget-execution module that the consistency rules of the trial
-- balance compare with the diary. Each is this module stand-in for the suite own object of the same
-- name: it returns the columns the rules read, worked out from the tables this schema holds.

-- Liquidations. This database keeps no liquidation records of its own, so each commitment counts
-- as liquidated in full, for its value, on its date: one liquidation per commitment, numbered 1,
-- keyed by the commitment's key.
CREATE VIEW VIEWLIQ (VADEM, DATAE, FK_DESPES, PK_VIEWLIQ, NUMSUB) AS
    SELECT D.VADEM, D.DATAE, D.PK_DESPES, D.PK_DESPES, 1
      FROM DESPES D;

-- Payments: the paid value of each commitment on its payment date.
CREATE VIEW VIEWVAPAG (VAPAG, DTPAG, FK_DESPES) AS
    SELECT D.VAPAG, D.DTPAG, D.PK_DESPES
      FROM DESPES D
     WHERE D.VAPAG IS NOT NULL AND D.DTPAG IS NOT NULL;

SET TERM ^ ;

-- The amounts payable of the commitments at DATA, per fiche: APAGAR what was committed and not
-- paid, PROCESSADO what was liquidated and not paid, NPROCESSADO what was committed and not
-- liquidated. Only commitments and payments dated up to DATA count.
CREATE PROCEDURE CALCULA_APAGAR (
    DATA                    DATE)
RETURNS (
    FICHA                   INTEGER,
    DB                      INTEGER,
    APAGAR                  NUMERIC(18,2),
    PROCESSADO              NUMERIC(18,2),
    NPROCESSADO             NUMERIC(18,2))
AS
    DECLARE VARIABLE EMPENHADO NUMERIC(18,2);
    DECLARE VARIABLE LIQUIDADO NUMERIC(18,2);
    DECLARE VARIABLE PAGO NUMERIC(18,2);
BEGIN
    FOR SELECT D.FICHA, D.DB, COALESCE(SUM(D.VADEM), 0)
          FROM DESPES D
         WHERE D.DATAE <= :DATA
         GROUP BY D.FICHA, D.DB
          INTO :FICHA, :DB, :EMPENHADO
    DO
    BEGIN
        SELECT COALESCE(SUM(L.VADEM), 0)
          FROM VIEWLIQ L
          INNER JOIN DESPES D ON D.PK_DESPES = L.FK_DESPES
         WHERE D.FICHA = :FICHA AND D.DB IS NOT DISTINCT FROM :DB AND D.DATAE <= :DATA AND L.DATAE <= :DATA
          INTO :LIQUIDADO;
        SELECT COALESCE(SUM(P.VAPAG), 0)
          FROM VIEWVAPAG P
          INNER JOIN DESPES D ON D.PK_DESPES = P.FK_DESPES
         WHERE D.FICHA = :FICHA AND D.DB IS NOT DISTINCT FROM :DB AND D.DATAE <= :DATA AND P.DTPAG <= :DATA
          INTO :PAGO;
        APAGAR = EMPENHADO - PAGO;
        PROCESSADO = LIQUIDADO - PAGO;
        NPROCESSADO = EMPENHADO - LIQUIDADO;
        SUSPEND;
    END
END^

-- The balance of every extra-budget fiche: its opening balance plus what it received (the revenue
-- entries of the revenue sheets tied to it) less what it paid (the payments of the commitments of
-- the expense sheets tied to it), counting the entries dated from DATA1 to DATA2.
CREATE PROCEDURE SALDO_EXTRA_DATA (
    DATA1                   DATE,
    DATA2                   DATE)
RETURNS (
    EXTRA                   INTEGER,
    EMPRESA                 INTEGER,
    SALDO                   NUMERIC(18,2))
AS
    DECLARE VARIABLE RECEBIDO NUMERIC(18,2);
    DECLARE VARIABLE PAGO NUMERIC(18,2);
BEGIN
    FOR SELECT X.EXTRA, X.EMPRESA, COALESCE(X.SALDO_INICIAL, 0)
          FROM EXTRA X
          INTO :EXTRA, :EMPRESA, :SALDO
    DO
    BEGIN
        SELECT COALESCE(SUM(R.VAREC), 0)
          FROM RECEIT R
          INNER JOIN RECDIS S ON S.PK_RECDIS = R.FK_FICHA
         WHERE S.EXTRA = 'S' AND S.FICHA_EXTRA = :EXTRA AND S.EMPRESA = :EMPRESA
           AND R.DTLAN BETWEEN :DATA1 AND :DATA2
          INTO :RECEBIDO;
        SELECT COALESCE(SUM(P.VAPAG), 0)
          FROM VIEWVAPAG P
          INNER JOIN DESPES D ON D.PK_DESPES = P.FK_DESPES
          INNER JOIN DESDIS F ON F.PK_DESDIS = D.FK_DESDIS
         WHERE F.EXTRA = 'S' AND F.FICHA_EXTRA = :EXTRA AND F.EMPRESA = :EMPRESA
           AND P.DTPAG BETWEEN :DATA1 AND :DATA2
          INTO :PAGO;
        SALDO = SALDO + RECEBIDO - PAGO;
        SUSPEND;
    END
END^

-- The balance of the retentions that make up an extra-budget fiche at DATA: what the fiche
-- received in the exercise less what it paid. The opening balance has no retention of origin and
-- is left out. One row, also for a fiche without entries.
CREATE PROCEDURE DESPES_SALDO_RETENCAO_EXTRA_F (
    DATA                    DATE,
    EXTRA                   INTEGER,
    EMPRESA                 INTEGER)
RETURNS (
    SALDO                   NUMERIC(18,2))
AS
    DECLARE VARIABLE RECEBIDO NUMERIC(18,2);
    DECLARE VARIABLE PAGO NUMERIC(18,2);
BEGIN
    SELECT COALESCE(SUM(R.VAREC), 0)
      FROM RECEIT R
      INNER JOIN RECDIS S ON S.PK_RECDIS = R.FK_FICHA
     WHERE S.EXTRA = 'S' AND S.FICHA_EXTRA = :EXTRA AND S.EMPRESA = :EMPRESA AND R.DTLAN <= :DATA
      INTO :RECEBIDO;
    SELECT COALESCE(SUM(P.VAPAG), 0)
      FROM VIEWVAPAG P
      INNER JOIN DESPES D ON D.PK_DESPES = P.FK_DESPES
      INNER JOIN DESDIS F ON F.PK_DESDIS = D.FK_DESDIS
     WHERE F.EXTRA = 'S' AND F.FICHA_EXTRA = :EXTRA AND F.EMPRESA = :EMPRESA AND P.DTPAG <= :DATA
      INTO :PAGO;
    SALDO = RECEBIDO - PAGO;
    SUSPEND;
END^

SET TERM ; ^

-- The present balance of every extra-budget fiche.
CREATE VIEW SALDO_EXTRA (EXTRA, EMPRESA, SALDO) AS
    SELECT S.EXTRA, S.EMPRESA, S.SALDO
      FROM SALDO_EXTRA_DATA(DATE '1900-01-01', DATE '2999-12-31') S;
