#pragma once

#include <functional>

#include "Common/Network/Http/Protocol/Data/TutorialAdviceId.h"

namespace Zavel::Scenes::Game {

// What the play's tutorial state asks of the tutorial service: show an advice when it is due for
// the user, else call onFinish at once; a failed request calls onConnectionError.
class ITutorialAdvice {
public:
    using TutorialAdviceId = Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId;

    virtual ~ITutorialAdvice() = default;
    virtual void TryCreateTutorialAdvicePopup(TutorialAdviceId id, std::function<void()> onFinish,
                                              std::function<void()> onConnectionError) = 0;
};

}  // namespace Zavel::Scenes::Game
