/*
 * Checks an XML document and tells the user the outcome in one message. Valida settles the XSD
 * folder, reads the root, turns its location into a schema file (asking for one if need be),
 * validates and shows the verdict. An empty schema path passes through these steps as a request to
 * check the form alone. Errors in the document travel in the Veredito, while a document that
 * cannot be read leaves as an ErroArquivo.
 */
#include "tools/visualizador/ValidacaoXml.h"

#include <libxml/parserInternals.h>

#include <algorithm>
#include <atomic>

#include "common/ErroArquivo.h"
#include "common/Texto.h"
#include "services/TrataErro.h"
#include "tools/visualizador/LeituraDaRaiz.h"
#include "tools/visualizador/TiposDeDocumentoXml.h"

namespace audesp {

namespace {

namespace fs = std::filesystem;

// The wait window while the object lives (also when the step fails).
class Espera {
public:
    Espera(TelaDeEspera& tela, const std::string& texto) : tela_(tela) { tela_.mostraAguarde(texto); }
    ~Espera() { tela_.fechaAguarde(); }
    // A copy would close the wait window a second time.
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;

private:
    TelaDeEspera& tela_;
};

// While the object lives, the files a schema imports or includes are never read from the network.
class SemRede {
public:
    // libxml2 keeps one loader for the whole process, so the previous one is put back when the
    // object goes.
    SemRede() : anterior_(xmlGetExternalEntityLoader()) { xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader); }
    ~SemRede() { xmlSetExternalEntityLoader(anterior_); }
    SemRede(const SemRede&) = delete;
    SemRede& operator=(const SemRede&) = delete;

private:
    xmlExternalEntityLoader anterior_;
};

bool enderecoDeRede(const std::string& localizacao)
{
    const auto doisPontos = localizacao.find("://");
    return doisPontos != std::string::npos && doisPontos > 1 && localizacao.rfind("file://", 0) != 0;
}

// The location as a local path: "file:" dropped, the backslashes as the system's separators.
fs::path comoCaminho(std::string localizacao)
{
    if (localizacao.rfind("file://", 0) == 0)
        localizacao.erase(0, 7);
    else if (localizacao.rfind("file:", 0) == 0)
        localizacao.erase(0, 5);
    for (char& c : localizacao)
        if (c == '\\') c = '/';
    return fs::path(localizacao);
}

bool arquivoExiste(const fs::path& caminho)
{
    std::error_code erro;
    return fs::is_regular_file(caminho, erro);
}

// An absolute path is tried as it is; a relative one against the document's folder, then against
// the XSD folder.
std::optional<fs::path> arquivoDaLocalizacao(const fs::path& documento, const std::string& localizacao,
                                             const std::string& pastaXsd)
{
    if (enderecoDeRede(localizacao)) return std::nullopt;
    const fs::path caminho = comoCaminho(localizacao);
    if (caminho.empty()) return std::nullopt;
    if (caminho.is_absolute()) return arquivoExiste(caminho) ? std::optional(caminho) : std::nullopt;
    for (const fs::path& base : {documento.parent_path(), fs::path(pastaXsd)}) {
        // An empty base would leave the path relative to the current directory.
        if (base.empty()) continue;
        const fs::path candidato = (base / caminho).lexically_normal();
        if (arquivoExiste(candidato)) return candidato;
    }
    return std::nullopt;
}

}  // namespace

// Goes from the surest source down to the user: the file the location names, the expected XSD of
// its kind, then a request that shows the location (unknown kind) or the expected path.
EsquemaDoDocumento EsquemaDaLocalizacao(const fs::path& documento, const std::string& localizacao,
                                        const std::string& pastaXsd, const NomeSchemaAudesp& nomes)
{
    using S = EsquemaDoDocumento::Situacao;
    if (localizacao.empty()) return {S::SemLocalizacao, {}, {}};
    if (auto arquivo = arquivoDaLocalizacao(documento, localizacao, pastaXsd)) return {S::Encontrado, *arquivo, {}};
    const TipoDeDocumentoXml* tipo = TipoDoDocumento(localizacao);
    if (!tipo) return {S::Procurar, {}, localizacao};
    const std::string esperado = XsdEsperado(*tipo, pastaXsd, nomes);
    if (arquivoExiste(esperado)) return {S::Encontrado, esperado, {}};
    return {S::Procurar, {}, esperado};
}

std::string MensagemArquivoInvalido(const ErroDeValidacao& erro)
{
    // For an error at column 10 the message says 8 and ColunaDaSelecao gives 7; neither goes below
    // 1. The cause stands in when there is no explanation.
    return "Arquivo inválido! \rLINHA:" + std::to_string(erro.linha) + "\r" +
           "CARACTER NA POSIÇÃO:" + std::to_string(std::max(1, erro.coluna - 2)) + "\r" +
           "CAUSA DO ERRO:" + (erro.explicacao.empty() ? erro.causa : erro.explicacao);
}

int ColunaDaSelecao(const ErroDeValidacao& erro) { return std::max(1, erro.coluna - 3); }

ValidacaoXml::ValidacaoXml(ConfiguracaoAudesp& audespIni, const NomeSchemaAudesp& nomes, CacheDeEsquemas& cache,
                           Dialogos& dialogos, TelaDeEspera& tela)
    : audespIni_(audespIni), nomes_(nomes), cache_(cache), dialogos_(dialogos), tela_(tela)
{
}

