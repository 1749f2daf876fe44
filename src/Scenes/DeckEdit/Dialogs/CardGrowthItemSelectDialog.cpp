/*
 * Shows the dialog in which items are chosen to raise a chara card's level or rank, or a scene
 * card's rank, and previews the gain. A factory for each kind of card turns the model into common
 * start data, create builds the dialog and hands it to the delegate, and then a thumbnail is
 * placed. The thumbnail step also stores a callback that knows how to preview that kind of card.
 * From then on Redraw takes each new gain and updates the texts, gauge, icons and one item's
 * selector, and passes the gain to that callback.
 */
#include "Scenes/DeckEdit/Dialogs/CardGrowthItemSelectDialog.h"

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Icon/UIBeforeAfterText.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardThumbnail.h"
#include "Scenes/DeckEdit/Dialogs/UICharaCardNextRankUpBonus.h"
#include "Scenes/DeckEdit/ExpGainData.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardModel.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardThumbnail.h"
#include "engine/core/clone_map.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

using Scenes::Common::Icon::BeforeAfterTextData;

// The before value in decimal, the after one behind an arrow, marked when it rose.
BeforeAfterTextData Pair(int before, int after) {
    const std::vector<engine::FormatArg> args{after};
    BeforeAfterTextData data(before, after);
    data.afterText =
        Scenes::Common::Utility::MessageText("G_cardenhance_text_after_withArrow", args);
    // Pair(3, 5) marks the after value, while Pair(3, 3) leaves it unmarked, which is how the
    // dialog looks before an item is chosen.
    data.changeAfterColor = before < after;
    return data;
}

// A thumbnail of the template at its own scale in the middle of `area`; none, reported, for a
// missing template.
template <class Thumbnail>
Thumbnail* placeUnderCardArea(const std::shared_ptr<engine::ObjectTemplateAsset>& asset,
                              engine::SceneObject& area) {
    engine::SceneObject* made = Scenes::Common::InstantiateTemplate(asset);
    // A template that cannot be made and one without the wanted component end in the same null
    // result.
    auto* thumbnail = made ? made->GetComponent<Thumbnail>() : nullptr;
    if (!thumbnail) {
        engine::Log::Error("growth item select: the card thumbnail's template is missing");
        // An instance without the component is of no use and would otherwise stay in the scene.
        if (made) {
            engine::SceneObject::Destroy(made);
        }
        return nullptr;
    }
    // Parented first, because the local scale and position that follow are relative to the card
    // area.
    made->SetParent(&area, false);
    made->GetTransform().SetLocalScale({1, 1, 1});
    made->GetTransform().SetLocalPosition({0, 0, 0});
    return thumbnail;
}

}  // namespace

// Gives null when the template or its component is missing. Otherwise initialize has already run
// on return, so the delegate's OnCreate comes before the caller has the pointer and before the
// thumbnail exists.
CardGrowthItemSelectDialog* CardGrowthItemSelectDialog::create(
    const InitData& data, const std::vector<ItemData>& useItems,
    ICardEnhanceItemSelectDialogDelegate& delegate,
    UIItemSelector::IItemSelectorDelegate& selectorDelegate) {
    engine::SceneObject* root = Scenes::Common::InstantiateTemplate(
        Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(
            Scenes::Common::Dialog::AssetBundleItem::
                Scenes__DeckEdit__Dialogs__CardEnhanceDialog__UITemplates__CardGrowthItemSelectDialog));
    auto* dialog = root ? root->GetComponent<CardGrowthItemSelectDialog>() : nullptr;
    if (!dialog) {
        engine::Log::Error("growth item select: the template is missing");
        return nullptr;
    }
    dialog->initialize(data, useItems, delegate, selectorDelegate);
    return dialog;
}

