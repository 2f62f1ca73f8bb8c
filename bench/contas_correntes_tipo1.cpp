// The current-account builders over the large generated town (CidadeGrande.h, five units): type 1
// (DisponibilidadeFinanceira) on the 648 cash accounts the town marks for it, four funding sources
// each, and, on accounts this benchmark marks, a commitment kind (type 28, EmpenhoEmitido, on the 648
// analytic accounts of group 3: ten commitments of 2022, each of one budget unit) and a revenue kind
// (type 5, ReceitaArrecadar, on the 648 analytic accounts of group 4: forty revenue codes the court's
// table takes, each of one source). Each builder runs for December of unit 1 (the opening balances read every posting
// before it, the movement those of the month) next to a bare fetch of the rows it reads through the Firebird client
// interface, the tables settled first and the two sides taking turns: the ratio is what the builder adds to reading its
// input.

#include "CidadeGrande.h"
#include "Comparacao.h"
#include "TelaMensalMuda.h"

#include <cstdio>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <libxml/tree.h>

#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "dbclient/Connection.h"
#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/ContasCorrentes.h"
#include "monthly/contascorrentes/Descritores.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"
#include "xml/TXMLDocument.h"

namespace {

namespace fs = std::filesystem;
using namespace audesp;
using db::Params;

class RegrasQueAceitam : public VerificacoesCadastro {
public:
    bool VERIFICA_GRUPO_VINCULO(const std::string&) override { return true; }
    bool VALIDA_APLICACAO(const std::string&, const std::string&) override { return true; }
};

// The monthly run of December for unit 1 on the large town, built once per process.
class Cidade {
public:
    Cidade() : cidade_("contas-correntes", ", CONSIDERA_ANOANT = 'N'")
    {
        marcaOutrosTipos(cidade_.conexao());
        sessao().dialogos = std::make_shared<bench::DialogosMudos>();
        mensais_ = std::make_unique<TdmMensais>(cidade_.dm());
        TdmMensais& m = *mensais_;
        m.tela = &tela_;
        m.Verificacoes = std::make_shared<RegrasQueAceitam>();
        PedidoMensal dezembro;
        dezembro.entidade = 1;
        dezembro.mes = 12;
        dezembro.textoMes = "Dezembro";
        execucao_ = ContextoDoPedido(dezembro, m.sessaoDoModulo());
        execucao_.mensal.isolado = true;
    }
    ~Cidade() { mensais_.reset(); }

    TdmMensais& mensais() { return *mensais_; }
    // The run context of December for entity 1, the builders storing their rows.
    const ContextoExecucao& execucao() const { return execucao_; }
    fs::path banco() const { return cidade_.banco(); }
    int linhasDoMemo() const { return tela_.linhasDoMemo; }

private:
    // The analytic accounts of group 3 carry the commitments (type 28), their postings the unit's
    // budget units; those of group 4 the revenue (type 5), their postings one of 400 revenue codes,
    // each in the court's table. The generated town's keys never repeat, so every kind would have as
    // many items as the month has postings on its accounts, whatever its key: here each kind's key
    // repeats as a town's does, so its items are its own (type 1: four sources per account; type 28:
    // ten commitments, each of one budget unit; type 5: forty revenue codes, each of one source).
    static void marcaOutrosTipos(db::Connection& c)
    {
        c.execute("UPDATE CONPLA_TCE SET ESPECIFIC = '(28)' WHERE TIPO = 'A' AND BALCO STARTING WITH '3'");
        c.execute("UPDATE CONPLA_TCE SET ESPECIFIC = '(5)' WHERE TIPO = 'A' AND BALCO STARTING WITH '4'");
        c.execute("UPDATE CONDIA_TCE SET FONGRUPO = LPAD(MOD(SEQUENCIA / 20, 4) + 1, 3, '0') WHERE BALCO "
                  "STARTING WITH '1'");
        c.execute("UPDATE CONDIA_TCE SET NDOC = MOD(SEQUENCIA / 7, 10) + 1, UO = MOD(SEQUENCIA / 7, 10) / 2 + 1, "
                  "UE = MOD(MOD(SEQUENCIA / 7, 10), 3) + 1 WHERE BALCO STARTING WITH '3'");
        c.execute(
            "UPDATE CONDIA_TCE SET CODRE = '1' || LPAD(MOD(SEQUENCIA / 13, 40) + 1, 7, '0'), FONGRUPO = "
            "LPAD(MOD(SEQUENCIA / 13, 40) / 10 + 1, 3, '0'), VINCODIGO_DET = '0000' WHERE BALCO STARTING WITH '4'");
        // The court's revenue table of the chart's database, from its own script.
        std::ifstream script(bench::PastaDoFonte() / "db/schema/pcasp/110_mensal.sql", std::ios::binary);
        std::ostringstream texto;
        texto << script.rdbuf();
        const std::string todas = texto.str();
        const std::size_t inicio = todas.find("CREATE TABLE TABRECEITA");
        c.execute(todas.substr(inicio, todas.find(';', inicio) - inicio));
        bench::RepeteNoServidor(c, 1, 401, "", "",
                                "    INSERT INTO TABRECEITA (CODRE, NOMRE, TIPO, UF, ANO, UTILIZA) VALUES ('1' || "
                                "LPAD(:I, 7, '0') || '00', 'RECEITA', 'A', 'SP', '2022', 'S');\n");
    }

