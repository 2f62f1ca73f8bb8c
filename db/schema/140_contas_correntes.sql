-- The current-account tables: one per current-account type of the monthly detail document
-- (types 1 to 36, there is no type 13). Each holds one row per entity, exercise, month and detail
-- key: the builders of the monthly run delete and rewrite the rows of their entity and month, the
-- entity loader writes the rows of the other entities of the town, and the document reads them back
-- in CODIGO order.
--
-- Common columns: CODIGO (the reading order, given by the trigger in insertion order when written
-- as 0), the key PK_<table> (given by the trigger when written as -1), ENTIDADE_KOVA and
-- ENTIDADE_AUDESP (the entity codes of the suite and of the court), MES ("01" to "14"), EXERC (the
-- exercise year), the account CONTACONTABIL, the account of the previous chart CONTA_ANTERIOR (written by
-- the loader), the balances with their natures ("D" or "C", balances never negative), and DB.
-- The detail columns of each type sit between EXERC and CONTACONTABIL, and dates are texts YYYY-MM-DD.

-- Type 1: cash by funding source and application code.
CREATE TABLE ADP_CCR_DISPONIBILIDADE (
    PK_ADP_CCR_DISPONIBILIDADE      BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_DISPONIBILIDADE PRIMARY KEY (PK_ADP_CCR_DISPONIBILIDADE)
);
CREATE INDEX IDX_CCR1_ENTIDADE ON ADP_CCR_DISPONIBILIDADE (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR1_MES ON ADP_CCR_DISPONIBILIDADE (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_DISPONIBILIDADE;

-- Type 2: bank accounts.
CREATE TABLE ADP_CCR_BANCARIO (
    PK_ADP_CCR_BANCARIO             BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    CODIGOBANCO                     VARCHAR(3),
    CODIGOAGENCIA                   VARCHAR(10),
    DVAGENCIA                       VARCHAR(2),
    CONTACORRENTE                   VARCHAR(20),
    DVCONTACORRENTE                 VARCHAR(2),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_BANCARIO PRIMARY KEY (PK_ADP_CCR_BANCARIO)
);
CREATE INDEX IDX_CCR2_ENTIDADE ON ADP_CCR_BANCARIO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR2_MES ON ADP_CCR_BANCARIO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_BANCARIO;

-- Type 3: creditors and suppliers.
CREATE TABLE ADP_CCR_FORNECEDOR (
    PK_ADP_CCR_FORNECEDOR           BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    TIPO                            VARCHAR(2),
    NUMERO                          VARCHAR(20),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_FORNECEDOR PRIMARY KEY (PK_ADP_CCR_FORNECEDOR)
);
CREATE INDEX IDX_CCR3_ENTIDADE ON ADP_CCR_FORNECEDOR (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR3_MES ON ADP_CCR_FORNECEDOR (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_FORNECEDOR;

-- Type 4: revenue identifiers.
CREATE TABLE ADP_CCR_IDENTRECEITA (
    PK_ADP_CCR_IDENTRECEITA         BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    CLASSIFICACAO                   VARCHAR(20),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_IDENTRECEITA PRIMARY KEY (PK_ADP_CCR_IDENTRECEITA)
);
CREATE INDEX IDX_CCR4_ENTIDADE ON ADP_CCR_IDENTRECEITA (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR4_MES ON ADP_CCR_IDENTRECEITA (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_IDENTRECEITA;

-- Type 5: revenue to collect.
CREATE TABLE ADP_CCR_ARRECRECEITA (
    PK_ADP_CCR_ARRECRECEITA         BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    CLASSIFICACAO                   VARCHAR(20),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_ARRECRECEITA PRIMARY KEY (PK_ADP_CCR_ARRECRECEITA)
);
CREATE INDEX IDX_CCR5_ENTIDADE ON ADP_CCR_ARRECRECEITA (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR5_MES ON ADP_CCR_ARRECRECEITA (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_ARRECRECEITA;

-- Type 6: budget revenue forecast.
CREATE TABLE ADP_CCR_PREVRECORC (
    PK_ADP_CCR_PREVRECORC           BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    CLASSIFICACAO                   VARCHAR(20),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    MESPREV                         INTEGER,
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_PREVRECORC PRIMARY KEY (PK_ADP_CCR_PREVRECORC)
);
CREATE INDEX IDX_CCR6_ENTIDADE ON ADP_CCR_PREVRECORC (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR6_MES ON ADP_CCR_PREVRECORC (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_PREVRECORC;

-- Type 7: budget appropriations.
CREATE TABLE ADP_CCR_DOTACAOORC (
    PK_ADP_CCR_DOTACAOORC           BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    FUNCAO                          VARCHAR(10),
    SUBFUNCAO                       VARCHAR(10),
    PROGRAMA                        VARCHAR(10),
    ACAO                            VARCHAR(10),
    CLASSIFICACAO                   VARCHAR(20),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_DOTACAOORC PRIMARY KEY (PK_ADP_CCR_DOTACAOORC)
);
CREATE INDEX IDX_CCR7_ENTIDADE ON ADP_CCR_DOTACAOORC (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR7_MES ON ADP_CCR_DOTACAOORC (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_DOTACAOORC;

-- Type 8: appropriation changes.
CREATE TABLE ADP_CCR_ALTERACAODOTACAO (
    PK_ADP_CCR_ALTERACAODOTACAO     BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    FUNCAO                          VARCHAR(10),
    SUBFUNCAO                       VARCHAR(10),
    PROGRAMA                        VARCHAR(10),
    ACAO                            VARCHAR(10),
    CLASSIFICACAO                   VARCHAR(20),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    DATAPUBLICACAOATO               VARCHAR(10),
    NUMEROATO                       VARCHAR(20),
    TIPOATO                         VARCHAR(2),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_ALTERACAODOTACAO PRIMARY KEY (PK_ADP_CCR_ALTERACAODOTACAO)
);
CREATE INDEX IDX_CCR8_ENTIDADE ON ADP_CCR_ALTERACAODOTACAO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR8_MES ON ADP_CCR_ALTERACAODOTACAO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_ALTERACAODOTACAO;

-- Type 9: commitments issued.
CREATE TABLE ADP_CCR_EMISSAOEMPENHO (
    PK_ADP_CCR_EMISSAOEMPENHO       BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    FUNCAO                          VARCHAR(10),
    SUBFUNCAO                       VARCHAR(10),
    PROGRAMA                        VARCHAR(10),
    ACAO                            VARCHAR(10),
    CLASSIFICACAO                   VARCHAR(20),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    NUMEROEMPENHO                   VARCHAR(20),
    ANOEMPENHO                      VARCHAR(4),
    TIPOEMPENHO                     VARCHAR(2),
    TIPOCONVENIO                    VARCHAR(2),
    TIPOCONTRATO                    VARCHAR(2),
    TIPOCREDOR                      VARCHAR(2),
    NUMEROCREDOR                    VARCHAR(20),
    REGIMEDESPESA                   VARCHAR(2),
    DESPESACOMLICITACAO             VARCHAR(2),
    NUMEROLICITACAO                 VARCHAR(20),
    DESPESASEMLICITACAO             VARCHAR(2),
    DATAEMISSAO                     VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_EMISSAOEMPENHO PRIMARY KEY (PK_ADP_CCR_EMISSAOEMPENHO)
);
CREATE INDEX IDX_CCR9_ENTIDADE ON ADP_CCR_EMISSAOEMPENHO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR9_MES ON ADP_CCR_EMISSAOEMPENHO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_EMISSAOEMPENHO;

-- Type 10: commitment reinforcements.
CREATE TABLE ADP_CCR_REFORCOEMPENHO (
    PK_ADP_CCR_REFORCOEMPENHO       BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    NUMEROEMPENHO                   VARCHAR(20),
    ANOEMPENHO                      VARCHAR(4),
    DATAEMISSAOREFORCO              VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_REFORCOEMPENHO PRIMARY KEY (PK_ADP_CCR_REFORCOEMPENHO)
);
CREATE INDEX IDX_CCR10_ENTIDADE ON ADP_CCR_REFORCOEMPENHO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR10_MES ON ADP_CCR_REFORCOEMPENHO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_REFORCOEMPENHO;

-- Type 11: commitment annulments.
CREATE TABLE ADP_CCR_ANULACAOEMPENHO (
    PK_ADP_CCR_ANULACAOEMPENHO      BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    NUMEROEMPENHO                   VARCHAR(20),
    ANOEMPENHO                      VARCHAR(4),
    DATAEMISSAOANULACAO             VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_ANULACAOEMPENHO PRIMARY KEY (PK_ADP_CCR_ANULACAOEMPENHO)
);
CREATE INDEX IDX_CCR11_ENTIDADE ON ADP_CCR_ANULACAOEMPENHO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR11_MES ON ADP_CCR_ANULACAOEMPENHO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_ANULACAOEMPENHO;

-- Type 12: monthly disbursement schedule.
CREATE TABLE ADP_CCR_CRODES (
    PK_ADP_CCR_CRODES               BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    GRUPODESPESA                    INTEGER,
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    MESCRODES                       INTEGER,
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_CRODES PRIMARY KEY (PK_ADP_CCR_CRODES)
);
CREATE INDEX IDX_CCR12_ENTIDADE ON ADP_CCR_CRODES (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR12_MES ON ADP_CCR_CRODES (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_CRODES;

-- Type 14: commitment due dates.
CREATE TABLE ADP_CCR_VENCIMENTOEMPENHO (
    PK_ADP_CCR_VENCIMENTOEMPENHO    BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    NUMEROEMPENHO                   VARCHAR(20),
    ANOEMPENHO                      VARCHAR(4),
    DATAVENCIMENTO                  VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_VENCIMENTOEMPENHO PRIMARY KEY (PK_ADP_CCR_VENCIMENTOEMPENHO)
);
CREATE INDEX IDX_CCR14_ENTIDADE ON ADP_CCR_VENCIMENTOEMPENHO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR14_MES ON ADP_CCR_VENCIMENTOEMPENHO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_VENCIMENTOEMPENHO;

-- Type 15: unprocessed payables.
CREATE TABLE ADP_CCR_RPNPROCESSADO (
    PK_ADP_CCR_RPNPROCESSADO        BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    NUMEROEMPENHO                   VARCHAR(20),
    ANOEMPENHO                      VARCHAR(4),
    DATAINSCRICAO                   VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_RPNPROCESSADO PRIMARY KEY (PK_ADP_CCR_RPNPROCESSADO)
);
CREATE INDEX IDX_CCR15_ENTIDADE ON ADP_CCR_RPNPROCESSADO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR15_MES ON ADP_CCR_RPNPROCESSADO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_RPNPROCESSADO;

-- Type 16: commitment payments.
CREATE TABLE ADP_CCR_PAGEMPENHO (
    PK_ADP_CCR_PAGEMPENHO           BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    NUMEROEMPENHO                   VARCHAR(20),
    ANOEMPENHO                      VARCHAR(4),
    DATAPAGAMENTO                   VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_PAGEMPENHO PRIMARY KEY (PK_ADP_CCR_PAGEMPENHO)
);
CREATE INDEX IDX_CCR16_ENTIDADE ON ADP_CCR_PAGEMPENHO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR16_MES ON ADP_CCR_PAGEMPENHO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_PAGEMPENHO;

-- Type 17: cancelled payables.
CREATE TABLE ADP_CCR_CANCELRP (
    PK_ADP_CCR_CANCELRP             BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    NUMEROEMPENHO                   VARCHAR(20),
    ANOEMPENHO                      VARCHAR(4),
    DATACANCELAMENTO                VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_CANCELRP PRIMARY KEY (PK_ADP_CCR_CANCELRP)
);
CREATE INDEX IDX_CCR17_ENTIDADE ON ADP_CCR_CANCELRP (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR17_MES ON ADP_CCR_CANCELRP (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_CANCELRP;

-- Type 18: daily collection.
CREATE TABLE ADP_CCR_ARRECADACAODIARIA (
    PK_ADP_CCR_ARRECADACAODIARIA    BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    CLASSIFICACAO                   VARCHAR(20),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    MESDIA                          VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_ARRECADACAODIARIA PRIMARY KEY (PK_ADP_CCR_ARRECADACAODIARIA)
);
CREATE INDEX IDX_CCR18_ENTIDADE ON ADP_CCR_ARRECADACAODIARIA (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR18_MES ON ADP_CCR_ARRECADACAODIARIA (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_ARRECADACAODIARIA;

-- Type 19: advances granted.
CREATE TABLE ADP_CCR_CONCADIANTAMENTO (
    PK_ADP_CCR_CONCADIANTAMENTO     BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    NUMEROEMPENHO                   VARCHAR(20),
    ANOEMPENHO                      VARCHAR(4),
    PERIODOAPLICACAO                INTEGER,
    DATAPAGAMENTO                   VARCHAR(10),
    NUMEROCREDOR                    VARCHAR(20),
    TIPOCREDOR                      VARCHAR(2),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_CONCADIANTAMENTO PRIMARY KEY (PK_ADP_CCR_CONCADIANTAMENTO)
);
CREATE INDEX IDX_CCR19_ENTIDADE ON ADP_CCR_CONCADIANTAMENTO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR19_MES ON ADP_CCR_CONCADIANTAMENTO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_CONCADIANTAMENTO;

-- Type 20: advances used.
CREATE TABLE ADP_CCR_UTILADIANTAMENTO (
    PK_ADP_CCR_UTILADIANTAMENTO     BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    NUMEROEMPENHO                   VARCHAR(20),
    ANOEMPENHO                      VARCHAR(4),
    DATAPRESTACAOCONTAS             VARCHAR(10),
    TIPOCREDOR                      VARCHAR(2),
    NUMEROCREDOR                    VARCHAR(20),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_UTILADIANTAMENTO PRIMARY KEY (PK_ADP_CCR_UTILADIANTAMENTO)
);
CREATE INDEX IDX_CCR20_ENTIDADE ON ADP_CCR_UTILADIANTAMENTO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR20_MES ON ADP_CCR_UTILADIANTAMENTO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_UTILADIANTAMENTO;

-- Type 21: advances returned.
CREATE TABLE ADP_CCR_DEVOLADIANTAMENTO (
    PK_ADP_CCR_DEVOLADIANTAMENTO    BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    NUMEROEMPENHO                   VARCHAR(20),
    ANOEMPENHO                      VARCHAR(4),
    DATADEVOLUCAO                   VARCHAR(10),
    TIPOCREDOR                      VARCHAR(2),
    NUMEROCREDOR                    VARCHAR(20),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_DEVOLADIANTAMENTO PRIMARY KEY (PK_ADP_CCR_DEVOLADIANTAMENTO)
);
CREATE INDEX IDX_CCR21_ENTIDADE ON ADP_CCR_DEVOLADIANTAMENTO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR21_MES ON ADP_CCR_DEVOLADIANTAMENTO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_DEVOLADIANTAMENTO;

-- Type 22: agreements granted.
CREATE TABLE ADP_CCR_CONCESSAOCONVENIO (
    PK_ADP_CCR_CONCESSAOCONVENIO    BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    TIPOCREDOR                      VARCHAR(2),
    NUMEROCREDOR                    VARCHAR(20),
    NUMEROCONVENIO                  VARCHAR(20),
    ANOCONVENIO                     VARCHAR(4),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    DATACONCESSAO                   VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_CONCESSAOCONVENIO PRIMARY KEY (PK_ADP_CCR_CONCESSAOCONVENIO)
);
CREATE INDEX IDX_CCR22_ENTIDADE ON ADP_CCR_CONCESSAOCONVENIO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR22_MES ON ADP_CCR_CONCESSAOCONVENIO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_CONCESSAOCONVENIO;

-- Type 23: agreements received.
CREATE TABLE ADP_CCR_RECEBCONVENIO (
    PK_ADP_CCR_RECEBCONVENIO        BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    TIPOCREDOR                      VARCHAR(2),
    NUMEROCREDOR                    VARCHAR(20),
    NUMEROCONVENIO                  VARCHAR(20),
    ANOCONVENIO                     VARCHAR(4),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    DATARECEBIMENTO                 VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_RECEBCONVENIO PRIMARY KEY (PK_ADP_CCR_RECEBCONVENIO)
);
CREATE INDEX IDX_CCR23_ENTIDADE ON ADP_CCR_RECEBCONVENIO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR23_MES ON ADP_CCR_RECEBCONVENIO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_RECEBCONVENIO;

-- Type 24: agreements settled.
CREATE TABLE ADP_CCR_QUITACAOCONVENIO (
    PK_ADP_CCR_QUITACAOCONVENIO     BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    TIPOCREDOR                      VARCHAR(2),
    NUMEROCREDOR                    VARCHAR(20),
    NUMEROCONVENIO                  VARCHAR(20),
    ANOCONVENIO                     VARCHAR(4),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    DATAQUITACAO                    VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_QUITACAOCONVENIO PRIMARY KEY (PK_ADP_CCR_QUITACAOCONVENIO)
);
CREATE INDEX IDX_CCR24_ENTIDADE ON ADP_CCR_QUITACAOCONVENIO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR24_MES ON ADP_CCR_QUITACAOCONVENIO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_QUITACAOCONVENIO;

-- Type 25: contracts.
CREATE TABLE ADP_CCR_CONTRATOS (
    PK_ADP_CCR_CONTRATOS            BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    NUMEROCREDOR                    VARCHAR(20),
    TIPOCREDOR                      VARCHAR(2),
    NUMEROCONTRATO                  VARCHAR(20),
    ANOCONTRATO                     VARCHAR(4),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_CONTRATOS PRIMARY KEY (PK_ADP_CCR_CONTRATOS)
);
CREATE INDEX IDX_CCR25_ENTIDADE ON ADP_CCR_CONTRATOS (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR25_MES ON ADP_CCR_CONTRATOS (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_CONTRATOS;

-- Type 26: pre-commitments.
CREATE TABLE ADP_CCR_PREEMPENHO (
    PK_ADP_CCR_PREEMPENHO           BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    FUNCAO                          VARCHAR(10),
    SUBFUNCAO                       VARCHAR(10),
    PROGRAMA                        VARCHAR(10),
    ACAO                            VARCHAR(10),
    CLASSIFICACAO                   VARCHAR(20),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    NUMPROCORGAO                    VARCHAR(30),
    DATAEMISSAO                     VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_PREEMPENHO PRIMARY KEY (PK_ADP_CCR_PREEMPENHO)
);
CREATE INDEX IDX_CCR26_ENTIDADE ON ADP_CCR_PREEMPENHO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR26_MES ON ADP_CCR_PREEMPENHO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_PREEMPENHO;

-- Type 27: appropriations used.
CREATE TABLE ADP_CCR_DOTACAOUTILIZADA (
    PK_ADP_CCR_DOTACAOUTILIZADA     BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    FUNCAO                          VARCHAR(10),
    SUBFUNCAO                       VARCHAR(10),
    PROGRAMA                        VARCHAR(10),
    ACAO                            VARCHAR(10),
    CLASSIFICACAO                   VARCHAR(20),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    TIPOCONVENIO                    VARCHAR(2),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_DOTACAOUTILIZADA PRIMARY KEY (PK_ADP_CCR_DOTACAOUTILIZADA)
);
CREATE INDEX IDX_CCR27_ENTIDADE ON ADP_CCR_DOTACAOUTILIZADA (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR27_MES ON ADP_CCR_DOTACAOUTILIZADA (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_DOTACAOUTILIZADA;

-- Type 28: commitments issued by budget body.
CREATE TABLE ADP_CCR_EMPENHOEMITIDO (
    PK_ADP_CCR_EMPENHOEMITIDO       BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    NUMEROEMPENHO                   VARCHAR(20),
    ANOEMPENHO                      VARCHAR(4),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_EMPENHOEMITIDO PRIMARY KEY (PK_ADP_CCR_EMPENHOEMITIDO)
);
CREATE INDEX IDX_CCR28_ENTIDADE ON ADP_CCR_EMPENHOEMITIDO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR28_MES ON ADP_CCR_EMPENHOEMITIDO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_EMPENHOEMITIDO;

-- Type 29: commitment liquidations.
CREATE TABLE ADP_CCR_LIQUIDACAOEMPENHO (
    PK_ADP_CCR_LIQUIDACAOEMPENHO    BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    UO                              INTEGER,
    UE                              INTEGER,
    NUMEROEMPENHO                   VARCHAR(20),
    ANOEMPENHO                      VARCHAR(4),
    DATALIQUIDACAO                  VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_LIQUIDACAOEMPENHO PRIMARY KEY (PK_ADP_CCR_LIQUIDACAOEMPENHO)
);
CREATE INDEX IDX_CCR29_ENTIDADE ON ADP_CCR_LIQUIDACAOEMPENHO (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR29_MES ON ADP_CCR_LIQUIDACAOEMPENHO (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_LIQUIDACAOEMPENHO;

-- Type 30: receiving bodies.
CREATE TABLE ADP_CCR_ORGAORECEBEDOR (
    PK_ADP_CCR_ORGAORECEBEDOR       BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    CONTRAPARTIDA                   VARCHAR(21),
    NATCONTRAPARTIDA                VARCHAR(2),
    DATALANCAMENTO                  VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_ORGAORECEBEDOR PRIMARY KEY (PK_ADP_CCR_ORGAORECEBEDOR)
);
CREATE INDEX IDX_CCR30_ENTIDADE ON ADP_CCR_ORGAORECEBEDOR (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR30_MES ON ADP_CCR_ORGAORECEBEDOR (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_ORGAORECEBEDOR;

-- Type 31: pension transfers.
CREATE TABLE ADP_CCR_TRANSFPREVIDENC (
    PK_ADP_CCR_TRANSFPREVIDENC      BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    FUNCAO                          VARCHAR(10),
    SUBFUNCAO                       VARCHAR(10),
    PROGRAMA                        VARCHAR(10),
    ACAO                            VARCHAR(10),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_TRANSFPREVIDENC PRIMARY KEY (PK_ADP_CCR_TRANSFPREVIDENC)
);
CREATE INDEX IDX_CCR31_ENTIDADE ON ADP_CCR_TRANSFPREVIDENC (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR31_MES ON ADP_CCR_TRANSFPREVIDENC (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_TRANSFPREVIDENC;

-- Type 32: granting bodies.
CREATE TABLE ADP_CCR_ORGAOCONCESSOR (
    PK_ADP_CCR_ORGAOCONCESSOR       BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAO                           INTEGER,
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_ORGAOCONCESSOR PRIMARY KEY (PK_ADP_CCR_ORGAOCONCESSOR)
);
CREATE INDEX IDX_CCR32_ENTIDADE ON ADP_CCR_ORGAOCONCESSOR (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR32_MES ON ADP_CCR_ORGAOCONCESSOR (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_ORGAOCONCESSOR;

-- Type 33: schedule of financial transfers.
CREATE TABLE ADP_CCR_CROTRANFIN (
    PK_ADP_CCR_CROTRANFIN           BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAOCONCESSOR                  INTEGER,
    ORGAORECEBEDOR                  INTEGER,
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    MESCROTRANFIN                   INTEGER,
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_CROTRANFIN PRIMARY KEY (PK_ADP_CCR_CROTRANFIN)
);
CREATE INDEX IDX_CCR33_ENTIDADE ON ADP_CCR_CROTRANFIN (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR33_MES ON ADP_CCR_CROTRANFIN (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_CROTRANFIN;

-- Type 34: schedule of pension transfers.
CREATE TABLE ADP_CCR_CROTRANPREV (
    PK_ADP_CCR_CROTRANPREV          BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    ORGAOCONCESSOR                  INTEGER,
    ORGAORECEBEDOR                  INTEGER,
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    MESCROTRANPREV                  INTEGER,
    CODIGOCONTRIBUICAO              VARCHAR(2),
    EXERCICIOCOMPETENCIA            VARCHAR(2),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_CROTRANPREV PRIMARY KEY (PK_ADP_CCR_CROTRANPREV)
);
CREATE INDEX IDX_CCR34_ENTIDADE ON ADP_CCR_CROTRANPREV (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR34_MES ON ADP_CCR_CROTRANPREV (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_CROTRANPREV;

-- Type 35: budget revenue advances.
CREATE TABLE ADP_CCR_ANTECRECEITA (
    PK_ADP_CCR_ANTECRECEITA         BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    NUMEROCONTRATO                  VARCHAR(20),
    ANOCONTRATO                     VARCHAR(4),
    DATA                            VARCHAR(10),
    TIPOCREDOR                      VARCHAR(2),
    NUMEROCREDOR                    VARCHAR(20),
    FONTERECURSOS                   VARCHAR(10),
    CODIGOAPLICACAO                 VARCHAR(20),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_ANTECRECEITA PRIMARY KEY (PK_ADP_CCR_ANTECRECEITA)
);
CREATE INDEX IDX_CCR35_ENTIDADE ON ADP_CCR_ANTECRECEITA (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR35_MES ON ADP_CCR_ANTECRECEITA (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_ANTECRECEITA;

-- Type 36: contra-entries of patrimonial variations.
CREATE TABLE ADP_CCR_CONTRAPARTIDA (
    PK_ADP_CCR_CONTRAPARTIDA        BIGINT NOT NULL,
    CODIGO                          INTEGER,
    ENTIDADE_KOVA                   INTEGER,
    ENTIDADE_AUDESP                 INTEGER,
    MES                             VARCHAR(2),
    EXERC                           VARCHAR(4),
    CONTRAPARTIDA                   VARCHAR(21),
    NATCONTRAPARTIDA                VARCHAR(2),
    DATALANCAMENTO                  VARCHAR(10),
    CONTACONTABIL                   VARCHAR(21),
    CONTA_ANTERIOR                  VARCHAR(21),
    SALDOINICIAL                    NUMERIC(18,2),
    NATINICIAL                      CHAR(1),
    MOVIMENTOCREDITO                NUMERIC(18,2),
    MOVIMENTODEBITO                 NUMERIC(18,2),
    SALDOFINAL                      NUMERIC(18,2),
    NATFINAL                        CHAR(1),
    DB                              INTEGER,
    CONSTRAINT PK_ADP_CCR_CONTRAPARTIDA PRIMARY KEY (PK_ADP_CCR_CONTRAPARTIDA)
);
CREATE INDEX IDX_CCR36_ENTIDADE ON ADP_CCR_CONTRAPARTIDA (ENTIDADE_KOVA, EXERC, MES);
CREATE INDEX IDX_CCR36_MES ON ADP_CCR_CONTRAPARTIDA (MES, EXERC, CODIGO);
CREATE GENERATOR GEN_ADP_CCR_CONTRAPARTIDA;

SET TERM ^ ;

CREATE TRIGGER TBI_ADP_CCR_DISPONIBILIDADE FOR ADP_CCR_DISPONIBILIDADE ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_DISPONIBILIDADE IS NULL OR NEW.PK_ADP_CCR_DISPONIBILIDADE <= 0) THEN
        NEW.PK_ADP_CCR_DISPONIBILIDADE = GEN_ID(GEN_ADP_CCR_DISPONIBILIDADE, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_DISPONIBILIDADE;
END^

CREATE TRIGGER TBI_ADP_CCR_BANCARIO FOR ADP_CCR_BANCARIO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_BANCARIO IS NULL OR NEW.PK_ADP_CCR_BANCARIO <= 0) THEN
        NEW.PK_ADP_CCR_BANCARIO = GEN_ID(GEN_ADP_CCR_BANCARIO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_BANCARIO;
END^

CREATE TRIGGER TBI_ADP_CCR_FORNECEDOR FOR ADP_CCR_FORNECEDOR ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_FORNECEDOR IS NULL OR NEW.PK_ADP_CCR_FORNECEDOR <= 0) THEN
        NEW.PK_ADP_CCR_FORNECEDOR = GEN_ID(GEN_ADP_CCR_FORNECEDOR, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_FORNECEDOR;
END^

CREATE TRIGGER TBI_ADP_CCR_IDENTRECEITA FOR ADP_CCR_IDENTRECEITA ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_IDENTRECEITA IS NULL OR NEW.PK_ADP_CCR_IDENTRECEITA <= 0) THEN
        NEW.PK_ADP_CCR_IDENTRECEITA = GEN_ID(GEN_ADP_CCR_IDENTRECEITA, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_IDENTRECEITA;
END^

CREATE TRIGGER TBI_ADP_CCR_ARRECRECEITA FOR ADP_CCR_ARRECRECEITA ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_ARRECRECEITA IS NULL OR NEW.PK_ADP_CCR_ARRECRECEITA <= 0) THEN
        NEW.PK_ADP_CCR_ARRECRECEITA = GEN_ID(GEN_ADP_CCR_ARRECRECEITA, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_ARRECRECEITA;
END^

CREATE TRIGGER TBI_ADP_CCR_PREVRECORC FOR ADP_CCR_PREVRECORC ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_PREVRECORC IS NULL OR NEW.PK_ADP_CCR_PREVRECORC <= 0) THEN
        NEW.PK_ADP_CCR_PREVRECORC = GEN_ID(GEN_ADP_CCR_PREVRECORC, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_PREVRECORC;
END^

CREATE TRIGGER TBI_ADP_CCR_DOTACAOORC FOR ADP_CCR_DOTACAOORC ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_DOTACAOORC IS NULL OR NEW.PK_ADP_CCR_DOTACAOORC <= 0) THEN
        NEW.PK_ADP_CCR_DOTACAOORC = GEN_ID(GEN_ADP_CCR_DOTACAOORC, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_DOTACAOORC;
END^

CREATE TRIGGER TBI_ADP_CCR_ALTERACAODOTACAO FOR ADP_CCR_ALTERACAODOTACAO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_ALTERACAODOTACAO IS NULL OR NEW.PK_ADP_CCR_ALTERACAODOTACAO <= 0) THEN
        NEW.PK_ADP_CCR_ALTERACAODOTACAO = GEN_ID(GEN_ADP_CCR_ALTERACAODOTACAO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_ALTERACAODOTACAO;
END^

CREATE TRIGGER TBI_ADP_CCR_EMISSAOEMPENHO FOR ADP_CCR_EMISSAOEMPENHO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_EMISSAOEMPENHO IS NULL OR NEW.PK_ADP_CCR_EMISSAOEMPENHO <= 0) THEN
        NEW.PK_ADP_CCR_EMISSAOEMPENHO = GEN_ID(GEN_ADP_CCR_EMISSAOEMPENHO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_EMISSAOEMPENHO;
END^

CREATE TRIGGER TBI_ADP_CCR_REFORCOEMPENHO FOR ADP_CCR_REFORCOEMPENHO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_REFORCOEMPENHO IS NULL OR NEW.PK_ADP_CCR_REFORCOEMPENHO <= 0) THEN
        NEW.PK_ADP_CCR_REFORCOEMPENHO = GEN_ID(GEN_ADP_CCR_REFORCOEMPENHO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_REFORCOEMPENHO;
END^

CREATE TRIGGER TBI_ADP_CCR_ANULACAOEMPENHO FOR ADP_CCR_ANULACAOEMPENHO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_ANULACAOEMPENHO IS NULL OR NEW.PK_ADP_CCR_ANULACAOEMPENHO <= 0) THEN
        NEW.PK_ADP_CCR_ANULACAOEMPENHO = GEN_ID(GEN_ADP_CCR_ANULACAOEMPENHO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_ANULACAOEMPENHO;
END^

CREATE TRIGGER TBI_ADP_CCR_CRODES FOR ADP_CCR_CRODES ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_CRODES IS NULL OR NEW.PK_ADP_CCR_CRODES <= 0) THEN
        NEW.PK_ADP_CCR_CRODES = GEN_ID(GEN_ADP_CCR_CRODES, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_CRODES;
END^

CREATE TRIGGER TBI_ADP_CCR_VENCIMENTOEMPENHO FOR ADP_CCR_VENCIMENTOEMPENHO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_VENCIMENTOEMPENHO IS NULL OR NEW.PK_ADP_CCR_VENCIMENTOEMPENHO <= 0) THEN
        NEW.PK_ADP_CCR_VENCIMENTOEMPENHO = GEN_ID(GEN_ADP_CCR_VENCIMENTOEMPENHO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_VENCIMENTOEMPENHO;
END^

CREATE TRIGGER TBI_ADP_CCR_RPNPROCESSADO FOR ADP_CCR_RPNPROCESSADO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_RPNPROCESSADO IS NULL OR NEW.PK_ADP_CCR_RPNPROCESSADO <= 0) THEN
        NEW.PK_ADP_CCR_RPNPROCESSADO = GEN_ID(GEN_ADP_CCR_RPNPROCESSADO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_RPNPROCESSADO;
END^

CREATE TRIGGER TBI_ADP_CCR_PAGEMPENHO FOR ADP_CCR_PAGEMPENHO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_PAGEMPENHO IS NULL OR NEW.PK_ADP_CCR_PAGEMPENHO <= 0) THEN
        NEW.PK_ADP_CCR_PAGEMPENHO = GEN_ID(GEN_ADP_CCR_PAGEMPENHO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_PAGEMPENHO;
END^

CREATE TRIGGER TBI_ADP_CCR_CANCELRP FOR ADP_CCR_CANCELRP ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_CANCELRP IS NULL OR NEW.PK_ADP_CCR_CANCELRP <= 0) THEN
        NEW.PK_ADP_CCR_CANCELRP = GEN_ID(GEN_ADP_CCR_CANCELRP, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_CANCELRP;
END^

CREATE TRIGGER TBI_ADP_CCR_ARRECADACAODIARIA FOR ADP_CCR_ARRECADACAODIARIA ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_ARRECADACAODIARIA IS NULL OR NEW.PK_ADP_CCR_ARRECADACAODIARIA <= 0) THEN
        NEW.PK_ADP_CCR_ARRECADACAODIARIA = GEN_ID(GEN_ADP_CCR_ARRECADACAODIARIA, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_ARRECADACAODIARIA;
END^

CREATE TRIGGER TBI_ADP_CCR_CONCADIANTAMENTO FOR ADP_CCR_CONCADIANTAMENTO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_CONCADIANTAMENTO IS NULL OR NEW.PK_ADP_CCR_CONCADIANTAMENTO <= 0) THEN
        NEW.PK_ADP_CCR_CONCADIANTAMENTO = GEN_ID(GEN_ADP_CCR_CONCADIANTAMENTO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_CONCADIANTAMENTO;
END^

CREATE TRIGGER TBI_ADP_CCR_UTILADIANTAMENTO FOR ADP_CCR_UTILADIANTAMENTO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_UTILADIANTAMENTO IS NULL OR NEW.PK_ADP_CCR_UTILADIANTAMENTO <= 0) THEN
        NEW.PK_ADP_CCR_UTILADIANTAMENTO = GEN_ID(GEN_ADP_CCR_UTILADIANTAMENTO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_UTILADIANTAMENTO;
END^

CREATE TRIGGER TBI_ADP_CCR_DEVOLADIANTAMENTO FOR ADP_CCR_DEVOLADIANTAMENTO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_DEVOLADIANTAMENTO IS NULL OR NEW.PK_ADP_CCR_DEVOLADIANTAMENTO <= 0) THEN
        NEW.PK_ADP_CCR_DEVOLADIANTAMENTO = GEN_ID(GEN_ADP_CCR_DEVOLADIANTAMENTO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_DEVOLADIANTAMENTO;
END^

CREATE TRIGGER TBI_ADP_CCR_CONCESSAOCONVENIO FOR ADP_CCR_CONCESSAOCONVENIO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_CONCESSAOCONVENIO IS NULL OR NEW.PK_ADP_CCR_CONCESSAOCONVENIO <= 0) THEN
        NEW.PK_ADP_CCR_CONCESSAOCONVENIO = GEN_ID(GEN_ADP_CCR_CONCESSAOCONVENIO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_CONCESSAOCONVENIO;
END^

CREATE TRIGGER TBI_ADP_CCR_RECEBCONVENIO FOR ADP_CCR_RECEBCONVENIO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_RECEBCONVENIO IS NULL OR NEW.PK_ADP_CCR_RECEBCONVENIO <= 0) THEN
        NEW.PK_ADP_CCR_RECEBCONVENIO = GEN_ID(GEN_ADP_CCR_RECEBCONVENIO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_RECEBCONVENIO;
END^

CREATE TRIGGER TBI_ADP_CCR_QUITACAOCONVENIO FOR ADP_CCR_QUITACAOCONVENIO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_QUITACAOCONVENIO IS NULL OR NEW.PK_ADP_CCR_QUITACAOCONVENIO <= 0) THEN
        NEW.PK_ADP_CCR_QUITACAOCONVENIO = GEN_ID(GEN_ADP_CCR_QUITACAOCONVENIO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_QUITACAOCONVENIO;
END^

CREATE TRIGGER TBI_ADP_CCR_CONTRATOS FOR ADP_CCR_CONTRATOS ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_CONTRATOS IS NULL OR NEW.PK_ADP_CCR_CONTRATOS <= 0) THEN
        NEW.PK_ADP_CCR_CONTRATOS = GEN_ID(GEN_ADP_CCR_CONTRATOS, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_CONTRATOS;
END^

CREATE TRIGGER TBI_ADP_CCR_PREEMPENHO FOR ADP_CCR_PREEMPENHO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_PREEMPENHO IS NULL OR NEW.PK_ADP_CCR_PREEMPENHO <= 0) THEN
        NEW.PK_ADP_CCR_PREEMPENHO = GEN_ID(GEN_ADP_CCR_PREEMPENHO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_PREEMPENHO;
END^

CREATE TRIGGER TBI_ADP_CCR_DOTACAOUTILIZADA FOR ADP_CCR_DOTACAOUTILIZADA ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_DOTACAOUTILIZADA IS NULL OR NEW.PK_ADP_CCR_DOTACAOUTILIZADA <= 0) THEN
        NEW.PK_ADP_CCR_DOTACAOUTILIZADA = GEN_ID(GEN_ADP_CCR_DOTACAOUTILIZADA, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_DOTACAOUTILIZADA;
END^

CREATE TRIGGER TBI_ADP_CCR_EMPENHOEMITIDO FOR ADP_CCR_EMPENHOEMITIDO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_EMPENHOEMITIDO IS NULL OR NEW.PK_ADP_CCR_EMPENHOEMITIDO <= 0) THEN
        NEW.PK_ADP_CCR_EMPENHOEMITIDO = GEN_ID(GEN_ADP_CCR_EMPENHOEMITIDO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_EMPENHOEMITIDO;
END^

CREATE TRIGGER TBI_ADP_CCR_LIQUIDACAOEMPENHO FOR ADP_CCR_LIQUIDACAOEMPENHO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_LIQUIDACAOEMPENHO IS NULL OR NEW.PK_ADP_CCR_LIQUIDACAOEMPENHO <= 0) THEN
        NEW.PK_ADP_CCR_LIQUIDACAOEMPENHO = GEN_ID(GEN_ADP_CCR_LIQUIDACAOEMPENHO, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_LIQUIDACAOEMPENHO;
END^

CREATE TRIGGER TBI_ADP_CCR_ORGAORECEBEDOR FOR ADP_CCR_ORGAORECEBEDOR ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_ORGAORECEBEDOR IS NULL OR NEW.PK_ADP_CCR_ORGAORECEBEDOR <= 0) THEN
        NEW.PK_ADP_CCR_ORGAORECEBEDOR = GEN_ID(GEN_ADP_CCR_ORGAORECEBEDOR, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_ORGAORECEBEDOR;
END^

CREATE TRIGGER TBI_ADP_CCR_TRANSFPREVIDENC FOR ADP_CCR_TRANSFPREVIDENC ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_TRANSFPREVIDENC IS NULL OR NEW.PK_ADP_CCR_TRANSFPREVIDENC <= 0) THEN
        NEW.PK_ADP_CCR_TRANSFPREVIDENC = GEN_ID(GEN_ADP_CCR_TRANSFPREVIDENC, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_TRANSFPREVIDENC;
END^

CREATE TRIGGER TBI_ADP_CCR_ORGAOCONCESSOR FOR ADP_CCR_ORGAOCONCESSOR ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_ORGAOCONCESSOR IS NULL OR NEW.PK_ADP_CCR_ORGAOCONCESSOR <= 0) THEN
        NEW.PK_ADP_CCR_ORGAOCONCESSOR = GEN_ID(GEN_ADP_CCR_ORGAOCONCESSOR, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_ORGAOCONCESSOR;
END^

CREATE TRIGGER TBI_ADP_CCR_CROTRANFIN FOR ADP_CCR_CROTRANFIN ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_CROTRANFIN IS NULL OR NEW.PK_ADP_CCR_CROTRANFIN <= 0) THEN
        NEW.PK_ADP_CCR_CROTRANFIN = GEN_ID(GEN_ADP_CCR_CROTRANFIN, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_CROTRANFIN;
END^

CREATE TRIGGER TBI_ADP_CCR_CROTRANPREV FOR ADP_CCR_CROTRANPREV ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_CROTRANPREV IS NULL OR NEW.PK_ADP_CCR_CROTRANPREV <= 0) THEN
        NEW.PK_ADP_CCR_CROTRANPREV = GEN_ID(GEN_ADP_CCR_CROTRANPREV, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_CROTRANPREV;
END^

CREATE TRIGGER TBI_ADP_CCR_ANTECRECEITA FOR ADP_CCR_ANTECRECEITA ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_ANTECRECEITA IS NULL OR NEW.PK_ADP_CCR_ANTECRECEITA <= 0) THEN
        NEW.PK_ADP_CCR_ANTECRECEITA = GEN_ID(GEN_ADP_CCR_ANTECRECEITA, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_ANTECRECEITA;
END^

CREATE TRIGGER TBI_ADP_CCR_CONTRAPARTIDA FOR ADP_CCR_CONTRAPARTIDA ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ADP_CCR_CONTRAPARTIDA IS NULL OR NEW.PK_ADP_CCR_CONTRAPARTIDA <= 0) THEN
        NEW.PK_ADP_CCR_CONTRAPARTIDA = GEN_ID(GEN_ADP_CCR_CONTRAPARTIDA, 1);
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = NEW.PK_ADP_CCR_CONTRAPARTIDA;
END^

SET TERM ; ^
