#pragma once

#include <string_view>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/CharaCard/CharaCardViewParam.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common::CharaCard {

// The large card picture with its name image and frame.
class UICharaCardLarge : public engine::Component {
public:
    static constexpr std::string_view TemplatePath =
        "InBuild/Scenes/Common/CharaCard/UITemplates/UICharaCardLarge";

    // Before the player's first download the pictures come from the build at once, by
    // character; after it they load from the card's bundles under the checker.
    void Initialize(const CharaCardViewParam& param,
                    Zavel::Common::Utility::LoadChecker* loadChecker);
    // Sets the three pictures at once; a missing one leaves its image as it was.
    void SetFuboSprite(engine::SpritePtr card, engine::SpritePtr name, engine::SpritePtr frame);

    // Template.
    engine::Ref<engine::SceneObject> cardArea;
    engine::Ref<engine::Image> cardImage;
    engine::Ref<engine::Image> charaNameImage;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::SceneObject> cardSilhouette;
    engine::Ref<engine::SceneObject> tappableFrame;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// Turns and scales a card view: the whole view by `Scale`, `area` by `RotationZ` in the world.
void PlaceCardView(engine::SceneObject& view, engine::SceneObject* area,
                   const CharaCardViewParam& param);

}  // namespace Zavel::Scenes::Common::CharaCard
