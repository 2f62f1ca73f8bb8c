-- Budget structure of the entities: organs and units, budget and expense sheets, PPA actions,
-- resource-link groups and codes, bank and cash accounts.

CREATE TABLE TABORGAO (
    PODER                   CHAR(2) NOT NULL,
    ORGAO                   CHAR(2) NOT NULL,
    NOME                    VARCHAR(150),
    CODAUDESP               INTEGER,
    DB                      INTEGER,
    CONSTRAINT PK_TABORGAO PRIMARY KEY (PODER, ORGAO)
);

CREATE TABLE TABUNIDADE (
    PK_TABUNIDADE           BIGINT,
    PODER                   CHAR(2) NOT NULL,
    ORGAO                   CHAR(2) NOT NULL,
    UNIDADE                 CHAR(2) NOT NULL,
    NOME                    VARCHAR(150),
    CODLO                   VARCHAR(7),
    CODAUDESP               INTEGER,
    DB                      INTEGER,
    CONSTRAINT PK_TABUNIDADE PRIMARY KEY (PODER, ORGAO, UNIDADE)
);

-- Budget sheets of the expense (the approved budget).
CREATE TABLE DESORC (
    PK_DESORC               BIGINT NOT NULL,
    FICHA                   INTEGER NOT NULL,
    EMPRESA                 INTEGER,
    PODER                   CHAR(2),
    ORGAO                   CHAR(2),
    UNIDADE                 CHAR(2),
    CODLO                   VARCHAR(7),
    CFPRO                   VARCHAR(30),
    FUNCAO                  VARCHAR(2),
    SUBFUNCAO               VARCHAR(3),
    PROGRAMA                VARCHAR(4),
    PROJATIV                VARCHAR(6),
    DOTAC                   NUMERIC(18,2),
    VALOR                   NUMERIC(18,2),
    DB                      INTEGER,
    CONSTRAINT PK_DESORC PRIMARY KEY (PK_DESORC)
);

-- Expense sheets of the exercise (budget and extra-budgetary).
CREATE TABLE DESDIS (
    PK_DESDIS               BIGINT NOT NULL,
    FICHA                   INTEGER NOT NULL,
    EMPRESA                 INTEGER,
    EXTRA                   CHAR(1) DEFAULT 'N',
    PODER                   CHAR(2),
    ORGAO                   CHAR(2),
    UNIDADE                 CHAR(2),
    CODLO                   VARCHAR(7),
    FUNCAO                  VARCHAR(2),
    SUBFUNCAO               VARCHAR(3),
    PROGRAMA                VARCHAR(4),
    PROJATIV                VARCHAR(6),
    DOTAC                   NUMERIC(18,2),
    BALCO                   VARCHAR(21),
    RPROC                   CHAR(1),
    CREDITO                 VARCHAR(2),
    CATEGORIA               VARCHAR(1),
    GRUPO                   VARCHAR(1),
    MODALIDADE              VARCHAR(2),
    FICHA_EXTRA             INTEGER,
    FK_TABUNIDADE           BIGINT,
    FK_TABPROGRAMA          BIGINT,
    VINGRUPO                VARCHAR(3),
    VINCODIGO               VARCHAR(6),
    FONGRUPO                VARCHAR(3),
    FONCODIGO               VARCHAR(6),
    DB                      INTEGER,
    CONSTRAINT PK_DESDIS PRIMARY KEY (PK_DESDIS)
);
CREATE INDEX IDX_DESDIS_FICHA ON DESDIS (FICHA, EMPRESA);

CREATE TABLE PPA_ACOES (
    CODACAO                 INTEGER NOT NULL,
    CODPROG                 INTEGER,
    EMPRESA                 INTEGER,
    PODER                   CHAR(2),
    ORGAO                   CHAR(2),
    UNIDADE                 CHAR(2),
    FUNCAO                  VARCHAR(2),
    SUBFUNCAO               VARCHAR(3),
    PROJATIV                VARCHAR(6),
    TIPO_LANC               VARCHAR(2),
    CODLEI                  INTEGER,
    META1                   NUMERIC(18,2),
    META2                   NUMERIC(18,2),
    META3                   NUMERIC(18,2),
    META4                   NUMERIC(18,2),
    ANO1                    NUMERIC(18,2),
    ANO2                    NUMERIC(18,2),
    ANO3                    NUMERIC(18,2),
    ANO4                    NUMERIC(18,2),
    DB                      INTEGER,
    CONSTRAINT PK_PPA_ACOES PRIMARY KEY (CODACAO)
);

