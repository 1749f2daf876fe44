#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "Scenes/Game/Parts/ITutorialAdvice.h"

namespace Zavel::Scenes::Game {

// Stands in for the tutorial service: each advice asked for is recorded; the ones named in
// `due` stay open until Close, or fail when named in `failing`; the rest finish at once.
class TutorialAdviceStandIn : public ITutorialAdvice {
public:
    explicit TutorialAdviceStandIn(std::vector<std::string>& trace) : trace(trace) {}

    void TryCreateTutorialAdvicePopup(TutorialAdviceId id, std::function<void()> onFinish,
                                      std::function<void()> onConnectionError) override {
        trace.push_back("advice " + std::to_string(static_cast<int>(id)));
        if (std::find(failing.begin(), failing.end(), id) != failing.end()) {
            onConnectionError();
        } else if (std::find(due.begin(), due.end(), id) != due.end()) {
            open = std::move(onFinish);
        } else {
            onFinish();
        }
    }
    void Close() {
        if (auto finish = std::exchange(open, nullptr)) {
            finish();
        }
    }

    std::vector<TutorialAdviceId> due;
    std::vector<TutorialAdviceId> failing;

private:
    std::vector<std::string>& trace;
    std::function<void()> open;
};

}  // namespace Zavel::Scenes::Game
