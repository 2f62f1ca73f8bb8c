#pragma once

// The frame for one document of a run, whatever its family: its file in the run's output folder,
// its start from the unit's declaration and its Descritor, its step rows, one guard and one save.
//
// The families book what their documents wrote in one of two modes:
//   - after the run (the monthly family: DESCRITOR and the diary lock), through the skeleton's
//     `FamiliaDocumentos::registra` and `aposSucesso`, only for the files reported written;
//   - per document inside its transaction (procurement: the lot, the sending marks, the archive and
//     the audit rows), through `SalvaRegistrando`: the file is written under a temporary name, booked
//     in the family's transaction, and only then given its name and reported written.

#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "run/Descritor.h"
#include "run/Gerador.h"
#include "run/PonteTela.h"
#include "xml/AutoriaXml.h"
#include "xml/InicioDocumento.h"
#include "xml/TXMLDocument.h"

namespace audesp {

// Thrown by a generator that ends the whole run without a message of its own (it wrote its reason
// in the error log): no later document runs, and the run's final message follows. It is no
// std::exception, so that no document's guard takes it for an error.
struct EncerramentoSilencioso {};

// The "ERRO: " row of an error that stopped a document: the current row gets the error state, the
// memo "ERRO: " + the text and a warning box "Atenção" shows the text.
void RelataErro(PonteTela& ponte, const std::string& texto);

// The temporary file of a document booked per document, which the family names and holds: the
// writer writes to `caminho`, `gravado` follows once it is written (a lock the family takes), and
// `mantem` keeps it once it has its name (otherwise the family removes it when it goes).
class ArquivoProvisorio {
public:
    virtual ~ArquivoProvisorio() = default;
    virtual const std::filesystem::path& caminho() const = 0;
    virtual void gravado() {}
    virtual void mantem() = 0;
};

// What a family that books per document does with a document written to its temporary file.
struct RegistroPorDocumento {
    // Books the file inside the family's transaction (which may rename it before the commit) and
    // answers its final name in the same folder; nullopt when the booking failed (it reported why,
    // and the transaction was rolled back).
    std::function<std::optional<std::string>()> registra;
    // The memo line when the booked file (at `registrado`) could not take its final name.
    std::function<std::string(const std::string& registrado, const std::string& nome, const std::string& erro)> semNome;
};

// The save of the per-document booking: the writer writes the document to `temporario` (its notes
// as memo lines), `registro` books it, and only then does the file take its final name, join the
// recent files and count as written, the current row named after it in the done state. Answers the final path and
// whether the writer left notes; nullopt when nothing was kept: a file the writer could not write (arquivoNaoGravado),
// a failed booking, or a booked file that could not take its name (the current row in error, the memo line of `semNome`
// with the cause in Portuguese, MotivoDoErro; the file stays where it is).
struct DocumentoRegistrado {
    std::filesystem::path caminho;
    bool comNotas = false;
};
std::optional<DocumentoRegistrado> SalvaRegistrando(PonteTela& ponte, const TXMLDocument& documento,
                                                    ArquivoProvisorio& temporario, std::string_view tipoEscritor,
                                                    const AutoriaXml& autoria, const RegistroPorDocumento& registro);

class DocumentoExecucao {
public:
    // The document of the file `nomeArquivo` in the run's output folder, saved with the maker and
    // recorder of recent files of `autoria` (the family's module's); `anterior` as its kind's row
    // (TipoDocumento::anterior) says.
    DocumentoExecucao(const ContextoExecucao& contexto, PonteTela& ponte, const std::string& nomeArquivo,
                      AutoriaXml autoria, ArquivoAnterior anterior = ArquivoAnterior::Mantido);

    // Shows the step label (the file's name unless `rotulo` gave another; for a family that says so,
    // deletes the old file: apagaAnterior), then runs `etapas` guarded: an exception stops them, a file
    // that could not be deleted or written is reported by the bridge (arquivoNaoGravado), any other
    // std::exception as `RelataErro` or as `relataFalhas` said. Nothing passes on but
    // EncerramentoSilencioso. The done state stands only for a file on disk: a document that ends
    // without its file (cancelled, failed, stopped by a check) gives its rows that show done the
    // error state; those that declared nothing (nadaADeclarar) keep theirs.
    void gera(const std::function<void()>& etapas);
    // Deletes the old file of the document's name, when there is one: at the start for a family
    // that says so, or from a step once it knows what the document will hold. Throws ErroArquivo
    // (ApagaArquivo), which the guard of `gera` reports.
    void apagaAnterior();

