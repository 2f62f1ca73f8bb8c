-- What the bid documents read of a bid besides its record: the columns of the court's questionnaire
-- on CADLIC, the funding declaration (RECURSOLIC) with its agreements and financing, the sessions,
-- items, lots, status, proposals, bids and final results, the bidders (PROLICS) with their partners
-- and administrators, the legal opinions, the products (CADEST), the works data of the items and the
-- price quotations. And the lock row that serialises the numbering of the sent lots.

ALTER TABLE CADLIC
    ADD FOLHAS_MODLIC_TCE               VARCHAR(20),
    ADD DATAE_FOLHAS_TCE                VARCHAR(20),
    ADD LEI_INVERTFASESTCE              CHAR(1),
    ADD JUSTIFCONTRATACAOTCE            BLOB SUB_TYPE TEXT,
    ADD FOLHAS_JUSTIFCONTRATACAO_TCE    VARCHAR(20),
    ADD HOUVE_HOM                       CHAR(1),
    ADD HOUVE_ADJ                       CHAR(1),
    ADD PERMITE_SUBCONTRATACAOTCE       CHAR(1),
    ADD MICROEMPRESA                    CHAR(1),
    ADD LRF_ESPECIE_TCE                 VARCHAR(60),
    ADD LRF_FOLHAS_TCE                  VARCHAR(20),
    ADD LRF_ESTIMATIVA_TCE              CHAR(1),
    ADD LRF_ESTIMATIVAFOLHAS_TCE        VARCHAR(20),
    ADD LRF_ADEQUACAO_TCE               CHAR(1),
    ADD LRF_ADEQUACAOFOLHAS_TCE         VARCHAR(20),
    ADD LRF_METAS_TCE                   CHAR(1),
    ADD LRF_METASFOLHAS_TCE             VARCHAR(20),
    ADD LRF_MEDIDAS_TCE                 CHAR(1),
    ADD LRF_MEDIDASFOLHAS_TCE           VARCHAR(20),
    ADD LRF_PPALDO_TCE                  CHAR(1),
    ADD LRF_PPALDOFOLHAS_TCE            VARCHAR(20),
    ADD PARECER                         CHAR(1),
    ADD AUDIENCIAPUBLIC_TCE             CHAR(1),
    ADD DTAUDIENCIAPUBLIC_TCE           DATE,
    ADD AUDIENCIAPUBLICFOLHAS_TCE       VARCHAR(20),
    ADD GARANTIA_TCE                    VARCHAR(60),
    ADD GARANTIA_TOPICOITEM_TCE         VARCHAR(20),
    ADD GARANTIA_PERC_VALOR_TCE         NUMERIC(18,2),
    ADD GARANTIA_VALOR_TCE              NUMERIC(18,2),
    ADD GARANTIA_COMP_FOLHAS_TCE        VARCHAR(20),
    ADD AMOSTRAS_TCE                    CHAR(1),
    ADD AMOSTRAS_TOPICOITEM_TCE         VARCHAR(60),
    ADD AMOSTRAS_FOLHAS_TCE             VARCHAR(20),
    ADD COMPTI_FINALIDADE_TCE           CHAR(1),
    ADD COMPTI_COMPATIBLIDADE_TCE       CHAR(1),
    ADD COMPTI_SUBSTITUICAO_TCE         CHAR(1),
    ADD COMPTI_MARCAS_TCE               CHAR(1),
    ADD COMPTI_DESCTECNICA_TCE          CHAR(1),
    ADD COMPTI_SOFTWARE_TCE             CHAR(1),
    ADD COMPTI_MANUAIS_TCE              CHAR(1),
    ADD COMPTI_HOMOLOGACAO_TCE          CHAR(1),
    ADD VISITATEC_TCE                   CHAR(1),
    ADD VISITATEC_QTDEMP_TCE            VARCHAR(10),
    ADD VISITATEC_TOPICOITEM_TCE        VARCHAR(20),
    ADD VISITATEC_FOLHAS_TCE            VARCHAR(20),
    ADD VISITATEC_PRAZO_TCE             VARCHAR(10),
    ADD VISITATEC_CURRICULO_TCE         CHAR(1),
    ADD VISITATEC_CREA_TCE              CHAR(1),
    ADD DTENV_FOLHAS_TCE                VARCHAR(20),
    ADD DTREAL_FOLHAS_TCE               VARCHAR(20),
    ADD TRIBUTOS_FEDERAL_TCE            CHAR(1),
    ADD TRIBUTOS_ESTADUAL_TCE           CHAR(1),
    ADD TRIBUTOS_MUNICIPAL_TCE          CHAR(1),
    ADD JULGAMENTO_DOC_TCE              CHAR(1),
    ADD JULGAMENTO_DTDOC_TCE            DATE,
    ADD JULGAMENTO_DOCFOLHAS_TCE        VARCHAR(20),
    ADD COMPARA_PROPOSTAS_TCE           CHAR(1),
    ADD COMPARA_PROPOSTASFOLHAS_TCE     VARCHAR(20),
    ADD SESSAO_PUBLICA_TCE              CHAR(1),
    ADD SESSAO_PUBLICAFOLHAS_TCE        VARCHAR(20),
    ADD TCONTRATFUNDART3_TCE            CHAR(1),
    ADD DECLARA_DOC_TCE                 CHAR(1),
    ADD DECLARA_DOCFOLHAS_TCE           VARCHAR(20),
    ADD HOUVEPUBLIC_HOM_TCE             CHAR(1),
    ADD DTHOMPUBLIC_TCE                 DATE,
    ADD DTHOM_FOLHAS_TCE                VARCHAR(20),
    ADD HOUVEPUBLIC_ADJ_TCE             CHAR(1),
    ADD DTADJPUBLIC_TCE                 DATE,
    ADD DTADJ_FOLHAS_TCE                VARCHAR(20),
    ADD AUTORIZACAO_TCE                 VARCHAR(60),
    ADD AUTORIZACAO_FOLHAS_TCE          VARCHAR(20),
    ADD POSSUI_PARTICIPANTES_TCE        CHAR(1);

