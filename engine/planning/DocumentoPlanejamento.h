#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "common/Formatacao.h"
#include "db/Connection.h"
#include "execucao/Descritor.h"
#include "execucao/Gerador.h"
#include "execucao/PonteTela.h"
#include "xml/AutoriaXml.h"
#include "xml/InicioDocumento.h"
#include "xml/TXMLDocument.h"

namespace audesp {

// What every planning document's generator adds to the run frame: the step rows, the start of the
// document from its schema declaration (root, the planning namespaces and xsi:schemaLocation of the
// session's schema name, the generic Descritor), the guard that turns an exception into the error
// row, the memo line "ERRO: " + its text and a warning box "Atenção" with no file, and the save.
class DocumentoPlanejamento {
public:
    // The document of the file `nomeArquivo` in the run's output folder, saved with the maker and
    // recorder of recent files of `autoria` (the main data module's).
    DocumentoPlanejamento(const ContextoExecucao& contexto, PonteTela& ponte, const std::string& nomeArquivo,
                          AutoriaXml autoria);

    // Shows the file's name, then runs `etapas` guarded: an exception stops them, a file the writer
    // could not write is reported by the bridge (arquivoNaoGravado), any other error as the guard
    // says. Nothing passes on.
    void gera(const std::function<void()>& etapas);

    // A new step row `no` of `total` parts, in progress.
    void etapa(const std::string& no, int total);
    // The current step complete: its bar full and, unless `comErro`, its row done.
    void concluiEtapa(bool comErro = false);

    // The step "Descritor": the document's root of class Raiz with its namespaces and schema location,
    // and the five generic children of its Descritor (exercise, kind, entity, municipality, date),
    // which the caller completes.
    template <class Raiz>
    XmlRef<Raiz> inicia(const XmlEsquema& esquema, const std::string& nomeSchema, const std::string& tipoDocumento)
    {
        etapa("Descritor", 1);
        XmlRef<Raiz> raiz = IniciaDocumento<Raiz>(documento_, esquema, nomeSchema, contexto_.baseNamespace);
        PreencheDescritor(raiz->GetDescritor(), StrToInt(contexto_.exercicio), tipoDocumento, contexto_);
        return raiz;
    }

    // Writes the file through the court's file writer (its notes go to the memo) and reports it;
    // `tipoDocumento` is the writer's document kind (its fix-ups of the kind's lines). The file is
    // then on disk, so a step row of this document that logged gaps of the data shows the warning
    // state, not the error state of a file that could not be created.
    void salva(const std::string& tipoDocumento = "");

    const ContextoExecucao& contexto() const { return contexto_; }
    PonteTela& ponte() const { return ponte_; }

private:
    void avisaEtapasComErro();

    const ContextoExecucao& contexto_;
    PonteTela& ponte_;
    std::string nome_;
    std::filesystem::path arquivo_;
    AutoriaXml autoria_;
    TXMLDocument documento_;
    int primeiraLinha_ = -1;  // the first step row of this document
};

// A planning document's reading in one transaction of the connection (joined when one is active),
// committed when the document ends, however it ends: its hundreds of queries commit once instead of
// once each, and what a statement of it wrote stays written as it did when each committed by itself.
class LeituraDoPlano {
public:
    explicit LeituraDoPlano(db::Connection& conexao) : escopo_(conexao) {}
    ~LeituraDoPlano()
    {
        try {
            escopo_.commit();
        } catch (...) {
            // The reading is over; the scope's end rolls back what could not be committed.
        }
    }
    LeituraDoPlano(const LeituraDoPlano&) = delete;
    LeituraDoPlano& operator=(const LeituraDoPlano&) = delete;

private:
    db::TransactionScope escopo_;
};

}  // namespace audesp
