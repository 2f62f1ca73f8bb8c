-- One run of an entity month at a time: a monthly run inserts the row of its exercise, month and
-- entity in a transaction of its own that stays open for the whole run and is rolled back at its
-- end. The row is never stored: a second run of the same month finds the key held and is refused,
-- and the end of a killed run (its attachment gone) frees the key.

CREATE TABLE AUDESP_EXECUCAO_MES (
    EXERC                   VARCHAR(4) NOT NULL,
    MES                     VARCHAR(2) NOT NULL,
    ENTIDADE_KOVA           INTEGER NOT NULL,
    CONSTRAINT PK_AUDESP_EXECUCAO_MES PRIMARY KEY (EXERC, MES, ENTIDADE_KOVA)
);
