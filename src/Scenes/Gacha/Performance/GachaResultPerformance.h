#pragma once

#include <functional>
#include <string>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Network::Http::Protocol {
struct GachaLotteryResponse;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Gacha::Performance {

// The animation between a lottery answer and its cards. The mode is fixed when it is made;
// Play runs the draw's sequence or the present box's. The finish handler runs exactly once,
// at the sequence's end or from the skip button, whichever comes first; the owner destroys
// the object afterwards. A kind without its own sequences finishes as soon as it plays.
class GachaResultPerformance : public engine::Component {
public:
    using Response = Zavel::Common::Network::Http::Protocol::GachaLotteryResponse;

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
    engine::Ref<Zavel::Common::UIComponents::UIButton> skipButton;

protected:
    // The kind's own loads and set-up, after the common part.
    virtual void initialize(const Response& /*res*/,
                            Zavel::Common::Utility::LoadChecker* /*loadChecker*/) {}
    // Stopped by the skip button; the caller calls the finish handler after it.
    virtual engine::Task playPerformance();
    virtual engine::Task playPresentBoxPerformance();
    // Before the finish handler when the skip button ends the sequence.
    virtual void onSkip() {}

    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task run(bool presentBox);
    void finish();

    bool isPresentBoxMode = false;
    bool finished = false;
    std::function<void()> finishHandler;
    engine::TaskHandle mainSequence;
};

}  // namespace Zavel::Scenes::Gacha::Performance
