/*
 * Turns the server's present and history records into the one row model both lists share, and
 * works out the time a present has left. Each factory starts from a default model and sets exactly
 * one of the three kind flags, which is how a row's kind can be told. IsExpired reads the current
 * time itself, while PresentPeriodText gets it as an argument and so depends on its inputs alone.
 */
#include "Scenes/PresentBox/PresentItemModel.h"

#include "Common/Network/Http/Protocol/Data/PresentData.h"
#include "Common/Network/Http/Protocol/Data/PresentHistoryData.h"
#include "Scenes/Common/Utility/DateUtility.h"

namespace Zavel::Scenes::PresentBox {

namespace {

const char* attentionMsgId(ListType listType) {
    return listType == ListType::History ? "G_presentBox_history_001" : "G_presentBox_main_001";
}

}  // namespace

PresentItemModel PresentItemModel::CreateAttentionItem(ListType listType) {
    PresentItemModel model;
    model.IsAttentionText = true;
    model.AttentionTextMsgId = attentionMsgId(listType);
    return model;
}

PresentItemModel PresentItemModel::CreatePresentItem(
    const Zavel::Common::Network::Http::Protocol::Data::PresentData& data) {
    PresentItemModel model;
    model.PresentId = data.presentId;
    model.Item = data.itemData;
    model.Message = data.messageText;
    model.PresentTime = data.limitTime;
    model.IsPresentContent = true;
    model.AttentionTextMsgId = attentionMsgId(ListType::Present);
    return model;
}

// PresentTime is a time of receipt here, so IsExpired has a meaning for present rows only.
PresentItemModel PresentItemModel::CreateHistoryItem(
    const Zavel::Common::Network::Http::Protocol::Data::PresentHistoryData& data) {
    PresentItemModel model;
    model.PresentId = data.presentId;
    model.Item = data.itemData;
    model.Message = data.messageText;
    model.PresentTime = data.receiveTime;
    model.IsHistoryLog = true;
    model.AttentionTextMsgId = attentionMsgId(ListType::History);
    return model;
}

bool PresentItemModel::IsExpired() const {
    return PresentTime &&
           PresentTime->UnixMilliseconds() < Common::Utility::DateUtility::Now().UnixMilliseconds();
}

// A limit 29 hours away gives due_001 with 1, one 5 h 59 min away gives due_002 with 5, and one 59
// s away gives due_003 with 0. A limit 90 s past falls through both checks and gives due_003 with
// -1.
PeriodText PresentPeriodText(std::optional<Zavel::Common::Utility::DateTime> limit,
                             Zavel::Common::Utility::DateTime now) {
    if (!limit) {
        return {"G_presentBox_due_004", std::nullopt};
    }
    constexpr std::int64_t minute = 60 * 1000;
    constexpr std::int64_t hour = 60 * minute;
    constexpr std::int64_t day = 24 * hour;
    // The parts of a signed span: each drops what is below it, toward zero.
    const std::int64_t left = limit->UnixMilliseconds() - now.UnixMilliseconds();
    if (left / day >= 1) {
        return {"G_presentBox_due_001", left / day};
    }
    if ((left % day) / hour >= 1) {
        return {"G_presentBox_due_002", (left % day) / hour};
    }
    return {"G_presentBox_due_003", (left % hour) / minute};
}

}  // namespace Zavel::Scenes::PresentBox
