/*
 * Runs one level or rank growth from the item choice to the result effect. Start builds the
 * controller and opens the item-select dialog, which calls back into it as its delegate. Quantity
 * changes pass through changeStep, which stores the preview in currentExpGainData and redraws the
 * dialog. OK leads to the confirmation, then the request, then onAnswer, which shows the result
 * and at its OK hands a new model to onComplete. The callbacks created along the way hold weak
 * pointers, so the caller has to keep the pointer from Start until the flow ends.
 */
#include "Scenes/DeckEdit/CharaCard/CharaCardGrowthController.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "Common/Dialog/SystemDialog.h"
#include "Common/Network/Http/Protocol/DeckEditCharaCardUseItemExpResponseData.h"
#include "Common/Network/Http/Protocol/DeckEditCharaCardUseItemSkillExpResponseData.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/CharaCard/CharaCardUtility.h"
#include "Scenes/Common/CharaCard/CharaCardViewParam.h"
#include "Scenes/Common/CharaCard/UICharaCardLargeWithFubo.h"
#include "Scenes/Common/DeckEdit/CardResultEffectData.h"
#include "Scenes/Common/DeckEdit/CardResultEffectPopup.h"
#include "Scenes/Common/DeckEdit/GrowthConfirmDialog.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModelFactory.h"
#include "Scenes/DeckEdit/CharaCard/CurrentFrameGrade.h"
#include "Scenes/DeckEdit/DeckEditSceneHttpManager.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "Scenes/DeckEdit/GrowthConfirmTexts.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;
using Scenes::Common::DeckEdit::CardResultEffectData;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;

std::string text(const char* id, std::span<const engine::FormatArg> args = {}) {
    return Scenes::Common::Utility::MessageText(id, args);
}

// A missing exp or level part becomes a default record, so a gauge can still be built from an
// incomplete answer.
ExpGaugeData gaugeOf(const std::optional<Data::ExpData>& exp,
                     const std::optional<Data::LevelData>& level) {
    return ExpGaugeData(exp.value_or(Data::ExpData{}), level.value_or(Data::LevelData{}));
}

// Matches gaugeOf for a missing part by reading it as level 0.
int currentOf(const std::optional<Data::LevelData>& level) {
    return level ? level->current : 0;
}

// The grown card large, in the frame of its new rank, under the result effect.
void showResult(const Data::CharaCardDetailUserData& after, const CardResultEffectData& result,
                std::function<void()> onOk) {
    const auto frameGrade = CurrentFrameGrade(after);
    using Scenes::Common::CharaCard::UICharaCardLargeWithFubo;
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    UICharaCardLargeWithFubo::Create(
        Scenes::Common::CharaCard::CharaCardViewParam::Create(after.charaId, after.charaCardId,
                                                              frameGrade),
        [&](UICharaCardLargeWithFubo* card) {
            // Without a card view there is no owner to give the popup, so the OK handler runs at
            // once and the growth still completes.
            if (!card) {
                onOk();
                return;
            }
            Scenes::Common::DeckEdit::CardResultEffectPopup::Create(
                &card->Owner(), result, [checker, onOk = std::move(onOk)] { onOk(); });
        },
        checker.get(), nullptr);
}

CardResultEffectData levelResult(const Data::CharaCardDetailUserData& before,
                                 const Data::CharaCardDetailUserData& after) {
    CardResultEffectData::ExtraTextData extra;
    extra.DisplayText1 = text("G_common_fixed_text_characard_score");
    // The order matters: the message takes the old score as its first argument and the new one as
    // its second.
    const std::vector<engine::FormatArg> scores{before.score, after.score};
    extra.DisplayText2 = text("G_deckEdit_levelup_after_0001", scores);
    return CardResultEffectData::CreateAsLevel(
        gaugeOf(before.cardExp, before.cardLevel), gaugeOf(after.cardExp, after.cardLevel),
        "G_common_fixed_text_characard_level",
        {currentOf(before.cardLevel), currentOf(after.cardLevel)}, extra, after.charaCardId);
}

