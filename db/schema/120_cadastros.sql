-- Entity registrations and budget execution that the monthly documents read: suppliers,
-- commitments, contracts and agreements with their amendments (the tables whose resend marks
-- REENVIO and TIPOREENVIO the monthly run reads), banks and agencies, revenue sheets, collections
-- and revenue codes, budget revenue and the changes of budget appropriations.
-- REENVIO holds the month to resend (1 to 12, written as a number), TIPOREENVIO INCLUSAO or
-- ALTERACAO: both are set and cleared by the resend window only.

-- Suppliers and creditors.
CREATE TABLE DESFOR (
    PK_DESFOR               BIGINT,
    CODIF                   INTEGER NOT NULL,
    CODTIP                  VARCHAR(2),
    INSMF                   VARCHAR(20),
    NOME                    VARCHAR(150),
    NOMEFOR                 VARCHAR(150),
    NOM_FANT                VARCHAR(150),
    ENDER                   VARCHAR(150),
    NUMERO                  VARCHAR(10),
    BAIRRO                  VARCHAR(60),
    CEPCI                   VARCHAR(60),
    UF                      VARCHAR(2),
    CEP                     VARCHAR(9),
    CARGO                   VARCHAR(60),
    ESTRANGEIRO             CHAR(1),
    ESTRANGEIRO_DOC         VARCHAR(30),
    DOC_XML                 VARCHAR(20),
    AUDESP_TIPO             INTEGER,
    AUDESP_NUMERO           VARCHAR(20),
    REENVIO                 VARCHAR(2),
    TIPOREENVIO             VARCHAR(10),
    DB                      INTEGER,
    CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);
CREATE UNIQUE INDEX IDX_DESFOR_PK ON DESFOR (PK_DESFOR);

-- Budget commitments (empenhos).
CREATE TABLE DESPES (
    PKEMP                   INTEGER NOT NULL,
    PK_DESPES               BIGINT,
    PKEMPA                  INTEGER,
    PKEMPE                  INTEGER,
    FK_DESDIS               BIGINT,
    FICHA                   INTEGER,
    NEMPG                   VARCHAR(12),
    NEMPG_XML               VARCHAR(12),
    TPEM                    VARCHAR(2),
    TIPO                    VARCHAR(2),
    DATAE                   DATE,
    VADEM                   NUMERIC(18,2),
    VAPAG                   NUMERIC(18,2),
    ANULA                   NUMERIC(18,2),
    DESCO                   NUMERIC(18,2),
    REFORCO                 CHAR(1),
    RESERVA                 CHAR(1),
    RESTOS                  CHAR(1),
    ANO_RESTO               VARCHAR(4),
    PRODU                   BLOB SUB_TYPE TEXT,
    CODIF                   INTEGER,
    CONTRATO                VARCHAR(20),
    CONTRATO_TIPO           VARCHAR(2),
    CONVENIO                VARCHAR(20),
    TERMO                   VARCHAR(10),
    NUMLIC                  INTEGER,
    PROCLIC                 VARCHAR(20),
    LICIT                   VARCHAR(2),
    PROC                    VARCHAR(20),
    AJUSTE_AUDESP           INTEGER,
    ID_CADPED               INTEGER,
    NUMPED                  VARCHAR(8),
    FOLHA_EMPCOMPRAS        VARCHAR(20),
    FRG                     VARCHAR(10),
    ORDCRE                  VARCHAR(20),
    SUBEM                   SMALLINT,
    CODOBRA                 INTEGER,
    UO_AUDESP               INTEGER,
    UE_AUDESP               INTEGER,
    CATEC                   VARCHAR(20),
    CATEGORIA               VARCHAR(1),
    GRUPO                   VARCHAR(1),
    MODALIDADE              VARCHAR(2),
    ELEMENTO                VARCHAR(2),
    DESDOBRO                VARCHAR(2),
    VINGRUPO                VARCHAR(3),
    VINCODIGO               VARCHAR(6),
    DTPAG                   DATE,
    CODLO_ANT               VARCHAR(7),
    CFPRO_ANT               VARCHAR(21),
    CATEC_ANT               VARCHAR(12),
    FONTE_STN               VARCHAR(10),
    COMPFR_STN              SMALLINT,
    CATEC_STN               VARCHAR(12),
    TIPO_MSC                VARCHAR(2),
    BALCO_CREDITO           VARCHAR(21),
    ENVIOU_TCE              CHAR(1),
    DTENVIO_TCE             DATE,
    LOTEENVIO_TCE           INTEGER,
    ENVIO_TIPO_TCE          CHAR(1),
    REENVIO                 VARCHAR(2),
    TIPOREENVIO             VARCHAR(10),
    DB                      INTEGER,
    CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);
