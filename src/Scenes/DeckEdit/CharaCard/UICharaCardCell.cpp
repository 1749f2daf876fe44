/*
 * Draws one card of the grid and takes another whenever the grid updates the cell. initCell wires
 * the button and asks for the thumbnail, which may arrive before or after the first card;
 * whichever comes second leads to redraw. CountNextDrawIn adds a load to the view's checker, and
 * endNextDrawCount gives it back after a draw, on an empty cell, on a failed thumbnail or on
 * destruction. The card is held by plain pointer, so the cell must be updated before that model
 * goes away.
 */
#include "Scenes/DeckEdit/CharaCard/UICharaCardCell.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/CharaCard/CharaCardDetailPopup.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"
#include "Scenes/DeckEdit/CharaCard/UICharaCardThumbnail.h"
#include "Scenes/DeckEdit/DeckEditManager.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/DetailLongPress.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

void UICharaCardCell::initCell() {
    newMark->SetActive(false);
    equippedMark->SetActive(false);
    disableCharaStageImage->SetActive(false);
    disableCharaStageImageEquipped->SetActive(false);
    engine::Ref<UICharaCardCell> self(this);
    button->SetOnClickAction([self] {
        if (self && self->card && self->delegator) {
            self->delegator->OnGridViewCellSelected(self->DataIndex);
        }
    });
    SetDetailLongPress(*button, [self] {
        if (self && self->card) {
            Scenes::Common::CharaCard::CharaCardDetailPopup::Create(*self->card->Data, true);
        }
    });
    // A thumbnail that never comes draws nothing: the count of a draw waiting for it ends. A
    // copied cell starts with no load of its own.
    thumbnailLoad = Zavel::Common::Utility::LoadChecker{};
    // The callback is set before CreateInstance starts the load, so even a load that ends at once
    // is noticed.
    thumbnailLoad.SetOnAllFinish([self] {
        if (self && !self->charaCardThumbnail) {
            self->endNextDrawCount();
        }
    });
    UICharaCardThumbnail::CreateInstance(
        *cardArea, &thumbnailLoad, [self](UICharaCardThumbnail& made) {
            if (!self) {
                // No cell is left to hold the new thumbnail, so its object is destroyed here.
                engine::SceneObject::Destroy(&made.Owner());
                return;
            }
            made.InitWith(UICharaCardThumbnail::FrameType::CommonThumbnail, true);
            self->charaCardThumbnail = &made;
            // A card that came before the thumbnail is drawn now.
            if (self->card) {
                self->redraw();
            }
        });
}

void UICharaCardCell::UpdateContent(
    Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* data) {
    card = dynamic_cast<const CharaCardModel*>(data);
    // Null data and data of another type both end up null after the cast, and both empty the cell.
    if (!card) {
        UpdateContentOnEmpty();
        return;
    }
    if (charaCardThumbnail) {
        redraw();
    }
    chosenFrame->SetColor(card->IsEquipped ? DeckEditLook::CellChosen : DeckEditLook::Cell);
    const DeckEditManager& manager = DeckEditManager::Instance();
    const auto& registered = card->UserInfo().registered;
    // The mark needs a registered time strictly later than the last visit; a card without one, or
    // with exactly the visit's time, gets no mark.
    newMark->SetActive(registered &&
                       *registered > manager.GetVisitTime(SettingViewType::CharaCard));
    const DeckEditDisplayOption& option = manager.displayOption;
    const bool force = option.IsForceSelectSpecifiedCharaCard;
    const bool allowed = option.SelectableCharaCardId == card->CardId;
    // At most one of these three marks shows. Say only card A is allowed: A equipped shows
    // equippedMark, B equipped shows the equipped variant of the dimming, and B unequipped shows
    // the plain one. Without the restriction only equippedMark can appear.
    equippedMark->SetActive(card->IsEquipped && (allowed || !force));
    disableCharaStageImage->SetActive(force && !card->IsEquipped && !allowed);
    disableCharaStageImageEquipped->SetActive(force && card->IsEquipped && !allowed);
}

UICharaCardThumbnail* UICharaCardCell::Thumbnail() const {
    return charaCardThumbnail.Get();
}

void UICharaCardCell::CountNextDrawIn(Zavel::Common::Utility::LoadChecker& loads) {
    // A count still open from an earlier call is ended first, so that its LoadStart does not go
    // unmatched.
    endNextDrawCount();
    // No thumbnail and no load running means that the thumbnail failed; a count begun now would
    // wait for a draw that never comes.
    if (!charaCardThumbnail && thumbnailLoad.IsFinish()) {
        return;
    }
    loads.LoadStart();
    nextDrawLoads = loads.Watched();
}

void UICharaCardCell::redraw() {
    // The thumbnail takes the checker before endNextDrawCount clears the watch. In the other order
    // it would get null and its pictures would go uncounted.
    charaCardThumbnail->Redraw(*card, nextDrawLoads.Get());
    charaCardThumbnail->SetAreaBonusText(card->StagemapBonus.TryGetDisplayValueText(
        DeckEditManager::Instance().displayOption.StagemapId));
    endNextDrawCount();
}

void UICharaCardCell::endNextDrawCount() {
    Zavel::Common::Utility::LoadChecker* loads = nextDrawLoads.Get();
    // The watch is cleared before LoadFinish, so a callback that leads back here finds nothing to
    // end and the load is not finished twice.
    nextDrawLoads = {};
    if (loads) {
        loads->LoadFinish();
    }
}

void UICharaCardCell::UpdateContentOnEmpty() {
    card = nullptr;
    endNextDrawCount();
    Owner().SetActive(false);
}

void UICharaCardCell::OnDestroy() {
    endNextDrawCount();
}

void UICharaCardCell::OnCloned(const engine::CloneMap& map) {
    button = map.Remap(button);
    chosenFrame = map.Remap(chosenFrame);
    cardArea = map.Remap(cardArea);
    equippedMark = map.Remap(equippedMark);
    newMark = map.Remap(newMark);
    disableCharaStageImage = map.Remap(disableCharaStageImage);
    disableCharaStageImageEquipped = map.Remap(disableCharaStageImageEquipped);
}

}  // namespace Zavel::Scenes::DeckEdit
