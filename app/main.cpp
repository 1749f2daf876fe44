// The game's executable. For now it boots the headless engine on a placeholder
// first scene for a few seconds and exits; the real scenes plug in here.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/run_loop.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/storage/app_paths.h"

namespace {

class PlaceholderScene : public engine::Component {
protected:
    void OnStart() override { StartTask(Announce()); }

private:
    engine::Task Announce() {
        engine::Log::Info("placeholder scene running");
        while (true) {
            co_await engine::WaitSeconds{1.0};
            engine::Log::Info("frame " + std::to_string(engine::Time::FrameCount()));
        }
    }
};

void PrintUsage() {
    std::puts(
        "usage: zavel [--seconds N] [--unpaced] [--data-dir D] [--cache-dir D] "
        "[--content-dir D]\n"
        "  --seconds N  stop after N seconds of game time (default 3)\n"
        "  --unpaced    do not wait between frames\n"
        "  --data-dir, --cache-dir, --content-dir  override the application's folders");
}

}  // namespace

int main(int argc, char** argv) {
    if (!engine::AppPaths::ApplyCommandLine(argc, argv)) {
        PrintUsage();
        return 2;
    }
    engine::RunOptions options{3.0, true};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            options.maxSeconds = std::stod(argv[++i]);
        } else if (std::strcmp(argv[i], "--unpaced") == 0) {
            options.paced = false;
        } else {
            PrintUsage();
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    engine::Runtime runtime;
    runtime.Scenes().Register(0, "Splash", [] {
        engine::SceneObject::Create("Placeholder")->AddComponent<PlaceholderScene>();
    });
    runtime.Start();
    engine::RunLoop(runtime, options);
    engine::Log::Info("exiting");
    return 0;
}
