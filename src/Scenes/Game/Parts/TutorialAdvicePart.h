#pragma once

#include "Scenes/Game/Parts/ITutorialAdvice.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Game {

// The tutorial service as the play's tutorial state reaches it: the one-time advices of the
// screens, due by the user's bit sets and shown as a paged popup.
class TutorialAdvicePart : public engine::Component, public ITutorialAdvice {
public:
    void TryCreateTutorialAdvicePopup(TutorialAdviceId id, std::function<void()> onFinish,
                                      std::function<void()> onConnectionError) override;
};

}  // namespace Zavel::Scenes::Game
