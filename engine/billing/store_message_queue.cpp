#include "engine/billing/store_message_queue.h"

#include <algorithm>
#include <utility>

#include "engine/billing/platform_message.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Lives on a kept root object of the runtime it was made in and dies with it, so the queue
// never delivers into a runtime that is gone.
class StoreMessageDeliverer final : public Component {
public:
    explicit StoreMessageDeliverer(std::weak_ptr<StoreMessageQueue> queue)
        : queue(std::move(queue)) {}

protected:
    void OnCreate() override {
        system = Runtime::Current().AddSystem(FramePhase::Network, [queue = queue] {
            if (auto alive = queue.lock()) {
                alive->DeliverDue(Time::FrameCount());
            }
        });
    }
    void OnDestroy() override { Runtime::Current().RemoveSystem(system); }
    void OnApplicationPause(bool paused) override {
        if (auto alive = queue.lock(); alive && !paused) {
            alive->OnResume(Time::FrameCount());
        }
    }

private:
    std::weak_ptr<StoreMessageQueue> queue;
    int system = 0;
};

}  // namespace

StoreMessageQueue::~StoreMessageQueue() {
    if (Component* alive = deliverer.Get()) {
        SceneObject::Destroy(&alive->Owner());
    }
}

void StoreMessageQueue::EnsureDeliverer() {
    if (deliverer) {
        return;
    }
    SceneObject* holder = SceneObject::Create("BillingTestStore");
    holder->KeepAcrossScenes();
    deliverer = holder->AddComponent<StoreMessageDeliverer>(weak_from_this());
}

void StoreMessageQueue::Schedule(std::string receiver, std::string method, std::string text,
                                 const StoreAnswer& when, std::function<void()> effect) {
    EnsureDeliverer();
    Pending message{std::move(receiver), std::move(method), std::move(text), std::move(effect)};
    message.callFrame = Time::FrameCount();
    message.due = message.callFrame + when.frames;
    message.framesAfterResume = when.frames;
    message.waitingForResume = when.waitForResume;
    message.order = nextOrder++;
    pending.push_back(std::move(message));
}

void StoreMessageQueue::OnResume(std::int64_t frame) {
    for (Pending& message : pending) {
        if (message.waitingForResume) {
            message.waitingForResume = false;
            // Never in the frame of the call, even for a call made during the resume itself.
            message.due = std::max(frame + message.framesAfterResume, message.callFrame + 1);
        }
    }
}

void StoreMessageQueue::DeliverDue(std::int64_t frame) {
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (Pending& message : pending) {
        bool ready = !message.waitingForResume && message.due <= frame;
        (ready ? due : later).push_back(std::move(message));
    }
    pending = std::move(later);
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Taken out first: a receiver may call the store again, which schedules anew.
    for (const Pending& message : due) {
        if (message.effect) {
            message.effect();
        }
        SendPlatformMessage(message.receiver, message.method, message.text);
    }
}

}  // namespace engine