// An empty result is not a failure: it comes from a missing configuration or a declined choice,
// and the document's own folder is still searched.
std::string ValidacaoXml::PastaXsd()
{
    if (!audespIni_.Existe()) return {};
    const std::string pasta = audespIni_.PastaXsd();
    std::error_code erro;
    // A stored folder that no longer exists leads to the same question as none at all.
    if (!pasta.empty() && fs::is_directory(pasta, erro)) return pasta;
    dialogos_.MostraAviso("Indique a pasta se encontram os XSDs audesp está instalado!", TipoDialogo::mtWarning);
    const auto escolhida = tela_.escolhePasta("Selecione a Pasta onde os arquivos XML serão salvos");
    if (!escolhida || escolhida->empty()) return {};
    try {
        audespIni_.GravaPastaXsd(escolhida->string());
    } catch (const ErroArquivo& erro) {
        // Only remembering it failed: the folder chosen is used all the same.
        dialogos_.MostraMensagemComDetalhe(std::string(PastaXsdNaoGuardada) + QuebraLinha() + QuebraLinha() +
                                               erro.what(),
                                           TextoTecnico(erro), TipoDialogo::mtWarning);
    }
    return escolhida->string();
}

ValidacaoXml::Veredito ValidacaoXml::Valida(const fs::path& documento)
{
    const std::string pastaXsd = PastaXsd();
    LeituraDaRaiz leitura;
    {
        // The block closes the wait window before a dialog can ask for the schema.
        const Espera espera(tela_, "Carregando Arquivo...");
        leitura = LeRaiz(documento);
    }
    Veredito veredito;
    if (!leitura.raiz) {
        veredito.erro = leitura.erro;
    } else {
        const EsquemaEscolhido esquema = esquemaParaValidar(documento, leitura.raiz->localizacao, pastaXsd);
        veredito.esquema = esquema.arquivo;
        veredito.esquemaRecusado = esquema.recusado;
        validaCom(documento, veredito);
    }
    mostraVeredito(veredito);
    return veredito;
}

ValidacaoXml::EsquemaEscolhido
ValidacaoXml::esquemaParaValidar(const fs::path& documento, const std::string& localizacao, const std::string& pastaXsd)
{
    const EsquemaDoDocumento esquema = EsquemaDaLocalizacao(documento, localizacao, pastaXsd, nomes_);
    switch (esquema.situacao) {
    case EsquemaDoDocumento::Situacao::SemLocalizacao:
        // Not marked as refused: a well-formed document that names no schema is reported as
        // validated.
        return {};
    case EsquemaDoDocumento::Situacao::Encontrado:
        return {esquema.arquivo};
    case EsquemaDoDocumento::Situacao::Procurar:
        break;
    }
    dialogos_.MostraAviso("Localize o arquivo " + esquema.procurado, TipoDialogo::mtWarning);
    const auto escolhido = tela_.escolheArquivo("*.XSD");
    // The refusal is noted so that a well-formed document gets EsquemaNaoVerificado instead of
    // "Arquivo validado!".
    if (!escolhido) return {{}, true};
    return {*escolhido};
}

void ValidacaoXml::validaCom(const fs::path& documento, Veredito& veredito)
{
    const Espera espera(tela_, "Validando...");
    PausaDaTarefa pausa(tela_);
    if (veredito.esquema.empty()) {
        Formacao formacao = PrimeiroErroDeFormacao(documento, [&] { return pausa.continua(); });
        veredito.erro = std::move(formacao.erro);
        // An error already found outweighs a cancel pressed meanwhile.
        veredito.cancelada = formacao.interrompida || (!veredito.erro && tela_.cancelamentoPedido());
        return;
    }
    std::shared_ptr<const EsquemaXsd> compilado;
    {
        const SemRede semRede;
        // Loading a schema may follow its imports and includes, so it stays inside the block of
        // semRede. The shared_ptr keeps the schema alive during the validation, whatever the cache
        // does with its own copy.
        compilado = cache_.Esquema(veredito.esquema);
    }
    // The verdict names the first error: the validation ends there.
    std::atomic<bool> achouErro{false};
    // The callback stops the work on a cancel or once an error is found. A stop of the second sort
    // must not pass for a cancel, so the errors are looked at before `interrompida`.
    ResultadoValidacao resultado =
        compilado->Valida(documento, 1, &achouErro, [&] { return !achouErro.load() && pausa.continua(); });
    // A small document is asked nothing between its pieces: a cancel pressed meanwhile counts at the end.
    if (!resultado.erros.empty())
        veredito.erro = std::move(resultado.erros.front());
    else
        veredito.cancelada = resultado.interrompida || tela_.cancelamentoPedido();
}

void ValidacaoXml::mostraVeredito(const Veredito& veredito)
{
    // The cancel is tested first: such a verdict holds no error and would otherwise read as
    // validated.
    if (veredito.cancelada)
        dialogos_.MostraAviso(OperacaoCancelada, TipoDialogo::mtWarning);
    else if (!veredito.erro && veredito.esquemaRecusado)
        dialogos_.MostraAviso(EsquemaNaoVerificado, TipoDialogo::mtWarning);
    else if (!veredito.erro)
        dialogos_.MostraAviso("Arquivo validado!", TipoDialogo::mtInformation);
    else
        dialogos_.MostraAviso(MensagemArquivoInvalido(*veredito.erro), TipoDialogo::mtWarning);
}

}  // namespace audesp