CardGrowthItemSelectDialog* CardGrowthItemSelectDialog::createForCharaCard(
    GrowthCardType type, const CharaCardModel& charaCard, const std::vector<ItemData>& useItems,
    ICardEnhanceItemSelectDialogDelegate& delegate,
    UIItemSelector::IItemSelectorDelegate& selectorDelegate) {
    // Only the level type takes the level texts and gauge; another type passed here is treated as
    // rank.
    const bool level = type == GrowthCardType::CharaCardLevel;
    const ExpGaugeData& gaugeData =
        level ? charaCard.LevelExpGaugeData : charaCard.RankExpGaugeData;
    std::optional<ScoreData> score;
    if (level) {
        // Nothing is selected yet, so before and after are both the current score. Rank growth
        // passes no score.
        score = ScoreData{charaCard.UserInfo().score, charaCard.UserInfo().score};
    }
    CardGrowthItemSelectDialog* dialog =
        create({type, level ? "G_cardenhance_title_fubo_level" : "G_cardenhance_title_fubo_rank",
                level ? "G_common_fixed_text_level" : "G_common_fixed_text_rank", gaugeData.Level,
                gaugeData.ProgressPercentageDecimal, score},
               useItems, delegate, selectorDelegate);
    // The thumbnail needs the instance's own card area, so it can only be placed once the dialog
    // has been made.
    if (dialog) {
        dialog->placeThumbnail(charaCard, type);
    }
    return dialog;
}

void CardGrowthItemSelectDialog::placeThumbnail(const CharaCardModel& charaCard,
                                                GrowthCardType type) {
    auto* thumbnail =
        placeUnderCardArea<UICharaCardThumbnail>(UICharaCardThumbnail::LoadTemplate(), *cardArea);
    // Without a thumbnail the callback stays empty, and the rest of the dialog still works.
    if (!thumbnail) {
        return;
    }
    thumbnail->InitWith(UICharaCardThumbnail::FrameType::CommonThumbnail, true);
    thumbnail->Redraw(charaCard, nullptr);
    // The callback lives in the dialog and may run after the thumbnail is destroyed, so it holds a
    // reference it can test.
    engine::Ref<UICharaCardThumbnail> shown(thumbnail);
    if (type == GrowthCardType::CharaCardLevel) {
        // The card is copied into the callback, so the score for a previewed level can be worked
        // out after the caller's model is gone.
        onDisplayExpGainDataChanged = [shown, card = charaCard](const ExpGainData& gain) {
            if (shown) {
                const ExpGaugeData& result = gain.ResultExpGaugeData;
                shown->SetLevel(result, card.CalcScoreWhen(result.Level));
            }
        };
        return;
    }
    // Held by value for the same reason: the callback reads the list on later redraws.
    const auto ranks = charaCard.UserInfo().rankInfoCurrentToMax;
    onDisplayExpGainDataChanged = [shown, ranks](const ExpGainData& gain) {
        if (!shown) {
            return;
        }
        // The frame of the rank reached, counted from the card's current one.
        const int step = gain.ResultExpGaugeData.Level - gain.StartExpGaugeData.Level;
        // Entry 0 is the current rank. Going from rank 2 to rank 4 gives step 2, the third entry,
        // so the list needs at least three. A missing list, a negative step or one past the end
        // shows the lowest frame.
        const bool known = ranks && step >= 0 && static_cast<std::size_t>(step) < ranks->size();
        shown->SetRank(gain.ResultExpGaugeData,
                       known ? (*ranks)[static_cast<std::size_t>(step)].frameGrade
                             : UICharaCardThumbnail::CharaCardFrameGrade::rank_low,
                       nullptr);
    };
}

CardGrowthItemSelectDialog* CardGrowthItemSelectDialog::createForSceneCard(
    const SceneCardModel& sceneCard, const std::vector<ItemData>& useItems,
    ICardEnhanceItemSelectDialogDelegate& delegate,
    UIItemSelector::IItemSelectorDelegate& selectorDelegate) {
    // The scene card must have its rank gauge data set, as it is read here without a test.
    const ExpGaugeData& gaugeData = *sceneCard.RankExpGaugeData;
    CardGrowthItemSelectDialog* dialog =
        create({GrowthCardType::SceneCartRank, "G_cardenhance_title_scenecard_rank",
                "G_common_fixed_text_rank", gaugeData.Level, gaugeData.ProgressPercentageDecimal,
                std::nullopt},
               useItems, delegate, selectorDelegate);
    if (dialog) {
        dialog->placeThumbnail(sceneCard);
    }
    return dialog;
}

