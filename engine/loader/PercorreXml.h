#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "loader/ApagaTabela.h"
#include "loader/ConversoesCarga.h"
#include "loader/CopiaRegistro.h"
#include "loader/GravadorDeTabela.h"
#include "loader/MapasDeCarga.h"
#include "loader/ValidacaoEmParalelo.h"
#include "services/TelaDeEspera.h"

namespace audesp {
class TDM;
}

namespace audesp::carga {

// What the load road hands the walk: the load's key, the entity code as typed, the court code of
// the chosen entity and whether its keys go into the MSC translation tables.
struct ParametrosDoPercurso {
    ChaveDaCarga chave;
    std::string entidadeDigitada;
    std::int64_t entidadeAudespPadrao = 0;
    bool fazMscDepara = false;
    // Asked (Yes/No) before the earlier load of the key is removed, when there is one; empty: not asked.
    std::string perguntaDeSubstituicao;
    // The schema validation of the document running beside the walk, when there is one (not owned).
    ValidacaoEmParalelo* validacao = nullptr;
};

// PERCORRE_XML: the walk of a document that passed its schema validation, inside the load's
// transaction on the main connection (TDM::Conexao).
//
//   - The root must be of the chosen kind; the header (gen:AnoExercicio, gen:MesExercicio,
//     gen:TipoDocumento, gen:Entidade) must be of the exercise (not compared for registrations),
//     the month and the chosen entity. The first mismatch aborts: the wait window is closed, the
//     message shown, SITUACAO becomes 99 and nothing else is visited (the caller rolls back).
//   - Once the root and the header were accepted, before the first record is written (or at the
//     end of a document without records), the previous load of the entity, month and kind is
//     removed (APAGA_TABELA); when there is one and the parameters carry a question, the question is
//     asked first, and No aborts the walk without a message.
//   - Every record element becomes one row of its kind's table (MapasDeCarga, CopiaRegistro), with
//     its key columns, the consolidated filter and the completions of the current accounts; each
//     row goes through one prepared INSERT per table. A row the database refuses is counted in
//     ERROR (the first refusal's text kept) and the walk goes on.
//   - A trial-balance line (one MovimentoMensal) is saved when its account, four amounts and two
//     nature elements are all there and it is of the chosen entity (and, from the previous exercise,
//     not a synthetic account). A nature may be empty for a zero balance (the program writes it so);
//     a line of the chosen entity that lacks an element, or has an empty nature on a balance that is
//     not zero, is not saved and is described, with its account, in `linhasRecusadas`.
//
//   - With a validation running beside it, the walk stops quietly (SITUACAO 99, nothing shown) as
//     soon as the validation has found an error, and waits for the validation's end before it shows
//     a message or asks the question: a document the schema refuses gets no message of the walk.
//
// The document is read as a stream (LeitorXml): only one record (or header block) is held at a time.
// A reading that ends before the root element's end, whatever stopped it, is no end of the document:
// the walk throws then, naming the line where the reading stopped, and whatever it removed or wrote
// goes with the caller's rollback. Throws ErroCarga for a document that cannot be read (so) or a
// column a table lacks, ErroConversao for a text
// a rule cannot read as a number, db::DbError from the removal and the look-ups; the caller rolls
// back then.
class PercorreXml {
public:
    PercorreXml(TDM& dm, TelaDeEspera& tela, const ParametrosDoPercurso& parametros, VerificaCatec& catec);
    ~PercorreXml();
    PercorreXml(const PercorreXml&) = delete;
    PercorreXml& operator=(const PercorreXml&) = delete;

    void PERCORRE_XML(const std::filesystem::path& arquivo);

    int SITUACAO = 0;  // 0 root not examined, 1 root accepted, 2 previous load removed, 99 aborted
    int ERROR = 0;     // rows the database refused
    std::string EXERC;
    bool CONJUNTO = false;
    std::int64_t ENTIDADEKOVA = 0;
    std::int64_t ENTIDADEAUDESP = 0;
    std::string TAGMASTER;
    std::string TAGPAI;
    std::string primeiraRecusa;                // the database's text of the first refused row
    std::int64_t gravados = 0;                 // rows written
    std::vector<std::string> linhasRecusadas;  // the trial-balance lines not saved, each with its account

private:
    struct Resto {
        std::string convenioTipo;
        std::string contratoTipo;
        std::string catecAnt;
    };
    struct Convenio {
        std::string fongrupo;
        std::string vingrupo;
        std::string vincodigo;
    };

    void visita(const xmlNode* no, const std::string& pai);
    bool verificaRaiz(const std::string& nome);
    void verificaCabecalho(const std::string& nome, const std::string& valor);
    void aborta(const std::string& mensagem);
    bool documentoRecusado();
    bool documentoAceito();
    bool removeCargaAnterior();
    void recusaLinha(const LinhaCarga& linha, const std::string& motivo);
    void encerraLinhaDoBalancete();
    void cadastro(const xmlNode* no, const std::string& nome);
    void contaCorrente(const xmlNode* no, const std::string& nome, const std::string& pai);
    void inicioDeLinhaDoBalancete();
    void parteDoBalancete(const xmlNode* no);
    void naturezasVazias(const xmlNode* no, LinhaCarga& linha);
    bool linhaCompleta(const LinhaCarga& linha) const;
    std::string naturezaQueFalta(const LinhaCarga& linha) const;
    bool aceitaLinha(const LinhaCarga& linha);
    void gravaLinhaDoBalancete(LinhaCarga& linha);
    void completa(const MapaDeRegistro& mapa, LinhaCarga& linha);
    void completaEmpenho(LinhaCarga& linha);
    void completaConvenio(LinhaCarga& linha);
    void registraDePara(const MapaDeRegistro& mapa, const LinhaCarga& linha);
    void grava(GravadorDeTabela& gravador, const LinhaCarga& linha);
    GravadorDeTabela& gravador(std::string_view tabela);
    void legenda(std::string_view texto);
    const Resto* resto(const LinhaCarga& linha);
    const Convenio* convenio(const LinhaCarga& linha);
    std::optional<std::string> tipoDaConta(const std::string& conta);

    TDM& dm_;
    TelaDeEspera& tela_;
    ParametrosDoPercurso p_;
    VerificaCatec& catec_;
    ContextoDaCopia copia_;
    TdmMSCdepara depara_;
    std::string raiz_;
    std::string legenda_;
    std::int64_t visitados_ = 0;
    std::map<std::string, std::unique_ptr<GravadorDeTabela>, std::less<>> gravadores_;
    std::unique_ptr<LinhaCarga> linhaDoBalancete_;
    bool GRAVAR = true;
    std::optional<std::map<std::string, Resto>> restos_;
    std::optional<std::map<std::string, Convenio>> convenios_;
    std::optional<std::map<std::string, std::string>> plano_;
};

}  // namespace audesp::carga