CREATE INDEX IDX_DESPES_FICHA ON DESPES (FICHA);
CREATE INDEX IDX_DESPES_DATAE ON DESPES (DATAE);

-- Contracts.
CREATE TABLE CONTRATOS (
    CODIGO                  VARCHAR(20) NOT NULL,
    PK_CONTRATOS            BIGINT,
    ANO                     VARCHAR(4),
    CONTRATO_XML            VARCHAR(20),
    EMPRESA                 INTEGER,
    CODIF                   INTEGER,
    FK_CODIF                BIGINT,
    TIPOCO                  VARCHAR(2),
    MODALI                  VARCHAR(60),
    FUNDLEGAL               VARCHAR(250),
    PROCLIC                 VARCHAR(20),
    NUMLIC                  INTEGER,
    AJUSTE_AUDESP           INTEGER,
    OBJETO                  VARCHAR(500),
    OBJETO_COMPLETO         BLOB SUB_TYPE TEXT,
    VALCON                  NUMERIC(18,2),
    DTASSI                  DATE,
    DTPUBL                  DATE,
    VIGENI                  DATE,
    VIGENF                  DATE,
    DTANULA                 DATE,
    CLAUFINAN               VARCHAR(500),
    ELEMENTO                VARCHAR(20),
    EXIGARANTIA             CHAR(1),
    VALGARANTIA             NUMERIC(18,2),
    PERCGARANTIA            NUMERIC(9,4),
    CLAUGARANTIA            VARCHAR(500),
    EXICLAUPENAL            CHAR(1),
    CLAUPENAL               VARCHAR(500),
    REENVIO                 VARCHAR(2),
    TIPOREENVIO             VARCHAR(10),
    DB                      INTEGER,
    CONSTRAINT PK_CONTRATOS PRIMARY KEY (CODIGO)
);
CREATE UNIQUE INDEX IDX_CONTRATOS_PK ON CONTRATOS (PK_CONTRATOS);

-- Contract amendments.
CREATE TABLE CONTRATOSADITAMENTO (
    CODIGO                  VARCHAR(20) NOT NULL,
    CONTRATO                VARCHAR(20),
    FK_CONTRATOS            BIGINT,
    TERMO                   VARCHAR(10),
    DTLAN                   DATE,
    VALOR                   NUMERIC(18,2),
    DESCRICAO               VARCHAR(500),
    TIPO_TCE                INTEGER,
    TIPOHIST                VARCHAR(2),
    JUSTIF                  VARCHAR(500),
    DATAABERTURA            DATE,
    DATAENCERRAMENTO        DATE,
    POSSUIGARANTIA          CHAR(1),
    POSSUIAUTORIZTERMO      CHAR(1),
    DTAUTORIZ               DATE,
    CODTCE                  VARCHAR(13),
    ENVIOU_TCE              CHAR(1),
    DTENVIO_TCE             DATE,
    LOTEENVIO_TCE           INTEGER,
    REENVIO                 VARCHAR(2),
    TIPOREENVIO             VARCHAR(10),
    DB                      INTEGER,
    CONSTRAINT PK_CONTRATOSADITAMENTO PRIMARY KEY (CODIGO)
);
CREATE INDEX IDX_CONTRATOSADITAMENTO_CONTR ON CONTRATOSADITAMENTO (CONTRATO, DTLAN);

-- Contract apostilles: like the amendments, a term that adds a value and may move the end of validity.
CREATE TABLE CONTRATOSAPOSTILAMENTO (
    CODIGO                  VARCHAR(20) NOT NULL,
    CONTRATO                VARCHAR(20),
    FK_CONTRATOS            BIGINT,
    TERMO                   VARCHAR(10),
    DTLAN                   DATE,
    VALOR                   NUMERIC(18,2),
    DESCRICAO               VARCHAR(500),
    DATAENCERRAMENTO        DATE,
    DB                      INTEGER,
    CONSTRAINT PK_CONTRATOSAPOSTILAMENTO PRIMARY KEY (CODIGO)
);
CREATE INDEX IDX_CONTRATOSAPOSTILAMENTO_FK ON CONTRATOSAPOSTILAMENTO (FK_CONTRATOS, DTLAN);

