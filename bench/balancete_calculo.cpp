// The trial-balance calculation of the large generated town (CidadeGrande.h: 1,000,000 diary rows of
// one exercise over a chart of 3,220 accounts, 2,592 analytic, five units).
// The calculation of December (every row of the year enters it) for one unit, for every unit and for
// the consolidated balance, next to a bare fetch of the same rows through the Firebird client
// interface, the tables settled first and the two sides taking turns: the ratio is what the
// calculation adds to reading its input.

#include "CidadeGrande.h"
#include "Comparacao.h"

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

#include "data/TDM.h"
#include "data/Valores.h"
#include "dbclient/Connection.h"
#include "settings/Dialogos.h"
#include "settings/Sessao.h"
#include "trialbalance/TDmBalanceteAUDESP.h"

namespace {

namespace fs = std::filesystem;
using namespace audesp;
using db::Params;

// The consolidated calculation asks whether to go on without the units' own balances: yes.
class DialogosQueConfirmam : public Dialogos {
public:
    void MostraMensagem(const std::string&, TipoDialogo, Botoes) override {}
    ResultadoModal Pergunta(const std::string&, TipoDialogo, Botoes, Botao) override { return ResultadoModal::mrYes; }
};

// The trial balance of the large town, built once per process.
class Cidade {
public:
    Cidade() : cidade_("balancete")
    {
        sessao().dialogos = std::make_shared<DialogosQueConfirmam>();
        balancete_ = std::make_unique<TDmBalanceteAUDESP>(cidade_.dm());
    }
    ~Cidade() { balancete_.reset(); }

    TDmBalanceteAUDESP& balancete() { return *balancete_; }
    fs::path banco() const { return cidade_.banco(); }

private:
    bench::CidadeGrande cidade_;
    std::unique_ptr<TDmBalanceteAUDESP> balancete_;
};

Cidade& cidade()
{
    static Cidade c;
    return c;
}

// The diary rows a calculation of December reads: every routine row of the year (of one unit, or
// of all of them).
const char* const LeituraDoDiario =
    "SELECT CT.UG, CT.DB, CT.BALCO, CT.ISF, CT.DEBIT, CT.CREDI, CT.DATAE, CT.IE FROM CONDIA_TCE CT "
    "WHERE CT.DATAE <= '2022-12-31' AND CT.IE < 32 AND CT.DB = 1";

struct Caso {
    const char* nome;
    int tipo;
    std::string unidade;  // empty: every unit
};

}  // namespace

int main()
{
    bench::ClienteCru cru(bench::ParametrosDoBanco(cidade().banco()));
    bench::AssentaTabelas(cru, {"CONDIA_TCE", "CONPLA_TCE", "TABEMPRESA"});
    for (const Caso& caso :
         {Caso{"balancete de dezembro, uma unidade", 0, "1"}, Caso{"balancete de dezembro, todas as unidades", 1, ""},
          Caso{"balancete de dezembro, consolidado", 2, ""}}) {
        const std::string leitura =
            LeituraDoDiario + (caso.unidade.empty() ? std::string() : " AND CT.UG = " + caso.unidade);
        std::int64_t linhas = 0;
        bool calculou = true;
        bench::Compara(
            caso.nome, [&] { calculou = cidade().balancete().CALCULA_BALANCETE(12, caso.tipo, caso.unidade); },
            [&] { linhas = cru.busca(leitura); });
        std::printf("  linhas do diário %lld%s\n", static_cast<long long>(linhas),
                    calculou ? "" : " (cálculo recusado)");
    }
    return 0;
}
