-- The diary postings that the monthly checks and repairs look for in the whole exercise, each indexed
-- by its own test so that a diary without them is answered by an empty index walk instead of a scan
-- of every posting. Each index holds 1 for such a posting (the funding-source one: the source without
-- its trailing blanks, or NULL; the one of the counterpart's nature: the account) and nothing for the
-- others, and only a query that tests the same expression uses it; without it the same query reads
-- the same rows by a scan.

-- The general resource link, which the current accounts' repair rewrites.
CREATE INDEX IDX_CONDIA_TCE_VINCULO_GERAL ON CONDIA_TCE COMPUTED BY (
    IIF(VINGRUPO = '001' AND VINCODIGO = '001', 1, NULL));

-- The funding source, walked by the ranges between the sources of the table FONGRUPO: the sources
-- the table lacks are those outside every registered one.
CREATE INDEX IDX_CONDIA_TCE_FONTE ON CONDIA_TCE COMPUTED BY (TRIM(TRAILING FROM FONGRUPO));

-- The revenue codes that the check of the codes rewrites or reports: with a point, or blank at the
-- start (an empty or blank code among them).
CREATE INDEX IDX_CONDIA_TCE_CODRE_IRREGULAR ON CONDIA_TCE COMPUTED BY (
    IIF(POSITION('.' IN CODRE) > 0 OR SUBSTRING(CODRE FROM 1 FOR 1) <= ' ', 1, NULL));

-- The routine's postings without the counterpart's nature, by their account (NULL for the others): the
-- check of the variation accounts that take the nature looks those accounts up.
CREATE INDEX IDX_CONDIA_TCE_SEM_NATUREZA ON CONDIA_TCE COMPUTED BY (
    IIF(IE < 30 AND (NATCONTRAPARTIDA IS NULL OR TRIM(NATCONTRAPARTIDA) = ''), BALCO, NULL));
