/*
 * Prepares the database, the INI files and the request that the monthly tests start from, and
 * builds the data modules on first use. SetUp stores one client with two entities for May 2022;
 * tests then adjust the request with marca, mes and pacote and the rows with lanca and
 * registraRotina. A test either runs the whole month through mensais() or takes a ready context
 * from contexto() to try a single document. The modules depend on each other and on the databases,
 * so they are created on demand and released in reverse order.
 */
#include "MensalTeste.h"
#include "settings/Sessao.h"
#include "support/TdmDeTeste.h"

#include <algorithm>
#include <fstream>

namespace audesp::teste {

namespace {

void escreve(const std::filesystem::path& arquivo, const std::string& conteudo)
{
    // Binary mode keeps the "\r\n" of the INI texts exactly as given, and trunc makes each call
    // replace the whole file.
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida << conteudo;
}

}  // namespace

void MensalTeste::SetUp()
{
    // Has to come first: conexao(), parametros() and pasta(), used below, belong to the base
    // fixture.
    BancoDeTeste::SetUp();
    plano_ = std::make_unique<BancoPlano>();
    auto& c = conexao();
    c.execute("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DE TESTE', CGC = :CGC, ENDERE = 'RUA UM, 1', "
              "MEXER = '2022', EST = 'SP', EMPRESA = 1, ADP_TIPOBALANC = 'N', CONSIDERA_ANOANT = 'N'",
              db::Params{{"CGC", std::string(Cnpj)}});
    // Entity 1 starts with its lock at the end of April, the month before the default request, so
    // a test can tell whether a run moved it. Entity 2 has another CODAUDESP and no lock date.
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP, TRAVADIARIO) VALUES "
              "(1, 'PREFEITURA MUNICIPAL DE TESTE', 1, 6291, 'S', '2022-04-30')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
              "(2, 'CÂMARA MUNICIPAL DE TESTE', 2, 6292, 'S')");
    registraRotina("05", "ROTINA", 2500);

    escreve(pasta() / "KOVA.INI", "[KOVA]\r\nANO=2022\r\nTERMINAL_SERVICE=N\r\n");
    std::filesystem::create_directories(pastaXml());
    // The section is named after the client's CNPJ and the folder key carries the year. The folder
    // ends in a slash, the same form that contexto() uses for its default output folder.
    escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR2022=" + pastaXml().string() +
                     "/\r\nSIAFI_CODIGO=" + std::string(29, '0') + "6291\r\n");
    sessao_.ArquivoKovaIni = pasta() / "KOVA.INI";
    sessao_.CNPJCliente = Cnpj;
    sessao_.KOVA_Login = "TESTE";
    pedidoInicial();
}

// Back to entity 1, May and the isolated package with no document ticked. The parts are carried
// over, so those chosen with marcaParte before mensaisCom survive, while ticks made before it are
// lost.
void MensalTeste::pedidoInicial()
{
    const std::array<bool, 7> partes = pedido.partes;
    pedido = PedidoMensal{};
    pedido.entidade = 1;
    pedido.partes = partes;
    mes(5);
    pacote(0);
}

void MensalTeste::TearDown()
{
    // mensais_ is built on dm_, and dm_ on the parameters of plano_, so each goes before what it
    // uses. The base fixture closes last.
    mensais_.reset();
    dm_.reset();
    plano_.reset();
    BancoDeTeste::TearDown();
}

void MensalTeste::escreveAudespIni(const std::string& conteudo) { escreve(pasta() / "AUDESP.INI", conteudo); }

// Created on the first call and then reused, so whatever must be in place when the module is
// built, such as a changed AUDESP.INI, has to be written before anything calls dm() or mensais().
TDM& MensalTeste::dm()
{
    if (!dm_) {
        dm_ = std::make_unique<TdmDeTeste>(BancosDeTeste(parametros(), plano_->parametros(), pasta()), sessao_);
    }
    return *dm_;
}

TdmMensais& MensalTeste::mensais()
{
    if (!mensais_) criaMensais({});
    return *mensais_;
}

// Starts from a fresh request and always builds a new module, so documents are ticked after this
// call. An empty list of names gives the full set of steps, as mensais() does.
TdmMensais& MensalTeste::mensaisCom(const std::vector<std::string>& nomes)
{
    pedidoInicial();
    return criaMensais(nomes);
}

TdmMensais& MensalTeste::criaMensais(const std::vector<std::string>& nomes)
{
    // Destroys the old module before the new one is constructed; assignment alone would have both
    // alive for a moment. References returned earlier are no longer valid after this.
    mensais_.reset();
    mensais_ = std::make_unique<TdmMensais>(dm(), nomes.empty() ? etapas.etapas() : etapas.somente(nomes));
    mensais_->tela = &tela;
    return *mensais_;
}

