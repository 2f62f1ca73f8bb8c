#pragma once

namespace audesp {

class TDM;

// The main data module's creation of its chart-of-accounts rules: a TPCASP for the client's state
// and exercise and the database number of the entity context, over the data module's own
// connections, stored in `dm.PCASP_OBJ`; `dm.UFReceita` then answers with its revenue state. Called
// by the start-up right after the data module is created. Throws what TPCASP throws, and then
// stores nothing.
void CriaPCASP_OBJ(TDM& dm);

}  // namespace audesp
