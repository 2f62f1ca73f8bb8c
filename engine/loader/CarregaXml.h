#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "loader/ApagaTabela.h"
#include "loader/ConversoesCarga.h"
#include "loader/PreparaXml.h"
#include "loader/ValidacaoEmParalelo.h"
#include "services/TelaDeEspera.h"
#include "xml/ValidadorXsd.h"

namespace audesp {
class TDM;
}

namespace audesp::carga {

// Who opened the loader window, and so what it offers.
enum class ModoCarga {
    Normal,       // the monthly window: any kind, any month, any entity but the town hall
    Reenvio,      // the one-entity resend window (CADASTRO = "S"): registrations only
    AnoAnterior,  // the monthly run (Tag 2, XMLANTERIOR): the previous exercise's current accounts
};

// The items of the window's lists, in their order (kind index 0 to 2; month index 0 to 13).
std::span<const std::string_view> ItensTipoArquivo();
std::span<const std::string_view> ItensMesReferencia();

// An entity of TABEMPRESA as the window shows it.
struct EntidadeDaCarga {
    std::string empresa;
    std::string nome;
};

// The month panel of StatusXML: shown or not, its label and, for the months 01 to 14, whether the
// entity has a load of the kind in the exercise.
struct PainelDeMeses {
    bool visivel = false;
    std::string rotulo;
    std::array<bool, 14> carregado{};
};

// What the user chose when pressing Confirmar.
struct EscolhaDaCarga {
    char operacao = 'I';            // OPERACAO: 'I' load a file, 'E' delete a load
    int tipo = -1;                  // ArqRef's index, -1 none
    int mes = -1;                   // MesRef's index, -1 none (the month is index + 1)
    std::string entidade;           // EdtEntidade: TABEMPRESA.EMPRESA as typed
    std::string nomeEntidade;       // LblEntidade
    std::filesystem::path arquivo;  // EdtLocal
};

// The control a failed check sends the focus to.
enum class Controle { Nenhum, ArqRef, MesRef, EdtEntidade, EdtLocal };

// How a Confirmar ended.
struct ResultadoDaConfirmacao {
    bool concluida = false;  // committed: the window goes back to idle
    Controle foco = Controle::Nenhum;
    bool ocultaPainel = false;                  // the road reached its end: the month panel is hidden
    std::optional<std::string> textoDoArquivo;  // the file's text after the clean-up, for the memo (UTF-8)
};

// The engine of the loader window "Carregar XML das Entidades" (TFrmCarregaXML): the months
// already loaded, the entity checks, the file preparation and validation, and the Confirmar road:
// for a load the validation, then in one transaction on the main connection the removal of the
// previous load, the walk of the document and its DESCRITOR row; for a deletion the removal and the
// DESCRITOR rows. All or nothing: any refusal or failure rolls the whole transaction back at once.
// The validation reads the document on a thread of its own while the walk writes it; a document it
// refuses gets exactly its messages (the walk says and asks nothing then) and leaves the tables as
// they were.
// Messages go through the session's dialogs; the wait window and the choosers through `tela`.
// Values typed by the user or read from the file reach SQL only as bound parameters.
class CarregaXml {
public:
    CarregaXml(TDM& dm, TelaDeEspera& tela, ModoCarga modo = ModoCarga::Normal);
    ~CarregaXml();
    CarregaXml(const CarregaXml&) = delete;
    CarregaXml& operator=(const CarregaXml&) = delete;

    ModoCarga modo() const { return modo_; }
    bool anoAnterior() const { return modo_ == ModoCarga::AnoAnterior; }

    // The client record's exercise (CADCLI.MEXER, reread) and its own entity (CADCLI.EMPRESA).
    int Exercicio();
    std::string EmpresaDoCliente();

    // The command text of the entity lookup of the mode (a fixed text).
    const std::string& SqlPesquisaEmpresa() const;
    // EdtEntidadeExit: the entity of the typed code among those the mode offers; in the
    // previous-year mode it warns (and blocks nothing) when it is not the client's own entity.
    std::optional<EntidadeDaCarga> LocalizaEntidade(std::string_view codigo);
    // StatusXML: the months of the kind loaded for the entity (the previous exercise in the
    // previous-year mode); a hidden panel when the kind, the month or the entity is missing.
    PainelDeMeses StatusXML(int tipo, int mes, std::string_view entidade);

    // btnlocalClick: the file prepared for the memo (the file itself is not changed). Throws what
    // PreparaArquivo throws.
    ArquivoXml EscolheArquivo(const std::filesystem::path& arquivo);

    // BtnOkClick: the road of the chosen operation (see the class comment); every message it
    // needs is shown on the way.
    ResultadoDaConfirmacao Confirma(const EscolhaDaCarga& escolha);

    // The state of the last road, as the window's fields of the same names.
    std::string VANTOREL;
    std::string ARQUIVO;  // the schema file the validation used
    std::string EXERC;
    int SITUACAO = 0;
    int ERROR = 0;
    bool FAZ_MSC_DEPARA = false;
    std::int64_t ENTIDADE_AUDESP_PADRAO = 0;

private:
    class ArquivoTemporario;

    // The loader's dialogs, through the main data module's session.
    void aviso(const std::string& texto) const;
    void erro(const std::string& texto) const;
    bool confirma(const std::string& texto) const;

    bool confereEscolha(const EscolhaDaCarga& e, ResultadoDaConfirmacao& r);
    void exclui(const EscolhaDaCarga& e, ResultadoDaConfirmacao& r);
    void carrega(const EscolhaDaCarga& e, ResultadoDaConfirmacao& r);
    std::unique_ptr<ValidacaoEmParalelo> Valida_xml(const std::filesystem::path& caminho,
                                                    std::unique_ptr<ArquivoTemporario>& preparado);
    bool documentoValido(ValidacaoEmParalelo& validacao, ResultadoDaConfirmacao& r);
    void entregaTextoDoMemo(ResultadoDaConfirmacao& r);
    std::optional<std::filesystem::path> esquemaDoDocumento(std::string_view texto);
    std::filesystem::path RETORNA_CAMINHO_AUDESP();
    bool fechaCarga(const EscolhaDaCarga& e, const ChaveDaCarga& chave);
    bool atualizaIsf();
    ChaveDaCarga chave(const EscolhaDaCarga& e);

    TDM& dm_;
    TelaDeEspera& tela_;
    ModoCarga modo_;
    VerificaCatec catec_;
    CacheDeEsquemas esquemas_;
    std::string primeiraRecusa_;
    std::vector<std::string> linhasRecusadas_;  // the trial-balance lines the walk did not save
    std::future<std::string> textoDoMemo_;      // the prepared text as UTF-8, being made for the memo
};

// Whether the path of a registrations file names its month (index 0 to 13): upper-cased (ASCII
// letters only) with "Ç" and "ç" as "C", it must contain the month's item ("MARCO" for March) or,
// for month 13, "ENCERRAMENTO". The whole path counts, folders included.
bool MesNoCaminho(const std::filesystem::path& arquivo, int mes);

}  // namespace audesp::carga
