/*
 * Runs the raising of a card's level cap from the question to the result. Create turns away cards
 * that cannot be unlocked, then opens a confirmation whose OK compares the coins with the price
 * and sends the request. The answer closes the confirmation and plays an effect from the before
 * and after records. The caller's callback travels through all these steps and is called only
 * after a successful unlock, with the new user data.
 */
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
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/CharaCard/CharaCardViewParam.h"
#include "Scenes/Common/CharaCard/UICharaCardLargeWithFubo.h"
#include "Scenes/Common/CharaCard/UICharaCardLevelUnlockConfirm.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/DeckEdit/CardResultEffectData.h"
#include "Scenes/Common/DeckEdit/CardResultEffectPopup.h"
#include "Scenes/Common/DeckEdit/GrowthConfirmDialog.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardThumbnail.h"
#include "Scenes/DeckEdit/ExpGaugeData.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Common::CharaCard {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Dialog::SystemDialog;

std::string text(const char* id, std::span<const engine::FormatArg> args = {}) {
    return Utility::MessageText(id, args);
}

// Without user data the player counts as having 0 coins, so any positive price is then reported as
// a shortage.
std::int64_t playerCoins() {
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    return user ? user->GetTotalFuboCoin() : 0;
}

using DeckEdit::GrowthConfirmDialog;
using Done = std::function<void(const CharaCardLevelUnlockConfirmDialog::UserData&)>;

// The card in the frame of its current rank.
CharaCardViewParam viewParamOf(const CharaCardLevelUnlockConfirmDialog::UserData& data) {
    // A missing or empty rank list falls back to rank_low; front() may not be called on an empty
    // one.
    const auto frameGrade = data.rankInfoCurrentToMax && !data.rankInfoCurrentToMax->empty()
                                ? data.rankInfoCurrentToMax->front().frameGrade
                                : CharaCardViewParam::CharaCardFrameGrade::rank_low;
    return CharaCardViewParam::Create(data.charaId, data.charaCardId, frameGrade);
}

// Missing exp or level data becomes a default record, so a gauge can be built for any card.
Zavel::Scenes::DeckEdit::ExpGaugeData gaugeOf(
    const CharaCardLevelUnlockConfirmDialog::UserData& data) {
    return Zavel::Scenes::DeckEdit::ExpGaugeData(
        data.cardExp.value_or(Protocol::Data::ExpData{}),
        data.cardLevel.value_or(Protocol::Data::LevelData{}));
}

// The lifted cap played out; the caller hears of the new data at the effect's OK.
void showUnlockEffect(const CharaCardLevelUnlockConfirmDialog::UserData& before,
                      const CharaCardLevelUnlockConfirmDialog::UserData& after, const Done& done) {
    // The row shows the cap, not the current level: a limit going from 20 to 30 appears as 20
    // before and 30 after. A missing level counts as 0.
    const int beforeLimit = before.cardLevel ? before.cardLevel->limit : 0;
    const int afterLimit = after.cardLevel ? after.cardLevel->limit : 0;
    Icon::BeforeAfterTextData row(beforeLimit, afterLimit);
    row.changeAfterColor = true;
    const auto data =
        DeckEdit::CardResultEffectData::CreateAsUnlock(gaugeOf(before), gaugeOf(after), row);
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    // This callback captures the function's locals by reference, so it is valid only while Create
    // is still running. The OK handler inside it runs later and therefore copies what it needs.
    UICharaCardLargeWithFubo::Create(
        viewParamOf(after),
        [&](UICharaCardLargeWithFubo* card) {
            // The server has already unlocked the level at this point, so the caller is still told
            // of the new data even though no effect can be shown.
            if (!card) {
                if (done) {
                    done(after);
                }
                return;
            }
            // The handler does not use checker; it holds it so that the checker, passed on as a
            // raw pointer, lives at least as long as the handler.
            DeckEdit::CardResultEffectPopup::Create(&card->Owner(), data, [after, done, checker] {
                if (done) {
                    done(after);
                }
            });
        },
        checker.get(), nullptr);
}

// The confirmation stays open while the request is under way and is closed by the answer. It is
// held as a Ref and tested, because it may be gone by then.
void unlock(engine::Ref<GrowthConfirmDialog> dialog, const std::string& charaCardId, Done done) {
    Zavel::Common::Network::Http::HttpManager::SendRequest<
        Protocol::CharaCardUnlockLevelRequestData, Protocol::CharaCardUnlockLevelResponseData>(
        Protocol::CharaCardUnlockLevelRequestData(charaCardId),
        [dialog, done = std::move(done)](const Protocol::CharaCardUnlockLevelResponseData& answer) {
            if (dialog) {
                dialog->Destroy();
            }
            // Both records are needed to draw the change. If either is absent, no effect plays and
            // done is not called.
            if (answer.beforeData && answer.afterData) {
                showUnlockEffect(*answer.beforeData, *answer.afterData, done);
            }
        });
}

