/*
 * Turns hook calls into strings such as "r:create", so a test can check with one comparison which
 * hooks ran and in what order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

// A component that writes every hook it receives into a shared journal.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>* journal, std::string tag = "r")
        : journal(journal), tag(std::move(tag)) {}
    // Counted apart from the journal, so clearing the journal leaves it alone.
    int updates = 0;

protected:
    void OnCreate() override { note("create"); }
    void OnEnable() override { note("enable"); }
    void OnStart() override { note("start"); }
    void OnUpdate() override {
        ++updates;
        note("update");
    }
    void OnLateUpdate() override { note("late"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }
    void OnApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { note("quit"); }

private:
    void note(const char* hook) { journal->push_back(tag + ":" + hook); }
    // Not owned: the vector must outlive the component. Several recorders may share it, told apart
    // by tag.
    std::vector<std::string>* journal;
    std::string tag;
};
