/*
 * Shows a deck's character card and forwards taps on it to the deck callback. Init binds the
 * button and hides the figure, SetCharaCard requests the pictures through the shared loader, and
 * SetActiveFubo shows or hides the figure separately.
 */
#include "Scenes/Common/PuzzleSetup/UICharaCard.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/PuzzleSetup/UIDeckFubo.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;
using Zavel::Common::UIComponents::UIButton;
using Zavel::Scenes::DeckEdit::SettingViewType;

void UICharaCard::Init(DeckSlotClick deckClickCallback) {
    // Replaces any button reference set by the template, so the widget's own object must carry a
    // UIButton.
    transitionDeckSceneButton = Owner().GetComponent<UIButton>();
    transitionDeckSceneButton->SetOnClickAction([callback = std::move(deckClickCallback)] {
        if (callback) {
            // The slot index is fixed at 0 for the card; an empty callback makes the tap do
            // nothing.
            callback(SettingViewType::CharaCard, 0);
        }
    });
    // Starting inactive lets the first SetActiveFubo(true) count as a change, which is what plays
    // the entry animation.
    fubo->Owner().SetActive(false);
}

void UICharaCard::SetCharaCard(const StageInfoCharaCard& charaCardData,
                               Zavel::Common::Utility::LoadChecker* checker) {
    auto& loads = ChromeLoads::Current();
    // Card and frame are separate loads that report to the same checker; each is put into its
    // image on arrival.
    loads.Sprite(CharaCardIdLoader::GetCardMediumName(charaCardData.charaCardId), checker,
                 SetSpriteOnArrival(charaCardImage));
    loads.Sprite(CharaCardFrameLoader::GetCharaCardFrameName(
                     CharaCardFrameLoader::FrameType::PuzzleSetup, charaCardData.frameType),
                 checker, SetSpriteOnArrival(charaCardFrameImage));
    // Sets the figure's picture without making it visible.
    fubo->SetFubo(charaCardData.charaCardId, checker);
    areaBonusImage->Owner().SetActive(charaCardData.isBonusChara);
}

void UICharaCard::SetActiveFubo(bool isActive) {
    fubo->SetActive(isActive);
}

// Keeps a cloned card from drawing into the images of the card it was copied from.
void UICharaCard::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    charaCardImage = map.Remap(charaCardImage);
    charaCardFrameImage = map.Remap(charaCardFrameImage);
    fubo = map.Remap(fubo);
    areaBonusImage = map.Remap(areaBonusImage);
    transitionDeckSceneButton = map.Remap(transitionDeckSceneButton);
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
