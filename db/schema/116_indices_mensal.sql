-- The closing entries of the diary (kinds 32 to 34), indexed by their kind: the month run deletes
-- the closing entries not dated 31 December through this index instead of a scan of the whole
-- diary. The index holds the kind of a closing entry and nothing for the other entries, and only a
-- query that tests this same expression uses it, so the plans of the queries that test the kind of
-- the routine entries stay as they are.
CREATE INDEX IDX_CONDIA_TCE_ENCERRAMENTO ON CONDIA_TCE COMPUTED BY (IIF(IE >= 32, IE, NULL));
