#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "engine/core/task.h"

namespace engine {

class AssetBundle;
class InOrderCompletion;

// The opening of a bundle, which reads and checks it on a worker thread. A task may co_await
// it; reading its result before then waits for the open to finish.
class AssetBundleRequest final : public WaitHandle {
public:
    struct Outcome {
        std::shared_ptr<AssetBundle> bundle;
        std::string error;
    };

    explicit AssetBundleRequest(std::shared_future<Outcome> outcome)
        : outcome(std::move(outcome)) {}
    // Done only in its turn of `order`, which must outlive the request.
    AssetBundleRequest(std::shared_future<Outcome> outcome, const InOrderCompletion& order,
                       std::uint64_t turn)
        : outcome(std::move(outcome)), order(&order), turn(turn) {}

    // Once the open has finished and, for one opened in turn, every open asked before it too.
    bool IsDone() const override;
    // The opened bundle, or null when the file is missing, unreadable or damaged. Waits until
    // the request is done, so IsDone holds afterwards.
    std::shared_ptr<AssetBundle> Bundle() const { return Wait().bundle; }
    // Why the open failed, naming the bundle; empty when it succeeded.
    const std::string& Error() const { return Wait().error; }

private:
    const Outcome& Wait() const;

    std::shared_future<Outcome> outcome;
    const InOrderCompletion* order = nullptr;
    std::uint64_t turn = 0;
};

}  // namespace engine
