/*
 * Builds and removes the surroundings of the resend tests: client and entity rows, the two INI
 * files, the output folder and a session with a fixed date. The data module is made only when a
 * test first asks for it, from what `SetUp` prepared, and `TearDown` releases it before the
 * databases it was built on.
 */
#include "ReenvioTeste.h"

#include <fstream>

#include "data/Valores.h"

namespace audesp::teste {

void ReenvioTeste::SetUp()
{
    BancoDeTeste::SetUp();
    plano_ = std::make_unique<BancoPlano>();
    const std::string ano = std::to_string(exercicio);
    conexao().execute("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DE TESTE', CGC = :CGC, MEXER = :ANO, EST = "
                      "'SP', EMPRESA = 1",
                      db::Params{{"CGC", std::string(Cnpj)}, {"ANO", ano}});
    // Virtual, and called after construction, so a derived fixture's own town is used.
    preencheCidade();
    std::ofstream(pasta() / "KOVA.INI", std::ios::binary) << "[KOVA]\r\nANO=" + ano + "\r\n";
    std::filesystem::create_directories(pastaXml());
    // The folder must exist before a test writes into it; its path ends with a slash here.
    escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR" + ano + "=" + pastaXml().string() +
                     "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
    sessao_.ArquivoKovaIni = pasta() / "KOVA.INI";
    sessao_.CNPJCliente = Cnpj;
    // The year is copied into the lambda, so the clock doesn't depend on the fixture afterwards.
    sessao_.Relogio = [ano = exercicio] { return DateTime{Date(ano, 9, 15), Time{}}; };
}

void ReenvioTeste::preencheCidade()
{
    auto& c = conexao();
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
              "(1, 'PREFEITURA MUNICIPAL', 1, 6291, 'S')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
              "(5, 'CAMARA MUNICIPAL', 2, 7005, 'N')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (8, 'FUNDO DE PREVIDENCIA', 3, 7008)");
    c.execute("INSERT INTO DESORC (PK_DESORC, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO) VALUES "
              "(1, 1, 5, '01', '01', '01', '010101')");
}

void ReenvioTeste::TearDown()
{
    dm_.reset();
    plano_.reset();
    BancoDeTeste::TearDown();
}

TDM& ReenvioTeste::dm()
{
    // Being built late lets a test change rows or INI files first.
    if (!dm_) dm_ = std::make_unique<TdmDeTeste>(BancosDeTeste(parametros(), plano_->parametros(), pasta()), sessao_);
    return *dm_;
}

void ReenvioTeste::escreveAudespIni(const std::string& conteudo)
{
    std::ofstream(pasta() / "AUDESP.INI", std::ios::binary | std::ios::trunc) << conteudo;
}

std::string ReenvioTeste::linhas(const std::string& sql)
{
    std::string t;
    for (const auto& linha : conexao().query(sql).rows) {
        if (!t.empty()) t += "|";
        std::string celulas;
        for (const auto& v : linha) {
            if (!celulas.empty()) celulas += " ";
            celulas += db::isNull(v) ? std::string("-") : Trim(data::textoDe(v));
        }
        t += celulas;
    }
    return t;
}

}  // namespace audesp::teste
