#pragma once

#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/RankingCharaHistoryData.h"
#include "Common/Network/Http/Protocol/Data/RankingHistoryData.h"
#include "Common/UIComponents/UICellRecycleScrollView/IRecycleCellData.h"

namespace Zavel::Scenes::Ranking::History {

// One row of a history list; without data it is the blank row that ends the list.
class HistoryItemModel
    : public Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData {
public:
    using Data = Zavel::Common::Network::Http::Protocol::Data::RankingHistoryData;

    HistoryItemModel() = default;
    explicit HistoryItemModel(Data data) : HistoryData(std::move(data)) {}
    std::string CreatePeriodText() const;

    std::optional<Data> HistoryData;
};

// One past period of one character group; without data the blank row.
class CharaHistoryItemModel
    : public Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData {
public:
    using Data = Zavel::Common::Network::Http::Protocol::Data::RankingCharaHistoryData;

    CharaHistoryItemModel() = default;
    explicit CharaHistoryItemModel(Data data) : HistoryData(std::move(data)) {}
    std::string CreatePeriodText() const;

    std::optional<Data> HistoryData;
};

}  // namespace Zavel::Scenes::Ranking::History
