/*
 * Supplies the seed data, the fixture and the schema check for the direct-contracting tests. The
 * free functions only build SQL texts: contratacao() gives the contracting and its funding,
 * objetoDa() the item, quotation and object-specific rows, and completa() joins them in the order
 * they must be executed. DispInex executes the lookup rows and contracting 200, runs the generator
 * through gera3, and offers readers for the file, the memo and the unchanged state. The
 * expectations rest on 'X' meaning marked and on the sent columns of CADLIC starting as NULL.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LicitacaoTeste.h"
#include "common/Charset.h"
#include "common/LeituraArquivo.h"
#include "procurement/GeradorLicitacao.h"
#include "procurement/TiposLicitacao.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {

// Middle part of the messages about an empty field: a quoted field name goes before it and the
// process number straight after, so the blanks at both ends are needed.
inline const std::string Vazio = " não pode ser vazio para o Processo Licitatório: ";

// A closed direct contracting of entity 1 marked for sending, complete: modality `codmod` (1 waiver,
// 2 non-requirement, 3 electronic waiver), the object kind and the legal basis given, its ratification
// published, funded by the treasury, outside the fiscal-law articles, with opinion and without hearing.
inline std::vector<std::string> contratacao(int numlic, int codmod, const std::string& objeto,
                                            const std::string& artigo)
{
    // One number feeds all the keys. For 200 the process number is 0200/2023, the CODTCE
    // 2023000200 and the PROCESSO 200, which is why the expected messages end in "0200/2023".
    const std::string n = std::to_string(numlic);
    // The CADLIC row leaves ENVIOTCE and LOTEENVIO_TCE out, so they start as NULL, while
    // CADLICITACAO starts as 'X'. An empty artigo is stored as NULL.
    return {
        "INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, ANOMOD, CODMOD, COMP, CARONA, CODTCE, PROCESSO,"
        " PROCESSO_ANO, DISCR, JUSTIFCONTRATACAOTCE, VALOR, DISCR7, TIPOOBJETOTCE, LRF_ESPECIE_TCE, PARECER,"
        " AUDIENCIAPUBLIC_TCE, HOUVEPUBLIC_RATIF_TCE, DTRATIF_PUBLIC_TCE, DTENC, ARTIGO_INCISO, TCONTRATFUNDART3_TCE,"
        " AUTORIZACAO_TCE, DECLARA_DOC_TCE)"
        " VALUES (" +
            n + ", '0" + n + "/2023', 1, 2023, 2023, " + std::to_string(codmod) + ", '3', 'N', 2023000" + n + ", '" +
            n + "', '2023', 'Objeto " + n + "', 'Contratação direta', 12.5, 'Menor Preco Unitario', '" + objeto +
            "', 'Não se enquadra nas anteriores', 'S', 'N', 'S', '2023-05-02', '2023-05-10', " +
            (artigo.empty() ? std::string("NULL") : "'" + artigo + "'") + ", 'S', 'Não se aplica', 'S')",
        "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, ENVIOU_TCE) VALUES (" + n + ", " + n +
            ", 1, 2023, 'X')",
        "INSERT INTO RECURSOLIC (NUMLIC, CODRECURSO, TESOURO, DTDECLARACAO, VALOR) VALUES (" + n +
            ", 1, 'S', '2023-04-15', 1234.5)",
    };
}

// Its object: the court's object code 1, one item judged by item (CIMENTO, 10 SC, budget line 100 of
// element 3.3.90.30) quoted by the company 5 at 25.5 on 2023-01-16; an IT purchase answers its eight
// questions, works are of the kind "Construção, reforma ou ampliação de:" 1 at Rua das Flores.
inline std::vector<std::string> objetoDa(int numlic, const std::string& objeto)
{
    // Also serves as ID_CADORC, so each contracting has a quotation of its own. The FCADORC key
    // appends the supplier's 5: contracting 200 gets 2005.
    const std::string n = std::to_string(numlic);
    // The first statement updates a row that contratacao() inserts. Executed before it, the update
    // would match nothing and the object code would stay unset, without an error.
    std::vector<std::string> sql = {
        "UPDATE CADLIC SET OBJETOLICTCE = '1' WHERE NUMLIC = " + n,
        "INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (" + n + ", 1)",
        "INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, QUAN1, ELEMENTO, DESDOBRO, FICHA, TIPOEXECUCAO, COD_INFOBRAS,"
        " COD_LATLNG) VALUES (" +
            n + ", 1, '001', 10, '30', '16', 100, 'Execução direta', 1, 1)",
        "INSERT INTO CADPRO_STATUS (NUMLIC, SESSAO, ITEMP, ITEM) VALUES (" + n + ", 1, 1, 1)",
        "INSERT INTO CADORC (ID_CADORC, DTORC) VALUES (" + n + ", NULL)",
        "INSERT INTO CADPROLIC_DETALHE (NUMLIC, ITEM_CADPROLIC, ID_CADORC, ITEMORC) VALUES (" + n + ", 1, " + n +
            ", 1)",
        "INSERT INTO VCADORC (ID_CADORC, ITEM, CODIF, VLRUNI) VALUES (" + n + ", 1, 5, 25.5)",
        "INSERT INTO FCADORC (PK_FCADORC, ID_CADORC, CODIF, DATA_PREENCHIMENTO) VALUES (" + n + "5, " + n +
            ", 5, '2023-01-16')",
    };
    // The kinds are told apart by their exact text, accents included. An ordinary purchase matches
    // neither test and needs no more rows.
    if (objeto == "Compras e Serviços de TI")
        sql.push_back("UPDATE CADLIC SET COMPTI_FINALIDADE_TCE = 'S', COMPTI_COMPATIBLIDADE_TCE = 'S',"
                      " COMPTI_SUBSTITUICAO_TCE = 'N', COMPTI_MARCAS_TCE = 'N', COMPTI_DESCTECNICA_TCE = 'S',"
                      " COMPTI_SOFTWARE_TCE = 'N', COMPTI_MANUAIS_TCE = 'S', COMPTI_HOMOLOGACAO_TCE = 'S'"
                      " WHERE NUMLIC = " +
                      n);
    if (objeto == "Obras e Serviços de Engenharia") {
        // COD_INFOBRAS 1 ties this kind of works to the item inserted above, which carries the
        // same code.
        sql.push_back("INSERT INTO INFOBRAS_TP_LIC (NUMLIC, COD_INFOBRAS, COD_INFOBRAS_TP, DESCTOPICO_INFOBRAS_TP,"
                      " COD_INFOBRAS_TP_TCE) VALUES (" +
                      n + ", 1, 1, 'Construção, reforma ou ampliação de:', '1')");
        // COD_LATLNG 1 is the link from the item. The coordinates are texts, one with a decimal
        // comma and one with a decimal point, so a works contracting exercises both spellings.
        sql.push_back("INSERT INTO INFOBRAS_LATLNG_LIC (NUMLIC, COD_LATLNG, DESC_LATLNG, LATITUDE_LATLNG,"
                      " LONGITUDE_LATLNG) VALUES (" +
                      n + ", 1, 'Rua das Flores, 100', '-23,5505', '-46.63')");
    }
    return sql;
}

// A complete direct contracting with its object.
inline std::vector<std::string> completa(int numlic, int codmod, const std::string& objeto, const std::string& artigo)
{
    std::vector<std::string> sql = contratacao(numlic, codmod, objeto, artigo);
    // The vector returned by objetoDa() lives until the loop ends, so its strings can be moved out
    // rather than copied.
    for (std::string& linha : objetoDa(numlic, objeto)) sql.push_back(std::move(linha));
    return sql;
}

// Must stay equal to the object kind the generator turns into ComprasServicos; any other text
// leads to the message about the object type.
inline const char* const Compras = "Compras e Serviços";

// The database, the output folder, the screen double and the SQL helpers come from LicitacaoTeste;
// this class adds what is particular to row 3.
class DispInex : public LicitacaoTeste {
protected:
    void preencheBanco() override
    {
        executa(
            {"INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', 1234, "
             "'S')",
             "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (2, 'CAMARA MUNICIPAL', 5678, 'S')",
             "INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (1, 'DISPENSA', 'DISPENSA')",
             "INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (2, 'INEXIGIBILIDADE', 'INEXIGIBILIDADE')",
             "INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (3, 'DISPENSA ELETRONICA', 'DISPENSA "
             "ELETRÔNICA')",
             "INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (4, 'CONCORRENCIA', 'CONCORRÊNCIA')",
             "INSERT INTO MODLICANO (CODMOD, EMPRESA, ANOMOD) VALUES (1, 1, 2023)",
             "INSERT INTO MODLICANO (CODMOD, EMPRESA, ANOMOD) VALUES (2, 1, 2023)",
             "INSERT INTO MODLICANO (CODMOD, EMPRESA, ANOMOD) VALUES (3, 1, 2023)",
             "INSERT INTO MODLICANO (CODMOD, EMPRESA, ANOMOD) VALUES (4, 1, 2023)",
             "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('001', 'CIMENTO', 'SC')",
             "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, CATEGORIA, GRUPO, MODALIDADE)"
             " VALUES (1, 100, 1, 'N', '3', '3', '90')",
             "INSERT INTO TABCATEC (PK_TABCATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO)"
             " VALUES (1, '3', '3', '90', '30', '16')",
             "INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (5, '01', 'CIMENTEIRA PAULISTA',"
             " '12345678000199')",
             "INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, AUDESP_NUMERO) VALUES (6, '02', 'JOSE DA SILVA',"
             " '12345678909')",
             "INSERT INTO DESFOR (CODIF, CODTIP, NOMEFOR, ESTRANGEIRO, ESTRANGEIRO_DOC) VALUES (7, '03',"
             " 'CEMENTOS DEL SUR', 'S', 'EXT-7')"});
        // Comes after the lookup rows it refers to. Several tests update CADLIC without a WHERE
        // and rely on this being the only contracting.
        executa(completa(200, 1, Compras, "art. 24, ii, lei 8666/93"));
    }

    // One run of row 3 through the frame, as the window runs it.
    bool gera3(const TipoLicitacao& tipo = TiposLicitacao()[3])
    {
        // A new generator for each call, so no error flag is carried over from an earlier run. The
        // result is true when the run reported an error, hence the ASSERT_FALSE in the tests that
        // go on to read a file.
        GeradorLicitacao gerador(tipo, *dados);
        gerador.gera(contexto(), *ponte);
        return gerador.erro();
    }
    std::filesystem::path lote(int n) const
    {
        // The parentheses are needed: / binds more tightly than +, and the name must be complete
        // before it is joined to the folder. The lot is written without padding, as in LT1.
        return saida() / ("AUDESP4_3_DISPENSA_INEXIGIBILIDADE_LT" + std::to_string(n) + ".XML");
    }
    // The file's text without the indentation between its tags.
    std::string arquivo(int n)
    {
        // Converted to UTF-8 first, so that accented text can be compared with the literals in the
        // tests.
        const std::string texto = latin1ToUtf8(LeArquivo(lote(n)));
        std::string compacto;
        for (std::size_t i = 0; i < texto.size(); ++i) {
            compacto.push_back(texto[i]);
            if (texto[i] != '>') continue;
            // j passes over blanks and line ends after a '>'. For "<a>", a line feed, two blanks
            // and "<b>", i is 2 and j stops at 6, on the '<'.
            std::size_t j = i + 1;
            while (j < texto.size() && (texto[j] == ' ' || texto[j] == '\r' || texto[j] == '\n')) ++j;
            // One less than j, because the loop's ++i then lands on the '<'. If text follows
            // instead, i is left alone and the blanks are copied, so " Caixa Econômica " keeps its
            // leading blank.
            if (j < texto.size() && texto[j] == '<') i = j - 1;
        }
        return compacto;
    }
    // Added to assertions as their failure text. The memo may be empty even then, so the index is
    // guarded.
    std::string primeiraLinha() { return tela.memo().empty() ? "" : tela.memo()[0]; }
    // Holds only for a database in which the test itself has set no other mark: a row inserted as
    // 'S', as in the lot-numbering test, would be counted as a change.
    void nadaMudou()
    {
        EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLICITACAO WHERE ENVIOU_TCE <> 'X'"), 0);
        // Both columns start as NULL, so any value in either one means that the contracting was
        // marked as sent.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM CADLIC WHERE ENVIOTCE IS NOT NULL OR LOTEENVIO_TCE IS NOT NULL"), 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB"), 0);
        EXPECT_TRUE(std::filesystem::is_empty(saida()));
    }
};

inline void validaContraOEsquema(const std::filesystem::path& arquivo)
{
    // The path starts at the source tree given by the build, so the check does not depend on the
    // folder the tests are started from.
    const EsquemaXsd esquema(std::filesystem::path(AUDESP_SOURCE_DIR) /
                             "tests/procurement/xsd/AUDESP4_LIC_REG_NAO3_2023_A.xsd");
    const ResultadoValidacao validacao = esquema.Valida(arquivo);
    // Only the default namespace's trailing blank, which the suite has always written, is named.
    ASSERT_FALSE(validacao.erros.empty());
    // Starts at 1 because error 0 is the expected one about the namespace. Each further error
    // becomes a failure of its own, so one run lists them all.
    for (std::size_t i = 1; i < validacao.erros.size(); ++i) ADD_FAILURE() << validacao.erros[i].Texto();
    // The expected error must also come first; a different one in that position fails here with
    // its text.
    EXPECT_NE(validacao.erros[0].causa.find("'http://www.tce.sp.gov.br/audesp/xml/licitacao3 ' is not a valid URI"),
              std::string::npos)
        << validacao.erros[0].Texto();
}

}  // namespace audesp::teste
