#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/HttpManagerImplement/CommonResponseData.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// A whole decrypted answer: the common part and the operation's own record.
template <class T>
struct FullResponseData {
    std::optional<CommonResponseData> common;
    T response{};

    static constexpr auto Fields() {
        return std::tuple{Json::Field("common", &FullResponseData::common),
                          Json::Field("response", &FullResponseData::response)};
    }
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
