/*
 * Gathers favourite changes into two seq lists and sends them as one request. isProcessRunning
 * closes both entry points while a request is out, so nothing is added that the clearing of the
 * lists afterwards would lose.
 */
#include "Scenes/DeckEdit/Prop/PropFavoriteManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/PropChangeFavoriteResponse.h"

namespace Zavel::Scenes::DeckEdit::Prop {

PropFavoriteManager& PropFavoriteManager::Instance() {
    static PropFavoriteManager manager;
    return manager;
}

bool PropFavoriteManager::ReserveChangeFavorite(std::int64_t seq, bool isFavorite) {
    if (isProcessRunning) {
        return false;
    }
    // Removing the seq from both lists first keeps it in one at most: 7 marked and then unmarked
    // ends up in `normal` only.
    std::erase(request.favorite, seq);
    std::erase(request.normal, seq);
    (isFavorite ? request.favorite : request.normal).push_back(seq);
    return true;
}

bool PropFavoriteManager::TrySendRequest(std::function<void(const Response&)> onResponded,
                                         std::function<void()> onFailed) {
    if (isProcessRunning || (request.favorite.empty() && request.normal.empty())) {
        return false;
    }
    isProcessRunning = true;
    Zavel::Common::Network::Http::RequestOption option;
    option.ErrorCallback = [this, onFailed = std::move(onFailed)] {
        request = {};
        isProcessRunning = false;
        if (onFailed) {
            onFailed();
        }
    };
    Zavel::Common::Network::Http::HttpManager::SendRequest<
        Zavel::Common::Network::Http::Protocol::PropChangeFavoriteRequest, Response>(
        request,
        [this, onResponded = std::move(onResponded)](const Response& response) {
            request = {};
            if (onResponded) {
                onResponded(response);
            }
            // Reset after onResponded, so a reservation made inside that callback is refused. The
            // failure path resets it before onFailed, which may reserve again.
            isProcessRunning = false;
        },
        std::move(option));
    return true;
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
