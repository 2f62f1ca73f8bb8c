-- The diary postings the trial balance cannot take as they are (without an amount, an account, a
-- date or a kind of entry), indexed by that test: the monthly package lists them through this index
-- instead of a scan of the whole diary. The index holds 1 for such a posting and nothing for the
-- others, and only a query that tests this same expression uses it. Without it the same query
-- reads the same rows by a scan.
CREATE INDEX IDX_CONDIA_TCE_INCOMPLETO ON CONDIA_TCE COMPUTED BY (
    IIF(DEBIT IS NULL OR CREDI IS NULL OR BALCO IS NULL OR TRIM(BALCO) = '' OR DATAE IS NULL OR IE IS NULL, 1, NULL));
