-- What the annual budget law documents read of the budget: the allocation of each sheet (DOTAC) is
-- an exact amount on the initial budget (DESORC) and on the sheets of the exercise (DESDIS), and the
-- sheets of the exercise keep their functional code CFPRO. The earlier files declared DOTAC as a
-- text that no routine read: it is made an amount here (a new database has no rows to convert).

ALTER TABLE DESORC DROP DOTAC;
ALTER TABLE DESORC ADD DOTAC NUMERIC(18,2);

ALTER TABLE DESDIS DROP DOTAC;
ALTER TABLE DESDIS ADD DOTAC NUMERIC(18,2);
ALTER TABLE DESDIS ADD CFPRO VARCHAR(30);

CREATE INDEX IDX_DESORC_PROGRAMA ON DESORC (PROGRAMA);
CREATE INDEX IDX_DESDIS_PROGRAMA ON DESDIS (PROGRAMA);
CREATE INDEX IDX_CADDECRETO_DTLAN ON CADDECRETO (DTLAN);
