-- The court's chart of accounts, the court diary and the funding-source codes: what every monthly
-- document reads.

CREATE TABLE CONPLA_TCE (
    PK_CONPLA_TCE           BIGINT NOT NULL,
    BALCO                   VARCHAR(21) NOT NULL,
    TITCO                   VARCHAR(90),
    D_C                     CHAR(1),
    ESPECIFIC               VARCHAR(50),
    INVERTE_SALDO           CHAR(1),
    GRUPO                   CHAR(1),
    TIPO                    CHAR(1),
    N1                      VARCHAR(21),
    N2                      VARCHAR(21),
    N3                      VARCHAR(21),
    N4                      VARCHAR(21),
    N5                      VARCHAR(21),
    N6                      VARCHAR(21),
    N7                      VARCHAR(21),
    IDENTIFICADOR_SUP_FINAN CHAR(1),
    DETALHA_14              CHAR(1),
    ENCERRA                 VARCHAR(2),
    TAG                     INTEGER,
    DB                      INTEGER,
    CONSTRAINT PK_CONPLA_TCE PRIMARY KEY (PK_CONPLA_TCE)
);
CREATE UNIQUE INDEX IDX_CONPLA_TCE_BALCO ON CONPLA_TCE (BALCO, DB);

-- The court diary: one row per debit or credit of an account, with the current-account detail.
CREATE TABLE CONDIA_TCE (
    SEQUENCIA               BIGINT NOT NULL,
    UG                      INTEGER,
    DB                      INTEGER,
    IE                      SMALLINT,
    EVENTO                  VARCHAR(10),
    GRUPO                   VARCHAR(10),
    DISCRI                  VARCHAR(500),
    DATAE                   DATE,
    BALCO                   VARCHAR(21),
    BALCOC                  VARCHAR(21),
    DEBIT                   NUMERIC(18,2),
    CREDI                   NUMERIC(18,2),
    ISF                     CHAR(1),
    VINGRUPO                VARCHAR(3),
    VINCODIGO               VARCHAR(6),
    VINCODIGO_DET           VARCHAR(10),
    FONGRUPO                VARCHAR(3),
    FONINDUSO               VARCHAR(3),
    FONCODIGO               VARCHAR(6),
    FONRO                   VARCHAR(10),
    NATCONTRAPARTIDA        VARCHAR(2),
    CODRE                   VARCHAR(20),
    CDPODER                 VARCHAR(2),
    CDORGAO                 VARCHAR(2),
    CODLO                   VARCHAR(7),
    UO                      INTEGER,
    UE                      INTEGER,
    CDCATEC                 VARCHAR(20),
    CDFUNCAO                VARCHAR(2),
    CDSUBFUNCAO             VARCHAR(3),
    CDPROGRAMA              VARCHAR(4),
    CDPROJATIV              VARCHAR(6),
    NDOC                    VARCHAR(12),
    ANO_DOC                 VARCHAR(4),
    TPEM_NDOC               VARCHAR(2),
    DATA_XML                DATE,
    MES                     VARCHAR(2),
    CONTA                   VARCHAR(12),
    CONTA_XML               VARCHAR(20),
    DVCONTA_XML             VARCHAR(1),
    BANCO                   VARCHAR(3),
    AGENCIA                 VARCHAR(7),
    DVAGENCIA               VARCHAR(1),
    CODIF                   INTEGER,
    FORN_TIPO               VARCHAR(2),
    FORN_IDENT              VARCHAR(20),
    FICHA_DES               INTEGER,
    NUMEROATO               VARCHAR(20),
    TIPOATO                 VARCHAR(2),
    LICIT                   VARCHAR(2),
    NUMLIC                  VARCHAR(20),
    REGIMEDESPESA           VARCHAR(2),
    CONVENIO_TIPO           VARCHAR(2),
    CONTRATO_TIPO           VARCHAR(2),
    GRUPO_DES               VARCHAR(10),
    AD_PERIODO              VARCHAR(20),
    NUMCONV                 VARCHAR(20),
    ANO_CONV                VARCHAR(4),
    NUMCONTRATO             VARCHAR(20),
    CONTRATO                VARCHAR(20),
    ANO_CONTRATO            VARCHAR(4),
    PROCESSO                VARCHAR(30),
    ORGAOCONCESSOR          INTEGER,
    ORGAORECEBEDOR          INTEGER,
    CODCONTRIBUICAO         VARCHAR(2),
    TAG                     INTEGER,
    CONSTRAINT PK_CONDIA_TCE PRIMARY KEY (SEQUENCIA)
);
CREATE INDEX IDX_CONDIA_TCE_DATA ON CONDIA_TCE (DATAE, UG);
CREATE INDEX IDX_CONDIA_TCE_BALCO ON CONDIA_TCE (BALCO);

-- Funding-source groups and the resource origins.
-- Each code once per database number; the surrogate key comes from the trigger of its generator.
CREATE TABLE FONGRUPO (
    PK_FONGRUPO             INTEGER NOT NULL,
    FONGRUPO                VARCHAR(3) NOT NULL,
    FONGRUPODESC            VARCHAR(250),
    FONTIPO                 VARCHAR(3),
    FONGRUPOTCE             VARCHAR(10),
    DB                      INTEGER,
    CONSTRAINT PK_FONGRUPO PRIMARY KEY (PK_FONGRUPO),
    CONSTRAINT UK_FONGRUPO UNIQUE (FONGRUPO, DB)
);

-- FONRO holds the plain decimal of a 64-bit code ("0", "2899000002").
CREATE TABLE FONRO (
    PK_FONRO                INTEGER NOT NULL,
    FONRO                   VARCHAR(20) NOT NULL,
    DESCRICAO               VARCHAR(250),
    DB                      INTEGER,
    CONSTRAINT PK_FONRO PRIMARY KEY (PK_FONRO),
    CONSTRAINT UK_FONRO UNIQUE (FONRO, DB)
);

CREATE GENERATOR GEN_CONPLA_TCE;
CREATE GENERATOR GEN_CONDIA_TCE;

SET TERM ^ ;

CREATE TRIGGER TBI_CONPLA_TCE FOR CONPLA_TCE ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_CONPLA_TCE IS NULL OR NEW.PK_CONPLA_TCE <= 0) THEN
        NEW.PK_CONPLA_TCE = GEN_ID(GEN_CONPLA_TCE, 1);
END^

CREATE TRIGGER TBI_CONDIA_TCE FOR CONDIA_TCE ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.SEQUENCIA IS NULL OR NEW.SEQUENCIA <= 0) THEN
        NEW.SEQUENCIA = GEN_ID(GEN_CONDIA_TCE, 1);
END^

SET TERM ; ^
