#pragma once

#include <functional>

#include "rules/AuxiliaresFontes.h"

namespace audesp {

class TVerificacoesCadastro;

// The update of the funding-source tables (FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO,
// VINCODIGO) to the code lists of the client's state and exercise year.
//
// One mechanism over declarations of engine/rules/dados:
// - `fontes_blocos`: the state blocks in the order they are tested (state, years, whether the year is
//   tested before the state, and the message of a block with a guard of its own);
// - `fontes_etapas`: the steps of each block and year range: probes with their markers, opens, the
//   upserts of a named list through a helper, releases, statements, dialogs and named actions;
// - `fontes_<uf>`: the lists of one state (code and columns, in the order they are written).
//
// The run: `etapaStn` (the federal STN step; none: skipped), then every block whose test holds. Each
// block runs in one transaction of `Conexao`, committed at its end and rolled back when it fails, so
// a failing block leaves its tables as they were. A guarded block that fails sets VErros to its
// message (followed by the year and "! " unless it ends in "!" or "! "), two carriage returns,
// "ERRO:" and the exception's text (a message holding "{ERRO}" and "{CR}" gives the whole text
// itself), shows it as an error dialog (the session's dialogs) and the next block is tested; any other failure (the STN
// step, an unguarded block, a year that is no number) sets VErros to "Atualizando Fontes ", a carriage return, "Erro: "
// and the text, shows it and skips the blocks left. CDSAUX is released and the connections are closed (FechaConexoes)
// in every case. Every error and refused row of the run is in the result.
//
// Throws only what the dialogs throw (std::logic_error when the session has none).
ResultadoAtualizaFontes AtualizaFontes(TVerificacoesCadastro& verificacoes, const std::function<void()>& etapaStn);

}  // namespace audesp
