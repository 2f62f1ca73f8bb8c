-- The source code and the resource origin of the detail lines of an extra account, beside their
-- group: the detail lines carry the whole source of the account they detail.
ALTER TABLE DESCON_DETALHE ADD FONCODIGO VARCHAR(6);
ALTER TABLE DESCON_DETALHE ADD FONRO VARCHAR(10);