-- The funding declaration of a bid; the bid's first (smallest CODRECURSO) is the one sent.
CREATE TABLE RECURSOLIC (
    NUMLIC                  INTEGER NOT NULL,
    CODRECURSO              INTEGER NOT NULL,
    TESOURO                 CHAR(1),
    RECURSOPROP_ADM         CHAR(1),
    TRANSFCONV_EST          CHAR(1),
    TRANSFCONV_FED          CHAR(1),
    OPERACAOCRED            CHAR(1),
    OUTRASFONTE_REC         CHAR(1),
    RECURSOPROP_FUN         CHAR(1),
    EMENDAPARLAMENT_IND     CHAR(1),
    DTDECLARACAO            DATE,
    FOLHAS                  VARCHAR(20),
    VALOR                   NUMERIC(18,2),
    DESCROUTROS             VARCHAR(250),
    CONSTRAINT PK_RECURSOLIC PRIMARY KEY (NUMLIC, CODRECURSO)
);

-- State ('E') and federal ('F') agreements of a funding declaration.
CREATE TABLE RECURSOCONVLIC (
    ID                      INTEGER NOT NULL,
    NUMLIC                  INTEGER NOT NULL,
    CODRECURSO              INTEGER NOT NULL,
    TIPOCONV                CHAR(1),
    CONVENIO                VARCHAR(60),
    NUMCONV                 VARCHAR(20),
    ANOCONV                 VARCHAR(4),
    VALORREPASSE            NUMERIC(18,2),
    VALORCONTRAP            NUMERIC(18,2),
    CONSTRAINT PK_RECURSOCONVLIC PRIMARY KEY (ID)
);

CREATE TABLE RECURSOFINANLIC (
    ID                      INTEGER NOT NULL,
    NUMLIC                  INTEGER NOT NULL,
    CODRECURSO              INTEGER NOT NULL,
    NOME_AGENTE             VARCHAR(150),
    NUMCONTRATO             VARCHAR(20),
    ANOCONTRATO             VARCHAR(4),
    VALORREPASSE            NUMERIC(18,2),
    CONSTRAINT PK_RECURSOFINANLIC PRIMARY KEY (ID)
);

-- The sessions of a bid; the last one (largest SESSAO) holds its result.
CREATE TABLE CADLIC_SESSAO (
    NUMLIC                  INTEGER NOT NULL,
    SESSAO                  INTEGER NOT NULL,
    CONSTRAINT PK_CADLIC_SESSAO PRIMARY KEY (NUMLIC, SESSAO)
);

CREATE TABLE CADEST (
    CADPRO                  VARCHAR(20) NOT NULL,
    DISC1                   VARCHAR(250),
    UNID1                   VARCHAR(10),
    CONSTRAINT PK_CADEST PRIMARY KEY (CADPRO)
);