-- Agreements (convenios) granted and received.
CREATE TABLE CADCONV (
    CONVENIO                VARCHAR(20) NOT NULL,
    NUMCONV                 VARCHAR(20),
    ANO                     VARCHAR(4),
    NOME                    VARCHAR(150),
    EMPRESA                 INTEGER,
    TIPO                    VARCHAR(2),
    TPEM                    VARCHAR(2),
    DATA                    DATE,
    DTVENC                  DATE,
    DTPUB                   DATE,
    PRAZO                   INTEGER,
    VALOR                   NUMERIC(18,2),
    ESPECIF                 VARCHAR(500),
    CODIF                   INTEGER,
    CODIF_CONC              INTEGER,
    AGENTE                  VARCHAR(150),
    TIPOPRES                VARCHAR(2),
    LEGISLACAOTIPO          VARCHAR(2),
    LEGISLACAONUM           VARCHAR(20),
    PROCESSO                VARCHAR(30),
    BALCO                   VARCHAR(21),
    FONGRUPO                VARCHAR(3),
    FONCODIGO               VARCHAR(6),
    VINGRUPO                VARCHAR(3),
    VINCODIGO               VARCHAR(6),
    REENVIO                 VARCHAR(2),
    TIPOREENVIO             VARCHAR(10),
    DB                      INTEGER,
    CONSTRAINT PK_CADCONV PRIMARY KEY (CONVENIO)
);

-- Agreement amendments.
CREATE TABLE CADCONVADITAMENTO (
    CONVENIO                VARCHAR(20) NOT NULL,
    TERMO                   VARCHAR(10) NOT NULL,
    DTLAN                   DATE,
    DESCRICAO               VARCHAR(500),
    VALOR                   NUMERIC(18,2),
    REENVIO                 VARCHAR(2),
    TIPOREENVIO             VARCHAR(10),
    DB                      INTEGER,
    CONSTRAINT PK_CADCONVADITAMENTO PRIMARY KEY (CONVENIO, TERMO)
);

-- What else names a supplier, as far as the clean-up of unnamed suppliers reads it: the price
-- quotations of the purchasing module and the assets.
CREATE TABLE FCADORC (
    PK_FCADORC              BIGINT NOT NULL,
    CODIF                   INTEGER,
    DB                      INTEGER,
    CONSTRAINT PK_FCADORC PRIMARY KEY (PK_FCADORC)
);
CREATE INDEX IDX_FCADORC_CODIF ON FCADORC (CODIF);

CREATE TABLE CADPAT (
    CODIGO                  INTEGER NOT NULL,
    CODIF                   INTEGER,
    DB                      INTEGER,
    CONSTRAINT PK_CADPAT PRIMARY KEY (CODIGO)
);
CREATE INDEX IDX_CADPAT_CODIF ON CADPAT (CODIF);

-- Banks and bank agencies.
CREATE TABLE BANCOS (
    BANCO                   VARCHAR(3) NOT NULL,
    NOME                    VARCHAR(150),
    DB                      INTEGER,
    CONSTRAINT PK_BANCOS PRIMARY KEY (BANCO)
);

CREATE TABLE AGENCIA (
    AGENCIA                 VARCHAR(6) NOT NULL,
    NOMEAGENCIA             VARCHAR(150),
    DVAGENCIA               VARCHAR(1),
    DB                      INTEGER,
    CONSTRAINT PK_AGENCIA PRIMARY KEY (AGENCIA)
);

-- Revenue codes of the suite (dotted codes).
CREATE TABLE RECTAB (
    PK_RECTAB               BIGINT NOT NULL,
    CODRE                   VARCHAR(20),
    NOMRE                   VARCHAR(250),
    DB                      INTEGER,
    CONSTRAINT PK_RECTAB PRIMARY KEY (PK_RECTAB)
);

