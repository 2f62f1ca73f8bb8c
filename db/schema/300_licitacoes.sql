-- Bids: the bid record (CADLIC), its rows per entity and sending (CADLICITACAO), the modalities
-- (MODLIC, MODLICANO) and the price-registry records (REGPRECO).
-- State columns hold NULL or 'N' (not sent), 'X' (chosen for the next file) or 'S' (sent);
-- the lot columns the number of the file that carried the record.

CREATE TABLE CADLIC (
    NUMLIC                  INTEGER NOT NULL,
    PROCLIC                 VARCHAR(9),
    PROCESSO                VARCHAR(20),
    PROCESSO_ANO            VARCHAR(4),
    EMPRESA                 INTEGER,
    ANO                     INTEGER,
    LICIT                   VARCHAR(2),
    NUMPRO                  VARCHAR(20),
    NUMERO                  VARCHAR(20),
    DISCR                   BLOB SUB_TYPE TEXT,
    DISCR7                  VARCHAR(60),
    DISCR10                 VARCHAR(10),
    DTREAL                  DATE,
    HORREAL                 VARCHAR(5),
    DATAE                   DATE,
    HORABE                  VARCHAR(5),
    DTADJ                   DATE,
    DTHOM                   DATE,
    DTENC                   DATE,
    HORENC                  VARCHAR(5),
    DTENV                   DATE,
    COMP                    CHAR(1),
    CODMOD                  INTEGER,
    ANOMOD                  INTEGER,
    MODLIC                  VARCHAR(10),
    CODTCE                  BIGINT,
    REGISTROPRECO           CHAR(1),
    CHAMADAPUB              CHAR(1),
    CARONA                  CHAR(1),
    CONTROLE_ATA_RP         VARCHAR(20),
    NOME_ORGAO_CARONA_RP    VARCHAR(200),
    DTAUTORIZA_CARONA_RP    DATE,
    LIBERACOMPRA            CHAR(1),
    VALOR                   NUMERIC(18,2),
    VALOR1                  NUMERIC(18,2),
    GERA_CONTRATO_TCE       CHAR(1),
    ALIENACAO_BENS          CHAR(1) DEFAULT 'N',
    TIPOOBJETOTCE           VARCHAR(60),
    NATUREZATCE             VARCHAR(60),
    OBJETOLICTCE            BLOB SUB_TYPE TEXT,
    ARTIGO_INCISO           VARCHAR(60),
    HOUVEPUBLIC_RATIF_TCE   CHAR(1),
    DTRATIF_PUBLIC_TCE      DATE,
    ENVIOTCE                CHAR(1),
    DTENVIO_TCE             DATE,
    LOTEENVIO_TCE           INTEGER,
    CONSTRAINT PK_CADLIC PRIMARY KEY (NUMLIC)
);

-- One row per entity taking part in a bid; several rows may share one NUMLIC.
CREATE TABLE CADLICITACAO (
    NLICITACAO              INTEGER NOT NULL,
    NUMLIC                  INTEGER,
    EMPRESA                 INTEGER,
    ANO                     INTEGER,
    PROCLIC                 VARCHAR(9),
    CODTCE                  BIGINT,
    CODMOD                  INTEGER,
    ANOMOD                  INTEGER,
    MASCMOD                 VARCHAR(20),
    GERA_CONTRATO_TCE       CHAR(1),
    ENVIOU_TCE              CHAR(1),
    DTENVIO_TCE             DATE,
    LOTEENVIO_TCE           INTEGER,
    CADLIC                  CHAR(1),
    CONSTRAINT PK_CADLICITACAO PRIMARY KEY (NLICITACAO)
);
CREATE INDEX IDX_CADLICITACAO_NUMLIC ON CADLICITACAO (NUMLIC);
CREATE INDEX IDX_CADLICITACAO_ENVIO ON CADLICITACAO (ENVIOU_TCE);

CREATE TABLE MODLIC (
    CODMOD                  INTEGER NOT NULL,
    DESCMOD                 VARCHAR(60),
    DESCMODLEI              VARCHAR(60),
    SIGLAMOD                VARCHAR(10),
    MASCMOD                 VARCHAR(20),
    CONSTRAINT PK_MODLIC PRIMARY KEY (CODMOD)
);

CREATE TABLE MODLICANO (
    CODMOD                  INTEGER NOT NULL,
    EMPRESA                 INTEGER NOT NULL,
    ANOMOD                  INTEGER NOT NULL,
    CONSTRAINT PK_MODLICANO PRIMARY KEY (CODMOD, EMPRESA, ANOMOD)
);

CREATE TABLE REGPRECO (
    NUMLIC                  INTEGER NOT NULL,
    DTPRAZO                 DATE,
    ULTIMA                  CHAR(1),
    CONSTRAINT PK_REGPRECO PRIMARY KEY (NUMLIC, DTPRAZO)
);

CREATE GENERATOR GEN_CADLIC;
CREATE GENERATOR GEN_CADLICITACAO;

SET TERM ^ ;

CREATE TRIGGER TBI_CADLIC FOR CADLIC ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.NUMLIC IS NULL OR NEW.NUMLIC <= 0) THEN
        NEW.NUMLIC = GEN_ID(GEN_CADLIC, 1);
END^

CREATE TRIGGER TBI_CADLICITACAO FOR CADLICITACAO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.NLICITACAO IS NULL OR NEW.NLICITACAO <= 0) THEN
        NEW.NLICITACAO = GEN_ID(GEN_CADLICITACAO, 1);
END^

SET TERM ; ^
