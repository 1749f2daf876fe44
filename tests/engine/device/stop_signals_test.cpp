/*
 * Raises real SIGTERM and SIGINT signals in the test process and checks, through a component that
 * records what it hears, that StopSignals turns each into one pause and one quit in the next
 * frame.
 */
#include "engine/device/stop_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

// What a component hears of the stop, in order.
struct StopRecorder : Component {
    explicit StopRecorder(std::vector<std::string>* heard) : heard(heard) {}
    void OnApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard->push_back("quit"); }
    std::vector<std::string>* heard;
};

TEST(StopSignalsTest, ASignalPausesTheAppThenQuitsOnce) {
    for (int signal : {SIGTERM, SIGINT}) {
        testing::Harness h;
        std::vector<std::string> heard;
        SceneObject::Create("app")->AddComponent<StopRecorder>(&heard);
        // Must exist before the signal is raised, since the default action of either signal would
        // end the test process.
        StopSignals signals(h.GetRuntime());
        h.StepFrames(2);
        EXPECT_TRUE(heard.empty());

        std::raise(signal);
        h.StepFrames(1);
        EXPECT_EQ(heard, (std::vector<std::string>{"pause", "quit"})) << signal;
        EXPECT_TRUE(h.GetRuntime().IsQuitRequested());
        // A second signal would now end the process: the handler resets itself.
        struct sigaction now {};
        // With a null new action, sigaction changes nothing and only reports the handler now in
        // place.
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
        h.StepFrames(2);
        EXPECT_EQ(heard.size(), 2u) << "one stop only";
    }
}

}  // namespace
}  // namespace engine