// Adds to the ticks already there and clears none. Ticking Previdencia also ticks each of its
// documents; the cast relies on their values running from 0 without gaps.
void MensalTeste::marca(std::initializer_list<DocumentoMensal> documentos)
{
    for (DocumentoMensal d : documentos) {
        marca(d, true);
        if (d == DocumentoMensal::Previdencia)
            for (int p = 0; p < QuantidadeDocumentosPrevidencia; ++p) marca(static_cast<DocumentoPrevidencia>(p));
    }
}

void MensalTeste::marca(DocumentoMensal documento, bool marcado)
{
    auto& documentos = pedido.documentos;
    // Removing the document first keeps it from being listed twice; ticking it again only moves it
    // to the end. With marcado false, nothing more happens.
    documentos.erase(std::remove(documentos.begin(), documentos.end(), documento), documentos.end());
    if (marcado) documentos.push_back(documento);
}

void MensalTeste::marca(DocumentoPrevidencia documento, bool marcado)
{
    auto& caixas = pedido.previdencia;
    caixas.erase(std::remove(caixas.begin(), caixas.end(), documento), caixas.end());
    if (marcado) caixas.push_back(documento);
}

void MensalTeste::marcaParte(int numero, bool marcada)
{
    // Parts are numbered 1 to 7 and stored at 0 to 6; a number outside that range changes nothing.
    if (numero >= 1 && numero <= 7) pedido.partes[static_cast<std::size_t>(numero - 1)] = marcada;
}

void MensalTeste::pacote(int indice)
{
    pedido.pacote = indice;
    pedido.textoPacote = indice == 1 ? "BALANCETE-CONJUNTO" : "BALANCETE-ISOLADO";
}

// Builds the context of a single document without running GerarXML. The request supplies the base,
// and the values in apurado replace what a full run would have worked out from the database and
// the INI files. An unset isolado keeps the value derived from the request, and detail checking is
// on only for months 13 and 14.
ContextoExecucao MensalTeste::contexto()
{
    ContextoExecucao c = ContextoDoPedido(pedido, mensais().sessaoDoModulo());
    c.exercicio = apurado.exercicio;
    c.entidadeAudesp = apurado.entidadeAudesp;
    c.municipio = apurado.municipio;
    c.pastaSaida = apurado.pastaSaida.empty() ? pastaXml().string() + "/" : apurado.pastaSaida;
    c.porCodigoAudesp = apurado.porCodigoAudesp;
    c.mensal.codigoAudesp = apurado.codigoAudesp;
    c.mensal.campoEntidadeAudesp = apurado.porCodigoAudesp ? " TABEMPRESA.CODAUDESP " : " CONDIA_TCE.UG ";
    c.mensal.verificaDetalhamento = c.mes > 12;
    c.mensal.carregaXml = apurado.carregaXml;
    c.mensal.anulacaoRepeteNumero = apurado.anulacaoRepeteNumero;
    c.mensal.somenteLeitura = apurado.somenteLeitura;
    c.mensal.gravaTabelas = apurado.gravaTabelas;
    if (apurado.isolado) c.mensal.isolado = *apurado.isolado;
    return c;
}

// Takes the context first and then changes every source it came from: request, apurado and client
// record. A document that reads one of these instead of its context then gives a different result
// and fails its test.
ContextoExecucao MensalTeste::contextoETrocaOsCampos()
{
    const ContextoExecucao c = contexto();
    pedido.entidade = 2;
    mes(12);
    pedido.textoMes.clear();
    pacote(1);
    apurado.exercicio = 1999;
    apurado.entidadeAudesp = 0;
    apurado.municipio.clear();
    apurado.pastaSaida = (pasta() / "outra").string();
    apurado.porCodigoAudesp = true;
    apurado.codigoAudesp = 6291;
    // Inverted rather than set to a fixed value, since the test may have chosen either one and the
    // new value must differ.
    apurado.carregaXml = !apurado.carregaXml;
    apurado.anulacaoRepeteNumero = !apurado.anulacaoRepeteNumero;
    apurado.somenteLeitura = true;
    apurado.gravaTabelas = false;
    conexao().execute("UPDATE CADCLI SET MEXER = '1999', ADP_TIPOBALANC = 'G'");
    dm().QrCliente.close();  // a document that reads the client record reads it anew
    tela.limpaLista();
    tela.limpaMemo();
    return c;
}

// The number must be from 1 to 14, as it indexes the names directly; 13 and 14 are the two
// closings.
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
    pedido.mes = numero;
    pedido.textoMes = nomes[numero - 1];
}

// Posts a debit of 100 and no credit. Empty strings for the three optional codes are stored as
// NULL, not as empty text.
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

// ref is the month as two digits, such as "05" or "13".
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
    // Gives an empty text when no dialog was shown, because back() on an empty list is undefined.
    return tela.dialogos.empty() ? std::string() : tela.dialogos.back().texto;
}

}  // namespace audesp::teste
