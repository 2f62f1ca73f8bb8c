-- Resending registrations. The registrations loaded from the other entities carry their own resend
-- mark: REENVIO, the two-digit month (01 to 13) of the resend document of that entity, NULL when the
-- row is not marked. It is written only by the marks window of the loaded registrations, a new load
-- leaves it NULL.
ALTER TABLE ADP_CAD_APLICACAO ADD REENVIO CHAR(2);
ALTER TABLE ADP_CAD_BANCARIO ADD REENVIO CHAR(2);
ALTER TABLE ADP_CAD_FORNECEDOR ADD REENVIO CHAR(2);
ALTER TABLE ADP_CAD_GENERICA ADD REENVIO CHAR(2);
ALTER TABLE ADP_CAD_HISTORICO ADD REENVIO CHAR(2);
ALTER TABLE ADP_CAD_CONVENIOINICIAL ADD REENVIO CHAR(2);
ALTER TABLE ADP_CAD_CONTRATOINICIAL ADD REENVIO CHAR(2);
ALTER TABLE ADP_CAD_ADCONVENIO ADD REENVIO CHAR(2);
ALTER TABLE ADP_CAD_ADCONTRATO ADD REENVIO CHAR(2);

-- The advances whose accounts were rendered, one row per commitment (the commitment lookup of the
-- resend window shows them).
CREATE TABLE DESPESAD (
    PKEMP                   INTEGER NOT NULL,
    DTLAN                   DATE,
    VALOR                   NUMERIC(18,2),
    DB                      INTEGER,
    CONSTRAINT PK_DESPESAD PRIMARY KEY (PKEMP)
);
