#pragma once

#include <functional>

namespace Zavel::Scenes::Exchange {

// Enters the Exchange scene once "exchange/load" has answered; a failed call is the request
// pipeline's and leaves the player where they are.
struct ExchangeSceneLoader {
    static void LoadScene(std::function<void()> loadPreviousSceneAction);
};

}  // namespace Zavel::Scenes::Exchange
