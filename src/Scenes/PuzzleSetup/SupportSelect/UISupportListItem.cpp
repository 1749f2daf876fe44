/*
 * Shows one support candidate in a row and turns taps on its button into a select or a release.
 * Init stores the data, fills the texts, requests the pictures and passes price and state on to
 * the card and the button. The row reports a tap through the callbacks and does not mark itself;
 * the mark changes only through SetSelect.
 */
#include "Scenes/PuzzleSetup/SupportSelect/UISupportListItem.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/Profile/OtherProfilePopupOpener.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleSetup::SupportSelect {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ProfileIconIdLoader;

void UISupportListItem::Init(const SupportData& data,
                             std::function<void(UISupportListItem*)> supportSelectCallback,
                             std::function<void()> supportSelectReleaseCallback,
                             Zavel::Common::Utility::LoadChecker* checker) {
    supportPlayerData = data;
    userNameText->SetText(data.nickName);
    // Off until the new icon arrives, so a refilled row does not show the former player's icon.
    profileIconImage->SetEnabled(false);
    Zavel::Scenes::Common::ChromeLoads::Current().Sprite(
        ProfileIconIdLoader::GetPath(data.profileIconId), checker,
        Zavel::Scenes::Common::ShowSpriteOnArrival(profileIconImage));
    friendIconImage->Owner().SetActive(data.isFriend);
    // The number is captured by value, so the action depends neither on `data` nor on the row
    // after Init returns.
    profileButton->SetOnClickAction([userNo = data.userNo] {
        Zavel::Scenes::Common::Profile::OtherProfilePopupOpener::Current().Open(userNo);
    });
    uiCharaCard->Init(data.charaCardId, data.frameType, data.isDisabled, checker);
    const auto& skill = data.skillEffectText;
    // A support may have no skill text. The description then gets no message id and the parameter
    // an empty text, which clears what an earlier Init left there.
    skillDescriptionText->SetMessageMasterId(skill ? std::optional{skill->descriptionMsgId}
                                                   : std::nullopt);
    skillEffectParamText->SetText(skill ? skill->effectParamText : "");
    skillRankTitleText->SetTextFromMessageMasterId("G_common_fubo_rank");
    skillRankText->SetTextFormat("{0}", data.skillRank);
    scoreTitleText->SetTextFromMessageMasterId("G_common_fubo_score");
    scoreText->SetTextFormat("{0}", data.score);
    engine::Ref<UISupportListItem> self = this;
    supportSelectButton->Init(
        data.coin, data.isDisabled,
        [self, select = std::move(supportSelectCallback),
         release = std::move(supportSelectReleaseCallback)] {
            // The action can outlive the row, so the reference is tested before it is used.
            if (!self) {
                return;
            }
            // The state is read at the tap and not at Init, so one action serves both directions:
            // a tap on an unmarked row selects, a tap on a marked one releases.
            if (self->isSelect) {
                release();
            } else {
                select(self.Get());
            }
        },
        checker);
    // A freshly filled row starts unmarked, even if it was marked for its former support.
    SetSelect(false);
}

// Sets flag and mark together; the flag decides what the next tap does, so the two must not drift
// apart. No callback runs from here.
void UISupportListItem::SetSelect(bool select) {
    isSelect = select;
    selectedShowRoot->SetActive(select);
}

// Covers every template reference of the row. One left out would leave a copy changing the parts
// of the row it came from.
void UISupportListItem::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    userNameText = map.Remap(userNameText);
    profileIconImage = map.Remap(profileIconImage);
    friendIconImage = map.Remap(friendIconImage);
    profileButton = map.Remap(profileButton);
    uiCharaCard = map.Remap(uiCharaCard);
    skillDescriptionText = map.Remap(skillDescriptionText);
    skillEffectParamText = map.Remap(skillEffectParamText);
    skillRankTitleText = map.Remap(skillRankTitleText);
    skillRankText = map.Remap(skillRankText);
    scoreTitleText = map.Remap(scoreTitleText);
    scoreText = map.Remap(scoreText);
    supportSelectButton = map.Remap(supportSelectButton);
    selectedShowRoot = map.Remap(selectedShowRoot);
}

}  // namespace Zavel::Scenes::PuzzleSetup::SupportSelect
