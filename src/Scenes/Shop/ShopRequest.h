#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "Common/Network/Http/HttpManager.h"

namespace Zavel::Scenes::Shop {

// A shop request's outcome, for a task to wait on: its answer, or that the call gave up (the
// player declined the retry, or the server's error process ended it).
template <class T>
struct ShopAnswer {
    std::optional<T> value;
    bool failed = false;
    bool Done() const { return value.has_value() || failed; }
};

template <class TReq, class TRes>
std::shared_ptr<ShopAnswer<TRes>> SendShopRequest(const TReq& request) {
    auto answer = std::make_shared<ShopAnswer<TRes>>();
    Zavel::Common::Network::Http::RequestOption option;
    option.ErrorCallback = [answer] { answer->failed = true; };
    Zavel::Common::Network::Http::HttpManager::SendRequest<TReq, TRes>(
        request, [answer](const TRes& response) { answer->value = response; }, std::move(option));
    return answer;
}

}  // namespace Zavel::Scenes::Shop