// A scene card grows only in rank here, so there is one callback and no choice by type. It passes
// on just the resulting gauge, with no frame or score to work out.
void CardGrowthItemSelectDialog::placeThumbnail(const SceneCardModel& sceneCard) {
    auto* thumbnail = placeUnderCardArea<UISceneCardThumbnail>(
        Zavel::Common::AssetBundle::AssetBundleLoader::Load<engine::ObjectTemplateAsset>(
            Scenes::Common::Dialog::AssetBundleItem::
                Scenes__DeckEdit__UITemplates__UISceneCardThumbnail),
        *cardArea);
    if (!thumbnail) {
        return;
    }
    thumbnail->InitWith(UISceneCardThumbnail::FrameType::DeckEditSceneCardFrame);
    thumbnail->Redraw(sceneCard);
    engine::Ref<UISceneCardThumbnail> shown(thumbnail);
    onDisplayExpGainDataChanged = [shown](const ExpGainData& gain) {
        if (shown) {
            shown->SetRank(gain.ResultExpGaugeData);
        }
    };
}

// Puts the dialog in its state before a choice: equal values on both sides, no max or lock icon,
// and one selector for each item. Both delegates are kept by pointer and are not owned, so they
// have to outlive the dialog's use of them.
void CardGrowthItemSelectDialog::initialize(
    const InitData& data, const std::vector<ItemData>& useItems,
    ICardEnhanceItemSelectDialogDelegate& delegate,
    UIItemSelector::IItemSelectorDelegate& selectorDelegate) {
    titleText->SetTextFromMessageMasterId(data.titleMsgId);
    enhanceTargetLabelText->SetTextFromMessageMasterId(data.targetMsgId);
    targetBeforeAfterText->SetTexts(Pair(data.targetValue, data.targetValue));
    gauge->SetFillAmount(data.gaugeFillAmount);
    maxIcon->SetActive(false);
    lockIcon->SetActive(false);

    // Switched off before copying, so the template itself stays hidden and each copy is shown only
    // after it is placed and initialized.
    itemSelectorTemplate->Owner().SetActive(false);
    // The template's position is the first row, and each later row sits one spacing lower. The
    // third item is at first.y minus twice selectorSpacing.
    const engine::Vec2 first =
        engine::RectTransform::Of(itemSelectorTemplate->Owner()).AnchoredPosition();
    float offset = 0;
    for (const ItemData& item : useItems) {
        auto* copy = engine::SceneObject::Instantiate(itemSelectorTemplate->Owner(),
                                                      itemSelectorTemplate->Owner().Parent());
        engine::RectTransform::Of(*copy).SetAnchoredPosition({first.x, first.y - offset});
        offset += selectorSpacing;
        auto* selector = copy->GetComponent<UIItemSelector>();
        selector->InitWith(item, &selectorDelegate);
        copy->SetActive(true);
        // Redraw finds the row to update by this id. With a repeated id both rows would be on
        // screen, but the map would hold only the later one.
        itemSelectors[item.itemId] = selector;
    }

    // The area follows the type while its numbers follow scoreData, so a level dialog needs a
    // score passed in to have numbers here.
    scoreArea->SetActive(data.targetType == GrowthCardType::CharaCardLevel);
    scoreLabelText->SetTextFromMessageMasterId("G_common_fixed_text_characard_score");
    if (data.scoreData) {
        scoreBeforeAfterText->SetTexts(Pair(data.scoreData->before, data.scoreData->after));
    }
    // Remembered because Redraw is not told the type and must know whether the bonus area is in
    // use.
    targetType = data.targetType;
    const bool rank = targetType == GrowthCardType::CharaCardRank;
    nextBonusArea->Owner().SetActive(rank);
    if (rank) {
        // The same rank is given twice, as no rank has been gained yet.
        nextBonusArea->InitWith(data.targetValue, data.targetValue);
    }
    ICardEnhanceItemSelectDialogDelegate* target = &delegate;
    autoItemSelectButton->SetOnClickAction([target] { target->OnAutoSelectButtonTapped(); });
    // The delegate is asked once, while the dialog is built; Redraw does not ask again.
    autoItemSelectArea->SetActive(delegate.IsSupportAutoSelect());
    cancelButton->SetOnClickAction([target] { target->OnCancelButtonTapped(); });
    okButton->SetOnClickAction([target] { target->OnOkButtonTapped(); });
    // Comes last, so the delegate receives a dialog whose buttons are wired and whose selectors
    // can already be found by SelectorOf. The card thumbnail is still to come.
    delegate.OnCreate(*this);
}

