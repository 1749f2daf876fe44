#include "Scenes/Common/CharaCard/CharaCardLevelUnlockConfirmDialog.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/CharaCardUnlockLevelRequestData.h"
#include "Common/Network/Http/Protocol/CharaCardUnlockLevelResponseData.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Common::CharaCard {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Dialog::SystemDialog;

std::string text(const char* id, std::span<const engine::FormatArg> args = {}) {
    return Utility::MessageText(id, args);
}

std::int64_t playerCoins() {
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    return user ? user->GetTotalFuboCoin() : 0;
}

void unlock(const std::string& charaCardId,
            std::function<void(const CharaCardLevelUnlockConfirmDialog::UserData&)> done) {
    Zavel::Common::Network::Http::HttpManager::SendRequest<
        Protocol::CharaCardUnlockLevelRequestData, Protocol::CharaCardUnlockLevelResponseData>(
        Protocol::CharaCardUnlockLevelRequestData(charaCardId),
        [done = std::move(done)](const Protocol::CharaCardUnlockLevelResponseData& answer) {
            if (answer.afterData && done) {
                done(*answer.afterData);
            }
        });
}

// Yes: the coins the player holds (free and paid) are checked against the price first; the
// server decides in the end.
void onYes(const CharaCardLevelUnlockConfirmDialog::UserData& data,
           std::function<void(const CharaCardLevelUnlockConfirmDialog::UserData&)> done) {
    const std::int64_t price = data.levelUnlockInfo->unlockPriceCoinQty;
    const std::int64_t coins = playerCoins();
    if (coins < price) {
        const std::vector<engine::FormatArg> args{price - coins};
        const std::string body = text("G_common_dialog_msg_shortage_coin", args);
        SystemDialog::CreateYesNoDialog(
            body.c_str(), [] { Header::HeaderShops::Current().OpenCoinTradeShopDialog(); }, {});
        return;
    }
    unlock(data.charaCardId, std::move(done));
}

}  // namespace

std::string CharaCardLevelUnlockConfirmDialog::ConfirmText(const UserData& data) {
    const auto& info = *data.levelUnlockInfo;
    const std::vector<engine::FormatArg> price{info.unlockPriceCoinQty};
    const std::vector<engine::FormatArg> before{info.currentLimitLevel};
    const std::vector<engine::FormatArg> after{info.nextLimitLevel};
    return text("G_deckEdit_levelup_message_0002", price) + "\n" +
           text("G_characard_level_unlock_before", before) + " " +
           text("G_cardenhance_text_after_withArrow", after) + "\n" +
           text("G_deckEdit_levelup_guide_0002");
}

void CharaCardLevelUnlockConfirmDialog::Create(
    const DetailData& data, std::function<void(const UserData&)> onUnlockProcessComplete) {
    if (!data.userInfo) {
        engine::Log::Error("level unlock: the card's detail has no user data");
        return;
    }
    const UserData& user = *data.userInfo;
    if (user.cardLevel && user.cardLevel->current == user.cardLevel->max) {
        SystemDialog::CreateOkDialog(text("G_deckEdit_levelup_dialog_0001").c_str(), {});
        return;
    }
    if (!user.levelUnlockInfo || !user.levelUnlockInfo->isUnlockable) {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_cardenhance_msg_limitLevelMaxOfRank",
                                                        {});
        return;
    }
    const std::string title = text("G_deckEdit_levelup_title_0003");
    const std::string body = ConfirmText(user);
    SystemDialog::CreateYesNoDialog(
        title.c_str(), body.c_str(),
        [user, done = std::move(onUnlockProcessComplete)] { onYes(user, done); }, {});
}

}  // namespace Zavel::Scenes::Common::CharaCard
