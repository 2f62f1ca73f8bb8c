-- The budget-guidelines law (LDO) as the suite's PPA/LDO module keeps it: its fiscal goals (LDO_META,
-- one row per goal code with its amount), its two public-debt amounts (LDO_AUDESP, code 1 the
-- consolidated debt, code 2 the floating debt) and the program table of the module's old layout
-- (PPAPROG, whose rows mean the data still await their conversion).

CREATE TABLE LDO_META (
    COD                     VARCHAR(10) NOT NULL,
    DESCRICAO               VARCHAR(255),
    VCRRA                   NUMERIC(18,4),
    DB                      INTEGER,
    CONSTRAINT PK_LDO_META PRIMARY KEY (COD)
);

CREATE TABLE LDO_AUDESP (
    CODIGO                  INTEGER NOT NULL,
    VALOR                   NUMERIC(18,4),
    DB                      INTEGER,
    CONSTRAINT PK_LDO_AUDESP PRIMARY KEY (CODIGO)
);

CREATE TABLE PPAPROG (
    CODIGO                  INTEGER NOT NULL,
    PROGRAMA                VARCHAR(4),
    NOME                    VARCHAR(100),
    DB                      INTEGER,
    CONSTRAINT PK_PPAPROG PRIMARY KEY (CODIGO)
);
