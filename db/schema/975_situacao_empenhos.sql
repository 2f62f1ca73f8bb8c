-- The movement of every commitment up to DATA as the registration consistency checks read it: the
-- module stand-in for the suite procedure of the same name. Committed is the value of the commitment
-- dated up to DATA, liquidated what VIEWLIQ holds up to DATA, paid the value paid up to DATA.

SET TERM ^ ;

CREATE PROCEDURE CALCULA_SITUACAO (
    DATA                    DATE)
RETURNS (
    PKEMP                   INTEGER,
    NEMPG                   VARCHAR(12),
    TPEM                    VARCHAR(2),
    FICHA                   INTEGER,
    DB                      INTEGER,
    VADEM                   NUMERIC(18,2),
    VALIQ                   NUMERIC(18,2),
    VAPAG                   NUMERIC(18,2))
AS
BEGIN
    FOR SELECT D.PKEMP, D.NEMPG, D.TPEM, D.FICHA, D.DB, COALESCE(D.VADEM, 0),
               (SELECT COALESCE(SUM(L.VADEM), 0) FROM VIEWLIQ L WHERE L.FK_DESPES = D.PK_DESPES AND L.DATAE <= :DATA),
               CASE WHEN D.DTPAG IS NULL OR D.DTPAG <= :DATA THEN COALESCE(D.VAPAG, 0) ELSE 0 END
          FROM DESPES D
         WHERE D.DATAE <= :DATA
          INTO :PKEMP, :NEMPG, :TPEM, :FICHA, :DB, :VADEM, :VALIQ, :VAPAG
    DO
        SUSPEND;
END^

SET TERM ; ^
