#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "App/Drive/ChainFinder.h"
#include "App/Drive/DriveScript.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace Zavel::App::Drive {

// Walks a drive script through the running game, one step at a time, touching the screen
// through the engine's input as a finger would. A wait that outlasts the timeout fails the
// drive; either way the game is asked to quit when `quitWhenDone`.
class Driver {
public:
    struct Options {
        double timeoutSeconds = 60;
        bool quitWhenDone = true;
    };

    Driver(engine::Runtime& runtime, std::vector<DriveStep> steps,
           std::function<void(const std::string&)> report, Options options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // What a shot step calls with its file name: writes the frame drawn last; throws on
    // failure. Without one a shot step fails the drive.
    void SetShoot(std::function<void(const std::string&)> shootFile) {
        shoot = std::move(shootFile);
    }

    // The last step done and "drive: done" reported, or a wait failed.
    bool Finished() const { return done; }
    bool Failed() const { return failed; }

    // The screen point under the centre of an object's rectangle (or of its position when it
    // has none), as the camera or canvas that shows it puts it.
    static engine::Vec2 ScreenPoint(engine::SceneObject& object);
    // The first active object, depth first, whose path ends with `path`'s segments and, when
    // `holding` is not empty, which shows that text in a text of its own or below it.
    static engine::SceneObject* FindActive(const std::string& path, std::string_view holding = {});

private:
    void Step();
    // Whether the current step is done this frame.
    bool Perform(const DriveStep& step);
    // Whether the shot was written; a failed one ends the drive.
    bool Shoot(int line, const std::string& name);
    // One frame of the finger along `path`: down on its first point, through the others, a
    // moment's rest on the last (where `shotName`, when given, is written), then up. True once
    // the finger is lifted.
    bool walkFinger(int line, const std::string& shotName);
    // One frame of a chain step: the next chain found and walked; true once the last is lifted.
    bool chainStep(const DriveStep& step);
    void Finish(bool withFailure, const std::string& line);

    engine::Runtime& runtime;
    int systemId = 0;
    std::vector<DriveStep> steps;
    std::function<void(const std::string&)> report;
    Options options;
    std::function<void(const std::string&)> shoot;
    std::size_t next = 0;
    double waited = 0;
    int framesLeft = 0;
    bool fingerDown = false;
    engine::Vec2 fingerAt;
    std::vector<engine::Vec2> path;
    std::size_t pathAt = 0;
    int moveFrame = 0;
    int restFrames = 0;
    int chainsLeft = 0;
    ChainFinder chainFinder;
    bool done = false;
    bool failed = false;
};

}  // namespace Zavel::App::Drive
