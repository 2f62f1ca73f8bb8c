-- The columns of the court chart that the plan check reads and the suite keeps beside the ones the
-- monthly documents use: the user who created an account, the court filter, whether an account
-- details its opening.
ALTER TABLE CONPLA_TCE ADD USUARIO VARCHAR(20);
ALTER TABLE CONPLA_TCE ADD FILTRO_TCE VARCHAR(20);
ALTER TABLE CONPLA_TCE ADD DETALHA_ABERTURA CHAR(1);
