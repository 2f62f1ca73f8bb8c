-- What the entity XML loader reads of the chart-of-accounts database: whether an economic category
-- was excluded (TABCATEC), the expense-category correlation of the charts (an old category and the
-- current one, by state and year) and the court chart of accounts of each state and year, whose
-- synthetic accounts (TIPO S) a previous-exercise trial balance does not load.

ALTER TABLE TABCATEC ADD EXCLUIDO CHAR(1);

CREATE TABLE CORRELACAO_DESPESA (
    UF                      VARCHAR(2) NOT NULL,
    ANO                     VARCHAR(4) NOT NULL,
    CATEC_ANT               VARCHAR(20) NOT NULL,
    CATEC_ATUAL             VARCHAR(20),
    CONSTRAINT PK_CORRELACAO_DESPESA PRIMARY KEY (UF, ANO, CATEC_ANT)
);

CREATE TABLE PLANO_TCE (
    UF                      VARCHAR(2) NOT NULL,
    ANO                     VARCHAR(4) NOT NULL,
    CONTA                   VARCHAR(30) NOT NULL,
    TIPO                    VARCHAR(1),
    DESCRICAO               VARCHAR(255),
    CONSTRAINT PK_PLANO_TCE PRIMARY KEY (UF, ANO, CONTA)
);
