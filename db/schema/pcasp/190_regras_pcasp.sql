-- What the chart-of-accounts rules read of the chart-of-accounts database: the accounts and account
-- filters of each economic category of the expense (TABCATEC) and of each revenue code (TABRECEITA),
-- the national expense classification (TABCATEC rows of UF ZZ, split into its parts), the postings of
-- the accounting events (GRUPO) and the stored auxiliary files (ARQ_AUX). The filter columns hold SQL
-- condition templates whose placeholder /*CONTA*/ stands for the account column.

ALTER TABLE TABCATEC ADD DESCRICAO VARCHAR(250);
ALTER TABLE TABCATEC ADD EMPENHO_DEBITO VARCHAR(2000);
ALTER TABLE TABCATEC ADD EMPENHO_CREDITO VARCHAR(2000);
ALTER TABLE TABCATEC ADD CONTA_VARIACAO VARCHAR(30);
ALTER TABLE TABCATEC ADD CONTA_COMPETEN VARCHAR(30);
ALTER TABLE TABCATEC ADD CATEGORIA VARCHAR(1);
ALTER TABLE TABCATEC ADD GRUPO VARCHAR(1);
ALTER TABLE TABCATEC ADD MODALIDADE VARCHAR(2);
ALTER TABLE TABCATEC ADD ELEMENTO VARCHAR(2);
ALTER TABLE TABCATEC ADD DESDOBRO VARCHAR(2);

ALTER TABLE TABRECEITA ADD FILTRO_VARIACAO VARCHAR(2000);
ALTER TABLE TABRECEITA ADD FILTRO_COMPETEN VARCHAR(2000);
ALTER TABLE TABRECEITA ADD CONTA_VARIACAO VARCHAR(30);
ALTER TABLE TABRECEITA ADD CONTA_COMPETEN VARCHAR(30);

-- The postings of an accounting event of the court chart, by state and year: GRUPO orders them, D_C
-- says debit (D) or credit (C).
CREATE TABLE GRUPO (
    GRUPO                   INTEGER NOT NULL,
    CONTA                   VARCHAR(30) NOT NULL,
    D_C                     CHAR(1),
    EVENTO                  VARCHAR(10) NOT NULL,
    ANO                     VARCHAR(4) NOT NULL,
    UF                      VARCHAR(2) NOT NULL
);
CREATE INDEX IDX_GRUPO_EVENTO ON GRUPO (EVENTO, UF, ANO, GRUPO);

-- Auxiliary files kept in the chart-of-accounts database, by file name (upper case).
CREATE TABLE ARQ_AUX (
    CODIGO                  INTEGER NOT NULL,
    DADOS                   BLOB SUB_TYPE 0,
    NOMEARQ                 VARCHAR(100) NOT NULL,
    CONSTRAINT PK_ARQ_AUX PRIMARY KEY (CODIGO)
);