-- Revenue sheets of the exercise (budget and extra-budgetary).
CREATE TABLE RECDIS (
    PK_RECDIS               BIGINT NOT NULL,
    FICHA                   INTEGER NOT NULL,
    FK_RECTAB               BIGINT,
    EMPRESA                 INTEGER,
    EXTRA                   CHAR(1) DEFAULT 'N',
    FICHA_EXTRA             INTEGER,
    CODFOR                  INTEGER,
    CODRE                   VARCHAR(20),
    TOTOR                   NUMERIC(18,2),
    BALCO                   VARCHAR(21),
    CONTR_VARIACAO          VARCHAR(10),
    FONINDUSO               VARCHAR(3),
    FONGRUPO                VARCHAR(3),
    FONCODIGO               VARCHAR(6),
    FONRO                   VARCHAR(10),
    FONTE_STN               VARCHAR(10),
    VINGRUPO                VARCHAR(3),
    VINCODIGO               VARCHAR(6),
    DB                      INTEGER,
    CONSTRAINT PK_RECDIS PRIMARY KEY (PK_RECDIS)
);
CREATE INDEX IDX_RECDIS_FICHA ON RECDIS (FICHA, EMPRESA);

-- Collections of revenue.
CREATE TABLE RECEIT (
    NLANC                   INTEGER NOT NULL,
    FICHA                   INTEGER,
    FK_FICHA                BIGINT,
    DTLAN                   DATE,
    VAREC                   NUMERIC(18,2),
    CONVENIO                VARCHAR(20),
    CONTA                   VARCHAR(12),
    CONTAD                  VARCHAR(12),
    DB                      INTEGER,
    CONSTRAINT PK_RECEIT PRIMARY KEY (NLANC)
);
CREATE INDEX IDX_RECEIT_FICHA ON RECEIT (FICHA, DTLAN);

-- Budget revenue (the forecast of the budget).
CREATE TABLE RECORC (
    FICHA                   INTEGER NOT NULL,
    CODRE                   VARCHAR(20),
    EMPRESA                 INTEGER,
    CONTR_VARIACAO          VARCHAR(10),
    FONINDUSO               VARCHAR(3),
    FONGRUPO                VARCHAR(3),
    FONCODIGO               VARCHAR(6),
    FONRO                   VARCHAR(10),
    FONTE_STN               VARCHAR(10),
    VINGRUPO                VARCHAR(3),
    VINCODIGO               VARCHAR(6),
    DB                      INTEGER,
    CONSTRAINT PK_RECORC PRIMARY KEY (FICHA)
);

-- Changes of budget appropriations: IE 1 cancellation, 2 excess, 3 surplus.
CREATE TABLE DESALD (
    NLANC                   INTEGER NOT NULL,
    FICHA                   INTEGER,
    FK_DESDIS               BIGINT,
    DTLAN                   DATE,
    VALOR                   NUMERIC(18,2),
    IE                      SMALLINT,
    DECRETO                 INTEGER,
    DB                      INTEGER,
    CONSTRAINT PK_DESALD PRIMARY KEY (NLANC)
);
CREATE INDEX IDX_DESALD_FICHA ON DESALD (FICHA, DTLAN);

CREATE GENERATOR GEN_DESFOR;
CREATE GENERATOR GEN_DESPES;
CREATE GENERATOR GEN_CONTRATOS;
CREATE GENERATOR GEN_RECTAB;
CREATE GENERATOR GEN_RECDIS;

SET TERM ^ ;

CREATE TRIGGER TBI_DESFOR FOR DESFOR ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_DESFOR IS NULL OR NEW.PK_DESFOR <= 0) THEN
        NEW.PK_DESFOR = GEN_ID(GEN_DESFOR, 1);
END^

CREATE TRIGGER TBI_DESPES FOR DESPES ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_DESPES IS NULL OR NEW.PK_DESPES <= 0) THEN
        NEW.PK_DESPES = GEN_ID(GEN_DESPES, 1);
END^

CREATE TRIGGER TBI_CONTRATOS FOR CONTRATOS ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_CONTRATOS IS NULL OR NEW.PK_CONTRATOS <= 0) THEN
        NEW.PK_CONTRATOS = GEN_ID(GEN_CONTRATOS, 1);
END^

CREATE TRIGGER TBI_RECTAB FOR RECTAB ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_RECTAB IS NULL OR NEW.PK_RECTAB <= 0) THEN
        NEW.PK_RECTAB = GEN_ID(GEN_RECTAB, 1);
END^

CREATE TRIGGER TBI_RECDIS FOR RECDIS ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_RECDIS IS NULL OR NEW.PK_RECDIS <= 0) THEN
        NEW.PK_RECDIS = GEN_ID(GEN_RECDIS, 1);
END^

SET TERM ; ^
