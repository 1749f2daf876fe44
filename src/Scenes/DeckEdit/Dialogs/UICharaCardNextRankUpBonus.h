#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::DeckEdit {

// The rank growth's bonus area: the bonuses of every rank-up and the bonus of the rank the
// chosen items reach, or of the next rank while they reach none; its help opens the full list.
class UICharaCardNextRankUpBonus : public engine::Component {
public:
    void InitWith(int currentRank, int resultRank);
    void Redraw(int currentRank, int resultRank);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> helpButton;
    // Hidden; the common bonuses are copies of it, each `commonStep` on from the one before.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> bonusTextTemplate;
    engine::Vec2 commonStep{};
    // Where the copy that names the rank's own bonus goes.
    engine::Ref<engine::SceneObject> nextRankPlace;

    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> nextRankText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
