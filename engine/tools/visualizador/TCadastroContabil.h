#pragma once

#include <cstdint>

namespace audesp {

enum class TipoBalanceteAudesp { adpIsolado, adpConjunto, adpConsolidado };
enum class SimNaoAudesp { adpSim, adpNao };
enum class MesAudesp {
    adpIniciao,
    adpJaneiro,
    adpFevereiro,
    adpMarco,
    adpAbril,
    adpMaio,
    adpJunho,
    adpJulho,
    adpAgosto,
    adpSetembro,
    adpOutubro,
    adpNovembro,
    adpDezembro,
    adpEncerra13,
    adpEncerra14
};

// The builder of an accounting-registrations file, as a skeleton: the caller chains the package
// kind, the entity, the month and the resend flag, then asks for the file. Its state is class-wide
// (one instance for the program); the generation runs nine loading steps in parallel that do
// nothing yet, and writes no file. No window of the program calls it.
class TCadastroContabil {
public:
    // The single instance, created on the first call; every call resets the resend flag to adpNao.
    static TCadastroContabil& NewInstance();
    static TCadastroContabil& SetTipoBalancete(TipoBalanceteAudesp aTipoBalancete);
    static TCadastroContabil& SetEntidade(std::int32_t aEntidade);
    static TCadastroContabil& SetMesReferencia(MesAudesp aMes);
    static TCadastroContabil& SetGeraArquivoReenvio(SimNaoAudesp aSimNao);
    // Runs the nine steps and waits for them all: true when they all ended well, false when one
    // failed (the failure goes no further).
    static bool GerarArquivo();

    static TipoBalanceteAudesp TipoBalancete();
    static std::int32_t Entidade();
    static MesAudesp MesReferencia();
    static SimNaoAudesp GeraArquivoReenvio();

private:
    TCadastroContabil() = default;
    static TCadastroContabil& instancia();
    static bool CarregarDados();
};

}  // namespace audesp
