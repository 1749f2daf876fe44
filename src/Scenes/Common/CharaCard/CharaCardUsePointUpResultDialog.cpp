/*
 * Chooses how to announce one use-point reward and hands the caller's callback on. An item that
 * can be worded goes to the card result dialog, a newly opened stage to a plain OK dialog, and
 * anything else is logged and passed over. In that last case the callback runs at once, so the
 * caller's sequence goes on without a dialog.
 */
#include "Scenes/Common/CharaCard/CharaCardUsePointUpResultDialog.h"

#include <utility>
#include <vector>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Error/ServerLog.h"
#include "Common/Json/EnumNames.h"
#include "Common/Master/MasterManager.h"
#include "Scenes/Common/Dialog/UsePointUpResultDialog.h"
#include "Scenes/Common/Utility/MessageText.h"

namespace Zavel::Scenes::Common::CharaCard {

namespace {

using Zavel::Common::Error::ServerLog;
using Zavel::Common::Master::MasterManager;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;

constexpr const char* kTitleId = "G_CharaCard_UsePoint_ItemGet_Title";
constexpr const char* kNoReward = "親密度の報酬データが設定されていません";
constexpr const char* kNoMainText = "親密度LvUp報酬の獲得説明文が設定されていません:";

void report(const std::string& message) {
    ServerLog::SendError(ServerLog::Request::Tag::NotHandleException, message,
                         ServerLog::ExcludeType::TagAndMessageEqual);
}

// Stands in for a dialog that cannot be shown: running the callback here keeps a caller that waits
// for it from getting stuck. An empty callback is allowed.
void skip(const std::string& message, const std::function<void()>& callback) {
    report(message);
    if (callback) {
        callback();
    }
}

}  // namespace

// Returns nothing when there is no item or its type has no text, which leaves the caller to decide
// what to do.
std::optional<CharaCardUsePointUpResultDialog::Texts> CharaCardUsePointUpResultDialog::ItemTexts(
    const std::string& cardName, const RewardData& reward) {
    if (!reward.itemData) {
        return std::nullopt;
    }
    const MasterManager& master = MasterManager::Instance();
    const auto& item = *reward.itemData;
    // The order is fixed by the message texts' placeholders: card name, use points and, for hearts
    // alone, the quantity as a third argument.
    std::vector<engine::FormatArg> args{cardName, reward.usePoint};
    const char* id = nullptr;
    std::string sub;
    switch (item.itemType) {
        case ItemType::heart:
            id = "G_CharaCard_UsePoint_ItemGet_003";
            args.emplace_back(item.qty);
            break;
        case ItemType::profile_title:
            id = "G_CharaCard_UsePoint_ItemGet_004";
            break;
        case ItemType::chara_card_voice:
            id = "G_CharaCard_UsePoint_ItemGet_001";
            // Voices are the one type with a second text; for the others `sub` stays empty.
            sub = master.GetMessageMasterText("G_CharaCard_UsePoint_NoticeSoundMsg");
            break;
        default:
            return std::nullopt;
    }
    return Texts{Utility::MessageText(id, args), std::move(sub)};
}

// An item takes precedence: `isNewOpenCharaStage` is looked at only when the reward has no item.
// Each path returns after passing the callback on, so it is never given to two dialogs.
void CharaCardUsePointUpResultDialog::Open(const std::string& charaCardId, FrameGrade frameGrade,
                                           const std::string& charaCardNameMsgId,
                                           const RewardData& reward,
                                           std::function<void()> callback) {
    const MasterManager& master = MasterManager::Instance();
    const std::string name = master.GetMessageMasterText(charaCardNameMsgId);
    const std::string title = master.GetMessageMasterText(kTitleId);
    if (reward.itemData) {
        // A reward the server sent that this build cannot word must not end the result.
        const std::optional<Texts> texts = ItemTexts(name, reward);
        if (!texts) {
            // A type without a name is logged by its number, so an unnamed value of 99 ends the
            // message with "99".
            const auto kind = Zavel::Common::Json::EnumToName(reward.itemData->itemType);
            skip(kNoMainText + (kind ? std::string(*kind)
                                     : std::to_string(static_cast<int>(reward.itemData->itemType))),
                 callback);
            return;
        }
        Dialog::UsePointUpResultDialog::CreateCharaCardType(
            title, charaCardId, frameGrade, texts->main, texts->sub, std::move(callback));
        return;
    }
    if (reward.isNewOpenCharaStage) {
        const std::vector<engine::FormatArg> args{name};
        const std::string body = Utility::MessageText("G_CharaCard_UsePoint_ItemGet_002", args);
        Zavel::Common::Dialog::SystemDialog::CreateOkDialog(title.c_str(), body.c_str(),
                                                            std::move(callback));
        return;
    }
    // Reached when the reward has neither an item nor a newly opened stage.
    skip(kNoReward, callback);
}

}  // namespace Zavel::Scenes::Common::CharaCard
