/*
 * Runs the footer's side switch and passes back taps on. A switch tap flips the mode at once, then
 * a task holds touches, plays the clip and the tap sound, waits, and tells the scene's handler of
 * the new side. Initialize must run first, since it sets the handlers and puts the switch into its
 * resting state.
 */
#include "Scenes/Collection/CollectionFooter.h"

#include <string>
#include <utility>

#include "Common/Sounds/SoundManager.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "engine/core/clone_map.h"

namespace Zavel::Scenes::Collection {

namespace {

using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;

// The names are crossed: the clip is called after the side that the next tap leads to, so the
// chara side rests on "switch_scene".
const char* ClipName(CollectionFooter::Mode mode) {
    return mode == CollectionFooter::Mode::CharaCollection ? "switch_scene" : "switch_chara";
}

}  // namespace

void CollectionFooter::Initialize(std::function<void(Mode)> handler,
                                  std::function<void()> backButtonHandler) {
    // playClip must come first, because the jump to the end needs a clip that is playing.
    if (playClip(mode) && animationPlayer) {
        // The switch rests in the state of the side shown.
        animationPlayer->SetTime(animationPlayer->GetTotalTime());
    }
    changeModeHandler = std::move(handler);
    engine::Ref<CollectionFooter> self(this);
    if (switchButton) {
        switchButton->SetOnClickAction([self] {
            if (self) {
                self->onSwitch();
            }
        });
    }
    if (backButton) {
        backButton->SetOnClickAction(std::move(backButtonHandler));
    }
}

void CollectionFooter::onSwitch() {
    // A tap during the clip is dropped, or the mode would flip back before the side has changed.
    if (animationPlayer && animationPlayer->IsPlay()) {
        return;
    }
    // Set before the wait, so CurrentMode gives the new side while the old one is still on screen.
    mode = mode == Mode::CharaCollection ? Mode::SceneCollection : Mode::CharaCollection;
    StartTask(processChangeCollectionMode(mode));
}

engine::Task CollectionFooter::processChangeCollectionMode(Mode newMode) {
    auto* stopper = Zavel::Common::Touch::TouchStopper::Instance();
    // Held until the handler has returned, so no tap reaches either side halfway through the
    // change; TouchStop and TouchStopCancel must stay paired.
    stopper->TouchStop();
    playClip(newMode);
    SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_tap_001);
    // A plain wait: a closure made inside this co_await would be destroyed twice by GCC 12.
    co_await engine::WaitSeconds{changeModeFrameTime};
    if (changeModeHandler) {
        changeModeHandler(newMode);
    }
    stopper->TouchStopCancel();
}

bool CollectionFooter::playClip(Mode clipMode) {
    if (!animationPlayer) {
        return false;
    }
    const char* name = ClipName(clipMode);
    if (!animationPlayer->HasClip(name)) {
        // Once per clip, so that a second missing clip is still heard of.
        Scenes::StageMap::ReportOnce(std::string("the collection footer has no clip ") + name);
        return false;
    }
    animationPlayer->Play(name);
    return true;
}

void CollectionFooter::OnCloned(const engine::CloneMap& map) {
    // A clone must drive its own parts and not the template's, so a new reference to a part needs
    // a line here too.
    animationPlayer = map.Remap(animationPlayer);
    switchButton = map.Remap(switchButton);
    backButton = map.Remap(backButton);
}

}  // namespace Zavel::Scenes::Collection
