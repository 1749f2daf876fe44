#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Scenes::DeckEdit::Prop {
class PropSlotModel;
}

namespace Zavel::Scenes::Common::CharaCard {

// One prop slot of a card's details: locked, empty, or the prop's icon in its frame.
class UICharaCardProp : public engine::Component {
public:
    virtual void Redraw(const Zavel::Scenes::DeckEdit::Prop::PropSlotModel& slot);

    // Template.
    engine::Ref<engine::Image> propImage;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::SceneObject> emptyImage;
    engine::Ref<engine::SceneObject> lockImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::CharaCard
