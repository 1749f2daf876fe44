/*
 * Switches one icon between its looks by activating and deactivating child objects, with `state`
 * recording which look is on. Initialize has to run first: it finds the parts, keeps the data that
 * the later handlers use, and leaves the icon normal, or hidden when its map is newly opened.
 * PlayNewOpen takes a hidden icon through onTap to normal, and pointer events move it between
 * those two looks. A press released on the icon without a drag goes on to
 * AreaMapUtility::EnterStageMap.
 */
#include "Scenes/AreaMap/Implement/Hierarchy/StageMapIcon/AreaMapStageMapIcon.h"

#include <memory>

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/AreaMap/Implement/Hierarchy/AreaMapPointer.h"
#include "Scenes/AreaMap/Implement/Utility/AreaMapPlacement.h"
#include "Scenes/AreaMap/Implement/Utility/AreaMapUtility.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "engine/core/random.h"

namespace Zavel::Scenes::AreaMap {

namespace {

using Zavel::Common::Network::Http::Protocol::Data::CharaCardVoiceType;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;

// Tolerates a part that was not found, so an icon template may lack some of the named children and
// the other parts still switch.
void SetShown(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

}  // namespace

void AreaMapStageMapIcon::Initialize(const IconData& data, bool latest, bool lastPlayed,
                                     const std::string& charaCardId,
                                     const std::string& profileIconId) {
    stageMapIconData = data;
    isLatest = latest;
    isLastPlayed = lastPlayed;
    currentCharaCardId = charaCardId;
    engine::SceneObject& root = Owner();
    normalImage = root.Find("NormalImage");
    onTapImage = root.Find("OnTapImage");
    arrowEffect = root.Find("ArrowEffect");
    normalFlag = root.Find("NormalFlag");
    onTapFlagImage = root.Find("OnTapFlag");
    profile = root.Find("Profile");
    // When this path or its image is missing, `profileIcon` stays empty; the arrival below and
    // showNormal both test it, so the profile is then left alone.
    if (engine::SceneObject* icon = root.Find("Profile/Pannel/ProfileIcon")) {
        profileIcon = icon->GetComponent<engine::Image>();
    }
    // Every part of the normal look is switched on explicitly.
    state = State::hide;
    // The state is set to hide first because showNormal returns at once when the state is already
    // normal, which is the field's default. Without that step the parts would keep whatever
    // activity the template gave them.
    showNormal();
    if (!isLatest) {
        SetShown(root.Find("Balloon"), false);
        SetShown(arrowEffect, false);
    }
    if (isLastPlayed) {
        using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ProfileIconIdLoader;
        // The picture may arrive after the icon has been destroyed, so the callback goes through
        // this reference and checks it instead of using `this`.
        engine::Ref<AreaMapStageMapIcon> self(this);
        ProfileIconIdLoader::LoadIcon(profileIconId, nullptr,
                                      [self](std::shared_ptr<const engine::Sprite> sprite) {
                                          if (self && sprite && self->profileIcon) {
                                              self->profileIcon->SetSprite(std::move(sprite));
                                              SetShown(self->profile, true);
                                          }
                                      });
    }
    SetShown(profile, false);
    // The flags of different icons do not wave in step.
    auto* flag = normalFlag ? normalFlag->GetComponent<Zavel::Common::Animation::AnimationPlayer>()
                            : nullptr;
    if (flag && flag->HasClip(Zavel::Common::Animation::AnimationPlayer::DefaultClipName)) {
        flag->Play(Zavel::Common::Animation::AnimationPlayer::DefaultClipName);
        // Starts the clip at a random tenth: a draw of 37 gives 3.7. The cast and the float
        // divisor keep the fraction, which an integer division would cut to 3.
        flag->SetTime(static_cast<float>(engine::Random::Shared().Range(0, 100)) / 10.0f);
    }
    if (data.isNewOpen) {
        // Invisible until its opening.
        hide();
    }
}

engine::Task AreaMapStageMapIcon::PlayNewOpen(
    std::function<void(const std::string&)> onShowRoadName) {
    // A newly opened icon is in the hide state here, so this call is what first makes it visible.
    // The road name follows half a second later, and the normal look returns once the dialog has
    // been closed.
    showOnTap();
    co_await engine::WaitSeconds{0.5};
    if (onShowRoadName) {
        onShowRoadName(stageMapIconData.stageMapId);
    }
    co_await PlayOpenDialog(currentCharaCardId, stageMapIconData.stageMapNameMsgId);
    showNormal();
}

void AreaMapStageMapIcon::OnPointerDown(engine::PointerEvent&) {
    showOnTap();
}

void AreaMapStageMapIcon::OnPointerExit(engine::PointerEvent&) {
    showNormal();
}

void AreaMapStageMapIcon::OnPointerUp(engine::PointerEvent& event) {
    if (IsDrag(event)) {
        // The player scrolled the map across the icon.
        showNormal();
        return;
    }
    // OnPointerExit has already put the icon back to normal if the pointer left it during the
    // press, so a release then does not enter the map.
    if (state != State::onTap) {
        return;
    }
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_003);
    // The card id is copied into the callback because it runs when the content is ready, by which
    // time the icon need not exist. The icon is not returned to normal here.
    AreaMapUtility::EnterStageMap(stageMapIconData, [charaCardId = currentCharaCardId] {
        Common::Voice::VoiceManager::Instance().LoadAndPlayVoice(
            charaCardId, CharaCardVoiceType::move_stagemap, nullptr);
    });
}

void AreaMapStageMapIcon::showNormal() {
    if (state == State::normal) {
        return;
    }
    state = State::normal;
    SetShown(normalImage, true);
    SetShown(normalFlag, true);
    SetShown(arrowEffect, isLatest);
    SetShown(onTapImage, false);
    SetShown(onTapFlagImage, false);
    // The profile needs a loaded sprite, so the template's empty frame is not shown while the
    // picture is on its way. If the picture comes later, the callback in Initialize shows the
    // profile itself.
    if (isLastPlayed && profileIcon && profileIcon->GetSprite()) {
        SetShown(profile, true);
    }
}

void AreaMapStageMapIcon::showOnTap() {
    if (state == State::onTap) {
        return;
    }
    state = State::onTap;
    SetShown(normalImage, false);
    SetShown(normalFlag, false);
    // The newest map's arrow belongs to both looks. It is set again here because the icon may come
    // straight from hide, which switched it off.
    SetShown(arrowEffect, isLatest);
    SetShown(onTapImage, true);
    SetShown(onTapFlagImage, true);
}

void AreaMapStageMapIcon::hide() {
    if (state == State::hide) {
        return;
    }
    state = State::hide;
    // Walks over pointers to the members so that the references are not copied. The profile is in
    // this list although showOnTap leaves it as it is.
    for (const auto* part :
         {&normalImage, &normalFlag, &arrowEffect, &onTapImage, &onTapFlagImage, &profile}) {
        SetShown(*part, false);
    }
}

}  // namespace Zavel::Scenes::AreaMap
