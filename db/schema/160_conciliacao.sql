-- Bank conciliation: the bank accounts chosen for the conciliation of a month, the details of the
-- bank accounts, the book movements of the accounts, the lines of the bank statements, the payment
-- orders and transfers the pending items name, and the conciliation procedures of the suite.
--
-- The suite database carries its own procedures CONCILIA, CONCILIA_AUDESP and CONCILIA_AUDESP_CONTA.
-- These are the module stand-ins: they give the rows the module reads and nothing more. A book
-- movement (ORDCAI) is pending until the bank clears it (DTCOMPENSA), a statement line
-- (EXTRATO_BANCARIO) until it is booked (DTCONTABIL). Amounts raise an account with CREDI and lower
-- it with DEBIT, in the books and in the statement alike.

-- One row per bank account and month chosen for the conciliation: SIT S selected, E sent.
CREATE TABLE DESCON_CONCILIA (
    CONTA                   VARCHAR(12) NOT NULL,
    MES                     VARCHAR(2) NOT NULL,
    SIT                     CHAR(1),
    CONSTRAINT PK_DESCON_CONCILIA PRIMARY KEY (CONTA, MES)
);

-- The details of a bank account, each with its court ledger account.
CREATE TABLE DESCON_DETALHE (
    CONTA                   VARCHAR(12) NOT NULL,
    CONTAD                  VARCHAR(12) NOT NULL,
    CONTADNUM               INTEGER,
    DESCRICAO               VARCHAR(150),
    FONGRUPO                VARCHAR(3),
    VINGRUPO                VARCHAR(3),
    VINCODIGO               VARCHAR(6),
    BALCO_TCE               VARCHAR(21),
    CONSTRAINT PK_DESCON_DETALHE PRIMARY KEY (CONTA, CONTAD)
);

-- Payment orders.
CREATE TABLE ORDPAG (
    ORDPG                   INTEGER NOT NULL,
    ORDPGSEQ                INTEGER,
    CODIF                   INTEGER,
    DB                      INTEGER,
    CONSTRAINT PK_ORDPAG PRIMARY KEY (ORDPG)
);

-- Transfers between bank accounts.
CREATE TABLE TRANSFERENCIA (
    NTRANSF                 INTEGER NOT NULL,
    CONTAORIGEM             VARCHAR(12),
    CONTADESTINO            VARCHAR(12),
    DB                      INTEGER,
    CONSTRAINT PK_TRANSFERENCIA PRIMARY KEY (NTRANSF)
);

-- The book movements of the bank accounts, with the day the bank cleared each one.
CREATE TABLE ORDCAI (
    PK_ORDCAI               BIGINT NOT NULL,
    CONTA                   VARCHAR(12) NOT NULL,
    CONTAD                  VARCHAR(12),
    DTLAN                   DATE NOT NULL,
    CREDI                   NUMERIC(18,2),
    DEBIT                   NUMERIC(18,2),
    CHEQN                   VARCHAR(20),
    NOME                    VARCHAR(150),
    ORDPG                   INTEGER,
    NTRANSF                 INTEGER,
    DTCOMPENSA              DATE,
    DB                      INTEGER,
    CONSTRAINT PK_ORDCAI PRIMARY KEY (PK_ORDCAI)
);
CREATE INDEX IDX_ORDCAI_CONTA ON ORDCAI (CONTA, DTLAN);

-- The lines of the bank statements, with the day each one was booked.
CREATE TABLE EXTRATO_BANCARIO (
    PK_EXTRATO_BANCARIO     BIGINT NOT NULL,
    CONTA                   VARCHAR(12) NOT NULL,
    DTLAN                   DATE NOT NULL,
    DOCUMENTO               VARCHAR(20),
    HISTORICO               VARCHAR(150),
    CREDI                   NUMERIC(18,2),
    DEBIT                   NUMERIC(18,2),
    DTCONTABIL              DATE,
    DB                      INTEGER,
    CONSTRAINT PK_EXTRATO_BANCARIO PRIMARY KEY (PK_EXTRATO_BANCARIO)
);
CREATE INDEX IDX_EXTRATO_BANCARIO_CONTA ON EXTRATO_BANCARIO (CONTA, DTLAN);

CREATE GENERATOR GEN_ORDCAI;
CREATE GENERATOR GEN_EXTRATO_BANCARIO;

SET TERM ^ ;

CREATE TRIGGER TBI_ORDCAI FOR ORDCAI ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_ORDCAI IS NULL OR NEW.PK_ORDCAI <= 0) THEN
        NEW.PK_ORDCAI = GEN_ID(GEN_ORDCAI, 1);
END^

CREATE TRIGGER TBI_EXTRATO_BANCARIO FOR EXTRATO_BANCARIO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_EXTRATO_BANCARIO IS NULL OR NEW.PK_EXTRATO_BANCARIO <= 0) THEN
        NEW.PK_EXTRATO_BANCARIO = GEN_ID(GEN_EXTRATO_BANCARIO, 1);
END^

-- The pending items at the end of DTFIM, one row each, of every account or of APENAS_CONTA: group 1
-- the book credits and group 2 the book debits the bank has not cleared, group 3 the bank debits and
-- group 4 the bank credits not booked.
CREATE PROCEDURE CONCILIA_AUDESP (
    DTFIM                   DATE,
    APENAS_CONTA            VARCHAR(12) = NULL)
RETURNS (
    CONTA                   VARCHAR(12),
    GRUPO                   INTEGER,
    DTLAN                   DATE,
    CHEQN                   VARCHAR(20),
    NOME                    VARCHAR(150),
    NOMEGRUPO               VARCHAR(60),
    ORDPG                   INTEGER,
    NTRANSF                 INTEGER,
    CREDI                   NUMERIC(18,2),
    DEBIT                   NUMERIC(18,2))
