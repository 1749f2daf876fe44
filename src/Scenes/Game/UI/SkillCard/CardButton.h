#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Scenes/Game/UI/PartFinder.h"
#include "Scenes/Game/UI/SkillCard/ArmedCallback.h"
#include "engine/animation/animator.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/task.h"
#include "engine/ui/canvas.h"

namespace Zavel::Scenes::Game::UI::SkillCard {

// What the character and the scene card buttons share: the touch area that reports a release
// inside the button, the button's own canvas, and an animation player whose play requests wait
// for the button's own frame step. A request made for a hidden button waits until it is shown;
// a later request in a frame replaces an earlier one of its layer.
class CardButton : public engine::Component {
public:
    CardButton() = default;
    // A copy is bound to nothing: its bar binds it.
    CardButton(const CardButton& other) : engine::Component(other) {}

    void SetButtonAction(std::function<void()> action) { onRelease = std::move(action); }
    // A paused play holds every clip where it is.
    void SetPause(bool isPause);
    void SetActive(bool isActive) { Owner().SetActive(isActive); }
    void SetSortingOrder(int order);
    int SortingOrder() const;
    // Every picture below the button, hidden ones included.
    void SetColor(engine::Color color);
    // False while the player is off or the button hidden; else the layer's state is `anime`.
    bool IsPlayingAnime(std::string_view anime, int layer = 0) const;
    void StopAnime();

protected:
    struct Setup {
        std::string touchPath;     // below the button object
        std::string animatorPath;  // below the button object ("" is the button itself)
        int layerCount = 1;
        // A scene button restarts a state that already plays; a character button keeps it.
        bool restartsPlayingState = false;
        std::vector<std::string> states;
    };
    // Looks up the touch area and the player, and checks that the player's controller has every
    // state on every layer: a missing one is reported as a missing part.
    void bind(const PartFinder& finder, Setup setupValue);
    void request(std::string anime, int layer, bool isSyncOther);
    // Playing `anime` arms `callback`; the end event `eventName` fires it.
    void armOn(std::string anime, std::string eventName, ArmedCallback& callback);

    void OnUpdate() override;

private:
    struct LayerPlay {
        bool isAvailability = false;
        std::string anime;
        bool isSyncOther = false;
        engine::TaskHandle routineSyncPlayingTime;
    };
    struct Arming {
        std::string anime;
        ArmedCallback* callback;
    };

    void carryOut(int layer);
    void onTouchUp(const Zavel::Common::UIComponents::UITouchArea::InputData& input);
    engine::Task syncPlayingTime(std::string anime, int layer);

    Setup setup;
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> touchArea;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Canvas> canvas;
    engine::Rect rectTouchArea;
    bool hasRect = false;
    std::vector<LayerPlay> layers;
    std::vector<Arming> armings;
    std::function<void()> onRelease;
};

}  // namespace Zavel::Scenes::Game::UI::SkillCard
