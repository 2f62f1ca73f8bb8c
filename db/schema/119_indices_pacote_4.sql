-- Which text columns of the diary hold a value ending in a blank, as the sum of their bits (NULL for
-- a posting with none). Two texts apart in their trailing blanks alone are one value to a grouping:
-- before the current accounts sum the diary by its columns they ask this index which columns have
-- such values, and test the lengths of those alone. The bits follow the order of the text columns in
-- the list of the program that reads it. Only a query that tests the same expression uses the index,
-- and without it the program tests the length of every text column.
CREATE INDEX IDX_CONDIA_TCE_BRANCO_AO_FIM ON CONDIA_TCE COMPUTED BY (NULLIF(
    IIF(EVENTO LIKE '% ', 1, 0) + IIF(GRUPO LIKE '% ', 2, 0) + IIF(DISCRI LIKE '% ', 4, 0) +
    IIF(BALCO LIKE '% ', 8, 0) + IIF(BALCOC LIKE '% ', 16, 0) + IIF(VINGRUPO LIKE '% ', 32, 0) +
    IIF(VINCODIGO LIKE '% ', 64, 0) + IIF(VINCODIGO_DET LIKE '% ', 128, 0) + IIF(FONGRUPO LIKE '% ', 256, 0) +
    IIF(FONINDUSO LIKE '% ', 512, 0) + IIF(FONCODIGO LIKE '% ', 1024, 0) + IIF(FONRO LIKE '% ', 2048, 0) +
    IIF(NATCONTRAPARTIDA LIKE '% ', 4096, 0) + IIF(CODRE LIKE '% ', 8192, 0) +
    IIF(CDPODER LIKE '% ', 16384, 0) + IIF(CDORGAO LIKE '% ', 32768, 0) + IIF(CODLO LIKE '% ', 65536, 0) +
    IIF(CDCATEC LIKE '% ', 131072, 0) + IIF(CDFUNCAO LIKE '% ', 262144, 0) +
    IIF(CDSUBFUNCAO LIKE '% ', 524288, 0) + IIF(CDPROGRAMA LIKE '% ', 1048576, 0) +
    IIF(CDPROJATIV LIKE '% ', 2097152, 0) + IIF(NDOC LIKE '% ', 4194304, 0) +
    IIF(ANO_DOC LIKE '% ', 8388608, 0) + IIF(TPEM_NDOC LIKE '% ', 16777216, 0) +
    IIF(MES LIKE '% ', 33554432, 0) + IIF(CONTA LIKE '% ', 67108864, 0) +
    IIF(CONTA_XML LIKE '% ', 134217728, 0) + IIF(DVCONTA_XML LIKE '% ', 268435456, 0) +
    IIF(BANCO LIKE '% ', 536870912, 0) + IIF(AGENCIA LIKE '% ', 1073741824, 0) +
    IIF(DVAGENCIA LIKE '% ', 2147483648, 0) + IIF(FORN_TIPO LIKE '% ', 4294967296, 0) +
    IIF(FORN_IDENT LIKE '% ', 8589934592, 0) + IIF(NUMEROATO LIKE '% ', 17179869184, 0) +
    IIF(TIPOATO LIKE '% ', 34359738368, 0) + IIF(LICIT LIKE '% ', 68719476736, 0) +
    IIF(NUMLIC LIKE '% ', 137438953472, 0) + IIF(REGIMEDESPESA LIKE '% ', 274877906944, 0) +
    IIF(CONVENIO_TIPO LIKE '% ', 549755813888, 0) + IIF(CONTRATO_TIPO LIKE '% ', 1099511627776, 0) +
    IIF(GRUPO_DES LIKE '% ', 2199023255552, 0) + IIF(AD_PERIODO LIKE '% ', 4398046511104, 0) +
    IIF(NUMCONV LIKE '% ', 8796093022208, 0) + IIF(ANO_CONV LIKE '% ', 17592186044416, 0) +
    IIF(NUMCONTRATO LIKE '% ', 35184372088832, 0) + IIF(CONTRATO LIKE '% ', 70368744177664, 0) +
    IIF(ANO_CONTRATO LIKE '% ', 140737488355328, 0) + IIF(PROCESSO LIKE '% ', 281474976710656, 0) +
    IIF(CODCONTRIBUICAO LIKE '% ', 562949953421312, 0), 0));
