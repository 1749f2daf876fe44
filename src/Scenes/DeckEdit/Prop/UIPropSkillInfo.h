#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Scenes::Common::Icon {
class UIBeforeAfterText;
}
namespace Zavel::Scenes::DeckEdit {
class ExpGainData;
}

namespace Zavel::Scenes::DeckEdit::Prop {

class PropModel;

// A prop's main and sub skill: their names and values, or their values now and at the rank a
// gain reaches, the after value shown only where it changes. A prop without a sub skill leaves
// its texts empty.
class UIPropSkillInfo : public engine::Component {
public:
    // The main skill's own pair, so that it stands apart from the sub skill.
    static constexpr engine::Color MainColorBeforeChange{200 / 255.f, 110 / 255.f, 170 / 255.f, 1};
    static constexpr engine::Color MainColorAfterChange{119 / 255.f, 54 / 255.f, 132 / 255.f, 1};

    // Names and values; needs only those parts.
    void Redraw(const PropModel& prop);
    // Names, and each value before and after the gain; needs the before/after parts.
    void Redraw(const PropModel& prop, const ExpGainData& gainExpData);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> mainSkillNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> mainSkillParamText;
    engine::Ref<Scenes::Common::Icon::UIBeforeAfterText> mainSkillParamBeforeAfterText;
    engine::Ref<engine::SceneObject> mainSkillParamAfterText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> subSkillNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> subSkillParamText;
    engine::Ref<Scenes::Common::Icon::UIBeforeAfterText> subSkillParamBeforeAfterText;
    engine::Ref<engine::SceneObject> subSkillParamAfterText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