CardResultEffectData rankResult(const Data::CharaCardDetailUserData& before,
                                const Data::CharaCardDetailUserData& after) {
    namespace Ids = Scenes::Common::CharaCard::CharaCardRankBonusTextIds;
    CardResultEffectData::ExtraTextData extra;
    extra.DisplayText1 = text(Ids::Common[0]);
    extra.DisplayText2 = text(Ids::Common[1]);
    extra.DisplayText3 = text(Ids::Common[2]);
    // The rank itself is the index into the per-rank texts, so it is held within the table. With
    // five texts, rank 7 would read index 4, the last, and a missing rank reads index 0.
    const int rank =
        std::clamp(currentOf(after.rank), 0, static_cast<int>(Ids::EachRank.size()) - 1);
    extra.DisplayText4 = text(Ids::EachRank[static_cast<std::size_t>(rank)]);
    return CardResultEffectData::CreateAsRank(
        gaugeOf(before.rankExp, before.rank), gaugeOf(after.rankExp, after.rank),
        "G_common_fixed_text_characard_rank", {currentOf(before.rank), currentOf(after.rank)},
        extra, after.charaCardId);
}

}  // namespace

std::shared_ptr<CharaCardGrowthController> CharaCardGrowthController::Start(
    Kind kind, std::shared_ptr<CharaCardModel> charaCard, Complete onComplete) {
    const bool level = kind == Kind::Level;
    // This refers into the model, so the maximum has to be tested before charaCard is moved into
    // the controller below.
    const ExpGaugeData& gauge = level ? charaCard->LevelExpGaugeData : charaCard->RankExpGaugeData;
    if (gauge.GetLevelDataState().IsMax()) {
        SystemDialog::CreateOkDialog(
            text(level ? "G_deckEdit_levelup_dialog_0001" : "G_deckEdit_levelup_dialog_0002")
                .c_str(),
            nullptr);
        return nullptr;
    }
    // Shared ownership is required from the start: weak_from_this gives the later callbacks an
    // empty pointer if the controller is not held by a shared_ptr.
    auto controller = std::make_shared<CharaCardGrowthController>(kind, std::move(charaCard),
                                                                  std::move(onComplete));
    // The list belongs to the controller's own item model. The dialog is opened here and not in
    // the constructor, so its callbacks meet a fully built delegate.
    const std::vector<Data::ItemData>& items =
        level ? controller->levelItems->ItemDatas() : controller->rankItems->ItemDatas();
    if (level) {
        CardGrowthItemSelectDialog::CreateForCharaCardLevelUp(*controller->charaCard, items,
                                                              *controller);
    } else {
        CardGrowthItemSelectDialog::CreateForCharaCardRankUp(*controller->charaCard, items,
                                                             *controller);
    }
    return controller;
}

CharaCardGrowthController::CharaCardGrowthController(Kind kind,
                                                     std::shared_ptr<CharaCardModel> charaCard,
                                                     Complete onComplete)
    : kind(kind), charaCard(std::move(charaCard)), onComplete(std::move(onComplete)) {
    const auto& repository = DeckEditSceneUserDataRepository::Instance();
    if (kind == Kind::Level) {
        // The parameter charaCard was moved from in the initializer list and is null by now, hence
        // this->. Just one of levelItems and rankItems is filled, and the other methods rely on
        // that to tell the two kinds apart.
        levelItems = CardEnhanceItemModelFactory::CreateCharaCardLevelUpItems(
            *this->charaCard->Data, repository.CharaCardLevelExpItems);
    } else {
        rankItems = CardEnhanceItemModelFactory::CreateCharaCardRankUpItems(
            *this->charaCard->Data, repository.CharaCardRankExpItems);
    }
}

// Letting go of the last pointer to the controller also closes its dialog, which would otherwise
// keep a reference to a dead delegate.
CharaCardGrowthController::~CharaCardGrowthController() {
    Destroy();
}

void CharaCardGrowthController::Destroy() {
    if (itemSelectDialog) {
        itemSelectDialog->Destroy();
    }
    // Clearing the reference makes a second call do nothing, as when cancel is followed by the
    // destructor.
    itemSelectDialog = nullptr;
}

void CharaCardGrowthController::OnCreate(CardGrowthItemSelectDialog& dialog) {
    itemSelectDialog = &dialog;
}

// Closes the dialog without running onComplete, so the caller hears nothing of a cancelled growth.
void CharaCardGrowthController::OnCancelButtonTapped() {
    Destroy();
}

// Testing levelItems is the same as testing kind, because the constructor fills the model that
// belongs to the kind.
std::int64_t CharaCardGrowthController::TotalGainExp() const {
    return levelItems ? levelItems->TotalGainExp() : rankItems->TotalGainExp();
}

bool CharaCardGrowthController::increase(const std::string& itemId) {
    return levelItems ? levelItems->IncreaseSelectedQty(itemId)
                      : rankItems->IncreaseSelectedQty(itemId);
}

