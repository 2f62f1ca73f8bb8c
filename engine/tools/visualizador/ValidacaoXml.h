#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "services/TelaDeEspera.h"
#include "settings/ConfiguracaoAudesp.h"
#include "settings/Dialogos.h"
#include "settings/NomeSchema.h"
#include "xml/ValidadorXsd.h"

namespace audesp {

// Where the schema of a document is: none named, a file found, or a file the user is to locate
// ("Localize o arquivo " + `procurado`).
struct EsquemaDoDocumento {
    enum class Situacao { SemLocalizacao, Encontrado, Procurar };
    Situacao situacao = Situacao::SemLocalizacao;
    std::filesystem::path arquivo;  // Encontrado
    std::string procurado;          // Procurar: the expected path, or the location as written
};

// The schema of a document with the location its root names: a location that names an existing
// local file (as written when absolute; a relative one against the document's folder, then the XSD
// folder; "file:" before it is the same path; an address of the network is never fetched) is that
// file; otherwise the kind's row of the table gives the expected XSD, found when it exists, to be
// located otherwise; a location no row matches is to be located as written.
EsquemaDoDocumento EsquemaDaLocalizacao(const std::filesystem::path& documento, const std::string& localizacao,
                                        const std::string& pastaXsd, const NomeSchemaAudesp& nomes);

// The warning of an invalid file: "Arquivo inválido! \rLINHA:" + line + "\rCARACTER NA POSIÇÃO:" +
// (column - 2, at least 1) + "\rCAUSA DO ERRO:" + the cause (its Portuguese explanation when there is one).
std::string MensagemArquivoInvalido(const ErroDeValidacao& erro);
// What the viewer says, before the file's error, when AUDESP.INI could not keep the XSD folder chosen.
inline constexpr const char* PastaXsdNaoGuardada =
    "A pasta dos XSDs escolhida será usada, mas não pôde ser guardada no AUDESP.INI!";
// What the viewer says when the user stopped a long task.
inline constexpr const char* OperacaoCancelada = "Operação Cancelada!!!";

// The verdict on a well-formed document whose schema the user did not locate.
inline constexpr const char* EsquemaNaoVerificado = "Arquivo bem formado! O esquema (XSD) não foi verificado.";

// The 1-based column of the memo line whose character the window selects: column - 3, at least 1.
int ColunaDaSelecao(const ErroDeValidacao& erro);

// The XML viewer's schema folder and validation, with the dialogs and the window they need.
class ValidacaoXml {
public:
    ValidacaoXml(ConfiguracaoAudesp& audespIni, const NomeSchemaAudesp& nomes, CacheDeEsquemas& cache,
                 Dialogos& dialogos, TelaDeEspera& tela);

    // The XSD folder of AUDESP.INI ([PATH] XSDOFICIAL). Empty, asking nothing, when AUDESP.INI does
    // not exist; when it names no existing folder, the warning "Indique a pasta se encontram os XSDs
    // audesp está instalado!" and the folder dialog: a chosen folder is stored and is the result, a
    // cancelled one gives an empty result. A folder that AUDESP.INI cannot keep (the file cannot be
    // written) is the result all the same, after PastaXsdNaoGuardada and the file's error.
    std::string PastaXsd();

    // What validation found: the error (none for a valid file) and the schema used (empty: none);
    // `esquemaRecusado` when the user cancelled the schema's file dialog, so that only the form was
    // checked; `cancelada` when the user stopped the validation before an error was found.
    struct Veredito {
        std::optional<ErroDeValidacao> erro;
        std::filesystem::path esquema;
        bool esquemaRecusado = false;
        bool cancelada = false;
    };
    // Validates the document against the schema of its kind and shows the verdict ("Arquivo
    // validado!", EsquemaNaoVerificado when the schema dialog was cancelled, MensagemArquivoInvalido,
    // or OperacaoCancelada when the user stopped it): the XSD folder (asked for when unset), the root
    // read, the schema found or asked for through the file dialog (a cancel checks the form alone),
    // the document read as a stream under "Validando..." up to its first error, the window's events
    // processed now and then and its cancel asked for. A document that breaks before its root is
    // reported as invalid at that error. Throws ErroArquivo when the document cannot be read and what
    // EsquemaXsd throws for a schema that does not compile.
    Veredito Valida(const std::filesystem::path& documento);

private:
    // The schema to validate with; none when the location names none or the user cancelled its dialog.
    struct EsquemaEscolhido {
        std::filesystem::path arquivo;
        bool recusado = false;
    };
    EsquemaEscolhido esquemaParaValidar(const std::filesystem::path& documento, const std::string& localizacao,
                                        const std::string& pastaXsd);
    void validaCom(const std::filesystem::path& documento, Veredito& veredito);
    void mostraVeredito(const Veredito& veredito);

    ConfiguracaoAudesp& audespIni_;
    const NomeSchemaAudesp& nomes_;
    CacheDeEsquemas& cache_;
    Dialogos& dialogos_;
    TelaDeEspera& tela_;
};

}  // namespace audesp
