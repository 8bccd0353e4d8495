#pragma once
// The start-up texts the request queue shows (its retry dialog and network-error note), each reading as
// its own key, so tests check them by key.
#include "data/TextTables.h"

namespace testsupport {

inline void UseKeysAsStartupTexts() {
    Norvik::InfoBasicTable::SetInfos({{"msg_retry", "msg_retry"},
                                      {"msg_to_first_scene", "msg_to_first_scene"},
                                      {"desc_internet_error", "desc_internet_error"},
                                      {"msg_network_error", "msg_network_error"}});
}

} // namespace testsupport
