#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Common::SceneCard {

struct SceneCardViewParam;

// The large scene-card picture with its rarity frame and its name in the rarity's colour.
// Scene-card pictures always come from downloaded content.
class UISceneCardLarge : public engine::Component {
public:
    // Loads the view's template under the checker, places it under `parent` (when given) and
    // hands it over initialised; its pictures may still be loading under the checker.
    static void Create(const SceneCardViewParam& param,
                       std::function<void(UISceneCardLarge&)> onCreate,
                       Zavel::Common::Utility::LoadChecker* loadChecker,
                       engine::SceneObject* parent);

    void Initialize(const SceneCardViewParam& param,
                    Zavel::Common::Utility::LoadChecker* loadChecker);
    // For callers that bring their own pictures; a missing one leaves its image as it was.
    void SetCardSprite(engine::SpritePtr card, engine::SpritePtr frame);
    void SetNameText(const std::string& nameMsgId, int rarity);

    // Template.
    engine::Ref<engine::Image> cardImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cardNameText;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::SceneObject> silhouette;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::SceneCard
