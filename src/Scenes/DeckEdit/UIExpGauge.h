#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class ClipPlayer;
class Image;
}  // namespace engine
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit {

class ExpGaugeData;

// A growable value's gauge: its level, the fill towards the next level and the lock or max
// mark. Redrawn with a higher level than it showed, it plays its level-up mark once.
class UIExpGauge : public engine::Component {
public:
    void Redraw(const ExpGaugeData& data);

    // Template; any of them may be absent.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> levelText;
    engine::Ref<engine::Image> gauge;
    engine::Ref<engine::SceneObject> lockIcon;
    engine::Ref<engine::SceneObject> maxIcon;
    engine::Ref<engine::ClipPlayer> gaugeTypeIconAnimation;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    // 0 until the first redraw, so the first level shown never counts as a rise.
    int levelTextValue = 0;
};

}  // namespace Zavel::Scenes::DeckEdit
