/*
 * Runs the rank-up of one scene card from item choice to result. StartRankUpFlow opens the item
 * dialog; its quantity buttons change the item model and the forecast, OK asks for confirmation,
 * and confirming sends the request. The answer closes both dialogs, shows the result popup and at
 * its end hands the updated card to the caller. The later steps hold the controller weakly, so the
 * caller must keep the returned pointer until the flow is over, or they do nothing.
 */
#include "Scenes/DeckEdit/SceneCard/SceneCardRankUpController.h"

#include <utility>
#include <vector>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/Protocol/DeckEditSceneCardUseItemSkillExpResponseData.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/DeckEdit/CardResultEffectData.h"
#include "Scenes/Common/DeckEdit/CardResultEffectPopup.h"
#include "Scenes/Common/DeckEdit/GrowthConfirmDialog.h"
#include "Scenes/Common/SceneCard/SceneCardViewParam.h"
#include "Scenes/Common/SceneCard/UISceneCardLarge.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/DeckEdit/DeckEditSceneHttpManager.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "Scenes/DeckEdit/GrowthConfirmTexts.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardModel.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

namespace RankUpData = Zavel::Common::Network::Http::Protocol::Data;
using Scenes::Common::DeckEdit::CardResultEffectData;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;

constexpr float kResultCardRotation = -6;

ExpGaugeData rankGaugeOf(const RankUpData::SceneCardDetailUserData& user) {
    return ExpGaugeData(user.rankExp.value_or(RankUpData::ExpData{}),
                        user.rank.value_or(RankUpData::LevelData{}));
}

// 0 stands for a card without rank data.
int rankOf(const RankUpData::SceneCardDetailUserData& user) {
    return user.rank ? user.rank->current : 0;
}

// The rank before and after, and the use-point limit before and after even when it stays.
CardResultEffectData rankResult(const RankUpData::SceneCardDetailUserData& before,
                                const RankUpData::SceneCardDetailUserData& after) {
    using Scenes::Common::Utility::MessageText;
    CardResultEffectData::ExtraTextData extra;
    extra.DisplayText1 = MessageText("G_gacha_performance_description");
    const std::vector<engine::FormatArg> limits{before.limitUsePoint, after.limitUsePoint};
    extra.DisplayText2 = MessageText("G_deckEdit_levelup_after_0001", limits);
    return CardResultEffectData::CreateAsRank(rankGaugeOf(before), rankGaugeOf(after),
                                              "G_common_fixed_text_scenecard_level",
                                              {rankOf(before), rankOf(after)}, extra, "");
}

}  // namespace

std::shared_ptr<SceneCardRankUpController> SceneCardRankUpController::StartRankUpFlow(
    std::shared_ptr<SceneCardModel> sceneCard, Complete onComplete) {
    // The gauge is read unchecked, so the empty marker must not be passed in. At the highest rank
    // the caller gets null and `onComplete` is not run.
    if (sceneCard->RankExpGaugeData->GetLevelDataState().IsMax()) {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_deckEdit_levelup_dialog_0003", {});
        return nullptr;
    }
    // Has to be owned by a shared_ptr, since the later steps call weak_from_this.
    auto controller =
        std::make_shared<SceneCardRankUpController>(std::move(sceneCard), std::move(onComplete));
    CardGrowthItemSelectDialog::CreateForSceneCardRankUp(
        *controller->sceneCard, controller->usableItemsModel.ItemDatas(), *controller);
    return controller;
}

// `card` is moved from first, so the item model reads the member `sceneCard`; that member must
// stay declared before `usableItemsModel`, as members are initialised in order of declaration.
SceneCardRankUpController::SceneCardRankUpController(std::shared_ptr<SceneCardModel> card,
                                                     Complete complete)
    : sceneCard(std::move(card)),
      onComplete(std::move(complete)),
      usableItemsModel(CardEnhanceItemModelFactory::CreateSceneCardRankUpItems(
          *sceneCard->Data, DeckEditSceneUserDataRepository::Instance().SceneCardRankExpItems)) {}

// Letting go of the controller closes an item dialog that is still open.
SceneCardRankUpController::~SceneCardRankUpController() {
    Destroy();
}

// Reached from cancel, from the answer and from the destructor; clearing the reference makes a
// second call harmless.
void SceneCardRankUpController::Destroy() {
    if (itemSelectDialog) {
        itemSelectDialog->Destroy();
    }
    itemSelectDialog = nullptr;
}

void SceneCardRankUpController::OnCreate(CardGrowthItemSelectDialog& dialog) {
    itemSelectDialog = &dialog;
}

// Closes the dialog without running `onComplete`; the controller itself lives on until its owner
// releases it.
void SceneCardRankUpController::OnCancelButtonTapped() {
    Destroy();
}