bool CharaCardGrowthController::IncreaseItemQty(const std::string& itemId) {
    // A refused increase leaves the choice as it was, so neither the preview nor the dialog needs
    // an update.
    if (!increase(itemId)) {
        return false;
    }
    changeStep(itemId, true);
    return true;
}

bool CharaCardGrowthController::DecreaseItemQty(const std::string& itemId) {
    const bool changed = levelItems ? levelItems->DecreaseSelectedQty(itemId)
                                    : rankItems->DecreaseSelectedQty(itemId);
    // The guide is asked for on a decrease too: it shows again as long as the smaller choice still
    // exceeds what the card can take.
    if (changed) {
        changeStep(itemId, true);
    }
    return changed;
}

void CharaCardGrowthController::changeStep(const std::string& itemId, bool withGuide) {
    const std::int64_t total = TotalGainExp();
    // The preview is stored before the dialog is checked, because the confirmation and the rank
    // auto-select read it later. It is always computed from the whole choice, not from the changed
    // item alone.
    currentExpGainData = kind == Kind::Level ? charaCard->CreateLevelExpGainData(total)
                                             : charaCard->CreateRankExpGainData(total);
    if (!itemSelectDialog) {
        return;
    }
    if (kind == Kind::Level) {
        const auto qty = levelItems->GetQtyData(itemId);
        // The current score comes first, then the score at the previewed level. CalcScoreWhen
        // throws for a level outside the card's rows, so the preview has to stay within them.
        const CardGrowthItemSelectDialog::ScoreData score{
            charaCard->UserInfo().score,
            charaCard->CalcScoreWhen(currentExpGainData->ResultExpGaugeData.Level)};
        itemSelectDialog->Redraw(*currentExpGainData, itemId, qty.selected, qty.remaining, score);
        // GainExp is the part of the choice the card can take. With 300 chosen and 250 taken, the
        // guide opens.
        if (withGuide && total > currentExpGainData->GainExp) {
            SystemDialog::CreateOkDialogFromMessageMasterId("G_deckEdit_levelup_guide_0001", {});
        }
    } else {
        const auto qty = rankItems->GetQtyData(itemId);
        itemSelectDialog->Redraw(*currentExpGainData, itemId, qty.selected, qty.remaining,
                                 std::nullopt);
    }
}

void CharaCardGrowthController::OnAutoSelectButtonTapped() {
    if (kind == Kind::Level) {
        autoSelectLevel();
    } else {
        autoSelectRank();
    }
}

void CharaCardGrowthController::autoSelectLevel() {
    // Level auto-select starts over from an empty choice, unlike the rank one, which adds to what
    // is chosen.
    levelItems->ResetSelectedQty();
    // A redraw covers one item, so the loop visits them all to show their quantities back at zero.
    for (const auto& item : levelItems->ItemDatas()) {
        changeStep(item.itemId, false);
    }
    const auto& limitRow = charaCard->CurrentLimitLevel();
    const std::int64_t start = limitRow.growthData ? limitRow.growthData->startExp : 0;
    const auto& exp = charaCard->UserInfo().cardExp;
    // The exp still missing to the start of the limit level. With a start of 1000 and 750 held,
    // 250 is needed; without growth data the start counts as 0 and nothing gets selected.
    const std::int64_t need = start - (exp ? exp->exp : 0);
    for (const auto& item : levelItems->SortedExpGainItems()) {
        const std::string& id = item.item->itemId;
        // Moves on to the next item when this one cannot be increased further. The total is tested
        // before each step, so only the last step can pass the need: items of 100 against 250 stop
        // at 300.
        while (TotalGainExp() < need && levelItems->IncreaseSelectedQty(id)) {
            changeStep(id, true);
        }
    }
}

// Each tap adds items for one rank more than the choice reaches.
void CharaCardGrowthController::autoSelectRank() {
    const auto& user = charaCard->UserInfo();
    const int current = currentOf(user.rank);
    const int reached = currentExpGainData ? currentExpGainData->ResultExpGaugeData.Level : current;
    const int max = user.rank ? user.rank->max : 0;
    const auto& rows = user.rankInfoCurrentToMax;
    // The rows begin at the current rank, so the offset from it is the index. With current rank 2
    // and a choice that reaches 3, index 2 is the row of rank 4.
    const auto index = static_cast<std::size_t>(reached - current + 1);
    // Nothing is added when the choice already reaches the maximum or the next rank has no usable
    // row. The index is checked before the row is read.
    if (max < reached + 1 || !rows || index >= rows->size() || !(*rows)[index].growthData) {
        return;
    }
    const std::int64_t target = (*rows)[index].growthData->startExp;
    const std::int64_t held = user.rankExp ? user.rankExp->exp : 0;
    for (const auto& item : rankItems->SortedExpGainItems()) {
        const std::string& id = item.item->itemId;
        // The target is a total counted from zero, so the exp the card already holds is added to
        // the choice. When the items run out first, the partial choice stays.
        while (held + TotalGainExp() < target && rankItems->IncreaseSelectedQty(id)) {
            changeStep(id, true);
        }
    }
}

