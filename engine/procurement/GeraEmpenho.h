#pragma once

#include <string_view>

#include "procurement/TAUDESP_LicSQL.h"

namespace audesp {

class PreenchimentoLicitacao;

// The commitment document (document type "EMPENHO"): one "ns3:ArrayNovoEmpenho" per commitment of
// the entity marked for sending ('X') that was issued under a sent contract of a sent bid, not
// already sent with its contract or amendment (ENVIO_TIPO_TCE 'C' or 'A'), and whose amendment, when
// it has one, was sent. The document checks nothing but the commitment's date.

// The main selection, for the entity code as typed (std::invalid_argument for a code that is no
// integer).
ConsultaLicitacao SelecaoEmpenho(int entidade);

// Fills the current commitment of the main selection. Throws ErroConversao for a contract number
// (NUMAJUSTE) that is no integer: the run ends with nothing stored and the window reports it.
void PreencheEmpenho(PreenchimentoLicitacao& registro);

}  // namespace audesp