// False means the item model refused the change, and then neither the forecast nor the dialog is
// touched.
bool SceneCardRankUpController::IncreaseItemQty(const std::string& itemId) {
    if (!usableItemsModel.IncreaseSelectedQty(itemId)) {
        return false;
    }
    redraw(itemId);
    return true;
}

bool SceneCardRankUpController::DecreaseItemQty(const std::string& itemId) {
    if (!usableItemsModel.DecreaseSelectedQty(itemId)) {
        return false;
    }
    redraw(itemId);
    return true;
}

void SceneCardRankUpController::redraw(const std::string& itemId) {
    // Computed afresh from the total of all chosen items, not added to the last forecast, so
    // raising and lowering a quantity cannot drift apart. Until the first change there is no
    // forecast.
    currentExpGainData = sceneCard->CreateRankExpGainData(usableItemsModel.TotalGainExp());
    if (itemSelectDialog) {
        const auto qty = usableItemsModel.GetQtyData(itemId);
        itemSelectDialog->Redraw(*currentExpGainData, itemId, qty.selected, qty.remaining,
                                 std::nullopt);
    }
}

void SceneCardRankUpController::OnOkButtonTapped() {
    // The total catches items raised and then lowered back to none, where a forecast exists but
    // gains nothing; the second test guards the dereference further down.
    if (usableItemsModel.TotalGainExp() < 1 || !currentExpGainData) {
        SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_popup_001);
        SystemDialog::CreateOkDialogFromMessageMasterId("G_cardenhance_msg_itemNotSelected", {});
        return;
    }
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
    // The confirm dialog can outlive this controller, so its callback must not hold a plain
    // `this`.
    std::weak_ptr<SceneCardRankUpController> weak = weak_from_this();
    GrowthConfirmDialog::Create(
        GrowthConfirmTexts("G_common_fixed_text_rank", "G_deckEdit_levelup_message_scenecard",
                           sceneCard->Data->sceneCardNameMsgId, *currentExpGainData),
        nullptr,
        [weak](GrowthConfirmDialog& dialog) {
            if (auto self = weak.lock()) {
                self->onProcessStart(dialog);
            }
        },
        {});
}

void SceneCardRankUpController::onProcessStart(GrowthConfirmDialog& confirmDialog) {
    std::weak_ptr<SceneCardRankUpController> weak = weak_from_this();
    // The dialog stays open while the request runs and may be gone when the answer comes, so
    // onAnswer tests this reference before closing it.
    engine::Ref<GrowthConfirmDialog> confirm = &confirmDialog;
    DeckEditSceneHttpManager::SendRequestSceneCardRaiseSkillExp(
        *sceneCard, usableItemsModel.SelectedItemQtys(), [weak, confirm](const Response& response) {
            if (auto self = weak.lock()) {
                self->onAnswer(confirm, response);
            }
        });
}

void SceneCardRankUpController::onAnswer(engine::Ref<GrowthConfirmDialog> confirmDialog,
                                         const Response& response) {
    // The result needs both states; without them the dialogs stay open and `onComplete` is not
    // run.
    if (!response.beforeData || !response.afterData) {
        return;
    }
    Destroy();
    if (confirmDialog) {
        confirmDialog->Destroy();
    }
    const CardResultEffectData result = rankResult(*response.beforeData, *response.afterData);
    // The updated model is built from the repository's record, not from the response, so the
    // repository must already hold the new state when this runs. If the card is not found there,
    // `updated` is null and the popup still shows, but `onComplete` is skipped.
    const auto& records = DeckEditSceneUserDataRepository::Instance().GetAllSceneCardDetailData();
    const auto record = records.find(response.afterData->sceneCardId);
    std::shared_ptr<SceneCardModel> updated =
        record != records.end() ? SceneCardModel::Create(record->second) : nullptr;
    std::weak_ptr<SceneCardRankUpController> weak = weak_from_this();
    // Holds the new model strongly but the controller weakly: if the owner drops the controller
    // while the popup is up, closing it calls nothing.
    const auto finish = [weak, updated] {
        if (auto self = weak.lock(); self && self->onComplete && updated) {
            self->onComplete(updated);
        }
    };
    auto param = Scenes::Common::SceneCard::SceneCardViewParam::Create(*sceneCard->Data, true);
    param.RotationZ = kResultCardRotation;
    // The card gets a plain pointer to the checker, so the popup's callback captures the shared
    // one to keep it alive while the popup holds that callback.
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    auto* card = Scenes::Common::SceneCard::UISceneCardLarge::Create(param, checker.get(), nullptr);
    // Without a card there is no popup to wait for, so the caller is told at once.
    if (!card) {
        finish();
        return;
    }
    Scenes::Common::DeckEdit::CardResultEffectPopup::Create(&card->Owner(), result,
                                                            [checker, finish] { finish(); });
}

}  // namespace Zavel::Scenes::DeckEdit