AS
DECLARE VARIABLE VCREDI NUMERIC(18,2);
DECLARE VARIABLE VDEBIT NUMERIC(18,2);
BEGIN
    FOR SELECT O.CONTA, O.DTLAN, O.CHEQN, O.NOME, COALESCE(O.ORDPG, 0), COALESCE(O.NTRANSF, 0),
               COALESCE(O.CREDI, 0), COALESCE(O.DEBIT, 0)
          FROM ORDCAI O
         WHERE O.DTLAN <= :DTFIM
           AND (O.DTCOMPENSA IS NULL OR O.DTCOMPENSA > :DTFIM)
           AND (:APENAS_CONTA IS NULL OR O.CONTA = :APENAS_CONTA)
          INTO :CONTA, :DTLAN, :CHEQN, :NOME, :ORDPG, :NTRANSF, :VCREDI, :VDEBIT
    DO
    BEGIN
        IF (VCREDI <> 0) THEN
        BEGIN
            GRUPO = 1;
            NOMEGRUPO = 'CRÉDITOS CONTABILIZADOS NÃO CREDITADOS PELO BANCO';
            CREDI = VCREDI;
            DEBIT = 0;
            SUSPEND;
        END
        IF (VDEBIT <> 0) THEN
        BEGIN
            GRUPO = 2;
            NOMEGRUPO = 'DÉBITOS CONTABILIZADOS NÃO DEBITADOS PELO BANCO';
            CREDI = 0;
            DEBIT = VDEBIT;
            SUSPEND;
        END
    END

    ORDPG = 0;
    NTRANSF = 0;
    FOR SELECT E.CONTA, E.DTLAN, E.DOCUMENTO, E.HISTORICO, COALESCE(E.CREDI, 0), COALESCE(E.DEBIT, 0)
          FROM EXTRATO_BANCARIO E
         WHERE E.DTLAN <= :DTFIM
           AND (E.DTCONTABIL IS NULL OR E.DTCONTABIL > :DTFIM)
           AND (:APENAS_CONTA IS NULL OR E.CONTA = :APENAS_CONTA)
          INTO :CONTA, :DTLAN, :CHEQN, :NOME, :VCREDI, :VDEBIT
    DO
    BEGIN
        IF (VDEBIT <> 0) THEN
        BEGIN
            GRUPO = 3;
            NOMEGRUPO = 'DÉBITOS DO BANCO NÃO CONTABILIZADOS';
            CREDI = 0;
            DEBIT = VDEBIT;
            SUSPEND;
        END
        IF (VCREDI <> 0) THEN
        BEGIN
            GRUPO = 4;
            NOMEGRUPO = 'CRÉDITOS DO BANCO NÃO CONTABILIZADOS';
            CREDI = VCREDI;
            DEBIT = 0;
            SUSPEND;
        END
    END
END^

-- One account at the end of DATA: group 0 the bank balance, group 5 the book balance, and one row
-- per group of pending items with their total. Nothing for an account without any movement or
-- statement line up to the date.
CREATE PROCEDURE CONCILIA_AUDESP_CONTA (
    DATA                    DATE,
    CONTA                   VARCHAR(12))
RETURNS (
    GRUPO                   INTEGER,
    SALDO                   NUMERIC(18,2))
AS
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM ORDCAI O WHERE O.CONTA = :CONTA AND O.DTLAN <= :DATA)
        AND NOT EXISTS (SELECT 1 FROM EXTRATO_BANCARIO E WHERE E.CONTA = :CONTA AND E.DTLAN <= :DATA)) THEN
        EXIT;

    GRUPO = 0;
    SELECT COALESCE(SUM(COALESCE(E.CREDI, 0) - COALESCE(E.DEBIT, 0)), 0)
      FROM EXTRATO_BANCARIO E
     WHERE E.CONTA = :CONTA AND E.DTLAN <= :DATA
      INTO :SALDO;
    SUSPEND;

    FOR SELECT P.GRUPO, SUM(P.CREDI + P.DEBIT)
          FROM CONCILIA_AUDESP(:DATA, :CONTA) P
         GROUP BY P.GRUPO
          INTO :GRUPO, :SALDO
    DO
        SUSPEND;

    GRUPO = 5;
    SELECT COALESCE(SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)), 0)
      FROM ORDCAI O
     WHERE O.CONTA = :CONTA AND O.DTLAN <= :DATA
      INTO :SALDO;
    SUSPEND;
END^

-- Every account with a movement or a statement line up to DTFIM: its bank balance (group 0) and
-- its book balance (group 5).
CREATE PROCEDURE CONCILIA (
    DTFIM                   DATE)
RETURNS (
    CONTA                   VARCHAR(12),
    GRUPO                   INTEGER,
    SALDO                   NUMERIC(18,2))
AS
BEGIN
    FOR SELECT M.CONTA
          FROM (SELECT O.CONTA FROM ORDCAI O WHERE O.DTLAN <= :DTFIM
                UNION
                SELECT E.CONTA FROM EXTRATO_BANCARIO E WHERE E.DTLAN <= :DTFIM) M
         ORDER BY M.CONTA
          INTO :CONTA
    DO
        FOR SELECT P.GRUPO, P.SALDO
              FROM CONCILIA_AUDESP_CONTA(:DTFIM, :CONTA) P
             WHERE P.GRUPO IN (0, 5)
              INTO :GRUPO, :SALDO
        DO
            SUSPEND;
END^

SET TERM ; ^
