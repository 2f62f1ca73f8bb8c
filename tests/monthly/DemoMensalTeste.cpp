#include "DemoMensalTeste.h"

#include "CidadeDemonstracao.h"
#include "monthly/EtapasDoPrograma.h"
#include "monthly/cadastros/VerificacoesCadastroPadrao.h"
#include "support/Arquivos.h"

namespace audesp::teste {

namespace fs = std::filesystem;

void DemoMensalTeste::SetUp()
{
    MensalTeste::SetUp();
    sessao().Relogio = [] { return DateTime{Date(2022, 5, 9), Time(10, 0, 0)}; };
    conexao().execute("UPDATE CADCLI SET CONSIDERA_ANOANT = 'S'");
    demo::PreencheCidadeDeDemonstracao(conexao(), parametros(), plano(), 2022);
}

void DemoMensalTeste::gera(DocumentoMensal documento, int numeroDoMes)
{
    TdmMensais& m = mensaisCom({});
    m.Etapas = EtapasDoPrograma();
    m.Verificacoes = std::make_shared<VerificacoesCadastroPadrao>();
    m.ANOSCHEMA = "2022";
    m.SCHEMA_CONCILIA_MENSAL = "AUDESP_CONCILIACOESBANCARIASMENSAIS_2022_A";
    mes(numeroDoMes);
    marca({documento});
    for (int parte = 1; parte <= 7; ++parte) tela.marcaParte(parte);
    if (documento == DocumentoMensal::Cadastros)
        tela.responde(ResultadoModal::mrNo);  // keep the demo's supplier without a name
    if (documento == DocumentoMensal::ContaContabil)
        tela.responde(ResultadoModal::mrYes);  // recalculate the month's balances the run before stored
    tela.limpaMemo();
    m.GerarXML();
}

std::map<std::string, std::string> DemoMensalTeste::documentosGerados() const
{
    std::map<std::string, std::string> arquivos;
    for (const auto& entrada : fs::recursive_directory_iterator(pastaXml()))
        if (entrada.is_regular_file())
            arquivos[fs::relative(entrada.path(), pastaXml()).generic_string()] = ConteudoDoArquivo(entrada.path());
    return arquivos;
}

} // namespace audesp::teste