-- The items of a bid with their lot, product, quantity, budget line and works data.
CREATE TABLE CADPROLIC (
    NUMLIC                  INTEGER NOT NULL,
    ITEM                    INTEGER NOT NULL,
    LOTELIC                 INTEGER,
    CADPRO                  VARCHAR(20),
    QUAN1                   NUMERIC(18,5),
    ELEMENTO                VARCHAR(2),
    DESDOBRO                VARCHAR(2),
    FICHA                   INTEGER,
    ITEM_LC147              INTEGER,
    TIPOEXECUCAO            VARCHAR(60),
    COD_INFOBRAS            INTEGER,
    COD_LATLNG              INTEGER,
    CONSTRAINT PK_CADPROLIC PRIMARY KEY (NUMLIC, ITEM)
);

CREATE TABLE CADLOTELIC (
    NUMLIC                  INTEGER NOT NULL,
    LOTELIC                 INTEGER NOT NULL,
    DESCR                   VARCHAR(1000),
    CONSTRAINT PK_CADLOTELIC PRIMARY KEY (NUMLIC, LOTELIC)
);

-- What was judged in a session: a lot (ITEMP) tied to an item or to a lot of items.
CREATE TABLE CADPRO_STATUS (
    NUMLIC                  INTEGER NOT NULL,
    SESSAO                  INTEGER NOT NULL,
    ITEMP                   INTEGER NOT NULL,
    ITEM                    INTEGER,
    LOTELIC                 INTEGER,
    COMPATIVEL_MERCADO      CHAR(1),
    FONTE_MERCADO           VARCHAR(250),
    CONSTRAINT PK_CADPRO_STATUS PRIMARY KEY (NUMLIC, SESSAO, ITEMP)
);

CREATE TABLE CADPRO_FINAL (
    NUMLIC                  INTEGER NOT NULL,
    ULT_SESSAO              INTEGER NOT NULL,
    ITEMP                   INTEGER NOT NULL,
    CODIF                   INTEGER NOT NULL,
    STATUS                  CHAR(1),
    SUBEM                   INTEGER,
    VAUNF                   NUMERIC(18,5),
    VATOF                   NUMERIC(18,2),
    PERCF                   NUMERIC(18,4),
    CONSTRAINT PK_CADPRO_FINAL PRIMARY KEY (NUMLIC, ULT_SESSAO, ITEMP, CODIF)
);

CREATE TABLE CADPRO_PROPOSTA (
    NUMLIC                  INTEGER NOT NULL,
    SESSAO                  INTEGER NOT NULL,
    CODIF                   INTEGER NOT NULL,
    ITEMP                   INTEGER NOT NULL,
    MOTIVO                  VARCHAR(250),
    MOTIVOFOR               VARCHAR(250),
    STATUS                  CHAR(1),
    SUBEM                   INTEGER,
    PERC                    NUMERIC(18,4),
    VAUN1                   NUMERIC(18,5),
    VATO1                   NUMERIC(18,2),
    CONSTRAINT PK_CADPRO_PROPOSTA PRIMARY KEY (NUMLIC, SESSAO, CODIF, ITEMP)
);

CREATE TABLE CADPRO_LANCE (
    NUMLIC                  INTEGER NOT NULL,
    SESSAO                  INTEGER NOT NULL,
    CODIF                   INTEGER NOT NULL,
    ITEMP                   INTEGER NOT NULL,
    RODADA                  INTEGER NOT NULL,
    VAUNL                   NUMERIC(18,5),
    STATUS                  CHAR(1),
    LVALIDO                 CHAR(1),
    CONSTRAINT PK_CADPRO_LANCE PRIMARY KEY (NUMLIC, SESSAO, CODIF, ITEMP, RODADA)
);

-- The bidders of a session.
CREATE TABLE PROLICS (
    NUMLIC                  INTEGER NOT NULL,
    SESSAO                  INTEGER NOT NULL,
    CODIF                   INTEGER NOT NULL,
    FOLHAS_DOCUM            VARCHAR(20),
    TIPO_EMPRESA            VARCHAR(10),
    USA_PREFERENCIA         CHAR(1),
    IDENTIFIC               VARCHAR(60),
    STATUS                  CHAR(1),
    STATUSFOR               CHAR(1),
    HABILITADO              CHAR(1),
    INABILITADO             CHAR(1),
    OBS                     VARCHAR(250),
    CONSTRAINT PK_PROLICS PRIMARY KEY (NUMLIC, SESSAO, CODIF)
);

CREATE TABLE DESFOR_SOCIOS (
    CODIF                   INTEGER NOT NULL,
    CODIF_SOCIO             INTEGER NOT NULL,
    CONSTRAINT PK_DESFOR_SOCIOS PRIMARY KEY (CODIF, CODIF_SOCIO)
);

