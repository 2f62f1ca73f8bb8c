-- The federal classification of funding sources (STN codes) of the registration rules, the details
-- of the agreements, and the coordinate ranges of the municipalities.
--
-- FONTE_STN holds one row per code: g.bbb.dddd from 2019 to 2021, g.bbb from 2022 on. The update of
-- the exercise list writes it, and purges the codes that no table refers to: PPA_ACOES,
-- DESCON_DETALHE, DESDIS, DESORC, RECDIS, RECORC, EXTRA, CADCONV_DETALHE and DESPES carry the
-- column FONTE_STN (the ones created before this file get it here).
CREATE TABLE FONTE_STN (
    PK_FONTE_STN            INTEGER NOT NULL,
    FONTE_STN               VARCHAR(10) NOT NULL,
    NOME                    VARCHAR(300),
    FUNCAO                  VARCHAR(1000),
    DB                      INTEGER,
    CONSTRAINT PK_FONTE_STN PRIMARY KEY (PK_FONTE_STN),
    CONSTRAINT UK_FONTE_STN UNIQUE (FONTE_STN)
);

CREATE GENERATOR GEN_FONTE_STN;

-- The funding sources of the items of an agreement.
CREATE TABLE CADCONV_DETALHE (
    PK_CADCONV_DETALHE      INTEGER NOT NULL,
    CONVENIO                VARCHAR(20) NOT NULL,
    EMPRESA                 INTEGER,
    FONGRUPO                VARCHAR(4),
    FONCODIGO               VARCHAR(4),
    FONTE_STN               VARCHAR(10),
    VALOR                   NUMERIC(18,2),
    DB                      INTEGER,
    CONSTRAINT PK_CADCONV_DETALHE PRIMARY KEY (PK_CADCONV_DETALHE)
);

CREATE GENERATOR GEN_CADCONV_DETALHE;

-- The latitude and longitude range of each municipality, in signed decimal degrees, by its IBGE code.
CREATE TABLE TABMUNICIPIO (
    CODIGO                  VARCHAR(7) NOT NULL,
    NOME                    VARCHAR(100),
    UF                      CHAR(2),
    LATITUDE_MINIMA         NUMERIC(9,6),
    LATITUDE_MAXIMA         NUMERIC(9,6),
    LONGITUDE_MINIMA        NUMERIC(9,6),
    LONGITUDE_MAXIMA        NUMERIC(9,6),
    CONSTRAINT PK_TABMUNICIPIO PRIMARY KEY (CODIGO)
);

ALTER TABLE PPA_ACOES ADD FONTE_STN VARCHAR(10);
ALTER TABLE DESCON_DETALHE ADD FONTE_STN VARCHAR(10);
ALTER TABLE DESDIS ADD FONTE_STN VARCHAR(10);
ALTER TABLE DESORC ADD FONTE_STN VARCHAR(10);
ALTER TABLE EXTRA ADD FONTE_STN VARCHAR(10);

SET TERM ^ ;

CREATE TRIGGER TBI_FONTE_STN FOR FONTE_STN ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_FONTE_STN IS NULL OR NEW.PK_FONTE_STN <= 0) THEN
        NEW.PK_FONTE_STN = GEN_ID(GEN_FONTE_STN, 1);
END^

CREATE TRIGGER TBI_CADCONV_DETALHE FOR CADCONV_DETALHE ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_CADCONV_DETALHE IS NULL OR NEW.PK_CADCONV_DETALHE <= 0) THEN
        NEW.PK_CADCONV_DETALHE = GEN_ID(GEN_CADCONV_DETALHE, 1);
END^

SET TERM ; ^
