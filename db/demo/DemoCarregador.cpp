/*
 * Copies a fixed table of schema files into a loader's folder tree and then records that folder in
 * the town's settings. PreparaCarregador runs the two steps in that order, so a copy that fails
 * throws before AUDESP.INI is touched.
 */
#include "DemoCarregador.h"

#include <fstream>

#include "settings/ConfiguracaoAudesp.h"
#include <string>

namespace fs = std::filesystem;

namespace audesp::demo {

namespace {

struct EsquemaDoPrograma {
    const char* pasta;
    const char* principal;       // the program's file
    const char* nomeNoTribunal;  // the court's name, before the year
    // An empty slot holds nullptr, which the copy loop skips.
    const char* importados[2];
};

constexpr EsquemaDoPrograma Esquemas[] = {
    {"cadcontabeis",
     "AUDESP_CADASTROSCONTABEIS_2014_A.xsd",
     "AUDESP_CADASTROSCONTABEIS_",
     {"AUDESP_CADASTROSCONTABEIS_2014_A_gen.xsd", "AUDESP_CADASTROSCONTABEIS_2014_A_aux.xsd"}},
    {"dadoscontabeis", "UContasContabeis.xsd", "AUDESP_CONTASCONTABEIS_", {"UContasContabeis_gen.xsd", nullptr}},
    {"dadoscontabeis",
     "AUDESP_CONTASCORRENTES_2021_A.xsd",
     "AUDESP_CONTASCORRENTES_",
     {"AUDESP_CONTASCORRENTES_2021_A_gen.xsd", "AUDESP_CONTASCORRENTES_2021_A_aux.xsd"}},
};

}  // namespace

void CopiaEsquemasDoPrograma(const fs::path& origem, const fs::path& pastaXsd, int exercicio)
{
    for (const EsquemaDoPrograma& e : Esquemas) {
        const fs::path destino = pastaXsd / e.pasta;
        // Two entries share dadoscontabeis, so the folder may already be there; that is no error
        // here.
        fs::create_directories(destino);
        // For 2024, UContasContabeis.xsd becomes dadoscontabeis/AUDESP_CONTASCONTABEIS_2024_A.XSD.
        // The year goes into the name alone, and overwriting lets a second run succeed.
        fs::copy_file(origem / e.principal,
                      destino / (std::string(e.nomeNoTribunal) + std::to_string(exercicio) + "_A.XSD"),
                      fs::copy_options::overwrite_existing);
        for (const char* importado : e.importados)
            if (importado != nullptr)
                fs::copy_file(origem / importado, destino / importado, fs::copy_options::overwrite_existing);
    }
}

void PreparaCarregador(const fs::path& pasta, const fs::path& origem, int exercicio)
{
    const fs::path xsd = pasta / "xsd";
    CopiaEsquemasDoPrograma(origem, xsd, exercicio);
    // Into the [PATH] section the file already has: a second one would not be read.
    ConfiguracaoAudesp(pasta / "AUDESP.INI").GravaPastaXsd(xsd.string());
}

}  // namespace audesp::demo
