#pragma once

#include <functional>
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
        listeners.push_back({nextId, std::move(listener)});
        return nextId++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }

    // Runs the listeners present when it starts, in the order they were added.
    void Invoke(Args... args) const {
        const std::vector<Entry> now = listeners;
        for (const Entry& e : now) {
            if (e.listener) {
                e.listener(args...);
            }
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners;
    int nextId = 1;
};

}  // namespace engine
