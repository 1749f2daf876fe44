/*
 * Opens the reward popup from its template and fills it once from a copy of the card's record.
 * When the template is ready, the popup draws the reward rows, the card name, the title and the
 * repeating reward, and then the caller is told. Parts of the record may be absent, and each is
 * replaced by an empty or zero value or hides its block. The template's references are remapped on
 * cloning, which must come before any of this drawing.
 */
#include "Scenes/Common/CharaCard/CharaCardUsePointRewardPopup.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/CharaCard/UICharaCardNameText.h"
#include "Scenes/Common/CharaCard/UICharaCardUsePointRewardElement.h"
#include "Scenes/Common/DeckEdit/CharaCardDisplayNamePattern.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "Scenes/Common/Popup/CopiedRows.h"
#include "Scenes/Common/Popup/OpenFromTemplate.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::CharaCard {

namespace {

namespace RewardRecords = Zavel::Common::Network::Http::Protocol::Data;

// Read with the same index as `repeatRewardDescTexts`, so it needs at least as many entries as
// that array, which has three.
constexpr const char* kRepeatRewardTextIds[] = {
    "G_cardDetail_fubocard_011", "G_cardDetail_fubocard_012", "G_cardDetail_fubocard_013"};

}  // namespace

void CharaCardUsePointRewardPopup::Create(const CharaCardDetailData& data,
                                          std::function<void(const CharaCardDetailData&)> onPopup) {
    // The record and the callback are captured by value, because the popup may open after the
    // caller's own objects are gone.
    Popup::OpenFromTemplate<CharaCardUsePointRewardPopup>(
        Dialog::AssetPath(Dialog::AssetBundleItem::
                              Scenes__Common__CharaCard__UITemplates__CharacterAchievementList),
        "use-point rewards",
        [data, onPopup = std::move(onPopup)](CharaCardUsePointRewardPopup& popup) {
            // Filled first, so that `onPopup` finds the texts and rows in place.
            popup.initWith(data);
            if (onPopup) {
                onPopup(data);
            }
        });
}

void CharaCardUsePointRewardPopup::initWith(const CharaCardDetailData& data) {
    redrawRewards(data);
    // A record without a name falls back to an empty name record, so the text is still set and
    // does not keep what the template held.
    charaCardNameText->setTexts(DeckEdit::CharaCardDisplayNamePattern::From(
        data.charaCardName.value_or(RewardRecords::CharaCardNameData{})));
    titelText->SetTextFromMessageMasterId("G_cardDetail_fubocard_009");
    redrawRepeatReward(data);
    // The click handler checks this reference before use, so a tap that comes once the popup is
    // destroyed does nothing. Destroying the owner takes the dim background along, as it sits on
    // the same object.
    engine::Ref<CharaCardUsePointRewardPopup> self = this;
    closeButton->SetOnClickAction([self] {
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
}

void CharaCardUsePointRewardPopup::redrawRewards(const CharaCardDetailData& data) {
    // Static so that the reference below can bind to it when there are no rewards. Both branches
    // are then const lvalues, and the list is not copied.
    static const std::vector<RewardRecords::CharaCardUsePointRewardData::RewardData> none;
    const auto& rewards = data.usePointRewards && data.usePointRewards->rewards
                              ? *data.usePointRewards->rewards
                              : none;
    // Counts as 0 when the user's info or use points are absent.
    const std::int64_t usePoint =
        data.userInfo && data.userInfo->usePoint ? data.userInfo->usePoint->exp : 0;
    // The result is indexed in step with `rewards`, so it must hold one element per reward. With
    // no rewards the loop below does not run.
    const auto elements =
        Popup::CopyRowsOf(*rewardElementOriginal, *rewardElementParentTransform, rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        elements[i]->Redraw(usePoint, rewards[i]);
    }
}

// A card without a repeating reward, which the server may send, shows no repeat block.
void CharaCardUsePointRewardPopup::redrawRepeatReward(const CharaCardDetailData& data) {
    // Points into `data`, so it is good only as long as the record is. Null if the rewards, the
    // repeating reward or its item is absent.
    const RewardRecords::ItemData* item = data.usePointRewards &&
                                                  data.usePointRewards->repeatReward &&
                                                  data.usePointRewards->repeatReward->reward
                                              ? &*data.usePointRewards->repeatReward->reward
                                              : nullptr;
    repeatRewardArea->SetActive(item != nullptr);
    for (std::size_t i = 0; i < repeatRewardDescTexts.size(); ++i) {
        repeatRewardDescTexts[i]->Owner().SetActive(item != nullptr);
        repeatRewardDescTexts[i]->SetTextFromMessageMasterId(kRepeatRewardTextIds[i]);
    }
    if (item) {
        // The icon arrives through a callback, so the lambda holds its own reference to the area
        // and does not depend on `this`.
        engine::Ref<engine::SceneObject> place = repeatRewardArea;
        Icon::ItemIconFactory::CreateIcon(
            Icon::ItemIcon::IconType::S, *item, nullptr,
            [place](engine::SceneObject* icon) { Icon::PlaceIcon(place, icon); });
    }
}

// After cloning, the fields still refer to the template's parts, and `Remap` swaps them for the
// clone's counterparts. Without it the popup would write into the template. A new template field
// needs a line here too.
void CharaCardUsePointRewardPopup::OnCloned(const engine::CloneMap& map) {
    titelText = map.Remap(titelText);
    charaCardNameText = map.Remap(charaCardNameText);
    rewardElementParentTransform = map.Remap(rewardElementParentTransform);
    rewardElementOriginal = map.Remap(rewardElementOriginal);
    repeatRewardArea = map.Remap(repeatRewardArea);
    for (auto& text : repeatRewardDescTexts) {
        text = map.Remap(text);
    }
    closeButton = map.Remap(closeButton);
}

}  // namespace Zavel::Scenes::Common::CharaCard
