/*
 * Reaches the Firebird utility interface through the library's master interface.
 */
#include "dbclient/FbApi.h"

namespace audesp::db {

Firebird::IMaster* FbApi::master() { return Firebird::fb_get_master_interface(); }

Firebird::IUtil* FbApi::util() { return master()->getUtilInterface(); }

}  // namespace audesp::db
