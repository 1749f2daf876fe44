#pragma once

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct GachaSceneCardData;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Gacha::Performance {

// The scene card a scene-card draw reveals, with the new mark and caption of a new card and
// the wildcard a copy at its highest rank turned into.
class SceneCardImage : public engine::Component {
public:
    using SceneCard = Zavel::Common::Network::Http::Protocol::Data::GachaSceneCardData;

    void SetSceneCard(const SceneCard& card);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cardNameText;
    engine::Ref<engine::SceneObject> sceneAcquiredCtrl;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> sceneAcquiredText;
    engine::Ref<engine::SceneObject> newCtrl;
    engine::Ref<engine::SceneObject> wildcardIconPos;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> wildcardAcquiredText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Gacha::Performance
