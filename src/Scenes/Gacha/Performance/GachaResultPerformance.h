#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "Common/Network/Http/Protocol/GachaLotteryResponse.h"
#include "Common/Sounds/SoundCueName.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::Animation {
class AnimationPlayer;
}
namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Gacha::Performance {

class TapChecker;
class FlickChecker;

// The animation between a lottery answer and its cards. The mode is fixed when it is made;
// Play runs the draw's sequence or the present box's. The finish handler runs exactly once,
// at the sequence's end or after the skip button, whichever comes first; the owner destroys
// the object afterwards. The skip button goes inert at its first press.
class GachaResultPerformance : public engine::Component {
public:
    using Response = Zavel::Common::Network::Http::Protocol::GachaLotteryResponse;
    using SoundCueName = Zavel::Common::Sounds::SoundCueName;

    // Makes the performance of the template at `path` under `parent`, counted in
    // `loadChecker`. `instanceHandler` gets the initialised performance, or null when the
    // template could not be loaded or made.
    static void Create(const std::string& path, engine::SceneObject& parent, const Response& res,
                       bool isPresentBoxMode, Zavel::Common::Utility::LoadChecker* loadChecker,
                       std::function<void()> finishHandler,
                       std::function<void(GachaResultPerformance*)> instanceHandler);

    void Initialize(const Response& res, bool isPresentBoxMode,
                    Zavel::Common::Utility::LoadChecker* loadChecker,
                    std::function<void()> finishHandler);
    void Play();

    bool IsPresentBoxMode() const { return isPresentBoxMode; }
    bool IsFinished() const { return finished; }

    // Template.
    float flickDistRatioScreenWidth = 10;
    engine::Ref<Zavel::Common::UIComponents::UIButton> skipButton;
    engine::Ref<TapChecker> tapChecker;
    engine::Ref<FlickChecker> flickChecker;
    engine::Ref<engine::SceneObject> presentBoxBGImage;

protected:
    // The kind's own loads and set-up, after the common part.
    virtual void initialize(Zavel::Common::Utility::LoadChecker* /*loadChecker*/) {}
    // Stopped by the skip button; the finish handler runs after it.
    virtual engine::Task playPerformance();
    virtual engine::Task playPresentBoxPerformance();
    // The skip button, once the main sequence has stopped: by default the end.
    virtual void onSkip() { finish(); }
    // The cue sheets the performance loads with its templates and unloads when destroyed.
    virtual std::span<const SoundCueName> soundCueNames() const { return {}; }

    const Response& response() const { return responseData; }
    void finish();
    void hideSkipButton();

    void playAnimation(std::string_view name);
    // Shows the last frame of the clip last started.
    void skipAnimation();
    float clipLength() const;
    // A sound after `delay` seconds (the next frame at 0), as a task of the performance.
    engine::TaskHandle playSe(SoundCueName cue, float delay = 0);
    // The opening flick, longer than the screen width over `flickDistRatioScreenWidth`.
    engine::Task waitFlick();
    // A tap or the length of the clip last started; tapChecker->IsTapped tells which.
    engine::Task waitTapOrClip();
    engine::Task waitTapOrSeconds(float seconds);
    engine::Task waitTap();
    // Whether a tap ended the last wait.
    bool tapped() const;

    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;

private:
    engine::Task run(bool presentBox);
    engine::Task playSeWithDelay(SoundCueName cue, float delay);
    void loadCueSheets(Zavel::Common::Utility::LoadChecker* loadChecker);

    Response responseData;
    bool isPresentBoxMode = false;
    bool finished = false;
    std::function<void()> finishHandler;
    engine::TaskHandle mainSequence;
};

}  // namespace Zavel::Scenes::Gacha::Performance
