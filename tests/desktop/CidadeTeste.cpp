/*
 * Builds a test town on disk for the window tests. The constructor fills the exercise database,
 * then writes KOVA.INI, which points at the three databases, and AUDESP.INI, which names the
 * output folder. Both INI files lie in the exercise database's folder, and linha() gives the
 * command line that starts the program on them. Each write replaces a whole INI file, so a test
 * can change AUDESP.INI before it starts the program.
 */
#include "CidadeTeste.h"

#include <fstream>
#include <sstream>

using audesp::db::Params;

namespace {
void escreve(const std::filesystem::path& arquivo, const std::string& texto)
{
    // Binary mode keeps the \r\n of the texts as they are; a text stream on Windows would write
    // \r\r\n.
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida << texto;
}
}  // namespace

CidadeTeste::CidadeTeste(const std::vector<std::string>& logins, const std::string& enderecoEstatistica)
{
    auto& c = banco.connection();
    // An UPDATE adds no row, so the client record has to come with the new database. Its CGC is
    // the same constant that names the section of AUDESP.INI.
    c.execute("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DE TESTE', CGC = :CGC, MEXER = '2022', EST = 'SP', "
              "EMPRESA = 1, CICLO_PPA = 1",
              Params{{"CGC", std::string(Cnpj)}});
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
              "(1, 'PREFEITURA MUNICIPAL DE TESTE', 1, 6291, 'S')");
    // Entity 2 starts with no court code; a test that needs one sets it afterwards.
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
              "(2, 'CÂMARA MUNICIPAL DE TESTE', 2, NULL, 'S')");
    for (const auto& login : logins)
        c.execute("INSERT INTO SENHA (LOGIN, NOME, CPF) VALUES (:LOGIN, :NOME, '529.982.247-25')",
                  Params{{"LOGIN", login}, {"NOME", "USUÁRIO " + login}});
    std::filesystem::create_directories(pasta() / "dados");
    std::ostringstream kova;
    kova << "[KOVA]\r\nANO=2022\r\nSERVIDOR=\r\nUSUARIO=SYSDBA\r\nTERMINAL_SERVICE=N\r\n"
         << "\r\n[CAMINHOS]\r\nD=" << (pasta() / "dados").string() << "/\r\n"
         << "BANCO2022=" << banco.path().string() << "\r\n"
         << "PCASP=" << pcasp.path().string() << "\r\n"
         << "TCE=" << tce.path().string() << "\r\n"
         << "\r\n[ESTATISTICA]\r\nCIDADE=TESTE\r\nESTADO=SP\r\nPAIS=Brasil\r\nPRIMEIRA_ABERTURA=01/01/2022\r\n"
         << "ENDERECO=" << enderecoEstatistica << "\r\n";
    escreve(kovaIni(), kova.str());
    // Names the folder "xml" without creating it: escreveAudespIniMensal or the test does that.
    escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR2022=" + (pasta() / "xml").string() + "/\r\n");
}

void CidadeTeste::escreveAudespIni(const std::string& conteudo) const { escreve(audespIni(), conteudo); }

void CidadeTeste::escreveAudespIniMensal() const
{
    std::filesystem::create_directories(pasta() / "xml");
    // The code is padded with zeros on the left: 29 zeros and "6291" make 33 digits.
    escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR2022=" + (pasta() / "xml").string() +
                     "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
}

audesp::LinhaComando CidadeTeste::linha(const std::vector<std::string>& parametros) const
{
    audesp::LinhaComando l;
    l.arquivoIni = kovaIni();
    l.parametros = parametros;
    return l;
}
