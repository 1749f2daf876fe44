/*
 * Fills the large card with its picture, name image and frame, then scales, tilts and switches its
 * optional parts. Initialize chooses between loads that finish later and sprites taken from the
 * build on the spot, and both put the sprite in place through SetSpriteOnArrival. The placing step
 * at the end is a free function that the mascot block shares.
 */
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"

#include <utility>

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/Resource/ResourceLoader.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::CharaCard {

namespace {
using Zavel::Common::Resource::ResourceLoader;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Frames = Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;
}  // namespace

void UICharaCardLarge::Initialize(const CharaCardViewParam& param,
                                  Zavel::Common::Utility::LoadChecker* loadChecker) {
    if (Zavel::Common::User::UserManager::Instance().UserData()->IsInitializeDownloaded()) {
        // The three loads share one checker, and each sets its own image, so the order in which
        // they arrive doesn't matter.
        CharaCardIdLoader::LoadCardLarge(param.CharaCardId, loadChecker,
                                         SetSpriteOnArrival(cardImage));
        CharaCardIdLoader::LoadNameImg(param.CharaCardId, loadChecker,
                                       SetSpriteOnArrival(charaNameImage));
        Frames::LoadCharaCardFrame(Frames::FrameType::MaxSize, param.FrameGrade, loadChecker,
                                   SetSpriteOnArrival(frameImage));
    } else {
        using Sprite = const engine::Sprite;
        // Card and name are looked up by character here, not by card id; the frame depends on the
        // grade in both branches.
        SetFuboSprite(
            ResourceLoader::Load<Sprite>(CharaCardIdLoader::GetCardLargeName(param.CharaId)),
            ResourceLoader::Load<Sprite>(CharaCardIdLoader::GetNameImagePath(param.CharaId)),
            ResourceLoader::Load<Sprite>(
                Frames::GetCharaCardFrameName(Frames::FrameType::MaxSize, param.FrameGrade)));
    }
    PlaceCardView(Owner(), cardArea.Get(), param);
    if (cardSilhouette) {
        cardSilhouette->SetActive(param.IsActiveSilhouette);
    }
    if (tappableFrame) {
        tappableFrame->SetActive(param.IsActiveTappableFrame);
    }
}

void UICharaCardLarge::SetFuboSprite(engine::SpritePtr card, engine::SpritePtr name,
                                     engine::SpritePtr frame) {
    // SetSpriteOnArrival returns a callable; calling it right away gives ready sprites the same
    // handling as loaded ones.
    SetSpriteOnArrival(cardImage)(std::move(card));
    SetSpriteOnArrival(charaNameImage)(std::move(name));
    SetSpriteOnArrival(frameImage)(std::move(frame));
}

void UICharaCardLarge::OnCloned(const engine::CloneMap& map) {
    cardArea = map.Remap(cardArea);
    cardImage = map.Remap(cardImage);
    charaNameImage = map.Remap(charaNameImage);
    frameImage = map.Remap(frameImage);
    cardSilhouette = map.Remap(cardSilhouette);
    tappableFrame = map.Remap(tappableFrame);
}

// The scale is uniform and the angle replaces the area's former one instead of adding to it: Scale
// 0.5 with RotationZ -6 gives a half-size view whose area stands at -6 degrees, however often this
// runs. Without an area only the scale applies.
void PlaceCardView(engine::SceneObject& view, engine::SceneObject* area,
                   const CharaCardViewParam& param) {
    view.GetTransform().SetLocalScale({param.Scale, param.Scale, param.Scale});
    if (area) {
        area->GetTransform().SetEulerAngles({0, 0, param.RotationZ});
    }
}

}  // namespace Zavel::Scenes::Common::CharaCard
