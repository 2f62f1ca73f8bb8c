/*
 * Builds one XML document by running a fixed sequence of kind objects through the same pattern:
 * query, own records, conclusion, loaded rows, status row. The entry method opens the document
 * frame and one shared context, a loop walks the kinds in order, and a single driver function
 * takes each kind through its steps. The context carries the error and warning flags and the item
 * list from kind to kind, so the driver resets the flags for each one. The query and loaded-row
 * datasets belong to the monthly module and are reused, so a kind must finish with them before the
 * next starts. The file is saved after the last kind, unless a stop was accepted between kinds.
 */
#include "monthly/cadastros/CadastrosContabeis.h"

#include <filesystem>

#include "common/Formatacao.h"
#include "common/OperacoesArquivo.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "dbclient/Dataset.h"
#include "monthly/TdmMensais.h"
#include "monthly/cadastros/CodigosAplicacao.h"
#include "monthly/cadastros/ContextoCadastros.h"
#include "monthly/cadastros/ContratosIniciais.h"
#include "monthly/cadastros/ConveniosIniciais.h"
#include "monthly/cadastros/DomiciliosBancarios.h"
#include "monthly/cadastros/Fornecedores.h"
#include "monthly/cadastros/HistoricosEmpenho.h"
#include "monthly/cadastros/TermosAditivos.h"
#include "run/DocumentoExecucao.h"

namespace audesp {

namespace {

namespace cad = AUDESP_CADASTROSCONTABEIS_2014_A;
namespace fs = std::filesystem;

// The names earlier versions gave the same document.
void removeNomesAntigos(const ContextoExecucao& contexto, bool reenvio)
{
    // Neither form has the two-digit month between year and caption, so they cannot match the name
    // about to be written. The mode picks the pair of names, which leaves the files of the other
    // mode alone.
    const std::string nomes[] = {contexto.pacote +
                                     (reenvio ? "_CadastrosContabeis_A_Reenvio_" : "_CadastrosContabeis_A_") +
                                     contexto.anoLayout + "_" + contexto.periodo + ".XML",
                                 contexto.pacote + (reenvio ? "_Reenvio_" : "_") + contexto.anoLayout + "_" +
                                     contexto.periodo + "_Cadastros-Contabeis_A.XML"};
    for (const std::string& nome : nomes) {
        const fs::path antigo = fs::path(contexto.pastaSaida) / nome;
        ApagaArquivo(antigo);
    }
}

// The dataset is shared and may still hold the command, filter or index of its last use, so it is
// closed and cleared before the new query. A table name cannot be bound as an SQL parameter, so it
// is joined into the text; the month is bound.
void abreCarregados(TdmMensais& dm, const std::string& tabela, const std::string& mm)
{
    db::TClientDataSet& carregados = dm.CdsConjunto;
    carregados.close();
    carregados.setFiltered(false);
    carregados.setIndexFieldNames("");
    carregados.setCommandText("SELECT * FROM " + tabela + " WHERE MES = :MES ORDER BY CODIGO ASCENDING");
    carregados.params() = db::Params{{"MES", mm}};
    carregados.open();
}

// Tells whether the next record may be taken. Messages are processed first in every mode, so
// pending ones are handled even for a kind that offers no stop.
bool segue(TdmMensais& dm, TipoCadastro::Parada parada)
{
    dm.ProcessaMensagens();
    switch (parada) {
    case TipoCadastro::Parada::Pergunta:
        return dm.CONTINUA();
    case TipoCadastro::Parada::SemPergunta:
        return !dm.CANCELA();
    case TipoCadastro::Parada::Nenhuma:
        break;
    }
    return true;
}

// One kind, by the pattern every kind follows.
void escreveTipo(ContextoCadastros& ctx, TipoCadastro& tipo)
{
    TdmMensais& dm = ctx.dm;
    const bool conjunto = ctx.execucao.conjunto;
    // Opened before the entity's own records because a kind may remove from it the rows it writes
    // itself, as the application codes do. The rows still there after the loop are then added.
    if (conjunto) abreCarregados(dm, tipo.tabelaCarregada(), ctx.mm);
    tipo.inicia(ctx);
    // The list may already hold items, so the kind's count is a difference: 40 items here and 55
    // at the end give 15, loaded rows included.
    const int itensAntes = ctx.itensNaLista();
    ctx.aviso = false;
    db::Params params;
    const std::string consulta = tipo.consulta(ctx, params);
    dm.sql(tipo.nome(), consulta, params);
    db::Dataset& registros = dm.cds.QRGERAL;
    // A query that failed was reported by sql; the kind then ends in error with no record of its own.
    ctx.erro = !registros.active();
    if (registros.active()) {
        for (registros.first(); !registros.eof(); registros.next()) {
            // Stopping here ends the kind's own records, not the document: the conclusion, the
            // loaded rows and the status still follow, and the next cancel point decides about the
            // rest.
            if (!segue(dm, tipo.parada())) break;
            tipo.escreve(ctx, registros);
            dm.atualizaProgressBar(BarraProgresso::Etapa, registros.recNo(), -1, false, false);
        }
    }
    tipo.conclui(ctx);
    if (conjunto) {
        db::TClientDataSet& carregados = dm.CdsConjunto;
        for (carregados.first(); !carregados.eof(); carregados.next()) {
            tipo.escreveCarregado(ctx, carregados);
            dm.incrementaProgressBar(BarraProgresso::Etapa, 1);
        }
        carregados.close();
        // These tables go through the same dataset, one after the other, so the main loaded rows
        // must be finished and closed first.
        for (const std::string& tabela : tipo.outrasTabelasCarregadas()) {
            abreCarregados(dm, tabela, ctx.mm);
            for (carregados.first(); !carregados.eof(); carregados.next()) {
                tipo.escreveOutroCarregado(ctx, tabela, carregados);
                dm.incrementaProgressBar(BarraProgresso::Etapa, 1);
            }
            carregados.close();
        }
    }
    // The row tells what the kind wrote: its items, and whether the memo holds lines about it.
    if (registros.active()) dm.ponte().alteraRegistros(ctx.itensNaLista() - itensAntes);
    // An error outranks a warning: a kind with both flags set ends as Erro.
    dm.alteraStatusXML(static_cast<int>(ctx.erro    ? StatusArquivo::Erro
                                        : ctx.aviso ? StatusArquivo::Aviso
                                                    : StatusArquivo::Concluido));
}

// The kinds in their order, each behind a cancel point; false when the user stopped the document.
bool escreveTipos(ContextoCadastros& ctx)
{
    CodigosAplicacao aplicacao;
    DomiciliosBancarios domicilios;
    Fornecedores fornecedores;
    HistoricosEmpenho historicos;
    ConveniosIniciais convenios;
    ContratosIniciais contratos;
    TermosAditivos aditivosConvenios(TermosAditivos::De::Convenios);
    TermosAditivos aditivosContratos(TermosAditivos::De::Contratos);
    struct Passo {
        TipoCadastro& tipo;
        void (*depois)(ContextoCadastros&);
    };
    // The second member runs once its kind is complete, loaded rows and status included. The
    // domiciles use it to call EliminaFornecedoresSemNome before the creditors' query runs, so
    // moving either entry changes what that query finds.
    const Passo passos[] = {{aplicacao, nullptr},         {domicilios, EliminaFornecedoresSemNome},
                            {fornecedores, nullptr},      {historicos, nullptr},
                            {convenios, nullptr},         {contratos, nullptr},
                            {aditivosConvenios, nullptr}, {aditivosContratos, nullptr}};
    for (const Passo& passo : passos) {
        if (!ctx.dm.CONTINUA()) return false;
        escreveTipo(ctx, passo.tipo);
        if (passo.depois) passo.depois(ctx);
    }
    return true;
}

}  // namespace

std::string NomeArquivoCadastros(const std::string& pacote, const std::string& anoLayout, int mes,
                                 const std::string& mesTexto, bool reenvio)
{
    // Month 3 becomes "03", so package P, layout year 2014 and caption MARCO give
    // P_2014_03_MARCO_Cadastros-Contabeis_A.XML.
    return pacote + (reenvio ? "_Reenvio_" : "_") + anoLayout + "_" + PreencheZeros(2, std::to_string(mes)) + "_" +
           mesTexto + "_Cadastros-Contabeis_A.XML";
}

void CadastrosContabeis::cadastros(TdmMensais& dm, const ContextoExecucao& contexto, bool reenvio)
{
    const int ano = contexto.exercicio;
    // Checked before the document frame exists, so an empty period ends with a warning box and
    // neither deletes nor writes a file.
    if (contexto.periodo.empty()) {
        dm.MsgDialog("Informe o mês de referência!", "Atenção", TipoDialogo::mtWarning);
        return;
    }
    DocumentoExecucao documento(
        contexto, dm.ponte(),
        NomeArquivoCadastros(contexto.pacote, contexto.anoLayout, contexto.mes, contexto.periodo, reenvio),
        dm.DM().Autoria);
    documento.mantemEstadoDasEtapas();
    documento.gera([&] {
        removeNomesAntigos(contexto, reenvio);
        auto raiz = documento.inicia<cad::TXMLCadastrosContabeis_t>(
            cad::esquema, contexto.mensal.esquemas.CADASTROSCONTABEIS, "CADASTROS-CONTABEIS", ano);
        documento.concluiEtapa();
        ContextoCadastros ctx(dm, contexto, reenvio, ano, raiz);
        // Runs in January when carregaXml is off, and ahead of the kinds so that their queries
        // read the data it leaves.
        if (ctx.mes == 1 && !contexto.mensal.carregaXml) CORRIGE_DOCUMENTOS_FORNECEDORES(dm);
        // Leaving the lambda here skips salva, so a stopped run writes no document.
        if (!escreveTipos(ctx)) return;
        documento.salva();
    });
}

}  // namespace audesp
