#pragma once

#include <functional>
#include <map>
#include <string>

namespace Zavel::Common::Movies {

// What a movie controller plays and what it does around the play.
struct MovieInfomation {
    enum class ObjectType { Controller = 0, ControllerUI = 1 };

    MovieInfomation() = default;
    explicit MovieInfomation(std::string moviePath) : moviePath(std::move(moviePath)) {}

    std::string moviePath;
    std::function<void()> PlayEndCallback;
    std::map<std::string, std::function<void()>> CuePointCallbackDict;
    ObjectType Type = ObjectType::Controller;
    bool IsDestroy = false;
    // MovieController only: size the object to the movie on its first frame.
    bool IsAutoScaling = true;
    // MovieController only: prepare when the controller starts.
    bool IsAutoPreapare = true;
};

}  // namespace Zavel::Common::Movies
