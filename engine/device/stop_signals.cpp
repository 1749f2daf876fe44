#include "engine/device/stop_signals.h"

#include <csignal>

#include "engine/core/runtime.h"
#include "engine/core/stop_after_pause.h"

namespace engine {
namespace {

volatile std::sig_atomic_t stopSignalled = 0;

void OnStopSignal(int) {
    stopSignalled = 1;
}

void Install(void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM}) {
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace

StopSignals::StopSignals(Runtime& runtime) : runtime(runtime) {
    stopSignalled = 0;
    // The handler resets itself, so a second signal finds the default action.
    Install(OnStopSignal, SA_RESETHAND | SA_RESTART);
    // The handler only sets the flag; the stop itself is frame work on the main thread.
    system = runtime.AddSystem(FramePhase::MainThread, [this] {
        if (stopSignalled != 0 && !stopping) {
            stopping = true;
            StopAfterPause(this->runtime);
        }
    });
}

StopSignals::~StopSignals() {
    Install(SIG_DFL, 0);
    runtime.RemoveSystem(system);
}

}  // namespace engine
