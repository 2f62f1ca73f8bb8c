-- The postings whose revenue code the current accounts cut down to digits (with a point, or longer
-- than nine characters), by their account (NULL for the others): the correction looks the accounts
-- of the revenue types up in this index instead of walking every posting of those accounts. Only a
-- query that tests the same expression uses it; without it the same query reads the same rows by the
-- account index.
CREATE INDEX IDX_CONDIA_TCE_CODRE_A_CORTAR ON CONDIA_TCE COMPUTED BY (
    IIF(CODRE LIKE '%.%' OR SUBSTRING(CODRE FROM 10 FOR 1) <> '', BALCO, NULL));
