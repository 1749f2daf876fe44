/*
 * Carries a message and a stack trace, moved in at construction and read-only afterwards.
 */
#pragma once

#include <string>
#include <utility>

#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::Error {

// The unhandled exception that led to the Error scene.
class ErrorSceneDataPack : public SceneDataPack {
public:
    ErrorSceneDataPack(std::string errorMessage, std::string stackTrace)
        : errorMessage(std::move(errorMessage)), stackTrace(std::move(stackTrace)) {}

    // A reference into the pack: a caller that suspends must keep the pack alive meanwhile.
    const std::string& ErrorMessage() const { return errorMessage; }
    const std::string& StackTrace() const { return stackTrace; }

private:
    std::string errorMessage;
    std::string stackTrace;
};

}  // namespace Zavel::Scenes::Error
