#pragma once

#include <memory>

#include "Common/Network/WebSocket/Protocol/RoomInfoReceiveProtocol.h"
#include "Scenes/SceneBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::MultiMatching {

class MatchingController;

// The matching screen: shows the waiting members while its controller finds a room, then hands
// the room and its open connection to the MultiGame scene once its own screen has opened.
class MultiMatchingScene : public SceneBase {
public:
    using RoomInfo = Zavel::Common::Network::WebSocket::Protocol::RoomInfoReceiveProtocol;

    static void Register(engine::SceneLoader& scenes);

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override;
    void OnTransitionOpened() override;
    void OnUpdate() override;

    MatchingController* GetMatchingController() const;

    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<engine::SceneObject> matchingControllerObject;

private:
    void replaceToGame(const RoomInfo& roomInfo);

    engine::Ref<engine::SceneObject> mainCanvas;
    engine::Ref<MatchingController> matchingController;
    std::shared_ptr<RoomInfo> pendingRoomInfo;
    bool isCompletedLoadScene = false;
};

}  // namespace Zavel::Scenes::MultiMatching