-- Resource links: the groups and the codes of each group (the application codes of the court).
-- Each group, and each code of a group, once per database number. NOME_ANT keeps the name a row had
-- before the court lists first renamed it.
CREATE TABLE VINGRUPO (
    PK_VINGRUPO             INTEGER NOT NULL,
    VINGRUPO                VARCHAR(3) NOT NULL,
    VINGRUPONOME            VARCHAR(250),
    NOME_ANT                VARCHAR(250),
    DB                      INTEGER,
    CONSTRAINT PK_VINGRUPO PRIMARY KEY (PK_VINGRUPO),
    CONSTRAINT UK_VINGRUPO UNIQUE (VINGRUPO, DB)
);

CREATE TABLE VINCODIGO (
    PK_VINCODIGO            INTEGER NOT NULL,
    VINGRUPO                VARCHAR(3) NOT NULL,
    VINCODIGO               VARCHAR(6) NOT NULL,
    VINCODIGONOME           VARCHAR(250),
    DETALHAMENTO            VARCHAR(250),
    PADRAO                  CHAR(1),
    NOME_ANT                VARCHAR(250),
    DETALHA_AUDESP          VARCHAR(6),
    FIXO                    VARCHAR(3),
    VARIAVEL                VARCHAR(4),
    FUNDEB                  CHAR(1),
    REENVIO                 VARCHAR(2),
    TIPOREENVIO             VARCHAR(10),
    DT_INSERIR              DATE,
    DT_ALTERAR              DATE,
    DB                      INTEGER,
    CONSTRAINT PK_VINCODIGO PRIMARY KEY (PK_VINCODIGO),
    CONSTRAINT UK_VINCODIGO UNIQUE (VINGRUPO, VINCODIGO, DB)
);

-- Bank and cash accounts of the entities.
CREATE TABLE DESCON (
    CONTA                   VARCHAR(12) NOT NULL,
    CONTAC                  VARCHAR(16),
    NOME_COMPLETO           VARCHAR(150),
    BANCO                   VARCHAR(3),
    AGENCIA                 VARCHAR(6),
    AGENCIA_XML             VARCHAR(7),
    DVAGENCIA_XML           VARCHAR(1),
    CONTA_XML               VARCHAR(20),
    DV_CONTA_XML            VARCHAR(1),
    BALCO                   VARCHAR(21),
    BALCO_TCE               VARCHAR(21),
    RECUR                   VARCHAR(10),
    DTLAN                   DATE,
    DATA_ENCERRA            DATE,
    TRAVA_CONCILIA          DATE,
    EMPRESA                 INTEGER,
    VINGRUPO                VARCHAR(3),
    VINCODIGO               VARCHAR(6),
    FONGRUPO                VARCHAR(3),
    FONCODIGO               VARCHAR(6),
    FONRO                   VARCHAR(10),
    CREDI                   NUMERIC(18,2),
    DEBIT                   NUMERIC(18,2),
    SALDO                   NUMERIC(18,2),
    SALDOINICIAL            NUMERIC(18,2),
    SALDOBANCO              NUMERIC(18,2),
    TIPO                    VARCHAR(2),
    CONVENIO                VARCHAR(20),
    MODCONTA                VARCHAR(2),
    TIPOCONTRATO            VARCHAR(2),
    DTALTERA                DATE,
    DT_INSERIR              DATE,
    DT_ALTERAR              DATE,
    REENVIO                 VARCHAR(2),
    TIPOREENVIO             VARCHAR(10),
    CODIGO_UG_BANCO         VARCHAR(10),
    CODIGO_GT_BANCO         VARCHAR(10),
    FUNDO                   CHAR(1),
    XML_CONCILIA            CHAR(1),
    SEQUENCIAL              INTEGER,
    DB                      INTEGER,
    CONSTRAINT PK_DESCON PRIMARY KEY (CONTA)
);

CREATE GENERATOR GEN_TABUNIDADE;
CREATE GENERATOR GEN_DESORC;
CREATE GENERATOR GEN_DESDIS;

SET TERM ^ ;

CREATE TRIGGER TBI_TABUNIDADE FOR TABUNIDADE ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_TABUNIDADE IS NULL OR NEW.PK_TABUNIDADE <= 0) THEN
        NEW.PK_TABUNIDADE = GEN_ID(GEN_TABUNIDADE, 1);
END^

CREATE TRIGGER TBI_DESORC FOR DESORC ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_DESORC IS NULL OR NEW.PK_DESORC <= 0) THEN
        NEW.PK_DESORC = GEN_ID(GEN_DESORC, 1);
END^

CREATE TRIGGER TBI_DESDIS FOR DESDIS ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_DESDIS IS NULL OR NEW.PK_DESDIS <= 0) THEN
        NEW.PK_DESDIS = GEN_ID(GEN_DESDIS, 1);
END^

SET TERM ; ^
