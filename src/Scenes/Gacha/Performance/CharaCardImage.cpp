/*
 * Fills one reusable card view from a drawn card and switches its captions. SetCharaCard has to
 * come first for a card: it writes the texts that apply, then hides the captions so that none is
 * left showing from the card before. The performance afterwards turns them on and off through the
 * Show methods.
 */
#include "Scenes/Gacha/Performance/CharaCardImage.h"

#include <string>

#include "Common/Network/Http/Protocol/Data/GachaCharaCardData.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/SetActiveIfPresent.h"
#include "Scenes/Gacha/Performance/PerformanceCaptions.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::Performance {

void CharaCardImage::SetCharaCard(const CharaCard& card) {
    // The card's name: that of its detail when the answer carries one.
    const bool named = card.detailData && card.detailData->charaCardName &&
                       !card.detailData->charaCardName->cardNameMsgId.empty();
    // The card's own name is the fallback when the detail, its name entry or the message id is
    // missing.
    const std::string nameId = named ? card.detailData->charaCardName->cardNameMsgId : card.name;
    if (cardNameText) {
        cardNameText->SetTextFromMessageMasterId(nameId);
    }
    // A card that is not new leaves the former text in place; the performance switches this
    // caption on only for new cards.
    if (card.isNew && charaAcquiredText) {
        charaAcquiredText->SetTextFromMessageMasterIdFormat("G_gacha_performance_acquired_chara",
                                                            MessageText(nameId));
    }
    // The flag alone is not enough: without the medal data neither icon nor text is touched.
    if (card.isChangedCharaMedal && card.gotCharaMedal) {
        const auto& medal = *card.gotCharaMedal;
        // Icons of the draw's earlier cards stay beneath the newest.
        PlaceItemIcon(medal, fuboPiecePosition);
        if (medalAcquiredText) {
            medalAcquiredText->SetTextFromMessageMasterIdFormat(
                "G_gacha_performance_get_chara_medal", MessageText(medal.name), medal.gotQty);
        }
    }
    if (card.isGotSpecialBgm && card.gotSpecialBgm && bgmAcquiredText) {
        bgmAcquiredText->SetTextFromMessageMasterIdFormat("G_gacha_performance_get_chara_bgm",
                                                          MessageText(card.gotSpecialBgm->name));
    }
    ShowAcquiredCharaText(false);
    ShowGotSpecialBGMText(false);
    ShowNewImage(false);
}

void CharaCardImage::ShowAcquiredCharaText(bool isShow) {
    Zavel::Common::Utility::SetActiveIfPresent(charaAcquiredTextCtrl, isShow);
}

void CharaCardImage::ShowGotSpecialBGMText(bool isShow) {
    Zavel::Common::Utility::SetActiveIfPresent(bgmCtrl, isShow);
}

void CharaCardImage::ShowNewImage(bool isShow) {
    Zavel::Common::Utility::SetActiveIfPresent(newCtrl, isShow);
}

// Points the template references at the clone's own objects, so a reference added to the class
// needs a line here too.
void CharaCardImage::OnCloned(const engine::CloneMap& map) {
    cardNameText = map.Remap(cardNameText);
    newCtrl = map.Remap(newCtrl);
    fuboPiecePosition = map.Remap(fuboPiecePosition);
    charaAcquiredTextCtrl = map.Remap(charaAcquiredTextCtrl);
    charaAcquiredText = map.Remap(charaAcquiredText);
    medalAcquiredText = map.Remap(medalAcquiredText);
    bgmCtrl = map.Remap(bgmCtrl);
    bgmAcquiredText = map.Remap(bgmAcquiredText);
}

}  // namespace Zavel::Scenes::Gacha::Performance
