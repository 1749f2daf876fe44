/*
 * Fills a support card's texts and pictures from profile data. Init sets the texts at once and
 * requests the pictures through the current ChromeLoads, which puts each in place when it arrives.
 * The caller's checker goes along with each request, so the caller can wait for the pictures.
 */
#include "Scenes/Common/Profile/UISupportCardView.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::Profile {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;
using Zavel::Scenes::Common::ChromeLoads;
using Zavel::Scenes::Common::SetSpriteOnArrival;

// The template's references must be set before this runs, as the texts are used unchecked.
void UISupportCardView::Init(const SupportCharaData& data, FrameType frameType,
                             Zavel::Common::Utility::LoadChecker* checker) {
    titleText->SetTextFromMessageMasterId("G_profile_main_004");
    ChromeLoads& loads = ChromeLoads::Current();
    // With an empty id nothing is requested, so `checker` gets no load from here and the images
    // keep what they held. The texts below are set either way.
    if (!data.charaCardId.empty()) {
        loads.Sprite(CharaCardIdLoader::GetCardLargeName(data.charaCardId), checker,
                     SetSpriteOnArrival(charaCardImage));
        // The frame's name depends on two things: the place the card is shown in and the card's
        // own frame type.
        loads.Sprite(CharaCardFrameLoader::GetCharaCardFrameName(frameType, data.frameType),
                     checker, SetSpriteOnArrival(charaCardFrameImage));
        loads.Sprite(CharaCardIdLoader::GetBlockBaseName(data.charaCardId), checker,
                     SetSpriteOnArrival(fuboImage));
    }
    charaCardNameText->SetTextFromMessageMasterId(data.charaCardNameMsgId);
    scoreTitleText->SetTextFromMessageMasterId("G_common_fubo_score");
    scoreText->SetTextFormat("{0}", data.score);
    skillRankTitleText->SetTextFromMessageMasterId("G_common_fubo_rank");
    skillRankText->SetTextFormat("{0}", data.skillRank);
}

// Points the references at the copy's own children; without this, Init on a copy would write into
// the object it was cloned from. A new reference field needs its line here too.
void UISupportCardView::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    titleText = map.Remap(titleText);
    charaCardImage = map.Remap(charaCardImage);
    charaCardFrameImage = map.Remap(charaCardFrameImage);
    fuboImage = map.Remap(fuboImage);
    charaCardNameText = map.Remap(charaCardNameText);
    scoreTitleText = map.Remap(scoreTitleText);
    scoreText = map.Remap(scoreText);
    skillRankTitleText = map.Remap(skillRankTitleText);
    skillRankText = map.Remap(skillRankText);
}

}  // namespace Zavel::Scenes::Common::Profile