    // The step label while the document is built, when it is not its file's name (a caption of the
    // document, or the name without a suffix its file carries).
    void rotulo(std::string texto) { rotulo_ = std::move(texto); }
    // How the guard tells a failure of the steps that is not the writer's, for a document whose
    // messages are its own (the text, whether the row shows it): RelataErro of MensagemDoErro unless
    // given.
    void relataFalhas(std::function<void(const std::exception&)> relato) { relato_ = std::move(relato); }
    // The step rows that logged errors keep their error state once the file is written (the monthly
    // documents' rows tell which registration or step the memo lines are about).
    void mantemEstadoDasEtapas() { etapasComErroViramAviso_ = false; }

    // A new step row `no` of `total` parts, in progress.
    void etapa(const std::string& no, int total);
    // The current step complete: its bar full and, unless `comErro`, its row done.
    void concluiEtapa(bool comErro = false);

    // The step "Descritor": the document's root of class Raiz with its namespaces and schema location
    // from the unit's declaration, and the five generic children of its Descritor (exercise, kind,
    // entity, municipality, date), which the caller completes.
    template <class Raiz>
    XmlRef<Raiz> inicia(const XmlEsquema& esquema, const std::string& nomeSchema, const std::string& tipoDocumento)
    {
        return inicia<Raiz>(esquema, nomeSchema, tipoDocumento, contexto_.exercicio);
    }
    // The same with the Descritor's exercise year of the document's own (the annual documents write
    // the year after the exercise).
    template <class Raiz, class Ano>
    XmlRef<Raiz> inicia(const XmlEsquema& esquema, const std::string& nomeSchema, const std::string& tipoDocumento,
                        const Ano& anoExercicio)
    {
        etapa("Descritor", 1);
        XmlRef<Raiz> raiz = IniciaDocumento<Raiz>(documento_, esquema, nomeSchema, contexto_.baseNamespace);
        PreencheDescritor(raiz->GetDescritor(), anoExercicio, tipoDocumento, contexto_);
        return raiz;
    }

    // From here on the document goes to its file while its items are produced under `dono`
    // (SalvaXmlAudespAoProduzir, pieces of about `pedaco` bytes), so that the memory it holds does not
    // grow with them; `salva`, with the same kind tag, writes the rest. The steps must not reach back
    // into the items already produced (see TXMLDocument::EscreveAoProduzir).
    void gravaAoProduzir(XmlRef<TXMLNode> dono, const std::string& tipoEscritor = "",
                         std::size_t pedaco = kPedacoDoArquivo);
    static constexpr std::size_t kPedacoDoArquivo = PedacoDoArquivoXml;

    // Writes the file through the court's file writer (its temporary file replaces the old one only
    // when complete) with the wait text "Salvando Arquivo..." as the step label meanwhile, adds the
    // writer's notes as memo lines and reports the file written once it is on disk. A file the writer
    // could not write throws its ErroArquivo, so that the guard of `gera` reports it and the steps
    // stop; nothing counts as written then. `tipoEscritor` is the writer's kind tag. The file is then
    // on disk, so a step row of this document that logged gaps of the data shows the warning state,
    // not the error state of a file that could not be created (unless mantemEstadoDasEtapas).
    void salva(const std::string& tipoEscritor = "");
    // The document declares nothing: it wrote the declaration that there is nothing to declare, or
    // had nothing to send and wrote no file. Its rows that show done take the state of their own, so
    // that the done state stands only for a file on disk with data.
    void nadaADeclarar();

    // The cause a failed save always names before the writer's own error (PonteTela::arquivoNaoGravado).
    void avisoDeGravacao(std::string aviso) { avisoDeGravacao_ = std::move(aviso); }

    const ContextoExecucao& contexto() const { return contexto_; }
    PonteTela& ponte() const { return ponte_; }
    TXMLDocument& documento() { return documento_; }
    const std::filesystem::path& arquivo() const { return arquivo_; }

private:
    // `etapas` under the guard that reports their failures.
    void guarda(const std::function<void()>& etapas);
    // The end of the document: without its file, no row of it shows done.
    void terminaSemArquivo();
    void avisaEtapasComErro();
    // The step rows of this document in state `de` take state `para`.
    void trocaStatusDasEtapas(StatusArquivo de, StatusArquivo para);

    const ContextoExecucao& contexto_;
    PonteTela& ponte_;
    std::filesystem::path arquivo_;
    std::string rotulo_;
    AutoriaXml autoria_;
    ArquivoAnterior anterior_;
    std::string avisoDeGravacao_;
    std::function<void(const std::exception&)> relato_;
    bool etapasComErroViramAviso_ = true;
    bool gravado_ = false;  // the file is on disk (salva)
    TXMLDocument documento_;
    int primeiraLinha_ = -1;  // the first step row of this document
};

}  // namespace audesp
