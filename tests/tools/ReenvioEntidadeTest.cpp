/*
 * Runs the resend of one entity's registrations against a test database and checks the written
 * XML, the dialogs and the lines shown on screen. A test inserts rows with `carrega`, calls
 * `executa`, then finds the file through `arquivo` and walks it with the element readers. The
 * database, output folder and recorded screen `tela` belong to the fixture, so a test that runs
 * several cases in one body clears the dialogs and rows itself between them. Refusals are checked
 * through a file with known content left in the output folder beforehand: it must survive when
 * generation never starts, and disappear when generation fails halfway.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "ReenvioTeste.h"
#include "support/Arquivos.h"
#include "support/LeituraXml.h"
#include "tools/reenvio/ReenvioEntidade.h"

namespace audesp::teste {
namespace {

namespace fs = std::filesystem;

using Colunas = std::map<std::string, std::string>;

// Loaded registrations of entity 5 marked for April ("04") and rows that the April resend of entity 5
// leaves out: another entity's, another month's and unmarked ones.
class ReenvioEntidadeTest : public ReenvioTeste {
protected:
    // A loaded row of `tabela` for entity `entidade`, marked `mes` (empty: unmarked), with `colunas`.
    void carrega(const std::string& tabela, int codigo, int entidade, const std::string& mes, Colunas colunas)
    {
        // `colunas` is a copy, so the key, entity and year are overwritten here whatever the
        // caller put in them.
        colunas["CODIGO"] = std::to_string(codigo);
        colunas["ENTIDADE_KOVA"] = std::to_string(entidade);
        colunas["EXERC"] = "2024";
        // `emplace` adds a value only when the caller gave none: a row passed with OPERACAO
        // "ALTERACAO" keeps it. MES stays "03" even for rows marked "04", so a test that expects
        // them in the April file shows that the mark in REENVIO selects, not MES.
        colunas.emplace("MES", "03");
        colunas.emplace("OPERACAO", "INCLUSAO");
        std::string nomes, valores;
        db::Params p;
        int i = 0;
        // Columns and bind names grow in step, in the map's alphabetical order: ANO and CODIGO
        // alone would give "ANO, CODIGO" and ":V0, :V1". Values are bound, while table and column
        // names are joined into the SQL text and must be valid identifiers.
        for (const auto& [coluna, valor] : colunas) {
            const std::string nome = "V" + std::to_string(i++);
            nomes += (nomes.empty() ? "" : ", ") + coluna;
            valores += (valores.empty() ? ":" : ", :") + nome;
            p.set(nome, valor);
        }
        // An unmarked row leaves REENVIO out of the INSERT instead of storing an empty text.
        // `colunas` must not hold REENVIO itself, or the column would be named twice.
        if (!mes.empty()) {
            nomes += ", REENVIO";
            valores += ", :MARCA";
            p.set("MARCA", mes);
        }
        conexao().execute("INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + valores + ")", p);
    }

    // `mes` counts from zero: 3 is April, read from mark "04", 12 is the closing month, mark "13",
    // and -1 means no month chosen. `digitada` is the entity as typed, which goes into the file
    // name, and `entidade` is the code whose rows are read.
    std::vector<DocumentoGerado> executa(int mes, const std::string& digitada = "5", const std::string& entidade = "5")
    {
        PonteTela ponte(tela);
        ExecucaoReenvioEntidade execucao(dm(), {mes, digitada, entidade, entidade + " CAMARA MUNICIPAL"});
        return execucao.executa(ponte);
    }
    // The defaults name the file of `executa(3)`. The month is given here by its name, not by the
    // index that `executa` takes, and the entity is the typed form.
    fs::path arquivo(const std::string& mes = "Abril", const std::string& entidade = "5") const
    {
        return pastaXml() / NomeArquivoReenvioEntidade(entidade, "2024", mes);
    }
    // The element reached from `no` by a path of qualified names ("Numero/gen:Numero"). A missing one
    // (or a null `no`) fails the test and gives null, which the readers below take for nothing: a
    // wrong document fails its test instead of ending the test program.
    static xmlNode* elemento(xmlNode* no, const std::string& trajeto)
    {
        // For "Numero/gen:Numero" the first turn takes "Numero" and moves `inicio` to 7, and the
        // second finds no slash, takes the rest and leaves. The loop also ends as soon as a step
        // is missing, so `filho` is never called on null.
        for (std::size_t inicio = 0; no != nullptr;) {
            const auto barra = trajeto.find('/', inicio);
            // With no further slash, `npos` is passed as the length, which makes `substr` take
            // everything up to the end.
            no = LeituraXml::filho(no, trajeto.substr(inicio, barra == std::string::npos ? barra : barra - inicio));
            if (barra == std::string::npos) break;
            inicio = barra + 1;
        }
        // ADD_FAILURE records the failure and carries on. The ASSERT macros return without a
        // value, so they can't be used in a function that returns a node.
        if (no == nullptr) ADD_FAILURE() << "elemento ausente: " << trajeto;
        return no;
    }
    static std::string textoEm(xmlNode* no, const std::string& trajeto)
    {
        const xmlNode* e = elemento(no, trajeto);
        return e ? LeituraXml::texto(e) : std::string();
    }
    static std::vector<xmlNode*> filhosEm(xmlNode* no, const std::string& trajeto)
    {
        const xmlNode* e = elemento(no, trajeto);
        return e ? LeituraXml::filhos(e) : std::vector<xmlNode*>();
    }
    static std::vector<std::string> nomesEm(xmlNode* no, const std::string& trajeto)
    {
        const xmlNode* e = elemento(no, trajeto);
        return e ? LeituraXml::nomesDosFilhos(e) : std::vector<std::string>();
    }
    // The records of ListaCadastros of the written file, each as its element and its children's names.
    std::vector<std::string> registros(const LeituraXml& xml)
    {
        // A record becomes one text such as "CredorFornecedorDevedor: Identificacao Nome
        // OperacaoCadastro", so a single comparison covers the order of the records and the order
        // of the children inside each.
        std::vector<std::string> r;
        for (xmlNode* item : filhosEm(xml.raiz(), "ListaCadastros")) {
            std::string t = LeituraXml::nome(item) + ":";
            for (const std::string& filho : LeituraXml::nomesDosFilhos(item)) t += " " + filho;
            r.push_back(t);
        }
        return r;
    }
    std::string linhasDaTela() const
    {
        std::string t;
        // A line reads "CodigoAplicacao=2/1": section, number of records, numeric status. Each
        // entry ends with a blank, so an expected text must end with one too.
        for (const LinhaArquivo& l : tela.linhas())
            t += l.descricao + "=" + l.registros + "/" + std::to_string(static_cast<int>(l.status)) + " ";
        return t;
    }
};

TEST_F(ReenvioEntidadeTest, EscreveSoOsRegistrosMarcadosDaEntidadeNoMesNaOrdemDasSecoes)
{
    // The rows go in out of order on purpose: the last section first, and CODIGO 2 before CODIGO
    // 1. The order expected below can't come from the order of insertion.
    carrega("ADP_CAD_ADCONTRATO", 1, 5, "04",
            {{"NUMEROTERMO", "1"},
             {"ANOEMISSAO", "2024"},
             {"NUMEROCONVENIO", "0007/2023"},
             {"ANOCONVENIO", "2023"},
             {"DESCRICAOALTERACAO", "PRAZO"},
             {"DATAASSINATURA", "2024-04-02"}});
    carrega("ADP_CAD_APLICACAO", 2, 5, "04",
            {{"FIXO", "110"}, {"VARIAVEL", "0000"}, {"FUNDEB", "N"}, {"NOME", "GERAL"}});
    carrega("ADP_CAD_APLICACAO", 1, 5, "04",
            {{"FIXO", "220"}, {"VARIAVEL", "12"}, {"FUNDEB", "S"}, {"NOME", "FUNDEB"}});
    // Each of these three rows misses in one respect only: entity 8, mark "05", no mark. If a
    // single condition of the selection were lost, one of them would show up as an extra record.
    carrega("ADP_CAD_APLICACAO", 3, 8, "04", {{"FIXO", "330"}, {"FUNDEB", "N"}, {"NOME", "OUTRA ENTIDADE"}});
    carrega("ADP_CAD_APLICACAO", 4, 5, "05", {{"FIXO", "440"}, {"FUNDEB", "N"}, {"NOME", "MAIO"}});
    carrega("ADP_CAD_APLICACAO", 5, 5, "", {{"FIXO", "550"}, {"FUNDEB", "N"}, {"NOME", "SEM MARCA"}});
    carrega("ADP_CAD_FORNECEDOR", 1, 5, "04", {{"TIPO", "02"}, {"NUMERO", "12345678909"}, {"NOME", "JOSE"}});
    carrega("ADP_CAD_CONVENIOINICIAL", 1, 5, "04",
            {{"NUMEROCONVENIO", "000123"},
             {"ANOCONVENIO", "2024"},
             {"TIPODOCUMENTO", "01"},
             {"NUMERODOCUMENTO", "11222333000181"},
             {"TIPOLEGISLACAO", "3"},
             {"DATATERMINO", "2025-12-31"},
             {"OPERACAO", "ALTERACAO"}});
    executa(3);

    EXPECT_EQ(tela.textosDosDialogos(),
              (std::vector<std::string>{"Arquivo Gerado com Sucesso!!!",
                                        "O ARQUIVO DEVERÁ SER ENVIADO PELO USUÁRIO AUDESP DA ENTIDADE 5 CAMARA "
                                        "MUNICIPAL!!!"}));
    // The written file is parsed for its structure. It is read again as plain text further down,
    // to check the namespace declarations and the schema location as written.
    const LeituraXml xml(DocumentoGravado(arquivo()));
    ASSERT_NE(xml.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nome(xml.raiz()), "CadastrosContabeis");
    EXPECT_EQ(LeituraXml::namespaceDe(xml.raiz()),
              std::string("http://www.tce.sp.gov.br/audesp/xml/cadastroscontabeis"));
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml.raiz()), (std::vector<std::string>{"Descritor", "ListaCadastros"}));
    const std::string conteudo = DocumentoGravado(arquivo());
    EXPECT_NE(conteudo.find("xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\""), std::string::npos);
    EXPECT_NE(conteudo.find("xmlns:aux=\"http://www.tce.sp.gov.br/audesp/xml/auxiliar\""), std::string::npos);
    EXPECT_NE(conteudo.find("cadastroscontabeis ../cadcontabeis/AUDESP_CADASTROSCONTABEIS_2024_A.XSD\""),
              std::string::npos);
    EXPECT_EQ(nomesEm(xml.raiz(), "Descritor"),
              (std::vector<std::string>{"gen:AnoExercicio", "gen:TipoDocumento", "gen:Entidade", "gen:Municipio",
                                        "gen:DataCriacaoXML"}));
    EXPECT_EQ(LeituraXml::texto(xml.caminho("Descritor/gen:TipoDocumento")), "CADASTROS-CONTABEIS");
    // The code comes from CODAUDESP of entity 5 in TABEMPRESA, the municipality from the end of
    // SIAFI_CODIGO in AUDESP.INI, and the date from the session's fixed clock.
    EXPECT_EQ(LeituraXml::texto(xml.caminho("Descritor/gen:Entidade")), "7005");
    EXPECT_EQ(LeituraXml::texto(xml.caminho("Descritor/gen:Municipio")), "6291");
    EXPECT_EQ(LeituraXml::texto(xml.caminho("Descritor/gen:DataCriacaoXML")), "2024-09-15");
    EXPECT_EQ(registros(xml),
              (std::vector<std::string>{
                  "CodigoAplicacao: CodigoAplicacaoFixoFUNDEB CodigoAplicacaoVariavelFUNDEB NomeCodigoAplicacao "
                  "OperacaoCadastro",
                  "CodigoAplicacao: CodigoAplicacaoFixo CodigoAplicacaoVariavel NomeCodigoAplicacao OperacaoCadastro",
                  "CredorFornecedorDevedor: Identificacao Nome OperacaoCadastro",
                  "ConvenioInicial: Numero TipoConvenio OrgaoConcedente FonteRecursos CodigoAplicacao "
                  "IdentificacaoFavorecido Legislacao NumeroProcessoNoOrgao DataAssinatura DataTermino Objeto "
                  "OperacaoCadastro",
                  "TermosAditivosContrato: NumeroTermo AnoEmissao NumeroContrato DescricaoAlteracao DataAssinatura "
                  "OperacaoCadastro"}));
    // The size is asserted before the fixed indexes 0 to 4 are used, so a shorter list stops the
    // test instead of reading past its end.
    const auto itens = filhosEm(xml.raiz(), "ListaCadastros");
    ASSERT_EQ(itens.size(), 5u);
    // CODIGO 1 comes first although it was inserted second. Its FUNDEB "S" selects the element
    // names ending in FUNDEB, while the "N" of the next record selects the plain ones.
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(itens[0], "CodigoAplicacaoFixoFUNDEB")), "220");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(itens[0], "CodigoAplicacaoVariavelFUNDEB")), "12");
    // "0000" is written as a number, so one zero remains.
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(itens[1], "CodigoAplicacaoVariavel")), "0");
    // The document type chooses the element: "02" gives gen:CPF here, and "01" gives gen:CNPJ in
    // the agreement below. The type is also kept in the Tipo attribute.
    xmlNode* cpf = elemento(itens[2], "Identificacao/gen:CPF");
    ASSERT_NE(cpf, nullptr);
    EXPECT_EQ(LeituraXml::atributo(cpf, "Tipo"), "02");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(cpf, "gen:Numero")), "12345678909");
    xmlNode* convenio = itens[3];
    EXPECT_EQ(textoEm(convenio, "Numero/gen:Numero"), "123");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(convenio, "DataTermino")), "2025-12-31");
    EXPECT_EQ(LeituraXml::texto(LeituraXml::filho(convenio, "OperacaoCadastro")), "ALTERACAO");
    EXPECT_NE(elemento(convenio, "IdentificacaoFavorecido/gen:CNPJ"), nullptr);
    EXPECT_EQ(LeituraXml::atributo(LeituraXml::filho(convenio, "Legislacao"), "Tipo"), "3");
    // The contract number of this section is read from the NUMEROCONVENIO column. "0007/2023"
    // loses its slash and becomes 00072023, then its leading zeros, which leaves 72023.
    EXPECT_EQ(textoEm(itens[4], "NumeroContrato/gen:Numero"), "72023");
    // Sections without records still get a line, with 0. The text therefore also fixes the full
    // list of sections and their order.
    EXPECT_EQ(linhasDaTela(), "Descritor=1/1 CodigoAplicacao=2/1 DomicilioBancario=0/1 CredorFornecedorDevedor=1/1 "
                              "InscricaoGenerica=0/1 HistoricoEmpenho=0/1 ConvenioInicial=1/1 ContratoInicial=0/1 "
                              "TermosAditivosConvenio=0/1 TermosAditivosContrato=1/1 ");
}

// The rules of each element that skip, choose or convert, one loaded row each.
struct CasoElemento {
    // Shown through SCOPED_TRACE, so that a failure inside the loop tells which case it belongs
    // to.
    const char* descricao;
    const char* tabela;
    // Only the columns the rule depends on; `carrega` adds the key, entity, year, month, operation
    // and mark.
    Colunas colunas;
    std::vector<std::string> filhos;  // the children of the record, in order
    const char* caminho;              // a path below the record ("a/b"), empty for none
    const char* valor;                // its text
};

TEST_F(ReenvioEntidadeTest, RegrasDosElementosDeCadaTipo)
{
    // Optional elements vanish when their column is missing or holds only blanks: a
    // DVCODIGOAGENCIA of " " gives no DVCodigoAgencia, and a blank LOGRADOURO gives no Endereco,
    // though a CEP alone is enough for one. Other elements stay without a value, and missing
    // numbers such as TIPOCONTACORRENTE become "0". Numbers keep only their digits: "12/2024"
    // gives 122024 and "0040" gives 40.
    const CasoElemento casos[] = {
        {"domicilio sem os opcionais",
         "ADP_CAD_BANCARIO",
         {{"CODIGOBANCO", "001"},
          {"CODIGOAGENCIA", "1234"},
          {"DVCODIGOAGENCIA", " "},
          {"CONTACORRENTE", "99"},
          {"TIPOCONTACORRENTE", "2"}},
         {"CodigoBanco", "CodigoAgencia", "NomeAgencia", "ContaCorrente", "TipoContaCorrente", "NomeContaCorrente",
          "CodigoFonteRecursos", "OperacaoCadastro"},
         "TipoContaCorrente",
         "2"},
        {"domicilio com os opcionais",
         "ADP_CAD_BANCARIO",
         {{"DVCODIGOAGENCIA", "X"}, {"DVCONTACORRENTE", "7"}, {"CODIGOAPLICACAO", "1100000"}},
         {"CodigoBanco", "CodigoAgencia", "DVCodigoAgencia", "NomeAgencia", "ContaCorrente", "DVContaCorrente",
          "TipoContaCorrente", "NomeContaCorrente", "CodigoFonteRecursos", "CodigoAplicacao", "OperacaoCadastro"},
         "TipoContaCorrente",
         "0"},
        {"fornecedor sem endereco",
         "ADP_CAD_FORNECEDOR",
         {{"TIPO", "01"}, {"NUMERO", "11222333000181"}, {"LOGRADOURO", "  "}},
         {"Identificacao", "Nome", "OperacaoCadastro"},
         "Identificacao/gen:CNPJ/gen:Numero",
         "11222333000181"},
        {"fornecedor so com CEP",
         "ADP_CAD_FORNECEDOR",
         {{"TIPO", "03"}, {"NUMERO", "X1"}, {"CEP", "01001-000"}, {"FORNECIMENTO", "PAPEL"}},
         {"Identificacao", "Nome", "Endereco", "Fornecimento", "OperacaoCadastro"},
         "Endereco/gen:CEP",
         "01001-000"},
        {"fornecedor de outro tipo de documento",
         "ADP_CAD_FORNECEDOR",
         {{"TIPO", "04"}, {"NUMERO", "777"}},
         {"Identificacao", "Nome", "OperacaoCadastro"},
         "Identificacao/gen:InscricaoGenerica/gen:Numero",
         "777"},
        {"inscricao generica",
         "ADP_CAD_GENERICA",
         {{"TIPO", "09"}, {"NUMERO", "55"}, {"NOME", "DIVERSOS"}},
         {"InscricaoGenerica", "Nome", "OperacaoCadastro"},
         "InscricaoGenerica/gen:Numero",
         "55"},
        {"historico sem contrato",
         "ADP_CAD_HISTORICO",
         {{"NUMERO", "10"}, {"ANO", "2024"}, {"UO", "3"}, {"HISTORICO", "COMPRA"}},
         {"NumeroEmpenho", "UnidadeOrcamentaria", "UnidadeExecutora", "Historico", "OperacaoCadastro"},
         "UnidadeExecutora",
         "0"},
        {"historico com o numero do contrato",
         "ADP_CAD_HISTORICO",
         {{"NUMERO", "10"}, {"ANO", "2024"}, {"NUMEROCONTRATO", "15"}},
         {"NumeroEmpenho", "UnidadeOrcamentaria", "UnidadeExecutora", "NumeroContrato", "Historico",
          "OperacaoCadastro"},
         "NumeroContrato/gen:Numero",
         "15"},
        {"contrato com documento especial",
         "ADP_CAD_CONTRATOINICIAL",
         {{"NUMEROCONTRATO", "12/2024"},
          {"ANOCONTRATO", "2024"},
          {"TIPOCONTRATACAO", "5"},
          {"TIPODOCUMENTO", "03"},
          {"NUMERODOCUMENTO", "E1"},
          {"DATATERMINO", "2024-12-31"}},
         {"Numero", "TipoContratacao", "IdentificacaoContratado", "NumeroProcessoNoOrgao", "Objeto", "DataAssinatura",
          "DataTermino", "OperacaoCadastro"},
         "Numero/gen:Numero",
         "122024"},
        {"aditamento de convenio",
         "ADP_CAD_ADCONVENIO",
         {{"NUMEROTERMO", "2"}, {"ANOEMISSAO", "2024"}, {"NUMEROCONVENIO", "0040"}, {"ANOCONVENIO", "2022"}},
         {"NumeroTermo", "AnoEmissao", "NumeroConvenio", "DescricaoAlteracao", "DataAssinatura", "OperacaoCadastro"},
         "NumeroConvenio/gen:Numero",
         "40"},
    };
    int codigo = 0;
    for (const CasoElemento& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // The table is emptied before and after the case. All cases share entity 5 and mark "04",
        // so a row left behind would add a second record to the next file.
        conexao().execute(std::string("DELETE FROM ") + caso.tabela);
        carrega(caso.tabela, ++codigo, 5, "04", caso.colunas);
        // The recorded screen outlives a run, so the dialogs of the previous case are dropped
        // first.
        tela.dialogos.clear();
        executa(3);
        const LeituraXml xml(DocumentoGravado(arquivo()));
        const auto itens = filhosEm(xml.raiz(), "ListaCadastros");
        // This also ends the remaining cases, since ASSERT leaves the whole test body and not just
        // this turn of the loop.
        ASSERT_EQ(itens.size(), 1u);
        EXPECT_EQ(LeituraXml::nomesDosFilhos(itens[0]), caso.filhos);
        EXPECT_EQ(textoEm(itens[0], caso.caminho), caso.valor);
        conexao().execute(std::string("DELETE FROM ") + caso.tabela);
    }
}

TEST_F(ReenvioEntidadeTest, SemMarcasOArquivoTemSoODescritorEOsDoisAvisos)
{
    // The only row is marked for May, so April has nothing to write and ListaCadastros is left out
    // entirely rather than written empty.
    carrega("ADP_CAD_APLICACAO", 1, 5, "05", {{"FIXO", "110"}, {"FUNDEB", "N"}});
    executa(3);
    const LeituraXml xml(DocumentoGravado(arquivo()));
    ASSERT_NE(xml.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::nomesDosFilhos(xml.raiz()), std::vector<std::string>{"Descritor"});
    EXPECT_EQ(tela.textosDosDialogos().size(), 2u);
    // Ten lines are the Descritor and the nine sections, so index 1 is CodigoAplicacao, the
    // section of the row that was not selected.
    ASSERT_EQ(tela.linhas().size(), 10u);
    EXPECT_EQ(tela.linhas()[1].registros, "0");
}

TEST_F(ReenvioEntidadeTest, EncerramentoLeAMarca13EONomeTemOBrancoAntesDaExtensao)
{
    carrega("ADP_CAD_GENERICA", 1, 5, "13", {{"TIPO", "09"}, {"NUMERO", "1"}});
    executa(12);
    // The name is spelled out instead of taken from `arquivo`, which calls
    // NomeArquivoReenvioEntidade and would follow any change in it. The blank before ".XML" is
    // part of the expected name.
    const fs::path esperado = pastaXml() / "CadastrosContabeis_A_Reenvio_entidade_kova_5_2024_13º Encerramento .XML";
    ASSERT_TRUE(fs::exists(esperado));
    EXPECT_NE(DocumentoGravado(esperado).find("<InscricaoGenerica>"), std::string::npos);
}

// Entity 8 has no budget, expense, bank or plan rows, so the entity list does not hold it: its court
// code was once written as 0, which the court refuses.
TEST_F(ReenvioEntidadeTest, EntidadeForaDaListaDeEntidadesLevaSeuCodigoDoTribunalNoDescritor)
{
    carrega("ADP_CAD_GENERICA", 1, 8, "04", {{"TIPO", "09"}, {"NUMERO", "1"}});
    // Typed "008" but read as "8": the file name keeps the zeros, while the rows and the court
    // code are found by the plain code.
    executa(3, "008", "8");
    const LeituraXml xml(DocumentoGravado(arquivo("Abril", "008")));
    ASSERT_NE(xml.raiz(), nullptr);
    EXPECT_EQ(LeituraXml::texto(xml.caminho("Descritor/gen:Entidade")), "7008");
    EXPECT_EQ(filhosEm(xml.raiz(), "ListaCadastros").size(), 1u) << "the file is named as typed";
}

TEST_F(ReenvioEntidadeTest, EntidadeSemCodigoDoTribunalEhRecusadaAntesDeComecarOArquivo)
{
    carrega("ADP_CAD_GENERICA", 1, 8, "04", {{"TIPO", "09"}, {"NUMERO", "1"}});
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // run starts.
    std::ofstream(arquivo("Abril", "8"), std::ios::binary) << "anterior";
    // The values are joined to the SQL without quotes, so "NULL" stores a real null. Null, zero
    // and 32768, one above the largest signed 16-bit number, must all lead to the same refusal.
    for (const char* codigo : {"NULL", "0", "32768"}) {
        SCOPED_TRACE(codigo);
        conexao().execute(std::string("UPDATE TABEMPRESA SET CODAUDESP = ") + codigo + " WHERE EMPRESA = 8");
        tela.dialogos.clear();
        const auto gerados = executa(3, "8", "8");
        // A refusal returns no document at all, unlike a failure during generation, which returns
        // one that is not `gravado`.
        EXPECT_TRUE(gerados.empty());
        EXPECT_EQ(tela.textosDosDialogos(),
                  std::vector<std::string>{"A entidade 8 - FUNDO DE PREVIDENCIA não tem o código Audesp informado! "
                                           "Entre na opção \"Configurações Iniciais\" e informe o código Audesp da "
                                           "entidade!"});
        EXPECT_EQ(ConteudoDoArquivo(arquivo("Abril", "8")), "anterior");
        EXPECT_TRUE(tela.linhas().empty());
    }
}

TEST_F(ReenvioEntidadeTest, NumeroSemDigitosParaComAMensagemDoRegistroENaoDeixaArquivo)
{
    std::ofstream(arquivo(), std::ios::binary) << "anterior";
    // This valid record belongs to an earlier section, so the failure comes after generation has
    // begun. The file must then be gone, including the earlier content under the same name.
    carrega("ADP_CAD_APLICACAO", 1, 5, "04", {{"FIXO", "110"}, {"FUNDEB", "N"}});
    carrega("ADP_CAD_CONTRATOINICIAL", 7, 5, "04", {{"NUMEROCONTRATO", "S/N"}, {"ANOCONTRATO", "2024"}});
    const auto gerados = executa(3);
    ASSERT_EQ(gerados.size(), 1u);
    EXPECT_FALSE(gerados[0].gravado());
    EXPECT_FALSE(fs::exists(arquivo()));
    // The message names the section, the CODIGO of the row, the value and its column, so the user
    // can find the record: here row 7, whose "S/N" leaves no digit to write.
    EXPECT_EQ(tela.textosDosDialogos(), std::vector<std::string>{"ContratoInicial, registro 7: o valor \"S/N\" de "
                                                                 "NUMEROCONTRATO não tem dígitos."});
    ASSERT_FALSE(tela.linhas().empty());
    // The failing section is the last line on screen, which shows that the sections after it were
    // not started.
    EXPECT_EQ(tela.linhas().back().descricao, "ContratoInicial");
    EXPECT_EQ(tela.linhas().back().status, StatusArquivo::Erro);
}

TEST_F(ReenvioEntidadeTest, PastaSemBarraFinalEJuntadaComoCaminho)
{
    // The fixture's folder ends with a slash and this one doesn't. Simply joining the texts would
    // put the file beside the folder under a merged name. The call replaces the whole INI, so
    // SIAFI_CODIGO is repeated.
    escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR2024=" + pastaXml().string() +
                     "\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
    executa(3);
    EXPECT_TRUE(fs::exists(arquivo()));
}

struct CasoVerificacao {
    const char* descricao;
    int mes;
    const char* entidade;
    const char* audespIni;  // empty: the fixture's
    const char* dialogo;
};

TEST_F(ReenvioEntidadeTest, VerificacoesAntesDeGerarNaoApagamNemGravam)
{
    // The case that rewrites AUDESP.INI has to stay last: nothing restores the fixture's INI, so
    // any case after it would also run without SIAFI_CODIGO.
    const CasoVerificacao casos[] = {
        {"sem mes", -1, "5", "", "Informe o Mês de Referência!!! "},
        {"sem entidade", 3, "", "", "Informe a Entidade a ser Gerada!!!"},
        {"sem codigo SIAFI", 3, "5", "[46.351.026/0001-85]\r\nDIR2024=x\r\n",
         "O código SIAFI não foi definido! Entre nas configurações iniciais e informe o código SIAFI do município!"},
    };
    std::ofstream(arquivo(), std::ios::binary) << "anterior";
    for (const CasoVerificacao& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        if (*caso.audespIni) escreveAudespIni(caso.audespIni);
        tela.dialogos.clear();
        // The same text serves as typed entity and as code, so the empty one stands for a field
        // left blank.
        executa(caso.mes, caso.entidade, caso.entidade);
        EXPECT_EQ(tela.textosDosDialogos(), std::vector<std::string>{caso.dialogo});
        EXPECT_EQ(ConteudoDoArquivo(arquivo()), "anterior");
    }
}

TEST_F(ReenvioEntidadeTest, EntidadesOferecidasNaoIncluemAsQueGeramSeusArquivos)
{
    // Entity 1 has GERA_AUDESP 'S' and is not offered. Entity 5 has 'N' and entity 8 was inserted
    // without the column, and both are.
    EXPECT_FALSE(EntidadeOferecida(conexao(), "1"));
    // Asserted because the next line dereferences the result. "005" must find the entity stored as
    // 5 and give back the plain code.
    ASSERT_TRUE(EntidadeOferecida(conexao(), "005"));
    EXPECT_EQ(EntidadeOferecida(conexao(), "005")->codigo, "5");
    EXPECT_EQ(EntidadeOferecida(conexao(), "8")->nome, "FUNDO DE PREVIDENCIA");
    EXPECT_FALSE(EntidadeOferecida(conexao(), "9"));
    // Text that is not a number finds nothing, even though it begins with a valid code.
    EXPECT_FALSE(EntidadeOferecida(conexao(), "5'--"));
    // The query must stay open to an ORDER BY appended by its caller.
    EXPECT_EQ(conexao().query(ConsultaEntidadesReenvio() + " ORDER BY EMPRESA").rows.size(), 2u);
}

}  // namespace
}  // namespace audesp::teste
