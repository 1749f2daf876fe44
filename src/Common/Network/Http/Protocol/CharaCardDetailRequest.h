#pragma once

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Common/Json/EnumNames.h"
#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct CharaCardDetailRequest : IRequestData {
    enum class RequireOption {
        as_high_score_record = 0,
        stagemap_bonus_info = 1,
        collection_profile = 2,
        collection_voice = 3,
        include_unowned = 4
    };
    friend constexpr auto EnumNames(RequireOption) {
        return std::array{
            Json::EnumName{RequireOption::as_high_score_record, "as_high_score_record"},
            Json::EnumName{RequireOption::stagemap_bonus_info, "stagemap_bonus_info"},
            Json::EnumName{RequireOption::collection_profile, "collection_profile"},
            Json::EnumName{RequireOption::collection_voice, "collection_voice"},
            Json::EnumName{RequireOption::include_unowned, "include_unowned"}};
    }

    CharaCardDetailRequest() = default;
    CharaCardDetailRequest(std::string charaCardId, std::vector<std::string> requireOptions)
        : charaCardId(std::move(charaCardId)), requireOptions(std::move(requireOptions)) {}

    std::string GetUrl() const override { return "charaCard/detail/one"; }

    std::string charaCardId;
    std::vector<std::string> requireOptions;

    template <class Self = CharaCardDetailRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaCardId", &Self::charaCardId),
                          Json::Field("requireOptions", &Self::requireOptions)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
