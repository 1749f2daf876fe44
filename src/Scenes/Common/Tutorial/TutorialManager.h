#pragma once

#include <functional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/TutorialAdviceId.h"
#include "Common/Network/Http/Protocol/TutorialAdviceResponse.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Common::Tutorial {

// Shows a screen's one-time advice when the player has reached its situation and has not
// had it yet; the user record's two bit sets decide, and only the server changes them.
class TutorialManager {
public:
    using Response = Zavel::Common::Network::Http::Protocol::TutorialAdviceResponse;

    // `onFinish` runs once: with null when nothing was shown, with the answer once the popup
    // has closed. A failed request runs `onConnectionError` instead. Either may be empty.
    static void TryCreateTutorialAdvicePopup(
        Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId adviceId,
        std::function<void(const Response*)> onFinish, std::function<void()> onConnectionError);
    // Offers the advices in order, each once the one before has closed, was not due or failed.
    static engine::Task OfferInTurn(
        std::vector<Zavel::Common::Network::Http::Protocol::Data::TutorialAdviceId> adviceIds);
};

}  // namespace Zavel::Scenes::Common::Tutorial
