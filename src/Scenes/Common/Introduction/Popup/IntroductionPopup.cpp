/*
 * Runs one introduction cut from instantiation to closing. Creation wires the tap area and starts
 * a task that waits for the load checker, wraps the cut in a popup and then starts the animation
 * task. That task and the tap handler share isAllAnimationFinished: whichever gets to the end
 * first sets it, and it decides whether a tap skips the animation or closes the cut. Both routes
 * end in finish, which may run twice because it only sets fixed states.
 */
#include "Scenes/Common/Introduction/Popup/IntroductionPopup.h"

#include <stdexcept>
#include <string>

#include "Common/Resource/ResourceItem.h"
#include "Common/Resource/ResourceLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::Introduction::Popup {

using Zavel::Common::Animation::AnimationPlayer;

Zavel::Common::Resource::ResourceItem IntroductionPopup::TemplateItem(CutType type) {
    using Item = Zavel::Common::Resource::ResourceItem;
    switch (type) {
        case CutType::Introduction1:
            return Item::Scenes__Common__Introduction__UITemplates__Introduction1;
        case CutType::Introduction2BeforeGetCard:
            return Item::Scenes__Common__Introduction__UITemplates__Introduction2;
        case CutType::Introduction3BeforePuzzle:
            return Item::Scenes__Common__Introduction__UITemplates__Introduction3;
        case CutType::Introduction4AfterPuzzle:
            return Item::Scenes__Common__Introduction__UITemplates__Introduction4;
        case CutType::AtAreamapAfterFirstBuildingOpen:
            return Item::Scenes__Common__Introduction__UITemplates__Introduction5;
        case CutType::AtAreamapFinishIntroduction:
            return Item::Scenes__Common__Introduction__UITemplates__Introduction6;
    }
    // Reached only by a value cast from outside the enumeration, such as 0 or 7.
    throw std::invalid_argument("introduction AssetBundleItem undefined for " +
                                std::to_string(static_cast<int>(type)));
}

IntroductionPopup* IntroductionPopup::Create(CutType type, std::function<void()> onTapAreaTapped) {
    auto* cut = Zavel::Common::Resource::ResourceLoader::LoadInstantiateTemplate(TemplateItem(type))
                    ->GetComponent<IntroductionPopup>();
    cut->init(std::move(onTapAreaTapped));
    return cut;
}

void IntroductionPopup::OnCloned(const engine::CloneMap& map) {
    for (auto& player : animationPlayers) {
        player = map.Remap(player);
    }
    tapObject = map.Remap(tapObject);
    tapArea = map.Remap(tapArea);
}

void IntroductionPopup::init(std::function<void()> onTapped) {
    onTapAreaTapped = std::move(onTapped);
    initChecker = {};
    tapArea->SetClickAction([this](const auto&) { onTap(); });
    // The indicator stays hidden until finish, but the tap area is active from the start so that
    // an early tap can skip.
    tapObject->SetActive(false);
    tapArea->Owner().SetActive(true);
    StartTask(ready());
}

engine::Task IntroductionPopup::ready() {
    co_await initChecker.AllLoadWait();
    Owner().SetActive(true);
    popupImpl = Common::Popup::ContentsWrapPopup::Create(Owner(), false);
    StartTask(playAnimations());
}

engine::Task IntroductionPopup::playAnimations() {
    // With the default 1 s start wait and 0.5 s interval, three parts finish 2.5 s plus their
    // three clip lengths after this point, since the interval follows the last part too.
    co_await engine::WaitSeconds{animationStartWaitTimeSec};
    for (const auto& entry : animationPlayers) {
        // A tap may have finished the cut during a wait; going on would replay parts already shown
        // at their end.
        if (isAllAnimationFinished) {
            break;
        }
        AnimationPlayer* player = entry.Get();
        player->Play(AnimationPlayer::DefaultClipName);
        co_await engine::WaitWhile{[player] { return player->IsPlay(); }};
        co_await engine::WaitSeconds{animationInterval};
    }
    finish();
}

void IntroductionPopup::onTap() {
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_001);
    if (isAllAnimationFinished) {
        // The callback is optional and runs before the destruction is requested, so the cut still
        // exists while it runs.
        if (onTapAreaTapped) {
            onTapAreaTapped();
        }
        // The wrapping popup is destroyed when there is one; the cut's own object is the fallback
        // for when no wrapper has been made.
        engine::SceneObject::Destroy(popupImpl.Get() ? &popupImpl->Owner() : &Owner());
        return;
    }
    for (const auto& entry : animationPlayers) {
        AnimationPlayer* player = entry.Get();
        // Each part is started and then moved to its clip's end, so parts whose turn had not come
        // also land in their final state.
        player->Play(AnimationPlayer::DefaultClipName);
        player->SetTime(player->GetTotalTime());
    }
    finish();
}

void IntroductionPopup::finish() {
    isAllAnimationFinished = true;
    tapObject->SetActive(true);
    tapArea->Owner().SetActive(true);
}

}  // namespace Zavel::Scenes::Common::Introduction::Popup
