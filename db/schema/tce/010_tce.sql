-- TCE database as this module sees it: the court charts of accounts by state and year.

CREATE TABLE PLANO_TCE (
    UF                      VARCHAR(2) NOT NULL,
    ANO                     VARCHAR(4) NOT NULL,
    CONTA                   VARCHAR(30) NOT NULL,
    TIPO                    VARCHAR(1),
    DESCRICAO               VARCHAR(255),
    CONSTRAINT PK_PLANO_TCE PRIMARY KEY (UF, ANO, CONTA)
);
