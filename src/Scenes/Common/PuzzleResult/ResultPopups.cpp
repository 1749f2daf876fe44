/*
 * Shows result popups one at a time as tasks the result sequence can await. The two reward
 * functions walk their lists and hand each reward to WaitResultPopup, which opens a dialog and
 * holds the task until the dialog's callback has run.
 */
#include "Scenes/Common/PuzzleResult/ResultPopups.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Common/Error/ServerLog.h"
#include "Scenes/Common/CharaCard/CharaCardUsePointUpResultDialog.h"
#include "Scenes/Common/PuzzleResult/Popup/SceneCardUsePointUpResultDialog.h"

namespace Zavel::Scenes::Common::PuzzleResult {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;
using Zavel::Common::Error::ServerLog;

// The callback given to `open` clears a shared flag that this task polls once a frame. If `open`
// calls it at once, as a dialog does for a reward kind it has no text for, the loop is never
// entered and no frame is lost.
engine::Task WaitResultPopup(const char* name, std::function<void(std::function<void()>)> open) {
    // Shared: a popup may outlive the step when the scene changes under it.
    const auto isOpen = std::make_shared<bool>(true);
    try {
        open([isOpen] { *isOpen = false; });
    } catch (const std::exception& e) {
        // A popup that threw may never call back, so the flag is cleared here as well; otherwise
        // the wait below would not end.
        ServerLog::SendError(ServerLog::Request::Tag::NotHandleException,
                             std::string("puzzle result popup ") + name + ": " + e.what(),
                             ServerLog::ExcludeType::TagAndMessageEqual);
        *isOpen = false;
    }
    while (*isOpen) {
        co_await engine::NextFrame{};
    }
}

engine::Task OpenCharaCardUsePointRewardPopups(const Data::CharaCardUsePointUpData& card) {
    if (!card.rewardDatas) {
        co_return;
    }
    for (const auto& reward : *card.rewardDatas) {
        // The lambda captures by reference: `reward` and `card` must stay valid until the awaited
        // popup has closed, so the list must not change meanwhile.
        co_await WaitResultPopup("chara card use point", [&](std::function<void()> closed) {
            Zavel::Scenes::Common::CharaCard::CharaCardUsePointUpResultDialog::Open(
                card.charaCardId, card.frameType, card.charaCardNameMsgId, reward,
                std::move(closed));
        });
    }
}

engine::Task OpenSceneCardUsePointRewardPopups(
    const std::vector<Data::SceneCardUsePointUpData>& cards) {
    for (const auto& card : cards) {
        if (!card.rewardDatas) {
            continue;
        }
        // The next popup opens after the previous one has closed: entries with 2, 0 and 1 rewards
        // give three popups in a row.
        for (const auto& reward : *card.rewardDatas) {
            co_await WaitResultPopup("scene card use point", [&](std::function<void()> closed) {
                Popup::SceneCardUsePointUpResultDialog::Open(card.sceneCardId, card.rarity,
                                                             card.sceneCardNameMsgId, reward,
                                                             std::move(closed));
            });
        }
    }
}

}  // namespace Zavel::Scenes::Common::PuzzleResult
