-- The plan's entries read per program, per action or per goal (the PPA and the LOA sum each
-- program's actions and goals and look each entry's amendments up): indexed by the column the
-- documents look them up by, so each look-up reads its own rows and the documents grow with the
-- plan instead of with its square. The same queries read the same rows without them, by a scan.
CREATE INDEX IDX_PPA_ACOES_CODPROG ON PPA_ACOES (CODPROG);
CREATE INDEX IDX_PPA_METAS_CODPROG ON PPA_METAS (CODPROG);
CREATE INDEX IDX_PPA_PROGALT_CODPROG ON PPA_PROGALT (CODPROG);
CREATE INDEX IDX_PPA_ACAOALT_CODACAO ON PPA_ACAOALT (CODACAO);
CREATE INDEX IDX_PPA_ACAOALT_CODPROG ON PPA_ACAOALT (CODPROG);
CREATE INDEX IDX_PPA_METAALT_CODMETA ON PPA_METAALT (CODMETA);
CREATE INDEX IDX_PPA_PROGRAMA_PROGRAMA ON PPA_PROGRAMA (PROGRAMA);
