#pragma once

#include <string>

#include "engine/crypto/bytes.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// One call as it goes on the wire, built once and re-sent unchanged.
struct EncryptedRequestData {
    std::string common;  // "X-COMMON"
    engine::Bytes body;
    std::string encCommonKey;  // "X-ENC"
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