void CharaCardGrowthController::OnOkButtonTapped() {
    // This also guards openConfirmation, which dereferences currentExpGainData: a choice with exp
    // has been through changeStep, which sets it.
    if (TotalGainExp() < 1) {
        SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_popup_001);
        SystemDialog::CreateOkDialogFromMessageMasterId("G_cardenhance_msg_itemNotSelected", {});
        return;
    }
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
    openConfirmation();
}

void CharaCardGrowthController::openConfirmation() {
    const bool level = kind == Kind::Level;
    const auto& name = charaCard->Data->charaCardName;
    std::weak_ptr<CharaCardGrowthController> weak = weak_from_this();
    // A card without name data passes an empty message id instead of failing.
    GrowthConfirmDialog::Create(
        GrowthConfirmTexts(level ? "G_common_fixed_text_level" : "G_common_fixed_text_rank",
                           "G_deckEdit_levelup_message_characard", name ? name->cardNameMsgId : "",
                           *currentExpGainData),
        nullptr,
        [weak](GrowthConfirmDialog& dialog) {
            // The locked pointer keeps the controller alive for the whole call.
            if (auto self = weak.lock()) {
                self->onProcessStart(dialog);
            }
        },
        {});
}

// The item-select dialog stays in place below the confirmation while the request runs: when
// the request fails and the player cancels the confirmation, the choice is shown again.
void CharaCardGrowthController::onProcessStart(GrowthConfirmDialog& confirmDialog) {
    std::weak_ptr<CharaCardGrowthController> weak = weak_from_this();
    // The answer arrives later, when the dialog may be gone, so a reference that can be tested is
    // captured in place of a plain pointer.
    engine::Ref<GrowthConfirmDialog> confirm = &confirmDialog;
    if (kind == Kind::Level) {
        DeckEditSceneHttpManager::SendRequestCharaCardUseExpItem(
            *charaCard, levelItems->SelectedItemQtys(),
            [weak, confirm](const DeckEditSceneHttpManager::LevelResponse& response) {
                if (auto self = weak.lock()) {
                    self->onAnswer(confirm, response);
                }
            });
    } else {
        DeckEditSceneHttpManager::SendRequestCharaCardRaiseSkillExp(
            *charaCard, rankItems->SelectedItemQtys(),
            [weak, confirm](const DeckEditSceneHttpManager::RankResponse& response) {
                if (auto self = weak.lock()) {
                    self->onAnswer(confirm, response);
                }
            });
    }
}

// A template because the level and rank answers are separate types that both carry beforeData and
// afterData. Its uses are all in this file, so the definition can stay here.
template <class Response>
void CharaCardGrowthController::onAnswer(engine::Ref<GrowthConfirmDialog> confirmDialog,
                                         const Response& response) {
    // An answer lacking either half cannot be shown as a change, so both dialogs stay open and
    // onComplete does not run.
    if (!response.beforeData || !response.afterData) {
        return;
    }
    if (itemSelectDialog) {
        // The dialog is hidden, not destroyed; Destroy closes it later, at the latest from the
        // destructor.
        itemSelectDialog->Hide();
    }
    if (confirmDialog) {
        confirmDialog->Destroy();
    }
    const auto& before = *response.beforeData;
    const auto& after = *response.afterData;
    const CardResultEffectData result =
        kind == Kind::Level ? levelResult(before, after) : rankResult(before, after);
    // Built before the effect is shown and captured by its handler, so the new model is ready at
    // OK. The model held by the controller is left as it was.
    std::shared_ptr<CharaCardModel> updated =
        CharaCardModelFactory::Instance().CreateCharaCardModel(after.charaCardId);
    std::weak_ptr<CharaCardGrowthController> weak = weak_from_this();
    showResult(after, result, [weak, updated] {
        // self holds the controller through the call, even if the handler drops the caller's own
        // pointer to it.
        if (auto self = weak.lock(); self && self->onComplete) {
            self->onComplete(updated);
        }
    });
}

}  // namespace Zavel::Scenes::DeckEdit
