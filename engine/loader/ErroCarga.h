#pragma once

#include <stdexcept>
#include <string>

namespace audesp::carga {

// A load that cannot go on: a document the loader cannot read, a column its table lacks, an
// element whose value is not a text. The message is Portuguese, ready to be shown; the load's
// transaction is rolled back.
class ErroCarga : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace audesp::carga