CREATE TABLE DESFOR_ADMIN (
    CODIF                   INTEGER NOT NULL,
    CODIF_ADMIN             INTEGER NOT NULL,
    CONSTRAINT PK_DESFOR_ADMIN PRIMARY KEY (CODIF, CODIF_ADMIN)
);

CREATE TABLE PARECERLIC (
    NUMLIC                  INTEGER NOT NULL,
    SESSAO                  INTEGER NOT NULL,
    CODPARECER              INTEGER NOT NULL,
    FOLHAS                  VARCHAR(20),
    CONSTRAINT PK_PARECERLIC PRIMARY KEY (NUMLIC, SESSAO, CODPARECER)
);

-- The works kinds and locations the items of a bid point at (COD_INFOBRAS, COD_LATLNG).
CREATE TABLE INFOBRAS_TP_LIC (
    NUMLIC                  INTEGER NOT NULL,
    COD_INFOBRAS            INTEGER NOT NULL,
    COD_INFOBRAS_TP         INTEGER NOT NULL,
    DESCTOPICO_INFOBRAS_TP  VARCHAR(100),
    DESC_INFOBRAS_TP        VARCHAR(250),
    COD_INFOBRAS_TP_TCE     VARCHAR(10),
    CONSTRAINT PK_INFOBRAS_TP_LIC PRIMARY KEY (NUMLIC, COD_INFOBRAS, COD_INFOBRAS_TP)
);

CREATE TABLE INFOBRAS_LATLNG_LIC (
    NUMLIC                  INTEGER NOT NULL,
    COD_LATLNG              INTEGER NOT NULL,
    DESC_LATLNG             VARCHAR(250),
    LATITUDE_LATLNG         VARCHAR(20),
    LONGITUDE_LATLNG        VARCHAR(20),
    CONSTRAINT PK_INFOBRAS_LATLNG_LIC PRIMARY KEY (NUMLIC, COD_LATLNG)
);

-- Price quotations: the request (CADORC), its suppliers (FCADORC, which gets the request and the
-- filling date), their prices (VCADORC, the
-- module's stand-in for the suite's view) and the quotation lines an item of a bid takes
-- (CADPROLIC_DETALHE).
CREATE TABLE CADORC (
    ID_CADORC               INTEGER NOT NULL,
    DTORC                   DATE,
    CONSTRAINT PK_CADORC PRIMARY KEY (ID_CADORC)
);

ALTER TABLE FCADORC
    ADD ID_CADORC           INTEGER,
    ADD DATA_PREENCHIMENTO  DATE;
CREATE INDEX IDX_FCADORC_CADORC ON FCADORC (ID_CADORC, CODIF);

CREATE TABLE VCADORC (
    ID_CADORC               INTEGER NOT NULL,
    ITEM                    INTEGER NOT NULL,
    CODIF                   INTEGER NOT NULL,
    VLRUNI                  NUMERIC(18,5),
    CONSTRAINT PK_VCADORC PRIMARY KEY (ID_CADORC, ITEM, CODIF)
);

CREATE TABLE CADPROLIC_DETALHE (
    NUMLIC                  INTEGER NOT NULL,
    ITEM_CADPROLIC          INTEGER NOT NULL,
    ID_CADORC               INTEGER NOT NULL,
    ITEMORC                 INTEGER NOT NULL,
    CONSTRAINT PK_CADPROLIC_DETALHE PRIMARY KEY (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC)
);

-- One row per numbered sending table: a run that numbers a lot of that table locks its row first,
-- so two runs at once never take the same number.
CREATE TABLE AUDESP4_LOTE_ENVIO (
    TABELA                  VARCHAR(31) NOT NULL,
    CONSTRAINT PK_AUDESP4_LOTE_ENVIO PRIMARY KEY (TABELA)
);
INSERT INTO AUDESP4_LOTE_ENVIO (TABELA) VALUES ('CADLICITACAO');

-- What the bid document of all modalities reads besides: publications, commissions with their
-- members and designation acts, performance certificates, economic indices and appeals.
CREATE TABLE PUBLICLIC (
    NUMLIC                  INTEGER NOT NULL,
    CODPUBL                 INTEGER NOT NULL,
    NROPUBL                 VARCHAR(20),
    DTPUB                   DATE,
    HORPUB                  VARCHAR(5),
    TIPOPUBL                VARCHAR(60),
    NOMPUBL                 VARCHAR(150),
    USUARIO                 VARCHAR(60),
    DTAINSERE               TIMESTAMP,
    USUALT                  VARCHAR(60),
    DTAALT                  TIMESTAMP,
    CODIF                   INTEGER,
    SITUACAOTCE             VARCHAR(60),
    EDITAL                  CHAR(1),
    FOLHAS                  VARCHAR(20),
    TIPOPUBL_ATO_OFICIAL    CHAR(1),
    CONSTRAINT PK_PUBLICLIC PRIMARY KEY (NUMLIC, CODPUBL)
);

