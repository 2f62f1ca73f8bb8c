#include "MensalTeste.h"
#include "settings/Sessao.h"
#include "support/TdmDeTeste.h"

#include <fstream>

namespace audesp::teste {

namespace {

void escreve(const std::filesystem::path& arquivo, const std::string& conteudo)
{
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida << conteudo;
}

}  // namespace

void MensalTeste::SetUp()
{
    BancoDeTeste::SetUp();
    plano_ = std::make_unique<BancoPlano>();
    auto& c = conexao();
    c.execute("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DE TESTE', CGC = :CGC, ENDERE = 'RUA UM, 1', "
              "MEXER = '2022', EST = 'SP', EMPRESA = 1, ADP_TIPOBALANC = 'N', CONSIDERA_ANOANT = 'N'",
              db::Params{{"CGC", std::string(Cnpj)}});
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP, TRAVADIARIO) VALUES "
              "(1, 'PREFEITURA MUNICIPAL DE TESTE', 1, 6291, 'S', '2022-04-30')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
              "(2, 'CÂMARA MUNICIPAL DE TESTE', 2, 6292, 'S')");
    registraRotina("05", "ROTINA", 2500);

    escreve(pasta() / "KOVA.INI", "[KOVA]\r\nANO=2022\r\nTERMINAL_SERVICE=N\r\n");
    std::filesystem::create_directories(pastaXml());
    escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR2022=" + pastaXml().string() +
                     "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
    sessao_.ArquivoKovaIni = pasta() / "KOVA.INI";
    sessao_.CNPJCliente = Cnpj;
    sessao_.KOVA_Login = "TESTE";
}

void MensalTeste::TearDown()
{
    mensais_.reset();
    dm_.reset();
    plano_.reset();
    BancoDeTeste::TearDown();
}

void MensalTeste::escreveAudespIni(const std::string& conteudo) { escreve(pasta() / "AUDESP.INI", conteudo); }

TDM& MensalTeste::dm()
{
    if (!dm_) {
        dm_ = std::make_unique<TdmDeTeste>(BancosDeTeste(parametros(), plano_->parametros(), pasta()), sessao_);
    }
    return *dm_;
}

TdmMensais& MensalTeste::mensais()
{
    if (!mensais_) mensaisCom({});
    return *mensais_;
}

TdmMensais& MensalTeste::mensaisCom(const std::vector<std::string>& nomes)
{
    mensais_.reset();
    mensais_ = std::make_unique<TdmMensais>(dm(), nomes.empty() ? etapas.etapas() : etapas.somente(nomes));
    TdmMensais& m = *mensais_;
    m.tela = &tela;
    m.ENTIDADE = "1";
    m.CNPJ_CLI = Cnpj;
    m.ComboMesIndex = 4;
    m.ComboMesText = "Maio";
    m.ComboTipoIndex = 0;
    m.ComboTipoText = "BALANCETE-ISOLADO";
    m.GERA_ISOLADO = true;
    m.gravatabela = true;
    return m;
}

void MensalTeste::marca(std::initializer_list<DocumentoMensal> documentos)
{
    TdmMensais& m = mensais();
    for (DocumentoMensal d : documentos) {
        m.Marca(d);
        if (d == DocumentoMensal::Previdencia)
            for (int p = 0; p < QuantidadeDocumentosPrevidencia; ++p) m.Marca(static_cast<DocumentoPrevidencia>(p));
    }
}

ContextoExecucao MensalTeste::contextoETrocaOsCampos()
{
    TdmMensais& m = mensais();
    const ContextoExecucao contexto = m.Contexto();
    m.ENTIDADE = "2";
    m.ComboMesIndex = 11;
    m.ComboMesText.clear();
    m.ComboTipoIndex = 1;
    m.ComboTipoText = "BALANCETE-CONJUNTO";
    m.CONJUNTO = m.CONSOLIDADO = true;
    m.GERA_ISOLADO = m.gravatabela = false;
    m.ANOSCHEMA = "1999";
    m.CAM = (pasta() / "outra").string();
    m.TCE = "TCE";
    m.SIAFI.clear();
    m.GERA_CODIGO_AUDESP = true;
    m.CODAUDESP = "6291";
    m.CAMPO_ENTIDADE_AUDESP = " TABEMPRESA.CODAUDESP ";
    m.VERIFICA_DETALHAMENTO = true;
    m.CARREGA_XML = !m.CARREGA_XML;
    m.ANULAREPNUM = !m.ANULAREPNUM;
    tela.limpaLista();
    tela.limpaMemo();
    return contexto;
}

void MensalTeste::mes(int numero)
{
    static const char* const nomes[] = {"Janeiro",
                                        "Fevereiro",
                                        "Março",
                                        "Abril",
                                        "Maio",
                                        "Junho",
                                        "Julho",
                                        "Agosto",
                                        "Setembro",
                                        "Outubro",
                                        "Novembro",
                                        "Dezembro",
                                        "13º Encerramento Parcial",
                                        "14º Encerramento Final"};
    mensais().ComboMesIndex = numero - 1;
    mensais().ComboMesText = nomes[numero - 1];
}

void MensalTeste::lanca(int ie, const Date& data, const std::string& balco, const std::string& vingrupo,
                        const std::string& vincodigo, const std::string& detalhe, int ug)
{
    conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI, VINGRUPO, VINCODIGO, "
                      "VINCODIGO_DET) VALUES (-1, :UG, :IE, :DATAE, :BALCO, 100, 0, :VINGRUPO, :VINCODIGO, :DET)",
                      db::Params{{"UG", std::int64_t{ug}},
                                 {"IE", std::int64_t{ie}},
                                 {"DATAE", data},
                                 {"BALCO", balco},
                                 {"VINGRUPO", vingrupo.empty() ? db::Value{} : db::Value{vingrupo}},
                                 {"VINCODIGO", vincodigo.empty() ? db::Value{} : db::Value{vincodigo}},
                                 {"DET", detalhe.empty() ? db::Value{} : db::Value{detalhe}}});
}

void MensalTeste::registraRotina(const std::string& ref, const std::string& tipo, int evento, const std::string& versao)
{
    conexao().execute("INSERT INTO PCASP_LOG (PK_PCASP_LOG, SEQ, REF, TIPO_LANC, VRS_EVENTO, VRS_EXE) VALUES "
                      "(-1, 0, :REF, :TIPO, :EVENTO, :VERSAO)",
                      db::Params{{"REF", ref}, {"TIPO", tipo}, {"EVENTO", std::int64_t{evento}}, {"VERSAO", versao}});
}

std::int64_t MensalTeste::conta(const std::string& sql) { return data::inteiroDe(conexao().scalar(sql)); }

std::string MensalTeste::texto(const std::string& sql) { return data::textoDe(conexao().scalar(sql)); }

std::string MensalTeste::ultimoDialogo() const
{
    return tela.dialogos.empty() ? std::string() : tela.dialogos.back().texto;
}

}  // namespace audesp::teste
