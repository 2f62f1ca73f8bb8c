-- Planning: the multi-year plan (PPA) with its laws, programs, actions, goals and revenue estimate,
-- the amendments of the plan, the sustainable-development goals of the programs, and the program
-- and project/activity registers shared with the budget.
--
-- Amendment model: rows with TIPO_LANC NV belong to the plan as first enacted, rows with IN were
-- included by the amending law CODLEI. PPA_CADASTRO lists the laws (MODULO PPA, LDO or ALT, TIPO_LANC
-- NV for the first law of a piece, AL for an amending law) with DTINIALT, the date from which a law
-- applies. Rows of PPA_PROGALT, PPA_ACAOALT and PPA_METAALT with SITUACAO EX exclude their program,
-- action or goal from that date, and PPA_ACAOALT rows with AL add their amounts to the action.

CREATE TABLE PPA_CADASTRO (
    CODLEI                  INTEGER NOT NULL,
    LEI                     VARCHAR(20),
    DTLEI                   DATE,
    DTPUBL                  DATE,
    VIGINI                  DATE,
    DTINIALT                DATE,
    MODULO                  VARCHAR(3),
    TIPO_LANC               VARCHAR(2),
    ANOINI                  INTEGER,
    CODIGO                  INTEGER,
    DB                      INTEGER,
    CONSTRAINT PK_PPA_CADASTRO PRIMARY KEY (CODLEI)
);

-- The programs of the budget and of the plan (TIPO P continued, A annual).
CREATE TABLE TABPROGRAMA (
    PROGRAMA                VARCHAR(4) NOT NULL,
    NOME                    VARCHAR(100),
    OBJETIVO                VARCHAR(300),
    TIPO                    CHAR(1),
    CLASSIF                 VARCHAR(10),
    REENVIO                 CHAR(1),
    TIPOREENVIO             CHAR(1),
    DB                      INTEGER,
    CONSTRAINT PK_TABPROGRAMA PRIMARY KEY (PROGRAMA)
);

CREATE TABLE TABPROJATIV (
    PROJATIV                VARCHAR(6) NOT NULL,
    TIPO                    VARCHAR(2),
    NOME                    VARCHAR(100),
    INDICADOR               VARCHAR(100),
    UNIDADE                 VARCHAR(100),
    REENVIO                 CHAR(1),
    TIPOREENVIO             CHAR(1),
    DB                      INTEGER,
    CONSTRAINT PK_TABPROJATIV PRIMARY KEY (PROJATIV)
);

-- The programs of the plan: PPA and LDO hold S for the programs of that piece.
CREATE TABLE PPA_PROGRAMA (
    CODPROG                 INTEGER NOT NULL,
    PROGRAMA                VARCHAR(4),
    JUSTIF                  VARCHAR(500),
    TIPO_LANC               VARCHAR(2),
    CODLEI                  INTEGER,
    PPA                     CHAR(1),
    LDO                     CHAR(1),
    DB                      INTEGER,
    CONSTRAINT PK_PPA_PROGRAMA PRIMARY KEY (CODPROG)
);

CREATE TABLE PPA_PROGALT (
    CODPROGALT              INTEGER NOT NULL,
    CODPROG                 INTEGER NOT NULL,
    CODLEI                  INTEGER NOT NULL,
    SITUACAO                VARCHAR(2),
    CONSTRAINT PK_PPA_PROGALT PRIMARY KEY (CODPROGALT)
);

CREATE TABLE PPA_ACAOALT (
    CODACAOALT              INTEGER NOT NULL,
    CODACAO                 INTEGER NOT NULL,
    CODPROG                 INTEGER,
    CODLEI                  INTEGER NOT NULL,
    SITUACAO                VARCHAR(2),
    META1                   NUMERIC(18,2),
    META2                   NUMERIC(18,2),
    META3                   NUMERIC(18,2),
    META4                   NUMERIC(18,2),
    ANO1                    NUMERIC(18,2),
    ANO2                    NUMERIC(18,2),
    ANO3                    NUMERIC(18,2),
    ANO4                    NUMERIC(18,2),
    CONSTRAINT PK_PPA_ACAOALT PRIMARY KEY (CODACAOALT)
);

-- The goals (indicators) of the programs: CODTCE is the indicator code sent to the court.
CREATE TABLE PPA_METAS (
    CODMETA                 INTEGER NOT NULL,
    CODTCE                  INTEGER,
    CODPROG                 INTEGER,
    CODLEI                  INTEGER,
    DESCRICAO               VARCHAR(255),
    UNIDADE                 VARCHAR(100),
    TIPO_LANC               VARCHAR(2),
    INDICER                 NUMERIC(18,4),
    INDICEF                 NUMERIC(18,4),
    ANO1                    NUMERIC(18,4),
    ANO2                    NUMERIC(18,4),
    ANO3                    NUMERIC(18,4),
    ANO4                    NUMERIC(18,4),
    REENVIO                 CHAR(1),
    CONSTRAINT PK_PPA_METAS PRIMARY KEY (CODMETA)
);

CREATE TABLE PPA_METAALT (
    CODMETAALT              INTEGER NOT NULL,
    CODMETA                 INTEGER NOT NULL,
    CODLEI                  INTEGER NOT NULL,
    SITUACAO                VARCHAR(2),
    INDICER                 NUMERIC(18,4),
    INDICEF                 NUMERIC(18,4),
    ANO1                    NUMERIC(18,4),
    ANO2                    NUMERIC(18,4),
    ANO3                    NUMERIC(18,4),
    ANO4                    NUMERIC(18,4),
    CONSTRAINT PK_PPA_METAALT PRIMARY KEY (CODMETAALT)
);

-- The revenue codes of the plan and their estimate per plan year (TIPO C the typed estimate, ADM D
-- direct administration, any other value indirect).
CREATE TABLE PPA_CADREC (
    CODIGO                  INTEGER NOT NULL,
    CODRECEITA              VARCHAR(20),
    NOME                    VARCHAR(150),
    CONSTRAINT PK_PPA_CADREC PRIMARY KEY (CODIGO)
);

CREATE TABLE PPA_RECEITA (
    CODRECEITAPPA           INTEGER NOT NULL,
    CODIGO                  INTEGER NOT NULL,
    ADM                     CHAR(1),
    TIPO                    CHAR(1),
    ANO1                    NUMERIC(18,2),
    ANO2                    NUMERIC(18,2),
    ANO3                    NUMERIC(18,2),
    ANO4                    NUMERIC(18,2),
    CONSTRAINT PK_PPA_RECEITA PRIMARY KEY (CODRECEITAPPA)
);

CREATE TABLE PPA_PROGODS (
    CODPROG                 INTEGER NOT NULL,
    CODODS                  INTEGER NOT NULL,
    CODMETAODS              INTEGER NOT NULL,
    CONSTRAINT PK_PPA_PROGODS PRIMARY KEY (CODPROG, CODODS, CODMETAODS)
);
