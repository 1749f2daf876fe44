#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Common/Dialog/DialogBase.h"
#include "Scenes/SceneManager.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

// The game switches its own log off, so a run in a terminal would show nothing until it ends:
// this reports, once a frame, each scene the game opens and each dialog it shows.
class ScreenReport {
public:
    ScreenReport(engine::Runtime& runtime, std::function<void(const std::string&)> report);

private:
    void Check();

    std::function<void(const std::string&)> report;
    engine::Ref<Zavel::Scenes::SceneManager> sceneManager;
    int scene = -1;
    std::vector<engine::Ref<Zavel::Common::Dialog::DialogBase>> reported;
};
