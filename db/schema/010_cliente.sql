-- Client record, entities, entity groups, suite parameters, script version and users.
-- Character set: the database default (WIN1252).

CREATE TABLE CADCLI (
    CODIGO                  INTEGER DEFAULT 1 NOT NULL,
    CLNT1                   VARCHAR(150),
    CGC                     VARCHAR(20),
    ENDERE                  VARCHAR(150),
    MEXER                   VARCHAR(4) NOT NULL,
    EST                     VARCHAR(2),
    EMPRESA                 INTEGER,
    DB                      INTEGER,
    PCASP                   CHAR(1),
    CORR_EXTRA              CHAR(1),
    ADP_TIPOBALANC          CHAR(1),
    ADP_SOMAMETA            CHAR(1),
    ADP_CONV                CHAR(1),
    CARREGA_XML             CHAR(1),
    ANULAREPNUM             CHAR(1),
    CONSIDERA_ANOANT        CHAR(1),
    CONTATCE                CHAR(1),
    VINC_AUDESP             CHAR(1),
    VINC_CRODES_AUDESP      CHAR(1),
    VINC_PREVRECORC_AUDESP  CHAR(1),
    SEMXML                  CHAR(1),
    CONVERSAO_DIARIO        CHAR(1),
    CICLO_PPA               INTEGER,
    TRAVA                   DATE,
    TRAVADIARIO             DATE,
    CONSTRAINT PK_CADCLI PRIMARY KEY (CODIGO)
);

CREATE TABLE TABEMPRESA (
    EMPRESA                 INTEGER NOT NULL,
    NOME                    VARCHAR(150),
    TIPO                    INTEGER,
    CODAUDESP               INTEGER,
    GERA_AUDESP             CHAR(1),
    TRAVA                   DATE,
    TRAVADIARIO             DATE,
    DATA_INICIO             DATE,
    DATA_EXT                DATE,
    ABERTURA_DIARIO         CHAR(1),
    INCORPORADO             CHAR(1),
    INCORPORADO_DETALHADO   CHAR(1),
    CONTA_MATRIZ            VARCHAR(30),
    CODIF                   INTEGER,
    DB                      INTEGER,
    INCORPORADO_SIGAPRO     CHAR(1),
    ADM                     CHAR(1),
    CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);

-- Entity groups: a group (TABEMPGRUPO) and its member entities (TABEMPREL).
CREATE TABLE TABEMPGRUPO (
    GRUPO                   INTEGER NOT NULL,
    DESCRICAO               VARCHAR(150),
    DB                      INTEGER,
    CONSTRAINT PK_TABEMPGRUPO PRIMARY KEY (GRUPO)
);

CREATE TABLE TABEMPREL (
    GRUPO                   INTEGER NOT NULL,
    EMPRESA                 INTEGER NOT NULL,
    DB                      INTEGER,
    CONSTRAINT PK_TABEMPREL PRIMARY KEY (GRUPO, EMPRESA),
    CONSTRAINT FK_TABEMPREL_GRUPO FOREIGN KEY (GRUPO) REFERENCES TABEMPGRUPO (GRUPO) ON DELETE CASCADE,
    CONSTRAINT FK_TABEMPREL_EMPRESA FOREIGN KEY (EMPRESA) REFERENCES TABEMPRESA (EMPRESA) ON DELETE CASCADE
);

CREATE TABLE CONFIG_KOVA (
    PK_CONFIG_KOVA          BIGINT NOT NULL,
    MODULO                  VARCHAR(40) NOT NULL,
    PARAMETRO               VARCHAR(80) NOT NULL,
    TIPO                    VARCHAR(20),
    DESCRICAO               VARCHAR(255),
    VALOR                   VARCHAR(1000),
    DB                      INTEGER,
    CONSTRAINT PK_CONFIG_KOVA PRIMARY KEY (PK_CONFIG_KOVA)
);
CREATE INDEX IDX_CONFIG_KOVA_PARAMETRO ON CONFIG_KOVA (MODULO, PARAMETRO);

-- Script number of the database structure of the suite: the greatest VERSAO is the one in force.
CREATE TABLE VERSAO (
    VERSAO                  INTEGER NOT NULL,
    DATA                    TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    CONSTRAINT PK_VERSAO PRIMARY KEY (VERSAO)
);

-- Users of the suite: login, name and CPF. Passwords are not kept here: the database
-- server authenticates the user.
CREATE TABLE SENHA (
    LOGIN                   VARCHAR(30) NOT NULL,
    NOME                    VARCHAR(100),
    CPF                     VARCHAR(14),
    ATIVO                   CHAR(1) DEFAULT 'S',
    CONSTRAINT PK_SENHA PRIMARY KEY (LOGIN)
);

CREATE GENERATOR GEN_CONFIG_KOVA;

CREATE EXCEPTION E_CADCLI_UNICO 'A tabela CADCLI aceita apenas uma linha por banco (coluna DB).';

SET TERM ^ ;

CREATE TRIGGER TBI_CONFIG_KOVA FOR CONFIG_KOVA ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_CONFIG_KOVA IS NULL OR NEW.PK_CONFIG_KOVA <= 0) THEN
        NEW.PK_CONFIG_KOVA = GEN_ID(GEN_CONFIG_KOVA, 1);
END^

-- One client row per database number: a database with several entity groups keeps one row for
-- each value of DB (the row selector), a database without groups keeps its single row with DB empty.
CREATE TRIGGER TBI_CADCLI_UNICO FOR CADCLI ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
    IF (EXISTS (SELECT 1 FROM CADCLI C WHERE C.DB IS NOT DISTINCT FROM NEW.DB
                AND (INSERTING OR C.CODIGO <> OLD.CODIGO))) THEN
        EXCEPTION E_CADCLI_UNICO;
END^

SET TERM ; ^

-- The one client row and the script number of this structure; the suite (or the demo builder)
-- fills in the data of the client.
INSERT INTO CADCLI (MEXER, EST) VALUES ('2022', 'SP');
INSERT INTO VERSAO (VERSAO) VALUES (15663);
