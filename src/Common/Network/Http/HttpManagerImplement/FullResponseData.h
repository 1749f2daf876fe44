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

    template <class Self = FullResponseData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("common", &Self::common),
                          Json::Field("response", &Self::response)};
    }
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
