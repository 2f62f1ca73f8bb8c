-- What the entity XML loader writes besides the current-account and registration tables: the
-- generic registrations, the diary copies that a previous-exercise load empties, and the MSC
-- translation tables of the funding sources and economic categories that a load of an
-- incorporated entity completes.

-- Generic registrations (InscricaoGenerica) of the loaded files.
CREATE TABLE ADP_CAD_GENERICA (
    CODIGO                  INTEGER NOT NULL,
    ENTIDADE_KOVA           INTEGER,
    ENTIDADE_AUDESP         INTEGER,
    MES                     VARCHAR(2),
    EXERC                   VARCHAR(4),
    TIPO                    VARCHAR(2),
    NUMERO                  VARCHAR(30),
    NOME                    VARCHAR(100),
    OPERACAO                VARCHAR(10),
    DB                      INTEGER,
    CONSTRAINT PK_ADP_CAD_GENERICA PRIMARY KEY (CODIGO)
);
CREATE INDEX IDX_ADP_CAD_GENERICA_MES ON ADP_CAD_GENERICA (MES);
CREATE GENERATOR GEN_ADP_CAD_GENERICA;

-- The suite copies of the diary that a previous-exercise load of a trial balance of 2012 or 2013
-- empties for the entity; the suite fills them, the loader only removes an entity rows.
CREATE TABLE CONDIA_KOVA_PCASP (
    EMPRESA                 INTEGER NOT NULL,
    DB                      INTEGER
);
CREATE INDEX IDX_CONDIA_KOVA_PCASP_EMPRESA ON CONDIA_KOVA_PCASP (EMPRESA);

CREATE TABLE CONDIA_ANTERIOR (
    EMPRESA                 INTEGER NOT NULL,
    DB                      INTEGER
);
CREATE INDEX IDX_CONDIA_ANTERIOR_EMPRESA ON CONDIA_ANTERIOR (EMPRESA);

-- MSC translations: the STN funding source of a resource link and the STN economic category of an
-- expense category. A load of an incorporated entity adds every key it meets with an empty
-- translation, to be completed by the user.
CREATE TABLE MSC_DEPARA_FONTE (
    FONGRUPO                VARCHAR(3) NOT NULL,
    VINGRUPO                VARCHAR(3) NOT NULL,
    VINCODIGO               VARCHAR(6) NOT NULL,
    FONTE_STN               VARCHAR(10),
    DB                      INTEGER,
    CONSTRAINT PK_MSC_DEPARA_FONTE PRIMARY KEY (FONGRUPO, VINGRUPO, VINCODIGO)
);

CREATE TABLE MSC_DEPARA_CATEC (
    CATEC                   VARCHAR(12) NOT NULL,
    CATEC_STN               VARCHAR(12),
    DB                      INTEGER,
    CONSTRAINT PK_MSC_DEPARA_CATEC PRIMARY KEY (CATEC)
);

SET TERM ^ ;

CREATE TRIGGER TBI_ADP_CAD_GENERICA FOR ADP_CAD_GENERICA ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = GEN_ID(GEN_ADP_CAD_GENERICA, 1);
END^

SET TERM ; ^
