// The SP select list of every kind of the monthly current-account document, run over the demo
// town's diary through the rules object the program creates.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "DemoBalancete.h"
#include "DemoCC10a21.h"
#include "DemoCC22a36.h"
#include "DemoCC2a9.h"
#include "DemoCadastros.h"
#include "DemoConciliacao.h"
#include "DemoContaContabil.h"
#include "DemoContasCorrentes.h"
#include "DemoDetalhes.h"
#include "DemoMensal.h"
#include "DemoRegrasBalancete.h"
#include "EstruturaOrcamentaria.h"
#include "common/Texto.h"
#include "monthly/contascorrentes/TiposContaCorrente.h"
#include "rules/TPCASP.h"
#include "rules/TPCASPDataKOVA.h"
#include "support/BancoDeTeste.h"

namespace audesp::teste {
namespace {

// Works over two databases: the client's one, inherited through conexao(), which holds the diary
// and the chart, and the plan database in plano_. gtest builds a new fixture for each test, so the
// filling is repeated each time.
class ColunasNaDemonstracao : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        auto& c = conexao();
        // An UPDATE adds no row, so these settings take hold only if the base set-up has left a
        // row in CADCLI. MEXER, the filling calls below and the rules object of the test must
        // agree on 2022.
        c.execute("UPDATE CADCLI SET MEXER = '2022', EST = 'SP', EMPRESA = 1, PCASP = 'S', CONSIDERA_ANOANT = 'S'");
        // Entity 1 is the one that CADCLI selects above.
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
                  "(1, 'PREFEITURA MUNICIPAL DE VILA DEMONSTRAÇÃO', 1, 6291, 'S')");
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
                  "(2, 'CÂMARA MUNICIPAL DE VILA DEMONSTRAÇÃO', 2, 6292, 'S')");
        c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
                  "(3, 'INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES DE VILA DEMONSTRAÇÃO', 8, 6293, 'S')");
        demo::PreencheEstruturaOrcamentaria(c);
        PreencheMovimentoMensal(c, 2022);
        demo::PreencheCadastros(c, 2022);
        PreencheContasCorrentes(c, 2022);
        demo::preencheBalancete(c, 2022);
        demo::preencheRegrasBalancete(c, 2022);
        demo::completaPlanoDoBalancete(c);
        demo::PreencheConciliacao(c, 2022);
        demo::PreencheContasCorrentes10a21(c, 2022);
        demo::PreencheContasCorrentes22a36(c, 2022);
        // Goes to the plan database, not to the client's, and has to be there before the test
        // builds its rules object.
        plano_.conexao().execute("INSERT INTO ESTADOS_PCASP (UF, EXERC_INICIAL, UTILIZA_RECEITA_PADRAO, "
                                 "UTILIZA_DESPESA_PADRAO, UTILIZA_PLANO_PADRAO) VALUES ('SP', '2014', 'N', 'N', 'N')");
        demo::PreenchePlanoContasCorrentes10a21(plano_.conexao(), 2022);
        demo::PreencheContasCorrentes2a9(parametros(), plano_.conexao(), 2022);
        demo::CompletaDetalhesDoDiario(c);
    }
    // The test passes the address of this connection to the rules data; as a fixture member it
    // outlives the local rules object.
    BancoPlano plano_;
};

TEST_F(ColunasNaDemonstracao, SelecaoDeSPDeCadaTipoLeOsDetalhesDoDiario)
{
    const TPCASP regras("SP", "2022", std::make_shared<TPCASPDataKOVA>(&conexao(), &plano_.conexao()), -1);
    // Stops at once if the rules settle on another state, since the loop would then check the
    // wrong column sets.
    ASSERT_EQ(regras.GetUFPlano(), "SP");
    for (const contascorrentes::TipoContaCorrente& tipo : contascorrentes::TiposContaCorrente()) {
        SCOPED_TRACE(std::string(tipo.construtor));
        const ConjuntoDeColunas selecao = regras.MontaCamposContaCorrente(tipo.numero, "S");
        const ConjuntoDeColunas chaves = regras.MontaCamposContaCorrente(tipo.numero, "A");
        // Guards the calls to texto() and lista() below. A failure ends the whole test, not just
        // this type.
        ASSERT_TRUE(selecao.ehTexto());
        ASSERT_TRUE(chaves.ehLista());
        // The marker is bound with % on both sides, so it may stand anywhere in the account's
        // ESPECIFIC.
        const db::QueryResult r =
            conexao().query("SELECT " + selecao.texto() +
                                " FROM CONDIA_TCE INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO WHERE "
                                "CONPLA_TCE.ESPECIFIC LIKE :MARCA",
                            db::Params{{"MARCA", "%" + tipo.marcador() + "%"}});
        // A query without rows still reports its columns, so the name comparison alone would pass
        // on an empty diary.
        EXPECT_FALSE(r.rows.empty()) << "a demonstração não tem lançamentos do tipo " << tipo.numero;
        // The select list reads the key columns, less the one the query supplies itself, and the
        // counterpart nature that only the list names.
        std::set<std::string> lidas, esperadas;
        // Sets compare the names and leave their order aside.
        for (const db::ColumnInfo& coluna : r.columns)
            if (coluna.name != "NATCONTRAPARTIDA") lidas.insert(coluna.name);
        // Firebird reports unquoted names in capitals, so the key names are raised to match.
        for (const std::string& nome : chaves.lista())
            if (nome != "CA_COMPLETO") esperadas.insert(Maiusculas(nome));
        EXPECT_EQ(lidas, esperadas);
    }
}

}  // namespace
}  // namespace audesp::teste
