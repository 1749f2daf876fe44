#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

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
    // The view made from its template under `parent` (none: at the root) and initialised; null,
    // reported, when the template is missing.
    static UISceneCardLarge* Create(const SceneCardViewParam& param,
                                    Zavel::Common::Utility::LoadChecker* loadChecker,
                                    engine::SceneObject* parent);
    void Initialize(const SceneCardViewParam& param,
                    Zavel::Common::Utility::LoadChecker* loadChecker);

    // Template.
    engine::Ref<engine::Image> cardImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cardNameText;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::SceneObject> silhouette;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::SceneCard
