-- What the annual accounts read besides the diary and the budget of the earlier areas: the
-- commitment of a diary line (CONDIA_TCE.PKEMP, the key of DESPES) and the budget sheet a change of
-- the revenue forecast belongs to (RECALP.FK_RECDIS, the key of RECDIS).

ALTER TABLE CONDIA_TCE ADD PKEMP INTEGER;
ALTER TABLE RECALP ADD FK_RECDIS BIGINT;
CREATE INDEX IDX_RECALP_RECDIS ON RECALP (FK_RECDIS);
