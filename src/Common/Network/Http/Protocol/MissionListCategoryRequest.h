/*
 * Asks for the missions of one category, which is listed under the category key.
 */
#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"
#include "Common/Network/Http/Protocol/Data/MissionCategory.h"

namespace Zavel::Common::Network::Http::Protocol {

struct MissionListCategoryRequest : IRequestData {
    MissionListCategoryRequest() = default;
    // Without explicit, a MissionCategory value converts to a request by itself.
    MissionListCategoryRequest(Data::MissionCategory category) : category(category) {}

    std::string GetUrl() const override { return "mission/listCategory"; }

    // A default-built request asks for Daily rather than for no category.
    Data::MissionCategory category = Data::MissionCategory::Daily;

    template <class Self = MissionListCategoryRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("category", &Self::category)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
