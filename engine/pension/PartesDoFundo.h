#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace audesp {

// The six parties of a fund, in the order of their tabs in the fund window (the enumerator is the
// tab's index).
enum class Parte { Custodiante, Corretora, Consultoria, Administradora, Gestor, Distribuidor };

// A field a party must have filled once it is present, and its name in the message.
struct CampoExigido {
    const char* campo;
    const char* rotulo;
};

// One party table: everything the registration, its checks, the delete and the import read of it.
struct DeclaracaoParte {
    Parte parte;
    const char* tabela;                  // TABFUNDOINVCUSTOD ...
    const char* rotulo;                  // the tab's caption, as the messages name the party
    const char* artigo;                  // "do" or "da" before the party's name in the messages
    const char* codigo;                  // the row code column (CODFICUSTOD ...)
    const char* chave;                   // the primary key column (PK_TABFUNDOINVCUSTOD ...)
    const char* sequencia;               // the row code's sequence
    const char* nome;                    // the name column
    const char* documento;               // CNPJ, or CPFCNPJ for the manager
    const char* patrimonio;              // the assets column, nullptr for the parties without one
    std::vector<CampoExigido> exigidos;  // in the order they are checked

    int aba() const { return static_cast<int>(parte); }
    // "Campo "<rotulo>" <artigo> <party> deve ser informado!!!"
    std::string mensagemExigido(const CampoExigido& campo) const;
};

// The six declarations in tab order.
const std::vector<DeclaracaoParte>& PartesDoFundo();
const DeclaracaoParte& DeclaracaoDe(Parte parte);

// The order in which the parties' rows are applied (after the fund on a save, before it on a delete).
inline constexpr std::array<Parte, 6> OrdemDeGravacaoDasPartes = {Parte::Distribuidor,   Parte::Gestor,
                                                                  Parte::Administradora, Parte::Consultoria,
                                                                  Parte::Corretora,      Parte::Custodiante};

}  // namespace audesp
