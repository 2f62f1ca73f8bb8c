/*
 * Gives the pension statements their common course: le fetches the entity's row for the month, and
 * gera writes the body from that row and ends with termina. The caller must have got true from le
 * before it calls gera, since the body receives the dataset as le left it.
 */
#include "monthly/previdencia/Demonstrativo.h"

#include <cstdint>

#include "common/Texto.h"
#include "data/TDM.h"
#include "monthly/TdmMensais.h"
#include "monthly/previdencia/ElementosDoFundo.h"

namespace audesp::previdencia {

Demonstrativo::Demonstrativo(TdmMensais& dm, DocumentoPrevidencia documento, const ContextoExecucao& contexto,
                             PonteTela& ponte)
    : documento_(documento), linha_(dm.cds.QRGERAL), contexto_(contexto), ponte_(ponte),
      arquivo_(documento, contexto, ponte, dm.DM().Autoria)
{
}

bool Demonstrativo::le(std::string_view tabela, const std::string& semLinha)
{
    const bool lida = LeAntesDoDocumento(documento_, ponte_, [&] {
        linha_.close();
        // The table name cannot be a bound parameter, so it is joined into the text and must come
        // from the code.
        linha_.setCommandText("SELECT A.* FROM " + std::string(tabela) +
                              " A WHERE A.EMPRESA = :EMPRESA AND A.MESREF = :MES");
        linha_.params() =
            db::Params{{"EMPRESA", std::int64_t{contexto_.entidade}}, {"MES", MesComDoisDigitos(contexto_)}};
        linha_.open();
    });
    // A failed read was already reported, so it skips the refusal meant for a missing row.
    if (!lida) return false;
    if (!linha_.isEmpty()) return true;
    RecusaDocumento(documento_, ponte_, {semLinha});
    return false;
}

void Demonstrativo::linhaDeValor(const std::string& descricao, StatusArquivo status)
{
    ponte_.insere(descricao);
    ponte_.alteraStatus(status);
}

void Demonstrativo::termina()
{
    ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, false, true);
    // Tested again after the body, so a cancel during the writing prevents the save.
    if (arquivo_.cancelado()) return;
    arquivo_.salva();
}

std::string TextoDaQuantia(const db::Field& campo) { return TextoDoValor(XmlEspecie::Valor, QuantiaDe(campo)); }

void GravaObservacao(TXMLNode& pai, const db::Field& observacao)
{
    const std::string texto = observacao.asText();
    if (Trim(texto).empty()) return;
    ElementosDoFundo(pai).grava("Observacao", std::string_view(texto));
}

}  // namespace audesp::previdencia
