#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GachaDetailResponse {
    struct ElementData {
        std::string tag;
        std::string attribute;
        std::string body;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("tag", &ElementData::tag),
                              Json::Field("attribute", &ElementData::attribute),
                              Json::Field("body", &ElementData::body)};
        }
    };

    std::optional<std::vector<ElementData>> elementList;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("elementList", &GachaDetailResponse::elementList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
