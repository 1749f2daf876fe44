#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/CharaCardFrameGrade.h"
#include "Common/Network/Http/Protocol/Data/CharaCardUsePointUpData.h"

namespace Zavel::Scenes::Common::CharaCard {

// Announces one reward a chara card reached by its use points: an item, or a newly opened
// character stage. Callers with several rewards open the next one from the previous callback.
class CharaCardUsePointUpResultDialog {
public:
    using RewardData =
        Zavel::Common::Network::Http::Protocol::Data::CharaCardUsePointUpData::RewardData;
    using FrameGrade = Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade;

    // `callback` runs when the player closes the dialog. A reward with neither an item nor a
    // new stage, or an item kind without a text, is reported and shows nothing: `callback`
    // runs at once so the caller goes on.
    static void Open(const std::string& charaCardId, FrameGrade frameGrade,
                     const std::string& charaCardNameMsgId, const RewardData& reward,
                     std::function<void()> callback);

    // The item's announcement and its sub text, or nothing for an item kind without one.
    struct Texts {
        std::string main;
        std::string sub;
    };
    static std::optional<Texts> ItemTexts(const std::string& cardName, const RewardData& reward);

    CharaCardUsePointUpResultDialog() = delete;
};

}  // namespace Zavel::Scenes::Common::CharaCard
