// The current-account builder of type 1 (DisponibilidadeFinanceira) over the large generated town
// (CidadeGrande.h: 1,000,000 diary rows of five units; unit 1's postings on the 648 cash accounts
// marked for type 1 spread over 100 funding sources and 5 resource-link unfoldings). The builder for
// December (the opening balances read every posting before it, the movement those of the month)
// next to a bare fetch of the same rows through the Firebird client interface, the tables settled
// first and the two sides taking turns: the ratio is what the builder adds to reading its input.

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

#include "common/Texto.h"
#include "data/TDM.h"
#include "data/Valores.h"
#include "db/Connection.h"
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
        sessao().dialogos = std::make_shared<bench::DialogosMudos>();
        mensais_ = std::make_unique<TdmMensais>(cidade_.dm());
        TdmMensais& m = *mensais_;
        m.tela = &tela_;
        m.Verificacoes = std::make_shared<RegrasQueAceitam>();
        m.ENTIDADE = "1";
        m.ComboMesIndex = 11;
        m.ComboMesText = "Dezembro";
        m.GERA_ISOLADO = m.gravatabela = true;
        m.CAMPO_ENTIDADE_AUDESP = " CONDIA_TCE.UG ";
    }
    ~Cidade() { mensais_.reset(); }

    TdmMensais& mensais() { return *mensais_; }
    fs::path banco() const { return cidade_.banco(); }

private:
    bench::CidadeGrande cidade_;
    std::unique_ptr<TdmMensais> mensais_;
    bench::TelaMuda tela_;
};

Cidade& cidade()
{
    static Cidade c;
    return c;
}

// The postings the builder of December reads: every posting of unit 1 up to the end of the year on
// the accounts marked for type 1 (the analytic accounts of group 1).
const char* const LeituraDoDiario =
    "SELECT CONDIA_TCE.BALCO, CONDIA_TCE.UG, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET, "
    "CONDIA_TCE.CREDI, CONDIA_TCE.DEBIT FROM CONDIA_TCE WHERE CONDIA_TCE.DATAE <= '2022-12-31' AND CONDIA_TCE.IE < 32 "
    "AND CONDIA_TCE.UG = 1 AND CONDIA_TCE.BALCO STARTING WITH '1'";

int disponibilidadeFinanceiraDezembro()
{
    TdmMensais& m = cidade().mensais();
    TXMLDocument documento;
    auto raiz = documento.GetDocBinding<AUDESP_CONTASCORRENTES_2021_A::TXMLCCDetalheMovimentoMensal_t>(
        "DetalheMovimentoMensal");
    ContextoContaCorrente ctx;
    ctx.Mensais = &m;
    ctx.Exercicio = "2022";
    contascorrentes::PreparaPeriodo(ctx, m, std::nullopt);
    ctx.ListaContasCorrentes = raiz->GetContasCorrentes()->Add();
    contascorrentes::ConstrutorContaCorrente(m, ctx, *contascorrentes::TipoContaCorrentePorNumero(1),
                                             contascorrentes::DescritorDisponibilidadeFinanceira())
        .executa();
    return ctx.ListaContasCorrentes->GetDisponibilidadeFinanceira()->Count();
}

} // namespace

int main()
{
    bench::ClienteCru cru(bench::ParametrosDoBanco(cidade().banco()));
    bench::AssentaTabelas(cru, {"CONDIA_TCE", "CONPLA_TCE", "FONGRUPO", "TABEMPRESA"});
    std::int64_t linhas = 0;
    int itens = 0;
    bench::Compara("DisponibilidadeFinanceira de dezembro", [&] { itens = disponibilidadeFinanceiraDezembro(); },
                   [&] { linhas = cru.busca(LeituraDoDiario); });
    std::printf("linhas do diário lidas %lld, itens %d\n", static_cast<long long>(linhas), itens);
    return 0;
}
