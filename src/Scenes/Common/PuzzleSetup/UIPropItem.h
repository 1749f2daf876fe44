#pragma once

#include <optional>

#include "Common/Network/Http/Protocol/Data/PropData.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleSetup/DeckSlotClick.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::Common::PuzzleSetup {

// A deck's prop slot. A slot the player cannot set up shows the lock root, with the lock icon
// only when the card itself has not opened the slot; a tap on a settable slot opens deck edit
// on it.
class UIPropItem : public engine::Component {
public:
    using PropData = Zavel::Common::Network::Http::Protocol::Data::PropData;

    void Init(int slotNo, DeckSlotClick deckClickCallback);
    void SetPropItem(const std::optional<PropData>& prop, bool isUnlockedSlot,
                     bool isConfigurableProp, Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<engine::SceneObject> slotLockRoot;
    engine::Ref<engine::Image> lockIcon;
    engine::Ref<engine::SceneObject> slotOpenRoot;
    engine::Ref<engine::Image> propItemImage;
    engine::Ref<engine::Image> frameImage;
    engine::SpritePtr blankFrameSprite;
    engine::Ref<Zavel::Common::UIComponents::UIButton> transitionDeckSceneButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup
