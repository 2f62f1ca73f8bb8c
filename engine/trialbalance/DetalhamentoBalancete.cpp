/*
 * Keeps the choice of detailed accounts in a table and shows it as two lists that complement each
 * other: an account is detailed when it has a row in BALANCETE_DETALHA. Changes go to the table
 * first, then Carrega reads the lists again, so the lists are never edited directly. The bulk
 * operations take their codes from the loaded lists, so Carrega must have run before them.
 */
#include "trialbalance/DetalhamentoBalancete.h"

#include <vector>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "dbclient/FieldConvert.h"
#include "settings/Dialogos.h"
#include "settings/EstadoCliente.h"

namespace audesp {

namespace {

// Closing first lets the same dataset be opened again and again with a new connection and command.
void abre(db::Dataset& lista, db::Connection& conexao, const std::string& sql)
{
    lista.close();
    lista.setConnection(&conexao);
    lista.setCommandText(sql);
    lista.open();
}

// Copies the codes out, so the loops that change the table no longer depend on the dataset's rows.
std::vector<std::string> contasDaLista(db::Dataset& lista)
{
    std::vector<std::string> contas;
    const int coluna = lista.fieldIndex("BALCO");
    for (int i = 0; i < lista.recordCount(); ++i) contas.push_back(db::FieldConvert::toText(lista.valueAt(i, coluna)));
    return contas;
}

}  // namespace

DetalhamentoBalancete::DetalhamentoBalancete(TDM& dm) : dm_(dm) {}

std::string DetalhamentoBalancete::TagsDoEstado(std::string_view estado)
{
    if (estado == "AM") return "(2,3,6,13,22,23,25,99)";
    if (estado == "BA") return "(2,3,6,22,23,25,99)";
    if (estado == "MT") return "(2,3,4,55,16,43,80)";
    if (estado == "RO") return "(2,3,4,5,6,22,23,25,99)";
    // States not named above share this list. The result is fixed text, which is why it can be
    // joined straight into the SQL.
    return "(1,2,3,4,22,23,25,99)";
}

std::string DetalhamentoBalancete::contasDoEstado(const char* alias) const
{
    const TCadCli& cliente = dm_.CADCLI();
    // A year that cannot be read becomes 0 and so leaves out the rule that starts in 2022.
    const int ano = StrToIntDef(Trim(cliente.Exercicio()), 0);
    const std::string a(alias);
    std::string condicao = a + ".TAG IN " + TagsDoEstado(cliente.Estado());
    // From 2022 RJ also offers accounts of type A that begin with 11441 or 1149, whatever their
    // TAG.
    if (EstadoRJ(cliente.Estado(), ano) && ano >= 2022)
        condicao += " OR ((" + a + ".BALCO LIKE '11441%' or " + a + ".BALCO LIKE '1149%') AND " + a + ".TIPO = 'A')";
    // The outer parentheses keep the OR together; without them the caller's AND would apply to the
    // last alternative alone.
    return "(" + condicao + ")";
}

void DetalhamentoBalancete::Carrega()
{
    // The client comes first, because the state read below decides the kinds.
    dm_.AbreCliente();
    abre(Especificacoes, dm_.Conexao,
         "select distinct ESPECIFIC FROM CONPLA_TCE WHERE TAG IN " + TagsDoEstado(dm_.CADCLI().Estado()) +
             " ORDER BY ESPECIFIC");
    // The left join with the NULL test keeps the accounts that have no row in BALANCETE_DETALHA.
    abre(Disponiveis, dm_.Conexao,
         "select A.balco,UPPER(A.TITCO) TITCO,A.ESPECIFIC FROM CONPLA_TCE A LEFT JOIN BALANCETE_DETALHA B ON "
         "B.BALCO=A.BALCO where " +
             contasDoEstado("A") + " AND B.BALCO IS NULL ORDER BY A.BALCO");
    // No kind is tested here, so an account detailed under other kinds still appears and can be
    // removed.
    abre(Detalhadas, dm_.Conexao,
         "select A.balco,UPPER(A.TITCO) TITCO,A.ESPECIFIC FROM CONPLA_TCE A INNER JOIN BALANCETE_DETALHA B ON "
         "B.BALCO=A.BALCO ORDER BY A.BALCO");
}

void DetalhamentoBalancete::Adiciona(const std::string& balco)
{
    dm_.Conexao.execute("insert into BALANCETE_DETALHA (BALCO) VALUES (:BALCO)", db::Params{{"BALCO", balco}});
    Carrega();
}

void DetalhamentoBalancete::Retira(const std::string& balco)
{
    dm_.Conexao.execute("delete from BALANCETE_DETALHA where BALCO = :BALCO", db::Params{{"BALCO", balco}});
    Carrega();
}

bool DetalhamentoBalancete::AdicionaTodas()
{
    if (dm_.dialogos().Pergunta("Adicionar todas as contas para detalhamento?", TipoDialogo::mtWarning,
                                Botoes::SimNao(), Botao::mbNo) != ResultadoModal::mrYes)
        return false;
    // The lists are read once after the loop, not after each account. If an insert throws, the
    // earlier ones stay and the reload is skipped.
    for (const std::string& balco : contasDaLista(Disponiveis))
        dm_.Conexao.execute("insert into BALANCETE_DETALHA (BALCO) VALUES (:BALCO)", db::Params{{"BALCO", balco}});
    Carrega();
    return true;
}

bool DetalhamentoBalancete::RetiraTodas()
{
    if (dm_.dialogos().Pergunta("Deseja retirar detalhamento de todas as contas?", TipoDialogo::mtWarning,
                                Botoes::SimNao(), Botao::mbNo) != ResultadoModal::mrYes)
        return false;
    for (const std::string& balco : contasDaLista(Detalhadas))
        dm_.Conexao.execute("delete from BALANCETE_DETALHA where BALCO = :BALCO", db::Params{{"BALCO", balco}});
    Carrega();
    return true;
}

void DetalhamentoBalancete::Filtra(db::Dataset& lista, std::string_view conta, std::string_view nome,
                                   std::string_view especificacao)
{
    std::vector<db::Filter::Predicate> partes;
    if (!Trim(conta).empty()) partes.push_back(db::Filter::beginsWith("BALCO", Trim(conta)));
    // The query returns TITCO in upper case, so the typed name is raised to match: "caixa" finds
    // "CAIXA GERAL".
    if (!Trim(nome).empty()) partes.push_back(db::Filter::contains("TITCO", Maiusculas(Trim(nome))));
    if (!especificacao.empty()) partes.push_back(db::Filter::equals("ESPECIFIC", std::string(especificacao)));
    // Worked out before the move below, after which the content of partes can no longer be relied
    // on.
    const bool filtrada = !partes.empty();
    lista.setFilter(filtrada ? db::Filter::allOf(std::move(partes)) : db::Filter::Predicate{});
    lista.setFiltered(filtrada);
}

void DetalhamentoBalancete::Ordena(db::Dataset& lista, const std::string& campo)
{
    lista.setIndexFieldNames(campo);
    lista.first();
}

}  // namespace audesp
