/*
 * Claims rewards in bulk by sending one category and a list of character ids to a single path.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"
#include "Common/Network/Http/Protocol/Data/MissionCategory.h"

namespace Zavel::Common::Network::Http::Protocol {

// The shown category and the characters it lists.
struct MissionReceiveRewardAllRequest : IRequestData {
    MissionReceiveRewardAllRequest() = default;
    // Takes the list by value and moves it into the member, so passing a temporary avoids copying
    // the strings.
    MissionReceiveRewardAllRequest(Data::MissionCategory category,
                                   std::vector<std::string> charaIdList)
        : category(category), charaIdList(std::move(charaIdList)) {}

    std::string GetUrl() const override { return "mission/receiveRewardAll"; }

    Data::MissionCategory category = Data::MissionCategory::Daily;
    // Not optional, so naming no characters means an empty list, which Fields still lists.
    std::vector<std::string> charaIdList;

    template <class Self = MissionReceiveRewardAllRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("category", &Self::category),
                          Json::Field("charaIdList", &Self::charaIdList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
