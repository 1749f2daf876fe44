#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/MissionData.h"
#include "Common/Network/Http/Protocol/Data/PresentData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::TestSupport {

// A reward as the local server writes it: type, id, quantity and the item's message ids.
inline Zavel::Common::Network::Http::Protocol::Data::ItemData RewardItem(int n) {
    using Zavel::Common::Network::Http::Protocol::Data::ItemType;
    Zavel::Common::Network::Http::Protocol::Data::ItemData item;
    const bool coin = n % 3 != 0;
    item.itemType = coin ? ItemType::coin : ItemType::gem;
    item.itemId = coin ? "coin" : "gem";
    item.qty = coin ? 500 + 100 * n : 5 + n;
    item.name = coin ? "G_item_name_coin" : "G_item_name_gem";
    item.iconParam = item.itemId;
    return item;
}

// A full page of the present box: 100 login-bonus and mission gifts with a message each, most
// with a limit some days or hours after `now`, some without one.
inline std::vector<Zavel::Common::Network::Http::Protocol::Data::PresentData> HundredPresents(
    std::int64_t nowMilliseconds) {
    std::vector<Zavel::Common::Network::Http::Protocol::Data::PresentData> presents(100);
    for (std::size_t i = 0; i < presents.size(); ++i) {
        auto& present = presents[i];
        const int n = static_cast<int>(i);
        present.presentId = 5000 + n;
        present.itemData = RewardItem(n);
        present.messageText = n % 2 == 0 ? "ログインボーナス " + std::to_string(n % 7 + 1) + "日目"
                                         : "ミッション達成報酬";
        if (n % 5 != 4) {
            present.limitTime = Zavel::Common::Utility::DateTime::FromUnixMilliseconds(
                nowMilliseconds + 3'600'000LL * (1 + 7 * n));
        }
    }
    return presents;
}

// One mission category as full as a tab gets: 40 missions, a quarter complete, some a
// character's, each with its reward.
inline std::vector<Zavel::Common::Network::Http::Protocol::Data::MissionData>
FullMissionCategory() {
    std::vector<Zavel::Common::Network::Http::Protocol::Data::MissionData> missions(40);
    for (std::size_t i = 0; i < missions.size(); ++i) {
        auto& mission = missions[i];
        const int n = static_cast<int>(i);
        mission.missionId = 2000 + n;
        mission.itemData = RewardItem(n);
        mission.detailsText = "ステージ 902-" + std::to_string(n % 9 + 1) + " で " +
                              std::to_string(n + 1) + ",000 点をとろう";
        mission.targetValue = 1000 * (n + 1);
        mission.progressValue = n % 4 == 0 ? mission.targetValue : 370 * n;
        mission.orderNumber = n + 1;
        mission.charaId = n % 3 == 0 ? "chara_00" + std::to_string(n % 9 / 3 + 1) : "";
    }
    return missions;
}

}  // namespace Zavel::TestSupport
