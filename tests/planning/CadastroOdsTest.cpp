/*
 * Tests the registry that ties programs included by amending laws to their ODS and goals, for the
 * exercise 2024. SetUp stores laws, programs and goals, gera builds the context and runs
 * GeradorCadastroOds against the test's screen, and programas reads the file back as short text
 * lines. The package and quadrimester choose a range of start dates, and with it the programs
 * listed. Answers to dialogs and the cancel hook must be set before gera runs.
 */
#include <gtest/gtest.h>

#include "PlanejamentoTeste.h"
#include "planning/CadastroOds.h"
#include "support/Arquivos.h"
#include "support/LeituraXml.h"
#include "support/PastaTemporaria.h"
#include "xml/EscritorXsd.h"
#include "xml/ValidadorXsd.h"
#include "xml/tribunal/AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A.h"

namespace audesp::teste {
namespace {

const std::string Arquivo = "AUDESP_CADASTRO_PLANEJAMENTO_ODS_2024.XML";

// Programs included by amending laws of the exercise 2024: 0004 by the law from 02.01 (ODS 3 with
// goals 1, 2 and 5, ODS 8 with goal 1), 0005 by the law from 15.06 (no ODS); 0001 of the plan's own
// law is never listed.
class CadastroOdsTest : public PlanejamentoTeste {
protected:
    void SetUp() override
    {
        PlanejamentoTeste::SetUp();
        lei(1, "PPA", "NV", "3100", Date(2021, 11, 30), Date(2022, 1, 1), 2022);
        lei(2, "ALT", "AL", "3201", Date(2023, 12, 20), Date(2024, 1, 2));
        lei(3, "ALT", "AL", "3250", Date(2024, 6, 1), Date(2024, 6, 15));
        programa(10, "0001", "NV", 1);
        programa(40, "0004", "IN", 2);
        programa(50, "0005", "IN", 3);
        meta(1, 10, std::nullopt);
        // Goals are stored out of order, ODS 8 before 3 and goal 5 before 1 and 2, so the expected
        // "3[1,2,5] 8[1]" proves that the output is sorted.
        for (const auto& [prog, ods, meta] : {std::tuple{10, 1, 1}, {40, 8, 1}, {40, 3, 5}, {40, 3, 1}, {40, 3, 2}})
            conexao().execute(
                "INSERT INTO PPA_PROGODS (CODPROG, CODODS, CODMETAODS) VALUES (:P, :O, :M)",
                db::Params{{"P", std::int64_t{prog}}, {"O", std::int64_t{ods}}, {"M", std::int64_t{meta}}});
    }

