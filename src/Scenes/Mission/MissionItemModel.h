/*
 * Joins a mission record with its category in one value that the list sorts, the scroll view
 * passes on as IRecycleCellData and the cell casts back.
 */
#pragma once

#include <utility>

#include "Common/Network/Http/Protocol/Data/MissionCategory.h"
#include "Common/Network/Http/Protocol/Data/MissionData.h"
#include "Common/UIComponents/UICellRecycleScrollView/IRecycleCellData.h"

namespace Zavel::Scenes::Mission {

// A mission row's data: the tab it is listed under and the server's record.
struct MissionItemModel : Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData {
    using MissionCategory = Zavel::Common::Network::Http::Protocol::Data::MissionCategory;
    using MissionData = Zavel::Common::Network::Http::Protocol::Data::MissionData;

    MissionItemModel(MissionCategory category, MissionData missionData)
        : Category(category), Data(std::move(missionData)) {}

    // Reaching or passing the target counts: 5 of 5 and 7 of 5 are completed, 4 of 5 is not.
    bool IsCompleted() const { return Data.progressValue >= Data.targetValue; }
    // Negative when this mission comes first: order 3 against 5 gives -2.
    int CompareOrder(const MissionItemModel& other) const {
        return Data.orderNumber - other.Data.orderNumber;
    }

    MissionCategory Category;
    MissionData Data;
};

}  // namespace Zavel::Scenes::Mission
