/*
 * Offers tutorial advice to the signed-in user. The user's bit sets decide whether the server is
 * asked, the pages it returns open a popup, and the caller is told once that is over. OfferInTurn
 * repeats this for a list, waiting for each advice to end before the next.
 */
#include "Scenes/Common/Tutorial/TutorialManager.h"

#include <memory>
#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/TutorialAdviceRequest.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Tutorial/TutorialAdviceBitFlagsList.h"
#include "Scenes/Common/Tutorial/TutorialPopup.h"

namespace Zavel::Scenes::Common::Tutorial {

using namespace Zavel::Common::Network::Http;

// `onFinish` gets null when no request was made, otherwise the response, which callers should not
// keep beyond the call.
void TutorialManager::TryCreateTutorialAdvicePopup(Protocol::Data::TutorialAdviceId adviceId,
                                                   std::function<void(const Response*)> onFinish,
                                                   std::function<void()> onConnectionError) {
    // Calling an empty std::function throws, so both callbacks are wrapped to make them optional.
    auto finish = [onFinish](const Response* response) {
        if (onFinish) {
            onFinish(response);
        }
    };
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    const int id = static_cast<int>(adviceId);
    // Without a signed-in user no advice is due.
    if (!user || TutorialAdviceBitFlagsList(user->TutorialAdvicedBitFlags()).IsOn(id) ||
        !TutorialAdviceBitFlagsList(user->TutorialSituationBitFlags()).IsOn(id)) {
        finish(nullptr);
        return;
    }
    RequestOption option;
    option.ErrorCallback = [onConnectionError] {
        if (onConnectionError) {
            onConnectionError();
        }
    };
    HttpManager::SendRequest<Protocol::TutorialAdviceRequest, Response>(
        Protocol::TutorialAdviceRequest(adviceId),
        [finish](const Response& response) {
            // Copied and shared, because the popup's closing callback needs the response after
            // this handler has returned.
            auto answer = std::make_shared<const Response>(response);
            const auto pages = answer->advice ? answer->advice->contentsDatas
                                              : decltype(answer->advice->contentsDatas){};
            if (pages.empty()) {
                // Nothing to show: the advice counts as given.
                finish(answer.get());
                return;
            }
            TutorialPopup::Create(pages, true, [finish, answer] { finish(answer.get()); });
        },
        std::move(option));
}

// The ids are taken by value so that they live in the coroutine across its waits.
engine::Task TutorialManager::OfferInTurn(std::vector<Protocol::Data::TutorialAdviceId> adviceIds) {
    for (const Protocol::Data::TutorialAdviceId id : adviceIds) {
        // Shared: the popup may outlive the task when the scene changes under it.
        auto isOpen = std::make_shared<bool>(true);
        // The flag is already true here, as the callback can run before this call returns. A
        // connection error clears it too, so the next advice still gets its turn.
        TryCreateTutorialAdvicePopup(
            id, [isOpen](const Response*) { *isOpen = false; }, [isOpen] { *isOpen = false; });
        auto open = [isOpen] { return *isOpen; };
        co_await engine::WaitWhile(open);
    }
}

}  // namespace Zavel::Scenes::Common::Tutorial
