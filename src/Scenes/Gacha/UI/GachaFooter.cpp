/*
 * Runs the switch between the two gacha types: a press flips the stored type and starts a task
 * that blocks touches, plays the clip and the tap sound, and reports the new type after a wait.
 * Setting the type from outside takes another path, which jumps the clip to its end and reports
 * nothing. Both paths work without the clip.
 */
#include "Scenes/Gacha/UI/GachaFooter.h"

#include <utility>

#include "Common/Sounds/InBuildSoundCueName.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/Utility/AnimationPlayer.h"

namespace Zavel::Scenes::Gacha::UI {

namespace {

// The clip names the type the switch leads to.
const char* switchClipOf(Zavel::Common::Network::Http::Protocol::Data::GachaType type) {
    // `type` is the type now active, so `scene` gives "switch_chara": the next press would lead to
    // character.
    return type == Zavel::Common::Network::Http::Protocol::Data::GachaType::scene ? "switch_chara"
                                                                                  : "switch_scene";
}

// Releases the footer's touch block however its change ends, also when the footer goes first.
struct FooterTouchBlock {
    FooterTouchBlock() { Zavel::Common::Touch::TouchStopper::Instance()->TouchStop(); }
    ~FooterTouchBlock() {
        if (auto* stopper = Zavel::Common::Touch::TouchStopper::Existing()) {
            stopper->TouchStopCancel();
        }
    }
    // A copy would cancel a single stop twice.
    FooterTouchBlock(const FooterTouchBlock&) = delete;
    FooterTouchBlock& operator=(const FooterTouchBlock&) = delete;
};

}  // namespace

void GachaFooter::Initialize(std::function<void(GachaType)> changeHandler,
                             std::function<void()> backButtonHandler) {
    changeGachaTypeHandler = std::move(changeHandler);
    engine::Ref<GachaFooter> self(this);
    switchButton->SetOnClickAction([self] {
        if (!self || (self->animationPlayer && self->animationPlayer->IsPlay())) {
            return;
        }
        // The type flips before the task starts, so ActiveGachaType() already gives the new type
        // while the handler hears of it only after the wait.
        self->activeGachaType =
            self->activeGachaType == GachaType::scene ? GachaType::character : GachaType::scene;
        self->StartTask(self->changeGachaType(self->activeGachaType));
    });
    backButton->SetOnClickAction(std::move(backButtonHandler));
}

void GachaFooter::ActivateGachaType(GachaType gachaType) {
    activeGachaType = gachaType;
    if (playClip(gachaType)) {
        animationPlayer->SetTime(animationPlayer->GetTotalTime());
    }
}

engine::Task GachaFooter::changeGachaType(GachaType gachaType) {
    // Held in the coroutine frame, the block spans the wait and the handler call, and the touch
    // stop ends only after the handler has returned.
    const FooterTouchBlock block;
    playClip(gachaType);
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_001);
    co_await engine::WaitSeconds{changeTypeFrameTime};
    if (changeGachaTypeHandler) {
        changeGachaTypeHandler(gachaType);
    }
}

bool GachaFooter::playClip(GachaType gachaType) {
    // A clip the file lacks was reported when it loaded; the switch then works without it.
    const char* clip = switchClipOf(gachaType);
    if (!animationPlayer || !animationPlayer->HasClip(clip)) {
        return false;
    }
    animationPlayer->Play(clip);
    return true;
}

void GachaFooter::OnCloned(const engine::CloneMap& map) {
    animationPlayer = map.Remap(animationPlayer);
    switchButton = map.Remap(switchButton);
    backButton = map.Remap(backButton);
}

}  // namespace Zavel::Scenes::Gacha::UI
