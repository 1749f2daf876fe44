#pragma once

#include <string>

namespace Zavel::Common::Network::Http::Protocol::Data {
struct SceneCardDetailData;
}

namespace Zavel::Scenes::Common::SceneCard {

// How a scene-card view shows one card: which pictures, the frame and name colour of its
// rarity, scaled and turned.
struct SceneCardViewParam {
    static constexpr float DefaultScale = 0.8f;

    static SceneCardViewParam Create(
        const Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData& data,
        bool isActiveSilhouette);
    static SceneCardViewParam Create(std::string sceneCardId, std::string sceneCardNameMsgId,
                                     int rarity, bool isActiveSilhouette);

    std::string SceneCardId;
    std::string SceneCardNameMsgId;
    int Rarity = 0;
    float Scale = DefaultScale;
    // Degrees about the screen's normal.
    float RotationZ = 0;
    bool IsActiveSilhouette = false;
};

}  // namespace Zavel::Scenes::Common::SceneCard
