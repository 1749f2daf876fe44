#pragma once

#include "Common/Network/Http/Protocol/Data/StagecharaCharaCardResData.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::StagecharaSelectStage {

// What a card button shows.
struct StagecharaCharaCardButtonModel {
    Zavel::Common::Network::Http::Protocol::Data::StagecharaCharaCardResData ResData;
    engine::SpritePtr SpriteCharaCard;
    engine::SpritePtr SpriteFubo;
};

// One card of the selected character: enterable with its progress, locked by intimacy, or
// obtainable from the gacha.
class UIStagecharaCharaCardButton : public engine::Component {
public:
    // Locked cards keep this tone; an enterable card loses it.
    static constexpr engine::Color kLockedTone{0.55f, 0.55f, 0.6f, 1};

    // Finds its parts among the template's children by name.
    void UpdateContent(const StagecharaCharaCardButtonModel& data);
    void UpdateContentOnEmpty();

    const std::string& CharaCardId() const { return charaCardId; }
    std::string ClearValueText() const;
    std::string OpenConditionText() const;
    bool IsLockIconShown() const;
    bool IsGachaButtonShown() const;

private:
    void findParts();

    std::string charaCardId;
    engine::Ref<engine::Image> imageFrame;
    engine::Ref<engine::Image> imageChara;
    engine::Ref<engine::Image> imageFubo;
    engine::Ref<engine::SceneObject> imageNew;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textClearValue;
    engine::Ref<engine::SceneObject> imageLockIcon;
    engine::Ref<engine::SceneObject> objectOpenConditionBg;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textOpenCondition;
    engine::Ref<engine::SceneObject> buttonGacha;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textGacha;
};

}  // namespace Zavel::Scenes::StagecharaSelectStage
