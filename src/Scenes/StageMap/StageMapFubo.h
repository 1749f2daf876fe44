#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Animation {
class AnimationPlayer;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::StageMap {

class IStageMapFuboMediator;
class StageMapDataPack;

// The mascot on the road: it stands at a stage's stand point, jumps on the stage the player taps
// and walks from the stage played last to the current one, each stage told when it arrives and
// leaves. Its panel shows on the side of the figure that faces its stage. Its clips move the
// figure while it goes: a figure without one of them goes without that clip.
class StageMapFubo : public engine::Component {
public:
    static constexpr const char* kFigureTemplateId = "stagemap_player_icon";
    static constexpr const char* kMoveClip = "stagemap_move";
    // Given by the template, played by none of the mascot's moves.
    static constexpr const char* kJumpClip = "stagemap_jump";
    static constexpr const char* kFallClip = "stagemap_fall";
    static constexpr const char* kJumpAndFallClip = "stagemap_jumpandfall";
    // The on-the-spot jump's length without its clip.
    static constexpr double kJumpSeconds = 0.4;
    static constexpr double kWalkSeconds = 1.0;

    // Builds the mascot under `layer` and hands it to `onMade` once its figure stands in it,
    // wearing the answer's card's block picture, both panels the player's profile icon (an
    // empty id the default one), with its clips; `loadChecker` (may be null) is busy until then.
    // Without its own template or its figure there is no mascot: `onMade` is not called and
    // the want is reported once. `mediator` outlives the mascot.
    static void Create(IStageMapFuboMediator& mediator, engine::SceneObject& layer,
                       std::shared_ptr<const StageMapDataPack> dataPack,
                       Zavel::Common::Utility::LoadChecker* loadChecker,
                       std::function<void(StageMapFubo&)> onMade);
    // Stands at `stageId`; without a place there the mascot is hidden for the visit.
    void Initialize(const std::string& stageId);
    const std::string& StageId() const { return stageId; }
    bool IsShown() const;
    bool IsRightPanel() const;
    // On the spot, onto the stage itself during the hop and back to the stand point; or put on
    // another stage, falling onto it, then at its stand point.
    engine::Task JumpTo(std::string targetStageId);
    // Over a second, bobbing, with the jump's sound.
    engine::Task WalkTo(std::string targetStageId);
    // Whatever clip the figure plays stops, and the figure stands in its place under the mascot.
    void StopFuboAnimation();

    // From the figure, once it has come.
    engine::Ref<engine::SceneObject> figure;
    engine::Ref<engine::SceneObject> leftPanel;
    engine::Ref<engine::SceneObject> rightPanel;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;

private:
    // The panels' icons and the clips, counted on `checker`, once the figure stands in place.
    void dress(Zavel::Common::Utility::LoadChecker& checker, const std::string& profileIconId);
    void standAt(engine::Vec2 at);
    engine::Task move(engine::Vec2 from, engine::Vec2 to, double seconds);
    // False, with one report, for a clip the template does not have.
    bool playClip(const char* clip);
    engine::Task waitClip();
    void showPanelFor(const std::string& standStageId);

    IStageMapFuboMediator* mediator = nullptr;
    std::string stageId;
    // Where the figure stands under the mascot when no clip moves it.
    engine::Vec2 figureRest{0, 0};
};

}  // namespace Zavel::Scenes::StageMap
