-- Chart-of-accounts database (TCE_PCASP) as this module sees it: the event version of the chart
-- and the per-state use of the national standard chart.

CREATE TABLE VERSAO (
    NROVERSAOEVENTO         INTEGER,
    DATA                    TIMESTAMP DEFAULT CURRENT_TIMESTAMP
);

CREATE TABLE ESTADOS_PCASP (
    UF                      VARCHAR(2) NOT NULL,
    EXERC_INICIAL           VARCHAR(4),
    UTILIZA_RECEITA_PADRAO  CHAR(1),
    UTILIZA_DESPESA_PADRAO  CHAR(1),
    UTILIZA_PLANO_PADRAO    CHAR(1),
    CONSTRAINT PK_ESTADOS_PCASP PRIMARY KEY (UF)
);

INSERT INTO VERSAO (NROVERSAOEVENTO) VALUES (2469);

-- Account correlation of the charts: the current account of an old account code, by state and year.
CREATE TABLE CORRELACAO (
    UF                      VARCHAR(2) NOT NULL,
    ANO                     VARCHAR(4) NOT NULL,
    CONTAANTERIOR           VARCHAR(30) NOT NULL,
    CONTAATUAL              VARCHAR(30),
    INVERTE_ORIGEM          CHAR(1),
    CONSTRAINT PK_CORRELACAO PRIMARY KEY (UF, ANO, CONTAANTERIOR)
);

-- Revenue-code correlation: the current revenue code of an old one, by state and year.
CREATE TABLE CORRELACAO_RECEITA (
    UF                      VARCHAR(2) NOT NULL,
    ANO                     VARCHAR(4) NOT NULL,
    CODRE_ANT               VARCHAR(30) NOT NULL,
    CODRE_ATUAL             VARCHAR(30),
    CONSTRAINT PK_CORRELACAO_RECEITA PRIMARY KEY (UF, ANO, CODRE_ANT)
);
