#pragma once

#include <string_view>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/CharaCard/CharaCardViewParam.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::CharaCard {

// The card's mascot block, shown in its picture and its mask alike.
class UICharaCardFubo : public engine::Component {
public:
    static constexpr std::string_view TemplatePath =
        "InBuild/Scenes/Common/CharaCard/UITemplates/UICharaCardFubo";

    // The same download rule as the large card: in-build by character before the player's
    // first download, the card's bundle under the checker after it.
    void Initialize(const CharaCardViewParam& param,
                    Zavel::Common::Utility::LoadChecker* loadChecker);
    // A missing sprite leaves both images as they were.
    void SetFuboSprite(engine::SpritePtr sprite);

    // Template.
    engine::Ref<engine::SceneObject> fuboArea;
    engine::Ref<engine::Image> fuboImage;
    engine::Ref<engine::Image> fuboMaskImage;
    engine::Ref<engine::SceneObject> fuboSilhouette;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::CharaCard
