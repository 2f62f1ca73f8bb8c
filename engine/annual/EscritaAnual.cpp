/*
 * Gives the annual generators their shared output steps: step lines, checked values, amounts as
 * text and the entity condition. A step line goes to the document and to the print log together,
 * so both tell the same story.
 */
#include "annual/EscritaAnual.h"

#include "annual/EntidadesDoPacote.h"
#include "annual/ExecucaoAnual.h"
#include "common/Formatacao.h"
#include "data/TDM.h"

namespace audesp {

void LinhaAnual(DocumentoExecucao& documento, LogImpressao& log, const std::string& texto, StatusArquivo status)
{
    documento.etapa(texto, 1);
    log.insere(texto);
    documento.ponte().alteraStatus(status);
}

MontanteAnual::MontanteAnual(const Decimal& valor)
{
    // Half-even rounding to four decimals comes first: 1.23445 becomes 1.2344 and is then written
    // as 1.23. Both texts start from the same rounded value.
    const Decimal quatroCasas = valor.round(4, Arredondamento::MeioPar);
    arquivo = FormatDecimal("0.00", quatroCasas);
    linha = FormatDecimal("0.00", quatroCasas, FormatoBrasileiro());
}

// References are kept, so the run, the document, the context and the bridge must outlive this
// object.
EscritaAnual::EscritaAnual(ExecucaoAnual& execucao, const DocumentoTribunal& documento,
                           const ContextoExecucao& contexto, PonteTela& ponte)
    : execucao_(execucao), documentoTribunal_(documento), contexto_(contexto), ponte_(ponte)
{
}

void EscritaAnual::linha(const std::string& texto, StatusArquivo status)
{
    // documento_ is set while gera runs and null otherwise, so step lines may be written just from
    // within the body.
    LinhaAnual(*documento_, log(), texto, status);
}

void EscritaAnual::verificada(const std::string& texto, bool falta, const std::string& erro)
{
    linha(texto, falta ? StatusArquivo::Erro : StatusArquivo::Concluido);
    if (falta) ponte_.adicionaLinhaMemo(erro);
}

std::string EscritaAnual::condicaoDaEntidade(const std::string& alias, db::Params& p) const
{
    return CondicaoDaEntidade(alias, contexto_.porCodigoAudesp, contexto_.entidade, contexto_.anual.codigoAudesp, p);
}

TdmAuxiliar& EscritaAnual::dm() { return execucao_.dm(); }

db::Connection& EscritaAnual::conexao() { return dm().Conexao(); }

ControlesAnual* EscritaAnual::controles() { return execucao_.controles(); }

LogImpressao& EscritaAnual::log() { return dm().CdsImp(documentoTribunal_); }

AutoriaXml EscritaAnual::autoria() { return dm().DM().Autoria; }

}  // namespace audesp
