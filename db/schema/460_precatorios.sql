-- The debt register the annual map of court-ordered debts reads: DIVIDA, one row per debt (ORIGEM
-- '3' a court-ordered debt, COD_TCE its number for the court, TIPO_TCE its kind 0 to 6, the lawsuit
-- with its filing and presentation dates, the creditor CODIF of DESFOR and the initial balance);
-- DIVIDA_PARCELA, its instalments with their due dates; DIVIDA_PARCELA_MOV, the movements of an
-- instalment (TIPO_LAN 1 inscription, 2 monetary updating, 3 cancellation, 4 and 17 payment; the
-- cancellations and payments are stored negative). Keys sent as NULL, zero or negative get the next
-- value of their sequence. Deleting a debt takes its instalments and their movements with it.

CREATE TABLE DIVIDA (
    PKDIV                   INTEGER NOT NULL,
    NDIV                    INTEGER,
    ANODIV                  VARCHAR(4),
    COD_TCE                 VARCHAR(30),
    TIPO_TCE                VARCHAR(2),
    PROC_JUD_NUM            VARCHAR(30),
    DT_PROC_JUD             DATE,
    DT_APRES_JUD            DATE,
    SALDO_INICIAL           NUMERIC(18,2),
    CODIF                   INTEGER,
    EMPRESA                 INTEGER,
    ORIGEM                  VARCHAR(1),
    CONSTRAINT PK_DIVIDA PRIMARY KEY (PKDIV)
);
CREATE INDEX IDX_DIVIDA_EMPRESA ON DIVIDA (EMPRESA, ORIGEM);

CREATE TABLE DIVIDA_PARCELA (
    PKDIVPARC               INTEGER NOT NULL,
    PKDIV                   INTEGER NOT NULL,
    VENCI                   DATE,
    CONSTRAINT PK_DIVIDA_PARCELA PRIMARY KEY (PKDIVPARC),
    CONSTRAINT FK_DIVIDA_PARCELA_DIVIDA FOREIGN KEY (PKDIV) REFERENCES DIVIDA (PKDIV) ON DELETE CASCADE
);

CREATE TABLE DIVIDA_PARCELA_MOV (
    PKDIVPARCMOV            INTEGER NOT NULL,
    PKDIVPARC               INTEGER NOT NULL,
    VALOR                   NUMERIC(18,2),
    DTLAN                   DATE,
    TIPO_LAN                INTEGER,
    CONSTRAINT PK_DIVIDA_PARCELA_MOV PRIMARY KEY (PKDIVPARCMOV),
    CONSTRAINT FK_DIVIDA_PARCELA_MOV_PARCELA FOREIGN KEY (PKDIVPARC) REFERENCES DIVIDA_PARCELA (PKDIVPARC)
        ON DELETE CASCADE
);

CREATE GENERATOR GEN_DIVIDA;
CREATE GENERATOR GEN_DIVIDA_PARCELA;
CREATE GENERATOR GEN_DIVIDA_PARCELA_MOV;

SET TERM ^ ;

CREATE TRIGGER TBI_DIVIDA FOR DIVIDA ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PKDIV IS NULL OR NEW.PKDIV <= 0) THEN
        NEW.PKDIV = GEN_ID(GEN_DIVIDA, 1);
END^

CREATE TRIGGER TBI_DIVIDA_PARCELA FOR DIVIDA_PARCELA ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PKDIVPARC IS NULL OR NEW.PKDIVPARC <= 0) THEN
        NEW.PKDIVPARC = GEN_ID(GEN_DIVIDA_PARCELA, 1);
END^

CREATE TRIGGER TBI_DIVIDA_PARCELA_MOV FOR DIVIDA_PARCELA_MOV ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PKDIVPARCMOV IS NULL OR NEW.PKDIVPARCMOV <= 0) THEN
        NEW.PKDIVPARCMOV = GEN_ID(GEN_DIVIDA_PARCELA_MOV, 1);
END^

SET TERM ; ^

-- The amendments the concession contracts read by contract key.
CREATE INDEX IDX_CONTRATOSADITAMENTO_FK ON CONTRATOSADITAMENTO (FK_CONTRATOS, DTLAN);
