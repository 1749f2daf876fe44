/*
 * Runs the gem-paid boost offer from opening to its closing callback. Open instantiates the
 * template, stores the offer and starts init, which works out the gauges before and after, fills
 * the texts, loads the gem icons and only then shows the dialog and lets it take input. Boost
 * leads through a confirmation to the request, or to the gem shop when gems are short; cancel
 * closes at once. Handlers that may run after the dialog is destroyed hold a Ref to it and test
 * that before use.
 */
#include "Scenes/PuzzleResult/TotalChallengeBoost/UITotalChallengeBoostDialog.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Data/GlobalDataManager.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/ChallengeBoostRequest.h"
#include "Common/Network/Http/Protocol/ChallengeBoostResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/HeaderShops.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeCalculator.h"
#include "Scenes/Common/Tutorial/TutorialManager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::PuzzleResult::TotalChallengeBoost {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeCalculator;

// Returns before the dialog is ready: init goes on as a task over later frames. An instance
// without the dialog component is destroyed before the throw, so it does not stay in the scene.
UITotalChallengeBoostDialog* UITotalChallengeBoostDialog::Open(
    const StageData& stageData, const std::vector<StageChallengeData>& beforeChallengeList,
    const BoostData& challengeBoostData, BoostCallback clickBoostCallback,
    std::function<void()> clickCancelCallback) {
    engine::SceneObject* instance = Scenes::Common::Dialog::InstantiateDownloadedTemplate(
        Scenes::Common::Dialog::AssetBundleItem::
            Scenes__PuzzleResult__TotalChallengeBoost__UITemplates__TotalChallengeBoostDialog);
    auto* dialog = instance->GetComponent<UITotalChallengeBoostDialog>();
    if (!dialog) {
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the challenge boost template holds no dialog");
    }
    // The members are filled before the task starts, because init reads stageData and
    // challengeBoostData from them.
    dialog->stageData = stageData;
    dialog->challengeBoostData = challengeBoostData;
    dialog->clickBoostCallback = std::move(clickBoostCallback);
    dialog->clickCancelCallback = std::move(clickCancelCallback);
    dialog->StartTask(dialog->init(beforeChallengeList));
    return dialog;
}

