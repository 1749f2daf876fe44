/*
 * Carries what the Gacha scene needs to start from the code that opens it to
 * GachaScene::LoadResources. The constructors take their arguments by value and move them in, so
 * the pack keeps its own copy of the answer and the callback.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Common/Network/Http/Protocol/GachaListResponse.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::Gacha {

// The Gacha scene's input: the "gacha/list" answer, the caller's way back, and the gacha or
// type to show first. Each constructor sets only its own fields.
class GachaSceneDataPack : public SceneDataPack {
public:
    using GachaListResponse = Zavel::Common::Network::Http::Protocol::GachaListResponse;

    GachaSceneDataPack(GachaListResponse responseData, std::function<void()> loadPreviousScene)
        : ResponseData(std::move(responseData)), LoadPreviousScene(std::move(loadPreviousScene)) {}
    GachaSceneDataPack(GachaListResponse responseData, std::function<void()> loadPreviousScene,
                       Zavel::Common::Network::Http::Protocol::Data::GachaType gachaType)
        : ResponseData(std::move(responseData)),
          LoadPreviousScene(std::move(loadPreviousScene)),
          GachaType(gachaType) {}
    // GachaType keeps its default here, so a pack made with an id also reports scene.
    GachaSceneDataPack(GachaListResponse responseData, std::function<void()> loadPreviousScene,
                       std::string gachaId)
        : ResponseData(std::move(responseData)),
          LoadPreviousScene(std::move(loadPreviousScene)),
          GachaId(std::move(gachaId)) {}

    GachaListResponse ResponseData;
    std::function<void()> LoadPreviousScene;
    // Empty unless the constructor taking an id was used.
    std::optional<std::string> GachaId;
    // The first and third constructors leave this default, so scene alone does not show that the
    // caller chose it.
    Zavel::Common::Network::Http::Protocol::Data::GachaType GachaType =
        Zavel::Common::Network::Http::Protocol::Data::GachaType::scene;
};

}  // namespace Zavel::Scenes::Gacha
