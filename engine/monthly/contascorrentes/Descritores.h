#pragma once

#include "monthly/contascorrentes/DescritorContaCorrente.h"

namespace audesp::contascorrentes {

// The descriptor of the builder of a type; nullptr while the type has no builder (the driver
// leaves it out of the document).
const DescritorContaCorrente* DescritorDoTipo(int numero);

// One per built type, each in the file named after its builder.
const DescritorContaCorrente& DescritorDisponibilidadeFinanceira();  // type 1
const DescritorContaCorrente& DescritorOrgaoConcessor();             // type 32

} // namespace audesp::contascorrentes
