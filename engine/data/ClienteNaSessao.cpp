#include "data/ClienteNaSessao.h"

#include "common/Formatacao.h"
#include "data/TDM.h"
#include "settings/Sessao.h"

namespace audesp {

ClienteNaSessao::ClienteNaSessao(Sessao& sessao, TDM& dm) : sessao_(sessao), dm_(dm)
{
    int ano = sessao.AnoExercicio;
    if (ano <= 0) TryStrToInt(dm.CADCLI().Exercicio(), ano);
    sessao.DefineExercicio(ano);
    sessao.CNPJCliente = dm.CADCLI().CGC();
    sessao.RegistraArquivoRecente = [&dm](const std::string& arquivo) {
        try {
            dm.XML_RECENTES(arquivo);
        } catch (...) {
            // The list of recent files is a convenience: the document itself is already saved.
        }
    };
    dm.Autoria = {sessao.FabricanteAtual, sessao.RegistraArquivoRecente};
}

ClienteNaSessao::~ClienteNaSessao()
{
    sessao_.RegistraArquivoRecente = nullptr;
    dm_.Autoria.registraRecente = nullptr;
}

}  // namespace audesp