CREATE TABLE COMISSAO (
    CODCOMISS               INTEGER NOT NULL,
    PORTARIA                VARCHAR(20),
    DATA                    VARCHAR(4),
    TIPO                    CHAR(1),
    PUBLIC_ATODESIG         VARCHAR(60),
    DTPUBLIC_ATODESIG       DATE,
    FOLHASPUBLIC_ATODESIG   VARCHAR(20),
    DT_INI_PI               DATE,
    DT_FIM_PI               DATE,
    CONSTRAINT PK_COMISSAO PRIMARY KEY (CODCOMISS)
);

CREATE TABLE MEMBROS (
    CODCOMISS               INTEGER NOT NULL,
    CODIGO                  INTEGER NOT NULL,
    CPF                     VARCHAR(14),
    NOME                    VARCHAR(150),
    CARGO                   VARCHAR(60),
    CARGOTP                 VARCHAR(60),
    CARGO_ENTIDADE          VARCHAR(100),
    CONSTRAINT PK_MEMBROS PRIMARY KEY (CODCOMISS, CODIGO)
);

-- A commission taking part in a bid: every member when CODIGO is NULL, else that member only.
CREATE TABLE LICITCOMISS (
    NUMLIC                  INTEGER NOT NULL,
    CODCOMISS               INTEGER NOT NULL,
    CODIGO                  INTEGER
);
CREATE INDEX IDX_LICITCOMISS_NUMLIC ON LICITCOMISS (NUMLIC, CODCOMISS);

CREATE TABLE CADPRO_ATESTADODESEMP (
    NUMLIC                  INTEGER NOT NULL,
    SESSAO                  INTEGER NOT NULL,
    ITEMP                   INTEGER NOT NULL,
    ID                      INTEGER NOT NULL,
    DESCRICAO               VARCHAR(250),
    TOPICOITEM              VARCHAR(20),
    FOLHAS                  VARCHAR(20),
    PERC_OBJ                NUMERIC(18,2),
    QTD                     NUMERIC(18,5),
    USUARIO                 VARCHAR(60),
    DTAINSERE               TIMESTAMP,
    USUALT                  VARCHAR(60),
    DTAALT                  TIMESTAMP,
    CONSTRAINT PK_CADPRO_ATESTADODESEMP PRIMARY KEY (NUMLIC, SESSAO, ITEMP, ID)
);

CREATE TABLE INDICESLIC (
    NUMLIC                  INTEGER NOT NULL,
    CODINDICE               INTEGER NOT NULL,
    TOPICOITEM              VARCHAR(20),
    FOLHAS                  VARCHAR(20),
    TPINDICE                VARCHAR(60),
    DESCROUTROS             VARCHAR(250),
    VALOR                   NUMERIC(18,4),
    USUARIO                 VARCHAR(60),
    DTAINSERE               TIMESTAMP,
    USUALT                  VARCHAR(60),
    DTAALT                  TIMESTAMP,
    CONSTRAINT PK_INDICESLIC PRIMARY KEY (NUMLIC, CODINDICE)
);

CREATE TABLE RECURSO_INTERPOSICAO_LIC (
    NUMLIC                  INTEGER NOT NULL,
    SESSAO                  INTEGER NOT NULL,
    COD_RECURSO             INTEGER NOT NULL,
    CODIF                   INTEGER,
    DT_RECURSO              DATE,
    HR_RECURSO              VARCHAR(5),
    DESC_RECURSO            VARCHAR(1000),
    FOLHAS_RECURSO          VARCHAR(20),
    PRAZO_RESPEITADO        CHAR(1),
    RESULTADO               VARCHAR(60),
    DESC_RESULTADO          VARCHAR(1000),
    FOLHAS_RESULTADO        VARCHAR(20),
    USUARIO                 VARCHAR(60),
    DTAINSERE               TIMESTAMP,
    USUALT                  VARCHAR(60),
    DTAALT                  TIMESTAMP,
    CONSTRAINT PK_RECURSO_INTERPOSICAO_LIC PRIMARY KEY (NUMLIC, SESSAO, COD_RECURSO)
);
