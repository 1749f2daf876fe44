/*
 * Packs what the large card view needs to show one card. The overload for a full record picks out
 * four fields and forwards them, so the values are set in one place.
 */
#include "Scenes/Common/SceneCard/SceneCardViewParam.h"

#include <utility>

#include "Common/Network/Http/Protocol/Data/SceneCardDetailData.h"

namespace Zavel::Scenes::Common::SceneCard {

SceneCardViewParam SceneCardViewParam::Create(
    const Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData& data,
    bool isActiveSilhouette) {
    return Create(data.sceneCardId, data.sceneCardNameMsgId, data.rarity, isActiveSilhouette);
}

SceneCardViewParam SceneCardViewParam::Create(std::string sceneCardId,
                                              std::string sceneCardNameMsgId, int rarity,
                                              bool isActiveSilhouette) {
    // Scale and RotationZ keep their defaults, 0.8 and 0; a caller sets them afterwards, as the
    // detail popup does with -4.
    SceneCardViewParam param;
    param.SceneCardId = std::move(sceneCardId);
    param.SceneCardNameMsgId = std::move(sceneCardNameMsgId);
    param.Rarity = rarity;
    param.IsActiveSilhouette = isActiveSilhouette;
    return param;
}

}  // namespace Zavel::Scenes::Common::SceneCard
