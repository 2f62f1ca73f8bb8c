#pragma once

// The checks every family makes before a run, once: the court codes of the registers in use, the
// municipality code of the settings and the output folder. Each answers the text that stops the run
// (the family shows it its own way and in its own order), nullopt when the check passed; the
// families pass their texts where theirs differ.

#include <optional>
#include <string>

#include "dbclient/Connection.h"
#include "run/PonteTela.h"

namespace audesp {

// The texts of the court-code probes of the three registers; an empty text leaves its register
// unprobed.
struct TextosCodigosDoTribunal {
    std::string entidades;
    std::string orgaos;
    std::string unidades;
};

// The monthly run's texts of the three probes (planning writes "codigo Audesp" in the first).
TextosCodigosDoTribunal TextosCodigosMensais();

// The text of the first register, in the order entities, organs, units, that has a row in use (by a
// budget sheet, an expense sheet - a budget one for organs and units - or, for the entities, an
// account) without its court code.
std::optional<std::string> RegistroSemCodigoDoTribunal(db::Connection& conexao, const TextosCodigosDoTribunal& textos);

// The client's accounting entity (CADCLI.EMPRESA as the family read it), or the text that stops the
// run when none is defined.
std::optional<std::string> EntidadeContabilIndefinida(const std::string& empresaDoCliente);

// The municipality code of the settings' SIAFI_CODIGO text (characters 30 to 33), or the text that
// stops the run: the settings' own for a code that is not four digits (`invalido`), `textoSemCodigo`
// for none.
struct CodigoDoMunicipio {
    std::string codigo;
    std::optional<std::string> falha;
    bool invalido = false;
};
CodigoDoMunicipio MunicipioDasConfiguracoes(const std::string& siafiCodigo, const std::string& textoSemCodigo);

// What the output-folder check says and offers. A missing folder is told "O diretório <pasta> onde
// serão salvos os arquivos XML não existe!"; with `ofereceCriar` that text asks " Deseja criar?"
// ("Atenção"), a No answers "Operação cancelada, devido o diretório onde serão salvos os arquivos
// xml, não existir!", and a folder that could not be created is told so (or, without
// `dizQueNaoCriou`, with the refusal's text).
struct TextosPastaDeSaida {
    std::string naoEspecificada;
    bool ofereceCriar = true;
    bool dizQueNaoCriou = true;  // "Não foi possível criar o diretório <pasta> onde serão salvos os arquivos XML!"
};

// The monthly run's texts (procurement's blank after "diretório" is one).
TextosPastaDeSaida TextosPastaMensal();

std::optional<std::string> VerificaPastaDeSaida(const std::string& pasta, PonteTela& ponte,
                                                const TextosPastaDeSaida& textos);

}  // namespace audesp
