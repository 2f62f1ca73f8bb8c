#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "procurement/TAUDESP_LicSQL.h"
#include "procurement/ValorEnvio.h"
#include "xml/DocumentosTribunal.h"

namespace audesp {

class PreenchimentoLicitacao;
struct LinhaEnvio;

// One column a sent record gets: the value `valor`, or the fixed text `texto` when it has one (the
// document that sent a commitment, say).
struct CampoEnvio {
    std::string_view campo;
    ValorEnvio valor;
    std::string_view texto{};
};

// The columns one table of a sent record gets, keyed by `chave` (the record's key value) and, when
// the table has a key of two columns, `chave2`.
struct TabelaEnvio {
    std::string_view tabela;
    std::string_view chave;
    std::vector<CampoEnvio> campos;
    std::string_view chave2{};
};

// How a generator's sending failure is told (the texts of the generator families).
enum class VarianteEnvio {
    Licitacao,  // "Erro ao registrar o Envio!!! " + two line breaks + "Erro: " + text
    Obras,      // "Erro ao registrar o Envio!!! " + one line break + text
    Contrato,   // "Erro ao registrar o Envio!!!" without the text
};

// The arguments a row's generator receives (the signature variants of the contract).
enum class ArgumentosGerador {
    Completo,           // rows 1, 2, 3, 10: every argument, the page control included
    Ajuste,             // rows 5, 6: the instrument kind and a third auxiliary query, no page control
    Empenho,            // row 7: no page control, no first auxiliary query
    AditivoExecucao,    // rows 8, 11: no page control
    DocumentoPagamento  // rows 12, 13: no page control, no first auxiliary query
};

// Fills one record of the main query into the document: a row's generator is the frame plus this.
using PreencheRegistro = void (*)(PreenchimentoLicitacao& registro);
// The main query of a kind for the entity code as typed.
using ConsultaPrincipal = ConsultaLicitacao (*)(int entidade);
// A pass over the whole main query before any record is filled: false ends the run without a file
// (the pass logged why).
using PreVerificacao = bool (*)(PreenchimentoLicitacao& registro);
// Checks the queued sending rows inside the marking transaction, once the lot is numbered; throws
// RecusaDoEnvio to mark and write nothing.
using ConfereEnvio = void (*)(db::Connection& conexao, const std::vector<LinhaEnvio>& linhas);

// A row of the procurement window's check list: its caption, whether it is a group heading or a row
// the purchasing mode ("COMPRAS") disables, and for a document kind everything the frame needs to
// run it: its court document (root, unit, schema name, writer's kind tag), the document type of the
// Descritor and of the main query, the base file name, the step caption, the
// table whose LOTEENVIO_TCE numbers the lots, the sending rows of each record, the archive's table
// and key column, the sending message variant, the arguments the generator receives and the fill
// hook (none: the kind is not built and the window does not offer it).
struct TipoLicitacao {
    int linha;
    std::string_view titulo;
    bool cabecalho = false;
    bool desabilitadoCompras = false;
    const DocumentoTribunal* documento = nullptr;
    std::string_view tipoDocumento{};
    std::string_view arquivoBase{};
    std::string_view etapa{};
    std::string_view origemLote{};
    std::vector<TabelaEnvio> envio{};
    std::string_view tabelaArquivo{};
    std::string_view chaveArquivo{};
    VarianteEnvio variante = VarianteEnvio::Licitacao;
    ArgumentosGerador argumentos = ArgumentosGerador::Completo;
    PreencheRegistro preenche = nullptr;
    // A kind whose generator runs but whose document is not whole yet: the window does not offer it.
    bool foraDaLista = false;
    // The main query (none: the catalogue's sql_lic of the document type).
    ConsultaPrincipal consulta = nullptr;
    // The column of `origemLote` that numbers the lots.
    std::string_view colunaLote = "LOTEENVIO_TCE";
    // Whether the run keeps the step bar's total when it starts (the contract-phase documents).
    bool mantemTotalEtapa = false;
    // Whether a run with messages shows the error page and "Erro ao Gerar o(s) Arquivo(s)!!!", and a
    // run that wrote its file "Arquivo(s) gerado com sucesso!!!".
    bool avisaErro = true;
    bool avisaSucesso = true;
    // Whether the frame queues the `envio` rows and the archive row of every record (keyed by
    // `chaveArquivo`); a kind whose hook queues them itself turns it off.
    bool arquivoPorRegistro = true;
    // The second key column of the sending rows and of the archive rows (CHAVE2), when there is one.
    std::string_view chaveArquivo2{};
    PreVerificacao preVerifica = nullptr;
    ConfereEnvio confere = nullptr;

    bool construido() const
    {
        return !foraDaLista && preenche != nullptr && documento != nullptr && documento->construido();
    }
};

}  // namespace audesp
