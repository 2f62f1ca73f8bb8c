#pragma once

#include <string>
#include <string_view>

#include "dbclient/Dataset.h"

namespace audesp {

class TDM;

// The choice of the accounts whose current accounts the printed trial balance details (table
// BALANCETE_DETALHA), as the window TFrmBalanceteDetalha shows it: the accounts of the court's chart
// of the current-account kinds of the client's state that are available, the accounts detailed,
// and the kinds (ESPECIFIC) the lists can be narrowed to. Every account code is a bound parameter;
// each insert or delete commits by itself. Database errors (db::DbError) pass to the caller.
class DetalhamentoBalancete {
public:
    explicit DetalhamentoBalancete(TDM& dm);

    // The current-account kinds (TAG) whose accounts may be detailed, as an SQL list, by state.
    static std::string TagsDoEstado(std::string_view estado);

    // Reads the kinds and both lists again; the filters and orders set stay.
    void Carrega();

    db::Dataset Especificacoes{"cdsEspecificacoes"};  // ESPECIFIC
    db::Dataset Disponiveis{"cdsDisponiveis"};        // BALCO, TITCO (upper case), ESPECIFIC
    db::Dataset Detalhadas{"cdsDetalhadas"};          // the same

    // Details one account, or stops detailing it; the lists are read again.
    void Adiciona(const std::string& balco);
    void Retira(const std::string& balco);
    // After the question ("Adicionar todas as contas para detalhamento?" / "Deseja retirar
    // detalhamento de todas as contas?", Yes and No, No by default), every account of the list (as
    // filtered) moves; false when the user answered No.
    bool AdicionaTodas();
    bool RetiraTodas();

    // Narrows a list to the accounts beginning with `conta`, whose title holds `nome` (compared in
    // upper case) and whose kind is `especificacao`; an empty text leaves its criterion out. The
    // texts are compared as typed, never read as filter syntax.
    static void Filtra(db::Dataset& lista, std::string_view conta, std::string_view nome,
                       std::string_view especificacao);
    // Orders a list by a column and goes to its first row.
    static void Ordena(db::Dataset& lista, const std::string& campo);

private:
    std::string contasDoEstado(const char* alias) const;

    TDM& dm_;
};

}  // namespace audesp
