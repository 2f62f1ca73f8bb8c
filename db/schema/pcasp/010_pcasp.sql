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
