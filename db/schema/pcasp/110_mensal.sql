-- The court code tables of the chart-of-accounts database that the monthly checks read: the
-- revenue codes (TABRECEITA) and the economic categories of the expense (TABCATEC) of each state
-- and year. TIPO S marks a synthetic code.

CREATE TABLE TABRECEITA (
    CODRE                   VARCHAR(20) NOT NULL,
    NOMRE                   VARCHAR(250),
    TIPO                    CHAR(1),
    UF                      VARCHAR(2) NOT NULL,
    ANO                     VARCHAR(4) NOT NULL,
    UTILIZA                 CHAR(1),
    CONSTRAINT PK_TABRECEITA PRIMARY KEY (UF, ANO, CODRE)
);

CREATE TABLE TABCATEC (
    CATEC                   VARCHAR(20) NOT NULL,
    NOME                    VARCHAR(250),
    TIPO                    CHAR(1),
    PERMITE_RESTOS          CHAR(1),
    UF                      VARCHAR(2) NOT NULL,
    ANO                     VARCHAR(4) NOT NULL,
    CONSTRAINT PK_TABCATEC PRIMARY KEY (UF, ANO, CATEC)
);
