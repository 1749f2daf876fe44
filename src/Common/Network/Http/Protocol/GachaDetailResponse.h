/*
 * Carries the details of a gacha as a list of elements, each made of a tag, an attribute and a
 * body text.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GachaDetailResponse {
    // Has its own Fields(), so a codec that reaches it through elementList can map its keys as
    // well.
    struct ElementData {
        std::string tag;
        std::string attribute;
        std::string body;

        template <class Self = ElementData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("tag", &Self::tag),
                              Json::Field("attribute", &Self::attribute),
                              Json::Field("body", &Self::body)};
        }
    };

    std::optional<std::vector<ElementData>> elementList;

    template <class Self = GachaDetailResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("elementList", &Self::elementList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
