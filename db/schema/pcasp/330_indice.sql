-- Economic indexes by year (UFESP: the value of the São Paulo fiscal unit of each year).
CREATE TABLE INDICE (
    INDICE                  VARCHAR(20) NOT NULL,
    ANO                     VARCHAR(4) NOT NULL,
    VALOR                   NUMERIC(18,4),
    CONSTRAINT PK_INDICE PRIMARY KEY (INDICE, ANO)
);
