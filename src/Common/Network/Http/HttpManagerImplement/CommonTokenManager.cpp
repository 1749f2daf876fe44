#include "Common/Network/Http/HttpManagerImplement/CommonTokenManager.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {
namespace {

std::string& Stored() {
    static std::string token;
    return token;
}

}  // namespace

const std::string& CommonTokenManager::Token() {
    return Stored();
}

void CommonTokenManager::SetToken(std::string_view value) {
    if (!value.empty()) {
        Stored() = value;
    }
}

void CommonTokenManager::Reset() {
    Stored().clear();
}

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
