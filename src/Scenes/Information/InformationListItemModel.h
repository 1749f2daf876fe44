/*
 * Wraps one notice as cell data for the recycling scroll view. The notice is taken by value and
 * moved in, so a row keeps its own InformationData.
 */
#pragma once

#include <utility>

#include "Common/Network/Http/Protocol/Data/InformationData.h"
#include "Common/UIComponents/UICellRecycleScrollView/IRecycleCellData.h"

namespace Zavel::Scenes::Information {

// A row of the notice list.
struct InformationListItemModel
    : Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData {
    explicit InformationListItemModel(
        Zavel::Common::Network::Http::Protocol::Data::InformationData d)
        : Data(std::move(d)) {}

    Zavel::Common::Network::Http::Protocol::Data::InformationData Data;
};

}  // namespace Zavel::Scenes::Information