    bench::CidadeGrande cidade_;
    std::unique_ptr<TdmMensais> mensais_;
    ContextoExecucao execucao_;
    bench::TelaMuda tela_;
};

Cidade& cidade()
{
    static Cidade c;
    return c;
}

// One builder measured: its type, its sheet and the bare fetch of the postings it reads for December
// (every posting of unit 1 up to the end of the year on the type's accounts, with the columns its
// queries read).
struct Construtor {
    int tipo;
    const char* nome;
    const contascorrentes::DescritorContaCorrente& (*descritor)();
    const char* leituraDoDiario;
};

const Construtor Construtores[] = {
    {1, "DisponibilidadeFinanceira de dezembro", contascorrentes::DescritorDisponibilidadeFinanceira,
     "SELECT CONDIA_TCE.BALCO, CONDIA_TCE.UG, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET, "
     "CONDIA_TCE.CREDI, CONDIA_TCE.DEBIT FROM CONDIA_TCE WHERE CONDIA_TCE.DATAE <= '2022-12-31' AND CONDIA_TCE.IE < "
     "32 AND CONDIA_TCE.UG = 1 AND CONDIA_TCE.BALCO STARTING WITH '1'"},
    {28, "EmpenhoEmitido de dezembro", contascorrentes::DescritorEmpenhoEmitido,
     "SELECT CONDIA_TCE.BALCO, CONDIA_TCE.UG, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.CODLO, CONDIA_TCE.UO, "
     "CONDIA_TCE.UE, CONDIA_TCE.CREDI, CONDIA_TCE.DEBIT FROM CONDIA_TCE WHERE CONDIA_TCE.DATAE <= '2022-12-31' AND "
     "CONDIA_TCE.IE < 32 AND CONDIA_TCE.UG = 1 AND CONDIA_TCE.BALCO STARTING WITH '3'"},
    {5, "ReceitaArrecadar de dezembro", contascorrentes::DescritorReceitaArrecadar,
     "SELECT CONDIA_TCE.BALCO, CONDIA_TCE.UG, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET, "
     "CONDIA_TCE.CODRE, CONDIA_TCE.CREDI, CONDIA_TCE.DEBIT FROM CONDIA_TCE WHERE CONDIA_TCE.DATAE <= '2022-12-31' "
     "AND CONDIA_TCE.IE < 32 AND CONDIA_TCE.UG = 1 AND CONDIA_TCE.BALCO STARTING WITH '4'"},
};

// The builder's December run; returns the number of items it added and the lines it wrote to the
// memo.
std::pair<int, std::size_t> executaDezembro(const Construtor& c)
{
    TdmMensais& m = cidade().mensais();
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<AUDESP_CONTASCORRENTES_2021_A::TXMLCCDetalheMovimentoMensal_t>(
        "DetalheMovimentoMensal");
    ContextoContaCorrente ctx;
    ctx.Mensais = &m;
    ctx.Exercicio = "2022";
    contascorrentes::PreparaPeriodo(ctx, cidade().execucao(), std::nullopt);
    ctx.ListaContasCorrentes = raiz->GetContasCorrentes()->Add();
    const int memoAntes = cidade().linhasDoMemo();
    contascorrentes::ConstrutorContaCorrente(m, ctx, *contascorrentes::TipoContaCorrentePorNumero(c.tipo),
                                             c.descritor())
        .executa();
    return {static_cast<int>(xmlChildElementCount(ctx.ListaContasCorrentes->NoLibXml())),
            static_cast<std::size_t>(cidade().linhasDoMemo() - memoAntes)};
}

}  // namespace

int main()
{
    bench::ClienteCru cru(bench::ParametrosDoBanco(cidade().banco()));
    bench::AssentaTabelas(cru, {"CONDIA_TCE", "CONPLA_TCE", "FONGRUPO", "TABEMPRESA", "TABRECEITA"});
    for (const Construtor& c : Construtores) {
        std::int64_t linhas = 0;
        std::pair<int, std::size_t> itens;
        bench::Compara(
            c.nome, [&] { itens = executaDezembro(c); }, [&] { linhas = cru.busca(c.leituraDoDiario); });
        std::printf("  linhas do diário lidas %lld, itens %d, linhas no log %zu\n", static_cast<long long>(linhas),
                    itens.first, itens.second);
    }
    return 0;
}
