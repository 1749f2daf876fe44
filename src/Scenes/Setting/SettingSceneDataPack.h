#pragma once

#include <functional>
#include <utility>

#include "Common/Network/Http/Protocol/SettingInfoResponse.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::Setting {

// The settings scene's input: the "setting/info" answer and the way back to the screen that
// opened it.
class SettingSceneDataPack : public SceneDataPack {
public:
    using Response = Zavel::Common::Network::Http::Protocol::SettingInfoResponse;

    SettingSceneDataPack(std::function<void()> loadPreviousScene, Response responseData)
        : LoadPreviousScene(std::move(loadPreviousScene)), responseData(std::move(responseData)) {}

    std::function<void()> LoadPreviousScene;
    Response responseData;
};

}  // namespace Zavel::Scenes::Setting
