-- What the chart-of-accounts rules read of the main database beside CADCLI: the sub-details of the
-- economic categories of the expense that the entity keeps itself (TABCATEC_SUB, with the accounts
-- and account filters of TABCATEC), and the changes of the revenue forecast (RECALP), one of the
-- movements of a month.

CREATE TABLE TABCATEC_SUB (
    CATECSUB                VARCHAR(30) NOT NULL,
    DESCRICAO               VARCHAR(250),
    VALIDO                  CHAR(1),
    IMPORTADO               CHAR(1),
    EMPENHO_DEBITO          VARCHAR(2000),
    EMPENHO_CREDITO         VARCHAR(2000),
    CONTA_VARIACAO          VARCHAR(30),
    CONTA_COMPETEN          VARCHAR(30),
    CONSTRAINT PK_TABCATEC_SUB PRIMARY KEY (CATECSUB)
);

CREATE TABLE RECALP (
    NLANC                   INTEGER NOT NULL,
    FICHA                   INTEGER,
    DTLAN                   DATE,
    VALOR                   NUMERIC(18,2),
    DB                      INTEGER,
    CONSTRAINT PK_RECALP PRIMARY KEY (NLANC)
);
CREATE INDEX IDX_RECALP_FICHA ON RECALP (FICHA, DTLAN);