    void gera(int pacote, int quadrimestre)
    {
        ContextoExecucao c;
        c.exercicio = 2024;
        c.entidadeAudesp = 6291;
        c.municipio = "6291";
        c.indicePacote = pacote;
        // The quadrimester is an index from 0, and -1 stands for none: -1 gives month 0, 0 gives 1
        // and 1 gives 2.
        c.mes = quadrimestre < 0 ? 0 : quadrimestre + 1;
        c.pastaSaida = pastaXml().string() + "/";
        c.hoje = Date(2024, 9, 15);
        PonteTela ponte(tela);
        GeradorCadastroOds(inicial()).gera(c, ponte);
    }
    // Makes one line per Programa, such as "4: 3[1,2,5] 8[1]": the program number, then each ODS
    // with its goals in brackets. The marker NaoAtreladoODS becomes " sem ODS", so a program with
    // the marker differs from one that has neither marker nor ODS.
    std::vector<std::string> programas()
    {
        const LeituraXml x(DocumentoGravado(pastaXml() / Arquivo));
        std::vector<std::string> lista;
        for (xmlNode* p : LeituraXml::filhos(x.raiz())) {
            if (LeituraXml::nome(p) != "Programa") continue;
            std::string linha = LeituraXml::texto(LeituraXml::filho(p, "NumeroPrograma")) + ":";
            for (xmlNode* f : LeituraXml::filhos(p)) {
                if (LeituraXml::nome(f) == "NaoAtreladoODS") linha += " sem ODS";
                if (LeituraXml::nome(f) != "Ods") continue;
                linha += " " + LeituraXml::texto(LeituraXml::filho(f, "CodigoODS")) + "[";
                std::string metas;
                for (xmlNode* m : LeituraXml::filhos(LeituraXml::filho(f, "Metas")))
                    metas += (metas.empty() ? "" : ",") + LeituraXml::texto(m);
                linha += metas + "]";
            }
            lista.push_back(linha);
        }
        return lista;
    }
};

TEST(CadastroOdsPeriodo, TabelaComoDada)
{
    const auto texto = [](int pacote, int quadrimestre) {
        const auto p = PeriodoDoCadastroOds(pacote, quadrimestre, 2024);
        return p ? p->first.toISO() + " " + p->second.toISO() : std::string("todos");
    };
    EXPECT_EQ(texto(0, -1), "2024-01-01 2024-01-02");
    EXPECT_EQ(texto(0, 2), "2024-01-01 2024-01-02");
    EXPECT_EQ(texto(1, 0), "2024-01-02 2024-04-30");
    EXPECT_EQ(texto(1, 1), "2024-04-01 2024-08-31");
    EXPECT_EQ(texto(1, 2), "2024-05-01 2024-12-31");
    EXPECT_EQ(texto(1, -1), "todos");
}

TEST_F(CadastroOdsTest, ProgramasIncluidosComSuasOdsEMetas)
{
    gera(1, -1);
    ASSERT_TRUE(std::filesystem::exists(pastaXml() / Arquivo));
    const std::string bruto = ConteudoDoArquivo(pastaXml() / Arquivo);
    EXPECT_NE(bruto.find("../pecasplanejamento/AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A.XSD"),
              std::string::npos);
    EXPECT_NE(bruto.find("<NaoAtreladoODS/>"), std::string::npos);
    const LeituraXml x(DocumentoGravado(pastaXml() / Arquivo));
    EXPECT_EQ(LeituraXml::nome(x.raiz()), "CadastroPlanejamento");
    EXPECT_EQ(x.texto("Descritor/gen:TipoDocumento"), "PLAN-CADASTRO-ODS");
    EXPECT_EQ(x.texto("Descritor/gen:CicloOrcamento"), "5");
    EXPECT_EQ(programas(), (std::vector<std::string>{"4: 3[1,2,5] 8[1]", "5: sem ODS"}));
    // The only goal was stored without a court code; the run fills in its own number, 1.
    EXPECT_EQ(conteudo("SELECT CODTCE FROM PPA_METAS"), conteudo("SELECT 1 FROM RDB$DATABASE"));
}

TEST_F(CadastroOdsTest, ArquivoValidaNoEsquemaDaDeclaracao)
{
    gera(1, -1);
    PastaTemporaria pasta;
    const XmlUnidade& unidade = AUDESP_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A::unidade;
    // The schema files are written to one temporary folder first, and the one named after the unit
    // is then opened from there. Each validation error becomes its own failure, so one run shows
    // them all.
    for (const ArquivoXsd& xsd : EscreveXsd(unidade)) PastaTemporaria::grava(pasta / xsd.nome, xsd.texto);
    const EsquemaXsd esquema(pasta / (std::string(unidade.nome) + ".xsd"));
    for (const auto& e : esquema.Valida(pastaXml() / Arquivo).erros) ADD_FAILURE() << e.Texto();
}

TEST_F(CadastroOdsTest, InicialSoComAsLeisDoPrimeiroOuSegundoDeJaneiro)
{
    gera(0, -1);
    // The range ends on 2 January, so 0004, whose law starts that day, is in and 0005, from 15
    // June, is out.
    EXPECT_EQ(programas(), std::vector<std::string>{"4: 3[1,2,5] 8[1]"});
}

TEST_F(CadastroOdsTest, SemNenhumaOdsENaoNaoGeraArquivo)
{
    conexao().execute("DELETE FROM PPA_PROGODS");
    tela.responde(ResultadoModal::mrNo);
    gera(1, -1);
    EXPECT_FALSE(std::filesystem::exists(pastaXml() / Arquivo));
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"Arquivo não Gerado"});
    ASSERT_EQ(tela.dialogos.size(), 2u);
    EXPECT_TRUE(tela.dialogos[0].pergunta);
    EXPECT_EQ(tela.dialogos[0].texto,
              "Não foi definida nenhuma ODS, se continuar o arquivo será gerado sem "
              "informações de ODS!!!\rDeseja continuar a gerar o arquivo sem informação de ODS?");
    EXPECT_EQ(tela.dialogos[1].texto.rfind("Para relacionar a ODS aos programas", 0), 0u);
}

TEST_F(CadastroOdsTest, SemNenhumaOdsESimGeraSemOds)
{
    conexao().execute("DELETE FROM PPA_PROGODS");
    tela.responde(ResultadoModal::mrYes);
    // Index 1 covers 1 April to 31 August: 0005 (15 June) is in and 0004 (2 January) is out.
    gera(1, 1);
    EXPECT_EQ(tela.memo(), std::vector<std::string>{"Arquivo gerado sem informações de ODS"});
    EXPECT_EQ(programas(), std::vector<std::string>{"5: sem ODS"});
}

TEST_F(CadastroOdsTest, CancelamentoNaoDeixaArquivo)
{
    // The hook asks for the cancel whenever the run lets the screen process its events, so the
    // first such moment is already enough.
    tela.aoProcessarEventos = [this] { tela.pedeCancelamento(); };
    gera(1, -1);
    EXPECT_FALSE(std::filesystem::exists(pastaXml() / Arquivo));
}

}  // namespace
}  // namespace audesp::teste
