#pragma once

#include <functional>
#include <utility>

#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes {

// A scene's input that is one server answer, with the way back to the screen that opened it.
template <class TResponse>
class ResponseSceneDataPack : public SceneDataPack {
public:
    using Response = TResponse;

    ResponseSceneDataPack(Response response, std::function<void()> sceneReturnAction)
        : response(std::move(response)), sceneReturnAction(std::move(sceneReturnAction)) {}

    const Response& GetResponse() const { return response; }
    const std::function<void()>& SceneReturnAction() const { return sceneReturnAction; }

private:
    Response response;
    std::function<void()> sceneReturnAction;
};

}  // namespace Zavel::Scenes
