#pragma once

#include <cstdint>
#include <functional>

#include "Common/Network/Http/Protocol/PropChangeFavoriteRequest.h"

namespace Zavel::Common::Network::Http::Protocol {
struct PropChangeFavoriteResponse;
}

namespace Zavel::Scenes::DeckEdit::Prop {

// The favourite marks waiting for the server, one request at a time for the whole process.
class PropFavoriteManager {
public:
    using Response = Zavel::Common::Network::Http::Protocol::PropChangeFavoriteResponse;

    static PropFavoriteManager& Instance();

    // False while a request is on its way. A later reservation of a seq replaces its earlier.
    bool ReserveChangeFavorite(std::int64_t seq, bool isFavorite);
    // False with nothing reserved or a request on its way. A failed request drops what it
    // carried and lets the next one go, so one failure does not refuse every later tap.
    bool TrySendRequest(std::function<void(const Response&)> onResponded,
                        std::function<void()> onFailed);

private:
    Zavel::Common::Network::Http::Protocol::PropChangeFavoriteRequest request;
    bool isProcessRunning = false;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
