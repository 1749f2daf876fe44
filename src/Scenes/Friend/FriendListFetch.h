#pragma once

#include <functional>
#include <memory>

#include "Common/Network/Http/HttpManager.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Friend {

// Sends a panel's list request and waits for its answer; a failed request is the game API
// client's to retry or report, so the panel keeps waiting and stays unbuilt.
template <class TReq, class TRes>
engine::Task FetchList(std::function<void(const TRes&)> take) {
    auto received = std::make_shared<bool>(false);
    Zavel::Common::Network::Http::HttpManager::SendRequest<TReq, TRes>(
        TReq{}, [received, take = std::move(take)](const TRes& response) {
            *received = true;
            take(response);
        });
    auto waiting = [received] { return !*received; };
    co_await engine::WaitWhile{waiting};
}

}  // namespace Zavel::Scenes::Friend
