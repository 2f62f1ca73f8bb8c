#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/TDM.h"
#include "loader/CarregaXml.h"
#include "loader/PercorreXml.h"
#include "services/TelaDeEspera.h"
#include "settings/Sessao.h"
#include "support/BancoDeTeste.h"
#include "support/DialogosGravados.h"
#include "support/TdmDeTeste.h"

namespace audesp::teste {

// The loader's screen in a test: it records the wait window's captions and answers the choosers
// with scripted paths (none when no answer is queued).
class TelaCargaGravada : public TelaDeEspera {
public:
    void mostraAguarde(const std::string& legenda, bool fontePequena) override;
    void legendaAguarde(const std::string& legenda) override;
    void fechaAguarde() override
    {
        aguardeAberto = false;
        ++fechamentos;
    }
    void processaEventos() override { ++eventos; }
    std::optional<std::filesystem::path> escolhePasta(const std::string& titulo) override;
    std::optional<std::filesystem::path> escolheArquivo(const std::string& filtro) override;

    std::vector<std::string> legendas;
    std::vector<std::string> titulosDosSeletores;
    std::deque<std::filesystem::path> pastas;
    std::deque<std::filesystem::path> arquivos;
    bool aguardeAberto = false;
    bool fontePequena = false;
    int fechamentos = 0;
    int eventos = 0;
};

// The header of a test document.
struct Cabecalho {
    std::string ano = "2022";
    std::string tipo = "BALANCETE-ISOLADO";
    std::string entidade = "6292";
    std::string mes = "5";
};

// The loader on a copy of the test database: the exercise 2022 of the state SP, the entities 1 (the
// town hall, court code 6291), 2 (the chamber, 6292) and 3 (the pension institute, 6293, TIPO 8),
// the chart-of-accounts and TCE databases, KOVA.INI and AUDESP.INI in the test's folder with the
// XSD folder of the program's own schemas (XSDOFICIAL), the main data module and the recorded
// session dialogs.
class CargaTeste : public BancoDeTeste {
public:
    void SetUp() override;
    void TearDown() override;

    TDM& dm();
    // The test's own session, handed to the main data module.
    Sessao& sessao() { return sessao_; }
    db::Connection& plano() { return plano_->conexao(); }
    db::Connection& tce() { return tce_->connection(); }
    std::filesystem::path pastaXsd() const { return pasta() / "xsd"; }
    void escreveAudespIni(const std::string& conteudo);

    // A file of the test's folder with the bytes given.
    std::filesystem::path arquivoXml(const std::string& nome, const std::string& bytes);

    // The walk of a document text (written to a file) for the entity, month and kind, in one
    // transaction committed when the walk neither aborted nor met a refused row.
    struct Percurso {
        int SITUACAO = 0;
        int ERROR = 0;
        std::string EXERC;
        bool CONJUNTO = false;
        std::string primeiraRecusa;
    };
    Percurso percorre(const std::string& texto, carga::TipoArquivoXml tipo, int mes = 5, std::int64_t entidade = 2,
                      bool anoAnterior = false, bool fazMscDepara = false);
    // The same walk of what stands at `arquivo`.
    Percurso percorreArquivo(const std::filesystem::path& arquivo, carga::TipoArquivoXml tipo, int mes = 5,
                             std::int64_t entidade = 2, bool anoAnterior = false, bool fazMscDepara = false);

    // The rows of a query, each as its columns' texts joined by "|".
    std::vector<std::string> linhas(const std::string& sql, const db::Params& params = {});
    std::string texto(const std::string& sql, const db::Params& params = {});
    std::int64_t conta(const std::string& sql, const db::Params& params = {});

private:
    Sessao sessao_;  // before the recorder that serves it

public:
    InstalaDialogosGravados dialogos{sessao_};
    TelaCargaGravada tela;

private:
    std::unique_ptr<BancoPlano> plano_;
    std::unique_ptr<TestDatabase> tce_;
    std::unique_ptr<TdmDeTeste> dm_;
};

// The documents of the three kinds around the records or lines given (UTF-8), with the court's
// namespaces, declared ISO-8859-1 and written in Windows-1252 as the suite writes them.
std::string DocumentoContasCorrentes(const std::string& itens, const Cabecalho& c = {},
                                     const std::string& raiz = "DetalheMovimentoMensal",
                                     const std::string& secao = "ContasCorrentes");
std::string DocumentoBalancete(const std::string& linhas, const Cabecalho& c = {},
                               const std::string& raiz = "BalanceteContabilGeral");
std::string DocumentoCadastros(const std::string& registros, const Cabecalho& c = {});

// A current-account item's tail: its account and its movement in the month.
std::string Movimento(const std::string& conta = "111110100", const std::string& saldoInicial = "10.00",
                      const std::string& natInicial = "D", const std::string& credito = "1.50",
                      const std::string& debito = "2.25", const std::string& saldoFinal = "10.75",
                      const std::string& natFinal = "D");

}  // namespace audesp::teste
