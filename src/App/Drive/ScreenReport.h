#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Component;
class Runtime;
}  // namespace engine
namespace Zavel::Scenes {
class SceneManager;
}

namespace Zavel::App::Drive {

// The game switches its own log off, so a run in a terminal would show nothing until it ends:
// this reports, once a frame, each scene the game opens and each dialog and popup it shows,
// with its texts, on a line of its own.
class ScreenReport {
public:
    ScreenReport(engine::Runtime& runtime, std::function<void(const std::string&)> report);
    ScreenReport(const ScreenReport&) = delete;
    ScreenReport& operator=(const ScreenReport&) = delete;
    ~ScreenReport();

private:
    void Check();
    void CheckScene();
    // True once for each window: the first frame it shows.
    bool FirstShown(engine::Component& window);

    engine::Runtime& runtime;
    int systemId = 0;
    std::function<void(const std::string&)> report;
    engine::Ref<Zavel::Scenes::SceneManager> sceneManager;
    int scene = -1;
    std::vector<engine::Ref<engine::Component>> reported;
};

}  // namespace Zavel::App::Drive
