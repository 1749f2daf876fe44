/*
 * Fills a support's card: the three pictures are requested as sprites and appear when they arrive,
 * while the overlay for a card that cannot be chosen is switched at once. Init can run again on
 * the same card, because it sets every part anew.
 */
#include "Scenes/PuzzleSetup/SupportSelect/UICharaCard.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleSetup::SupportSelect {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;
using Zavel::Scenes::Common::ChromeLoads;
using Zavel::Scenes::Common::ShowSpriteOnArrival;

void UICharaCard::Init(const std::string& charaId,
                       Zavel::Common::Network::Http::Protocol::Data::CharaCardFrameGrade frameGrade,
                       bool isDisabled, Zavel::Common::Utility::LoadChecker* checker) {
    // Hiding has to come before the requests: the other way round, a picture that arrived at once
    // would be hidden again. It also keeps a former character's pictures from showing during the
    // loads.
    for (engine::Image* image :
         {charaCardImage.Get(), charaCardFrameImage.Get(), fuboImage.Get()}) {
        image->SetEnabled(false);
    }
    auto& loads = ChromeLoads::Current();
    // All three requests get the same checker, so the caller can follow the card's loads together
    // with others.
    loads.Sprite(CharaCardIdLoader::GetCardLargeName(charaId), checker,
                 ShowSpriteOnArrival(charaCardImage));
    loads.Sprite(CharaCardFrameLoader::GetCharaCardFrameName(
                     CharaCardFrameLoader::FrameType::PuzzleSupportSelect, frameGrade),
                 checker, ShowSpriteOnArrival(charaCardFrameImage));
    loads.Sprite(CharaCardIdLoader::GetBlockBaseName(charaId), checker,
                 ShowSpriteOnArrival(fuboImage));
    disabledCardMessageText->SetTextFromMessageMasterId("G_support_dialog_0004");
    // Text and overlay are both set for either value, so a card that was disabled before loses
    // both when it is filled with false.
    disabledCardMessageText->Owner().SetActive(isDisabled);
    disabledCardImage->Owner().SetActive(isDisabled);
}

// Points a copied card at its own parts instead of those of the card it was copied from. A new
// template reference needs a line here too.
void UICharaCard::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    charaCardImage = map.Remap(charaCardImage);
    charaCardFrameImage = map.Remap(charaCardFrameImage);
    fuboImage = map.Remap(fuboImage);
    disabledCardImage = map.Remap(disabledCardImage);
    disabledCardMessageText = map.Remap(disabledCardMessageText);
}

}  // namespace Zavel::Scenes::PuzzleSetup::SupportSelect
