#pragma once

namespace audesp {

// Thrown by a planning generator that ends the whole run without a message of its own (it wrote its
// reason in the error log): no later item runs, and the run's final message follows. It is no
// std::exception, so that no guard of a document takes it for an error.
struct EncerramentoSilencioso {};

}  // namespace audesp