// OK: the coins the player holds (free and paid) are checked against the price first, as the
// last answer left them; the server decides in the end.
void onOk(GrowthConfirmDialog& dialog, const CharaCardLevelUnlockConfirmDialog::UserData& data,
          Done done) {
    // Requires levelUnlockInfo to be present. Create ensures this by returning early when it is
    // missing and by handing over a copy of the same user data.
    const auto& info = *data.levelUnlockInfo;
    if (!info.isUnlockable) {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_cardenhance_msg_limitLevelMaxOfRank",
                                                        {});
        return;
    }
    const std::int64_t price = info.unlockPriceCoinQty;
    const std::int64_t coins = playerCoins();
    // Holding exactly the price is enough. With a price of 500 and 320 coins, the message is given
    // the missing 180.
    if (coins < price) {
        const std::vector<engine::FormatArg> args{price - coins};
        const std::string body = text("G_common_dialog_msg_shortage_coin", args);
        // Yes only leads to the coin shop. The confirmation is closed whatever the player answers,
        // so the unlock has to be started afresh after buying coins.
        SystemDialog::CreateYesNoDialog(
            body.c_str(), [] { Header::HeaderShops::Current().OpenCoinTradeShopDialog(); }, {});
        dialog.Destroy();
        return;
    }
    unlock(&dialog, data.charaCardId, std::move(done));
}

// The card's thumbnail with its mascot; none when the thumbnail's template is missing.
engine::SceneObject* cardThumbnail(const CharaCardLevelUnlockConfirmDialog::DetailData& data,
                                   Zavel::Common::Utility::LoadChecker* checker) {
    using Zavel::Scenes::DeckEdit::UICharaCardThumbnail;
    // Two failures end in null: no object at all, or an object without the thumbnail component.
    // The second must be destroyed here, as nobody else would own it.
    engine::SceneObject* made = InstantiateTemplate(UICharaCardThumbnail::LoadTemplate());
    auto* thumbnail = made ? made->GetComponent<UICharaCardThumbnail>() : nullptr;
    if (!thumbnail) {
        engine::Log::Error("level unlock: the card thumbnail's template is missing");
        if (made) {
            engine::SceneObject::Destroy(made);
        }
        return nullptr;
    }
    thumbnail->InitWith(UICharaCardThumbnail::FrameType::CommonThumbnail, true);
    // The model takes a shared pointer, so it is given its own copy of the record and does not
    // depend on the caller's reference staying valid.
    thumbnail->Redraw(
        Zavel::Scenes::DeckEdit::CharaCardModel(
            std::make_shared<const CharaCardLevelUnlockConfirmDialog::DetailData>(data)),
        checker);
    return made;
}

}  // namespace

// Each early return leaves onUnlockProcessComplete uncalled, so a caller must not rely on it to
// learn that the dialog was refused.
void CharaCardLevelUnlockConfirmDialog::Create(
    const DetailData& data, std::function<void(const UserData&)> onUnlockProcessComplete) {
    if (!data.userInfo) {
        engine::Log::Error("level unlock: the card's detail has no user data");
        return;
    }
    const UserData& user = *data.userInfo;
    // Checked before the unlock info, so that a card at its final level gets its own message
    // rather than the one about rank. A card without level data skips this check.
    if (user.cardLevel && user.cardLevel->current == user.cardLevel->max) {
        SystemDialog::CreateOkDialog(text("G_deckEdit_levelup_dialog_0001").c_str(), {});
        return;
    }
    // Missing unlock info is treated like a cap that cannot be lifted at this rank. Passing this
    // point is what allows the price to be read below and in onOk.
    if (!user.levelUnlockInfo || !user.levelUnlockInfo->isUnlockable) {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_cardenhance_msg_limitLevelMaxOfRank",
                                                        {});
        return;
    }
    UICharaCardLevelUnlockConfirm* content = UICharaCardLevelUnlockConfirm::Load();
    if (!content) {
        engine::Log::Error("level unlock: the confirmation's template is missing");
        return;
    }
    // Shared because the thumbnail gets only a raw pointer to it; the dialog's OK handler keeps a
    // copy, so it outlives this function.
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    content->Redraw(user, cardThumbnail(data, checker.get()));
    DeckEdit::GrowthConfirmDialogTextData texts;
    texts.title = text("G_deckEdit_levelup_title_0003");
    const std::vector<engine::FormatArg> price{user.levelUnlockInfo->unlockPriceCoinQty};
    texts.top = text("G_deckEdit_levelup_message_0002", price);
    texts.bottom = text("G_deckEdit_levelup_guide_0002");
    // The handler copies user, which here is a reference into the caller's record. It also passes
    // done on by copy, so its own callback remains intact if OK is pressed again.
    GrowthConfirmDialog::Create(texts, &content->Owner(),
                                [user, checker, done = std::move(onUnlockProcessComplete)](
                                    GrowthConfirmDialog& dialog) { onOk(dialog, user, done); },
                                {});
}

}  // namespace Zavel::Scenes::Common::CharaCard
