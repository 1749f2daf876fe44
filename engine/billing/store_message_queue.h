#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/billing/store_answer.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

// The test store's answers waiting for their frame. A small kept object in the current runtime
// delivers them in the network phase of their frame and tells the queue of every resume, so
// an answer held for a resume comes after it. Main thread only.
class StoreMessageQueue : public std::enable_shared_from_this<StoreMessageQueue> {
public:
    StoreMessageQueue() = default;
    StoreMessageQueue(const StoreMessageQueue&) = delete;
    ~StoreMessageQueue();

    // Schedules a message from the current frame as `when` says (its kind is not looked at);
    // `effect`, when given, runs just before the message is delivered.
    void Schedule(std::string receiver, std::string method, std::string text,
                  const StoreAnswer& when, std::function<void()> effect = nullptr);

    void OnResume(std::int64_t frame);
    void DeliverDue(std::int64_t frame);

private:
    struct Pending {
        std::string receiver, method, text;
        std::function<void()> effect;
        std::int64_t callFrame = 0;
        std::int64_t due = 0;
        int framesAfterResume = 0;
        bool waitingForResume = false;
        std::uint64_t order = 0;
    };

    void EnsureDeliverer();

    std::vector<Pending> pending;
    std::uint64_t nextOrder = 0;
    Ref<Component> deliverer;
};

}  // namespace engine
