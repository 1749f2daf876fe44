#pragma once

#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}  // namespace engine
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::AreaMap {

// One row of the promotion popup: the ranking group's name, its character's ranking icon and
// the class icons before and after; the icons fill in as they load.
class AreaMapRankingClassPromotionContent : public engine::Component {
public:
    using Promotion =
        Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse::RankingClassPromotion;

    void Initialized(const Promotion& data);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankingName;
    engine::Ref<engine::Image> charaIcon;
    engine::Ref<engine::Image> beforeClassIcon;
    engine::Ref<engine::Image> afterClassIcon;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::AreaMap