// Previews a gain without applying it. Only the selector of the item named is redrawn, so a change
// that affects several items needs a call for each or a direct use of SelectorOf.
void CardGrowthItemSelectDialog::Redraw(const ExpGainData& expGainData,
                                        const std::string& selectedItemId, int selected,
                                        int remaining, const std::optional<ScoreData>& scoreData) {
    targetBeforeAfterText->SetTexts(
        Pair(expGainData.StartExpGaugeData.Level, expGainData.ResultExpGaugeData.Level));
    // The fill is the progress inside the level reached, not the total gained, so it can drop when
    // a level is passed.
    gauge->SetFillAmount(expGainData.ResultExpGaugeData.ProgressPercentageDecimal);
    // An unknown id skips the row, and the rest of the preview is still updated.
    if (UIItemSelector* selector = SelectorOf(selectedItemId)) {
        selector->Redraw(selected, remaining);
    }
    // Read from the result and not the start, so the icons appear as soon as the chosen items
    // would reach the limit.
    const auto& state = expGainData.ResultExpGaugeData.GetLevelDataState();
    maxIcon->SetActive(state.IsMax());
    lockIcon->SetActive(state.IsLocked());
    // Without a score the text keeps what it last showed.
    if (scoreData) {
        scoreBeforeAfterText->SetTexts(Pair(scoreData->before, scoreData->after));
    }
    // The bonus area was initialized only for this type, so it is left alone for the others.
    if (targetType == GrowthCardType::CharaCardRank) {
        nextBonusArea->Redraw(expGainData.StartExpGaugeData.Level,
                              expGainData.ResultExpGaugeData.Level);
    }
    // Empty when no thumbnail could be placed.
    if (onDisplayExpGainDataChanged) {
        onDisplayExpGainDataChanged(expGainData);
    }
}

// Gives null for an id that has no row, so callers must test the result.
UIItemSelector* CardGrowthItemSelectDialog::SelectorOf(const std::string& itemId) const {
    const auto found = itemSelectors.find(itemId);
    return found != itemSelectors.end() ? found->second.Get() : nullptr;
}

// Only switches the object off. Selectors, texts and callbacks stay, and Show brings the dialog
// back as it was.
void CardGrowthItemSelectDialog::Hide() {
    Owner().SetActive(false);
}

void CardGrowthItemSelectDialog::Show() {
    Owner().SetActive(true);
}

// Closing goes through the dialog manager, which is told which dialog is ending; the object is not
// destroyed directly here.
void CardGrowthItemSelectDialog::Destroy() {
    Zavel::Common::Dialog::Implement::DialogManager::DialogManager::Instance().OnDialogDestroy(
        this);
}

void CardGrowthItemSelectDialog::OnCloned(const engine::CloneMap& map) {
    // The base class remaps its own fields first. The selector map and thumbnail callback are not
    // remapped below, because they are filled only after the clone is made.
    DialogBase::OnCloned(map);
    titleText = map.Remap(titleText);
    cardArea = map.Remap(cardArea);
    enhanceTargetLabelText = map.Remap(enhanceTargetLabelText);
    targetBeforeAfterText = map.Remap(targetBeforeAfterText);
    gauge = map.Remap(gauge);
    maxIcon = map.Remap(maxIcon);
    lockIcon = map.Remap(lockIcon);
    scoreArea = map.Remap(scoreArea);
    scoreLabelText = map.Remap(scoreLabelText);
    scoreBeforeAfterText = map.Remap(scoreBeforeAfterText);
    itemSelectorTemplate = map.Remap(itemSelectorTemplate);
    autoItemSelectArea = map.Remap(autoItemSelectArea);
    autoItemSelectButton = map.Remap(autoItemSelectButton);
    nextBonusArea = map.Remap(nextBonusArea);
    cancelButton = map.Remap(cancelButton);
    okButton = map.Remap(okButton);
}

}  // namespace Zavel::Scenes::DeckEdit
