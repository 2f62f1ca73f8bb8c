#pragma once

namespace audesp::db {

// Thrown by an event handler (beforeInsert, beforePost, beforeDelete, afterInsert...) to stop the
// operation silently, as the platform's Abort does: the dataset catches it and the call returns
// without doing the operation.
struct DatasetAbort {};

}  // namespace audesp::db
