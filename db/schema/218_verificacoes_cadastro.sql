-- What the registration consistency checks and the detail-account checks read and write beside the
-- monthly documents: the appropriation balance and the remaining sources of the expense lines, the
-- sources of the budget lines, the previous-year code and the sources of the extra accounts, the
-- paid mark of the payment orders with their commitments, the instalments of the liquidations with
-- their retentions, and the excluded economic categories of the exercise. Every column is nullable.
ALTER TABLE DESDIS ADD SATUA NUMERIC(14,2);
ALTER TABLE DESDIS ADD FONINDUSO VARCHAR(3);
ALTER TABLE DESDIS ADD FONRO VARCHAR(10);
ALTER TABLE DESORC ADD FONINDUSO VARCHAR(3);
ALTER TABLE DESORC ADD FONGRUPO VARCHAR(3);
ALTER TABLE DESORC ADD FONCODIGO VARCHAR(6);
ALTER TABLE DESORC ADD FONRO VARCHAR(10);
ALTER TABLE DESORC ADD VINGRUPO VARCHAR(3);
ALTER TABLE DESORC ADD VINCODIGO VARCHAR(6);
ALTER TABLE EXTRA ADD EXTRA_ANT INTEGER;
ALTER TABLE EXTRA ADD BALCO VARCHAR(21);
ALTER TABLE EXTRA ADD FONINDUSO VARCHAR(3);
ALTER TABLE EXTRA ADD FONGRUPO VARCHAR(3);
ALTER TABLE EXTRA ADD FONCODIGO VARCHAR(6);
ALTER TABLE EXTRA ADD FONRO VARCHAR(10);
ALTER TABLE EXTRA ADD VINGRUPO VARCHAR(3);
ALTER TABLE EXTRA ADD VINCODIGO VARCHAR(6);
ALTER TABLE ORDPAG ADD COMP CHAR(1);
ALTER TABLE ORDPAG ADD EMPRESA INTEGER;

-- The commitments a payment order pays.
CREATE TABLE SUBORD (
    PK_SUBORD               BIGINT NOT NULL,
    ORDPG                   INTEGER NOT NULL,
    PKEMP                   INTEGER,
    VALOR                   NUMERIC(18,2),
    DB                      INTEGER,
    CONSTRAINT PK_SUBORD PRIMARY KEY (PK_SUBORD)
);

-- The instalments of a liquidation and the retentions (DESCO) informed in it.
CREATE TABLE DESSUB (
    PK_DESSUB               BIGINT NOT NULL,
    FK_VIEWLIQ              BIGINT,
    NUMSUB                  INTEGER,
    DESCO                   NUMERIC(18,2),
    DB                      INTEGER,
    CONSTRAINT PK_DESSUB PRIMARY KEY (PK_DESSUB)
);

-- The retentions carried to an instalment.
CREATE TABLE DESCSUB (
    PK_DESCSUB              BIGINT NOT NULL,
    FK_DESSUB               BIGINT NOT NULL,
    VALOR                   NUMERIC(18,2),
    DB                      INTEGER,
    CONSTRAINT PK_DESCSUB PRIMARY KEY (PK_DESCSUB)
);

-- The economic categories of the exercise with their excluded mark.
CREATE TABLE TABCATEC (
    PK_TABCATEC             BIGINT NOT NULL,
    CATEC                   VARCHAR(20),
    CATEGORIA               VARCHAR(1),
    GRUPO                   VARCHAR(1),
    MODALIDADE              VARCHAR(2),
    ELEMENTO                VARCHAR(2),
    DESDOBRO                VARCHAR(2),
    EXCLUIDO                CHAR(1),
    DB                      INTEGER,
    CONSTRAINT PK_TABCATEC PRIMARY KEY (PK_TABCATEC)
);

-- The bank accounts and their detail rows as the detail-account checks join them: the account key,
-- the detail row's account, its financial-surplus mark, its own chart account and database number.
ALTER TABLE DESCON ADD PK_DESCON BIGINT;
ALTER TABLE DESCON_DETALHE ADD FK_DESCON BIGINT;
ALTER TABLE DESCON_DETALHE ADD ISF CHAR(1);
ALTER TABLE DESCON_DETALHE ADD BALCO_KOVA VARCHAR(21);
ALTER TABLE DESCON_DETALHE ADD DB INTEGER;
