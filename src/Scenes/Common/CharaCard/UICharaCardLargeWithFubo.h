#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Scenes/Common/CharaCard/CharaCardViewParam.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Common::CharaCard {

class UICharaCardFubo;
class UICharaCardLarge;

// The large card with its mascot beside it, each turned its own way, as the growth results,
// the level unlock and the gacha show a card.
class UICharaCardLargeWithFubo : public engine::Component {
public:
    static constexpr std::string_view TemplatePath =
        "InBuild/Scenes/Common/CharaCard/UITemplates/UICharaCardLargeWithFubo";

    // Places the view under `parent` (when given) and hands it over, its pictures perhaps still
    // loading under the checker; the card always shows its silhouette object. Null when the
    // template is missing, so that the caller can go on without it.
    static void Create(CharaCardViewParam param,
                       const std::function<void(UICharaCardLargeWithFubo*)>& onCreate,
                       Zavel::Common::Utility::LoadChecker* loadChecker,
                       engine::SceneObject* parent);

    // Template.
    engine::Ref<engine::SceneObject> cardArea;
    engine::Ref<engine::SceneObject> fuboArea;
    float cardRotate = -6;
    float fuboRotate = 6;

    engine::Ref<UICharaCardLarge> card;
    engine::Ref<UICharaCardFubo> fubo;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::CharaCard
