/*
 * Opens the popup for a reward earned by using a scene card. Open resolves the card's name and
 * asks MainText for the sentence that fits the reward's item type. If there is one, the shared
 * dialog is created with it and takes over the callback; if not, the callback runs at once and no
 * dialog appears.
 */
#include "Scenes/Common/PuzzleResult/Popup/SceneCardUsePointUpResultDialog.h"

#include <span>
#include <utility>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Scenes/Common/Dialog/UsePointUpResultDialog.h"
#include "engine/core/log.h"
#include "engine/text/format_fault.h"

namespace Zavel::Scenes::Common::PuzzleResult::Popup {

namespace {

using Zavel::Common::Master::MasterManager;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;

constexpr const char* kNoMainText =
    "熟練度LvUpポップアップのメインテキストの説明文が設定されていません";

// A message text with a stray brace comes from the server: what does not fit is shown as
// written.
std::string FormatOrRaw(const std::string& format, std::span<const engine::FormatArg> args) {
    engine::FormattedText formatted = engine::FormatWithFault(format, args);
    // A fault is logged but doesn't stop the popup, as the text is returned either way.
    if (formatted.fault) {
        engine::Log::Error("use-point reward text: " + *formatted.fault);
    }
    // The move is needed to avoid a copy, because a member of a local isn't moved implicitly on
    // return.
    return std::move(formatted.text);
}

}  // namespace

// Gives nullopt when the reward has no item or its type has no message, which Open takes as
// nothing to show.
std::optional<std::string> SceneCardUsePointUpResultDialog::MainText(const std::string& cardName,
                                                                     const RewardData& reward) {
    if (!reward.itemData) {
        return std::nullopt;
    }
    const auto& item = *reward.itemData;
    const MasterManager& master = MasterManager::Instance();
    const char* id = nullptr;
    // The order is part of the contract with the message texts: card name, points used, then a
    // quantity or title where the type has one.
    std::vector<engine::FormatArg> args{cardName, reward.usePoint};
    switch (item.itemType) {
        case ItemType::gem:
            id = "G_SceneCard_UsePoint_ItemGet_001";
            args.emplace_back(item.qty);
            break;
        case ItemType::heart:
            id = "G_SceneCard_UsePoint_ItemGet_004";
            args.emplace_back(item.qty);
            break;
        case ItemType::profile_icon:
            id = "G_SceneCard_UsePoint_ItemGet_003";
            break;
        case ItemType::profile_title:
            id = "G_SceneCard_UsePoint_ItemGet_002";
            // For a title the item id doubles as the message id of its name.
            args.emplace_back(master.GetMessageMasterText(item.itemId));
            break;
        default:
            return std::nullopt;
    }
    return FormatOrRaw(master.GetMessageMasterText(id), args);
}

Dialog::UsePointUpResultDialog* SceneCardUsePointUpResultDialog::Open(
    const std::string& sceneCardId, std::int32_t rarity, const std::string& sceneCardNameMsgId,
    const RewardData& reward, std::function<void()> callback) {
    const MasterManager& master = MasterManager::Instance();
    const std::optional<std::string> mainText =
        MainText(master.GetMessageMasterText(sceneCardNameMsgId), reward);
    if (!mainText) {
        // An unexpected reward from the server must not end the result.
        engine::Log::Error(
            std::string(kNoMainText) + " itemType=" +
            std::to_string(reward.itemData ? static_cast<int>(reward.itemData->itemType) : -1));
        // The caller's next step hangs on this callback, so it runs even without a dialog, and
        // before Open returns. The test matters because calling an empty std::function throws.
        if (callback) {
            callback();
        }
        // Callers have to expect null here, with their callback already run.
        return nullptr;
    }
    return Dialog::UsePointUpResultDialog::CreateSceneCardType(
        master.GetMessageMasterText("G_SceneCard_UsePoint_ItemGet_Title"), sceneCardId, rarity,
        *mainText, std::string(), std::move(callback));
}

}  // namespace Zavel::Scenes::Common::PuzzleResult::Popup
