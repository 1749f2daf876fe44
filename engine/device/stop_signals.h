#pragma once

namespace engine {

class Runtime;

// SIGINT and SIGTERM stop a run as closing its window does (StopAfterPause). A second signal
// while the stop runs ends the process at once. Handlers are installed for the object's
// lifetime.
class StopSignals {
public:
    explicit StopSignals(Runtime& runtime);
    StopSignals(const StopSignals&) = delete;
    ~StopSignals();

private:
    Runtime& runtime;
    int system = 0;
    bool stopping = false;
};

}  // namespace engine
