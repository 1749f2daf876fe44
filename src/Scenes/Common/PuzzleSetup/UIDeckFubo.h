#pragma once

#include <string>

#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Common::Animation {
class AnimationPlayer;
}

namespace Zavel::Scenes::Common::PuzzleSetup {

// The mascot figure standing on a deck's chara card: it enters with "Entry", then loops
// "Wait"; hidden, it stands still.
class UIDeckFubo : public engine::Component {
public:
    static constexpr const char* EntryClip = "Entry";
    static constexpr const char* WaitClip = "Wait";

    // The card's block picture, shown once it has arrived.
    void SetFubo(const std::string& charaCardId, Zavel::Common::Utility::LoadChecker* checker);
    // Nothing happens when the figure is already in the asked state.
    void SetActive(bool isActive);

    // Template.
    engine::Ref<engine::Image> blockImage;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task playEntryThenWait();
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup
