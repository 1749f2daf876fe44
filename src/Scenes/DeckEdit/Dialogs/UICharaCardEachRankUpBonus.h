#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit {

// One rank's row of the rank-up bonus dialog: a reached rank shows its mark in place of its
// bonus.
class UICharaCardEachRankUpBonus : public engine::Component {
public:
    void InitWith(int rank, const std::string& msgId, bool isAcquired);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> bonusText;
    engine::Ref<engine::SceneObject> acquiredImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
