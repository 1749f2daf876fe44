#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks that a control raises (a click, a new value). Listeners capture the
// objects of their owner, so a copied component starts with an empty list.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) = delete;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners.push_back({nextId, std::make_shared<const Listener>(std::move(listener))});
        return nextId++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }

    // Runs the listeners present when it starts, in the order they were added, even when a
    // listener adds or removes listeners or destroys the event's owner. Raised every frame
    // by scrolling, so the snapshot lives in a reused buffer rather than a new list.
    void Invoke(Args... args) const {
        Snapshot now;
        for (const Entry& e : listeners) {
            now.listeners.push_back(e.listener);
        }
        for (const std::shared_ptr<const Listener>& listener : now.listeners) {
            if (*listener) {
                (*listener)(args...);
            }
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<const Listener> listener;
    };

    // A buffer borrowed from a pool shared by every event of these arguments and handed back
    // empty, so nested and repeated invocations reuse their capacity. Main thread only, like
    // the controls that raise events.
    struct Snapshot {
        Snapshot() {
            if (!pool().empty()) {
                listeners = std::move(pool().back());
                pool().pop_back();
            }
        }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        ~Snapshot() {
            listeners.clear();
            pool().push_back(std::move(listeners));
        }

        static std::vector<std::vector<std::shared_ptr<const Listener>>>& pool() {
            static std::vector<std::vector<std::shared_ptr<const Listener>>> buffers;
            return buffers;
        }

        std::vector<std::shared_ptr<const Listener>> listeners;
    };

    std::vector<Entry> listeners;
    int nextId = 1;
};

}  // namespace engine
