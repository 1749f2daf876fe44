#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/UIComponents/UICellRecycleScrollView/IRecycleCellData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct PresentData;
struct PresentHistoryData;
}  // namespace Zavel::Common::Network::Http::Protocol::Data

namespace Zavel::Scenes::PresentBox {

// The present box's tabs, in the order they are shown.
enum class ListType { Present = 0, History = 1 };
inline constexpr ListType kListTypes[] = {ListType::Present, ListType::History};

// One row of a present box list: the header row, a present or a received one.
struct PresentItemModel : Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData {
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;

    static PresentItemModel CreateAttentionItem(ListType listType);
    static PresentItemModel CreatePresentItem(
        const Zavel::Common::Network::Http::Protocol::Data::PresentData& data);
    static PresentItemModel CreateHistoryItem(
        const Zavel::Common::Network::Http::Protocol::Data::PresentHistoryData& data);

    // Past its limit; a present without one never expires, one at its limit has not yet.
    bool IsExpired() const;

    std::int64_t PresentId = 0;
    std::optional<ItemData> Item;
    std::string Message;
    // A present's limit, a history entry's time of receipt.
    std::optional<Zavel::Common::Utility::DateTime> PresentTime;
    bool IsAttentionText = false;
    bool IsPresentContent = false;
    bool IsHistoryLog = false;
    std::string AttentionTextMsgId;
};

// A present row's time text: the message id and the number it shows (none for no limit).
struct PeriodText {
    std::string msgId;
    std::optional<std::int64_t> value;
    bool operator==(const PeriodText&) const = default;
};

// Whole days left, else whole hours, else minutes (0 or below once the limit has passed).
PeriodText PresentPeriodText(std::optional<Zavel::Common::Utility::DateTime> limit,
                             Zavel::Common::Utility::DateTime now);

}  // namespace Zavel::Scenes::PresentBox
