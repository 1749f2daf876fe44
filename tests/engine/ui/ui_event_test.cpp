#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_event.h"

namespace {

using Event = engine::UiEvent<int>;

// Listeners that change the list while it runs: the run sees the list as it started.
TEST(UiEvent, ARunSeesTheListenersPresentWhenItStarted) {
    std::vector<std::string> calls;
    Event event;
    int second = 0;
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        if (v == 1) {
            event.RemoveListener(second);
            event.AddListener([&](int w) { calls.push_back("added " + std::to_string(w)); });
        }
    });
    second = event.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });

    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "first 2", "added 2"}));
}

TEST(UiEvent, NestedRunsKeepTheirOwnSnapshots) {
    std::vector<int> calls;
    Event event;
    event.AddListener([&](int v) {
        calls.push_back(v);
        if (v < 3) {
            event.Invoke(v + 1);
        }
    });
    event.AddListener([&](int v) { calls.push_back(10 * v); });

    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 30, 20, 10}));
}

// A click that closes the dialog owning the button: the rest of the run must not touch the
// destroyed event (AddressSanitizer reports it if it does).
TEST(UiEvent, AListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event>();
    int later = 0;
    event->AddListener([&](int) { event.reset(); });
    event->AddListener([&](int v) { later = v; });

    event->Invoke(7);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(later, 7) << "the snapshot still runs the listener after it";
}

}  // namespace