// Takes the list by value so that the coroutine owns its copy; a reference could dangle once the
// task suspends and the caller's list is gone.
engine::Task UITotalChallengeBoostDialog::init(
    std::vector<StageChallengeData> beforeChallengeList) {
    auto* group = Owner().GetComponent<engine::CanvasGroup>();
    // Invisible while the icons load, and closed to input until the tutorial step at the end has
    // finished.
    group->SetAlpha(0);
    group->SetInteractable(false);

    // The present gauges are computed from stageData itself; beforeChallengeList only supplies the
    // masters and flags for the after stage.
    const auto before = PuzzleChallengeCalculator::CalculateProgressData(stageData, nullptr);
    StageData afterStage;
    afterStage.stageMaster = stageData.stageMaster;
    afterStage.challengeList.emplace();
    const std::vector<std::int64_t> afterValues =
        challengeBoostData.afterValueList.value_or(std::vector<std::int64_t>{});
    // An after list longer than the stars shown is cut to them.
    for (std::size_t i = 0; i < afterValues.size() && i < beforeChallengeList.size(); ++i) {
        StageChallengeData challenge;
        challenge.stageChallengeMaster = beforeChallengeList[i].stageChallengeMaster;
        challenge.bossMaster = beforeChallengeList[i].bossMaster;
        challenge.midBossMaster = beforeChallengeList[i].midBossMaster;
        challenge.isCleard = beforeChallengeList[i].isCleard;
        challenge.isNewClear = beforeChallengeList[i].isNewClear;
        // The challenge holds its value as text, so the number is converted. With three challenges
        // and two after values, only the first two are added.
        challenge.challengeConditionDataValue = std::to_string(afterValues[i]);
        afterStage.challengeList->push_back(std::move(challenge));
    }
    afterStage.isNewOpen = stageData.isNewOpen;
    afterStage.isOpen = stageData.isOpen;
    afterStage.isShow = stageData.isShow;
    afterStage.isNewShow = stageData.isNewShow;
    afterStage.isCleared = stageData.isCleared;
    afterStage.sortOrder = stageData.sortOrder;
    afterStage.totalScore = stageData.totalScore;
    const auto after = PuzzleChallengeCalculator::CalculateProgressData(afterStage, nullptr);

    // boostRate counts thousandths on top of the normal rate: 500 gives (500 + 1000) * 0.001 = 1.5
    // as the shown multiplier.
    titleText->SetTextFromMessageMasterIdFormat(
        "G_puzzleResult_cBonusBoost_004",
        static_cast<float>((challengeBoostData.boostRate + 1000) * 0.001));
    const auto& items = Zavel::Common::Data::GlobalDataManager::Instance().GetDisplayItemDatas();
    // Without display item data a default ItemData takes the gem's place, so the name and icon
    // requests below still have an item to work with.
    const Protocol::Data::ItemData gem =
        items ? items->fuboCurrency.gem.free : Protocol::Data::ItemData{};
    const std::string gemName =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(gem.name);
    // The last star alone decides which description is used: exactly 100 percent after the boost
    // picks the first message. The empty check must come first, since back() on an empty vector is
    // undefined.
    const bool reachesTop = !after.starChallengeDataList.empty() &&
                            after.starChallengeDataList.back().Percentage == 100;
    descriptionText->SetTextFromMessageMasterIdFormat(
        reachesTop ? "G_puzzleResult_cBonusBoost_001" : "G_puzzleResult_cBonusBoost_002", gemName,
        challengeBoostData.gemQty);
    // Loops over the star views, not the results, so each view is set; one without a calculated
    // entry gets 0 percent.
    for (std::size_t i = 0; i < challengeStarList.size(); ++i) {
        const int beforePercentage = i < before.starChallengeDataList.size()
                                         ? before.starChallengeDataList[i].Percentage
                                         : 0;
        const int afterPercentage =
            i < after.starChallengeDataList.size() ? after.starChallengeDataList[i].Percentage : 0;
        challengeStarList[i]->SetGauge(static_cast<int>(i) + 1, beforePercentage, afterPercentage);
    }
    moneyItemNameText->SetText(gemName);
    // Each holder's own image is switched off and serves as the frame for the created icon. The
    // callback copies the Ref, because it may run after the loop's temporary list is gone.
    for (const engine::Ref<engine::Image>& holder : {beforeMoneyItemImage, afterMoneyItemImage}) {
        holder->SetEnabled(false);
        Scenes::Common::Icon::ItemIconFactory::CreateIcon(
            Scenes::Common::Icon::ItemIcon::IconType::S, gem, &loadChecker,
            [holder](engine::SceneObject* made) {
                Scenes::Common::Icon::FitIconToHolder(holder, made);
            });
    }
    updateMoneyItemQtyText();
    engine::Ref<UITotalChallengeBoostDialog> self = this;
    boostButton->SetOnClickAction([self] {
        if (self) {
            self->onClickBoost();
        }
    });
    cancelButton->SetOnClickAction([self] {
        if (self) {
            self->onClickCancel();
        }
    });
    // Waits for the icons registered with loadChecker, so the dialog appears complete.
    co_await loadChecker.AllLoadWait();
    group->SetAlpha(1);

    // Either callback ends the wait below, and input stays off until one has run. The flag is
    // shared so that a callback arriving after this task has ended still writes to live memory.
    auto done = std::make_shared<bool>(false);
    Scenes::Common::Tutorial::TutorialManager::TryCreateTutorialAdvicePopup(
        Protocol::Data::TutorialAdviceId::tutorial_037, [done](const auto*) { *done = true; },
        [done] { *done = true; });
    while (!*done) {
        co_await engine::NextFrame();
    }
    group->SetInteractable(true);
}

