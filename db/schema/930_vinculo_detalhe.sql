-- The court detailing code of a resource link, read across the budget tables.

SET TERM ^ ;

-- This module stand-in for the suite procedure of the same name: the court detailing code
-- (DETALHA_AUDESP) of the resource link of group GRUPO and code CODIGO, read from VINCODIGO and
-- limited to the database number DB when one is given (NULL or below 0: any). No row when the link
-- is unknown.
CREATE PROCEDURE AUDESP_VINCULO_DETALHE (
    GRUPO                   VARCHAR(20),
    CODIGO                  VARCHAR(20),
    DB                      INTEGER DEFAULT NULL)
RETURNS (
    DETALHA_AUDESP          VARCHAR(6))
AS
BEGIN
    FOR SELECT V.DETALHA_AUDESP
          FROM VINCODIGO V
         WHERE V.VINGRUPO = :GRUPO
           AND V.VINCODIGO = :CODIGO
           AND (:DB IS NULL OR :DB < 0 OR V.DB IS NULL OR V.DB = :DB)
          INTO :DETALHA_AUDESP
    DO
        SUSPEND;
END^

SET TERM ; ^
