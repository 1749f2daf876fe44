#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/SceneCardUsePointUpData.h"

namespace Zavel::Scenes::Common::Dialog {
class UsePointUpResultDialog;
}

namespace Zavel::Scenes::Common::PuzzleResult::Popup {

// Announces one reward of a scene card's use-point level-up; both result scenes show one per
// reward and wait for its OK before the next.
class SceneCardUsePointUpResultDialog {
public:
    using RewardData =
        Zavel::Common::Network::Http::Protocol::Data::SceneCardUsePointUpData::RewardData;

    // `callback` runs on OK. A reward of a kind this dialog has no text for is reported and
    // shows no dialog: `callback` runs at once so the result goes on, and null is returned.
    static Dialog::UsePointUpResultDialog* Open(const std::string& sceneCardId, std::int32_t rarity,
                                                const std::string& sceneCardNameMsgId,
                                                const RewardData& reward,
                                                std::function<void()> callback);

    // The dialog's main text, or nothing for a reward kind it has no text for.
    static std::optional<std::string> MainText(const std::string& cardName,
                                               const RewardData& reward);

    SceneCardUsePointUpResultDialog() = delete;
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::Popup
