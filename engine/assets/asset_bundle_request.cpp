/*
 * Answers whether a bundle open has finished, and waits for it when asked.
 */
#include "engine/assets/asset_bundle_request.h"

#include <chrono>

#include "engine/assets/in_order_completion.h"

namespace engine {

bool AssetBundleRequest::IsDone() const {
    return (!order || order->IsSeenDone(turn)) &&
           outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const AssetBundleRequest::Outcome& AssetBundleRequest::Wait() const {
    const Outcome& got = outcome.get();
    // The worker sets the outcome before it finishes its turn, so get() alone can return too
    // early.
    if (order) {
        order->WaitFor(turn);
    }
    return got;
}

}  // namespace engine
