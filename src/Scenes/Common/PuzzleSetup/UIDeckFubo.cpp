/*
 * Loads the figure's picture and runs its animation while it is visible. SetActive starts the
 * entry and wait sequence as a task and ends it again on hiding.
 */
#include "Scenes/Common/PuzzleSetup/UIDeckFubo.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;

void UIDeckFubo::SetFubo(const std::string& charaCardId,
                         Zavel::Common::Utility::LoadChecker* checker) {
    // Keeps the previous card's picture from showing while the new one loads.
    blockImage->SetEnabled(false);
    ChromeLoads::Current().Sprite(CharaCardIdLoader::GetBlockBaseName(charaCardId), checker,
                                  ShowSpriteOnArrival(blockImage));
}

void UIDeckFubo::SetActive(bool isActive) {
    // Without this check a repeated true would start a second animation task beside the running
    // one.
    if (Owner().ActiveSelf() == isActive) {
        return;
    }
    Owner().SetActive(isActive);
    if (isActive) {
        StartTask(playEntryThenWait());
    } else {
        // Tasks stop first: a task still waiting would take the stopped player for a finished
        // entry and start the wait clip.
        StopAllTasks();
        animationPlayer->Stop();
    }
}

engine::Task UIDeckFubo::playEntryThenWait() {
    animationPlayer->Play(EntryClip);
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> player = animationPlayer;
    // The wait also ends if the player is gone, which is why it is tested again below.
    co_await engine::WaitUntil{[player] { return !player || !player->IsPlay(); }};
    if (player) {
        player->Play(WaitClip);
    }
}

void UIDeckFubo::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    blockImage = map.Remap(blockImage);
    animationPlayer = map.Remap(animationPlayer);
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
