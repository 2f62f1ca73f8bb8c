-- Audit log of the suite (LOG_DB), the chart-of-accounts run log (PCASP_LOG) and the session
-- context procedures.

CREATE TABLE LOG_DB (
    PK_LOG_DB               BIGINT NOT NULL,
    DATAHORA                TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    USUARIO                 VARCHAR(60),
    CPF                     VARCHAR(14),
    TABELA                  VARCHAR(60),
    ACAO                    VARCHAR(20),
    TIPO_ACAO               SMALLINT,
    CHAVE                   VARCHAR(255),
    TEXTO                   BLOB SUB_TYPE TEXT,
    DB                      INTEGER,
    CONSTRAINT PK_LOG_DB PRIMARY KEY (PK_LOG_DB)
);

CREATE TABLE PCASP_LOG (
    PK_PCASP_LOG            BIGINT NOT NULL,
    SEQ                     INTEGER,
    REF                     VARCHAR(2),
    TIPO_LANC               VARCHAR(20),
    VRS_EVENTO              INTEGER,
    VRS_EXE                 VARCHAR(30),
    USUARIO                 VARCHAR(60),
    DATAHORA                TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    DB                      INTEGER,
    CONSTRAINT PK_PCASP_LOG PRIMARY KEY (PK_PCASP_LOG)
);
CREATE INDEX IDX_PCASP_LOG_REF ON PCASP_LOG (REF, TIPO_LANC, SEQ);

CREATE GENERATOR GEN_LOG_DB;
CREATE GENERATOR GEN_PCASP_LOG;
CREATE GENERATOR GEN_PCASP_LOG_SEQ;

SET TERM ^ ;

CREATE TRIGGER TBI_LOG_DB FOR LOG_DB ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_LOG_DB IS NULL OR NEW.PK_LOG_DB <= 0) THEN
        NEW.PK_LOG_DB = GEN_ID(GEN_LOG_DB, 1);
END^

-- Rows arrive with SEQ 0: the database numbers them in insertion order, so "the last row" is the
-- one with the highest SEQ.
CREATE TRIGGER TBI_PCASP_LOG FOR PCASP_LOG ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_PCASP_LOG IS NULL OR NEW.PK_PCASP_LOG <= 0) THEN
        NEW.PK_PCASP_LOG = GEN_ID(GEN_PCASP_LOG, 1);
    IF (NEW.SEQ IS NULL OR NEW.SEQ <= 0) THEN
        NEW.SEQ = GEN_ID(GEN_PCASP_LOG_SEQ, 1);
END^

-- Session context of the attachment: _DB (database number of the entity group),
-- SESSION_EXCEPT_TABLES (tables the audit log leaves out, separated by semicolons) and others.
CREATE PROCEDURE SET_CONTEXTO (
    NOME                    VARCHAR(80),
    VALOR                   VARCHAR(8000))
AS
BEGIN
    RDB$SET_CONTEXT('USER_SESSION', :NOME, :VALOR);
END^

-- One audit-log entry written by the database side of the log. A table named in the
-- exclusion list is not logged.
CREATE PROCEDURE ADDLOG (
    USUARIO                 VARCHAR(60),
    TABELA                  VARCHAR(60),
    ACAO                    VARCHAR(20),
    CHAVE                   VARCHAR(255),
    TEXTO                   BLOB SUB_TYPE TEXT)
AS
DECLARE VARIABLE EXCECOES VARCHAR(8000);
BEGIN
    EXCECOES = COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_EXCEPT_TABLES'), '');
    IF (TABELA IS NOT NULL AND TRIM(TABELA) <> ''
        AND POSITION(ASCII_CHAR(59) || UPPER(TRIM(TABELA)) || ASCII_CHAR(59)
                     IN ASCII_CHAR(59) || UPPER(EXCECOES) || ASCII_CHAR(59)) > 0) THEN
        EXIT;
    INSERT INTO LOG_DB (PK_LOG_DB, USUARIO, TABELA, ACAO, CHAVE, TEXTO, DB)
    VALUES (-1, :USUARIO, UPPER(:TABELA), :ACAO, :CHAVE, :TEXTO,
            CAST(NULLIF(RDB$GET_CONTEXT('USER_SESSION', '_DB'), '') AS INTEGER));
END^

SET TERM ; ^