// Also runs after the gem shop closes, so it must be able to undo an earlier shortage. With a
// price of 80, a total of 100 shows 20 left, 80 shows 0, and 50 gives -30, which hides the icon
// and shows the shortage message instead.
void UITotalChallengeBoostDialog::updateMoneyItemQtyText() {
    const std::int64_t total =
        Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboGem();
    const std::int64_t after = total - challengeBoostData.gemQty;
    beforeMoneyItemQty->SetText(std::to_string(total));
    if (after < 0) {
        afterMoneyItemImage->Owner().SetActive(false);
        afterMoneyItemQty->SetTextFromMessageMasterId("G_ChallengeBoost_NotEnoughMsg_Gem");
    } else {
        afterMoneyItemImage->Owner().SetActive(true);
        afterMoneyItemQty->SetText(std::to_string(after));
    }
}

// Reads the gem total again instead of relying on the number on screen. A total equal to the price
// is enough, which agrees with updateMoneyItemQtyText showing 0 left.
void UITotalChallengeBoostDialog::onClickBoost() {
    const std::int64_t total =
        Zavel::Common::User::UserManager::Instance().UserData()->GetTotalFuboGem();
    engine::Ref<UITotalChallengeBoostDialog> self = this;
    if (total >= challengeBoostData.gemQty) {
        SystemDialog::CreateYesNoDialogFromMessageMasterId(
            "G_ChallengeBoost_Confirmation_Msg",
            [self] {
                if (self) {
                    self->sendChallengeBoostRequest();
                }
            },
            {});
        return;
    }
    // Too few gems: accepting opens the shop and the offer stays open behind it. The amounts are
    // refreshed when the shop closes, so the player can press boost again with the new total.
    SystemDialog::CreateYesNoDialogFromMessageMasterId(
        "G_puzzleSetup_check_006",
        [self] {
            Scenes::Common::Header::HeaderShops::Current().OpenFuboGemShopWithClose([self] {
                if (self) {
                    self->updateMoneyItemQtyText();
                }
            });
        },
        {});
}

void UITotalChallengeBoostDialog::sendChallengeBoostRequest() {
    const auto& master = stageData.stageMaster;
    // Without a stage master both ids are sent as empty strings. Rate and price are the ones
    // stored at opening, the same values the player was shown.
    Protocol::ChallengeBoostRequest request(
        master ? master->stagemapId : std::string(), master ? master->stageId : std::string(),
        challengeBoostData.boostRate, challengeBoostData.gemQty);
    engine::Ref<UITotalChallengeBoostDialog> self = this;
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::ChallengeBoostRequest,
                                                           Protocol::ChallengeBoostResponse>(
        request, [self](const Protocol::ChallengeBoostResponse& response) {
            if (!self) {
                return;
            }
            // The callback is moved to a local before Destroy, because it is a member and must
            // outlive the dialog. It runs last, so its code can open something else without this
            // dialog in the way; a missing challenge list reaches it as an empty vector.
            BoostCallback callback = std::move(self->clickBoostCallback);
            engine::SceneObject::Destroy(&self->Owner());
            if (callback) {
                callback(response.challengeList.value_or(std::vector<StageChallengeData>{}));
            }
        });
}

// Closes in the same order as a finished boost: take the callback, destroy, then call. An empty
// callback is allowed and skipped.
void UITotalChallengeBoostDialog::onClickCancel() {
    std::function<void()> callback = std::move(clickCancelCallback);
    engine::SceneObject::Destroy(&Owner());
    if (callback) {
        callback();
    }
}

// A clone starts with references into the object it was copied from; Remap points them at the
// clone's own children. A widget field added to the template needs a line here too, or the clone
// would go on changing the source's widget.
void UITotalChallengeBoostDialog::OnCloned(const engine::CloneMap& map) {
    DialogBase::OnCloned(map);
    titleText = map.Remap(titleText);
    descriptionText = map.Remap(descriptionText);
    for (auto& star : challengeStarList) {
        star = map.Remap(star);
    }
    moneyItemNameText = map.Remap(moneyItemNameText);
    beforeMoneyItemImage = map.Remap(beforeMoneyItemImage);
    beforeMoneyItemQty = map.Remap(beforeMoneyItemQty);
    afterMoneyItemImage = map.Remap(afterMoneyItemImage);
    afterMoneyItemQty = map.Remap(afterMoneyItemQty);
    boostButton = map.Remap(boostButton);
    cancelButton = map.Remap(cancelButton);
}

}  // namespace Zavel::Scenes::PuzzleResult::TotalChallengeBoost
