-- The budget's laws and decrees: the budget parameters of the exercise (PARAMORC, one row), the
-- decrees that change the budget (CADDECRETO) and the legislation registered for the court
-- (LEGIS_AUDESP, with its resend marks).

CREATE TABLE PARAMORC (
    LEI                     VARCHAR(20),
    DTLEI                   DATE,
    DTPUBLICACAO            DATE,
    DTVIGENCIA              DATE,
    PERCE                   NUMERIC(18,4),
    DB                      INTEGER
);

CREATE TABLE CADDECRETO (
    DECRETO                 INTEGER NOT NULL,
    DECRETONUM              VARCHAR(20),
    DTLAN                   DATE,
    LEI                     VARCHAR(20),
    DTLEI                   DATE,
    DATAPUB                 DATE,
    HISTORICO               VARCHAR(255),
    DB                      INTEGER,
    CONSTRAINT PK_CADDECRETO PRIMARY KEY (DECRETO)
);

CREATE TABLE LEGIS_AUDESP (
    CODIGO                  INTEGER NOT NULL,
    NUMERO                  VARCHAR(15) NOT NULL,
    ANO                     VARCHAR(4) NOT NULL,
    TIPO                    VARCHAR(15) NOT NULL,
    DTPUBL                  DATE,
    DTVIGE                  DATE,
    DESCRICAO               VARCHAR(255),
    REENVIO                 CHAR(1),
    TIPOREENVIO             CHAR(1),
    DB                      INTEGER,
    CONSTRAINT PK_LEGIS_AUDESP PRIMARY KEY (CODIGO)
);

CREATE GENERATOR GEN_CADDECRETO;
CREATE GENERATOR GEN_LEGIS_AUDESP;

SET TERM ^ ;

CREATE TRIGGER TBI_CADDECRETO FOR CADDECRETO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.DECRETO IS NULL OR NEW.DECRETO <= 0) THEN
        NEW.DECRETO = GEN_ID(GEN_CADDECRETO, 1);
END^

CREATE TRIGGER TBI_LEGIS_AUDESP FOR LEGIS_AUDESP ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = GEN_ID(GEN_LEGIS_AUDESP, 1);
END^

SET TERM ; ^
