#pragma once

#include <optional>

#include "Common/Network/Http/Protocol/Data/StageInfoUserDeck.h"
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

// A deck's scene-card slot: locked, empty or holding a card with its stage-bonus mark. A tap
// on an unlocked slot opens deck edit on it.
class UISceneCard : public engine::Component {
public:
    using StageInfoSceneCard =
        Zavel::Common::Network::Http::Protocol::Data::StageInfoUserDeck::StageInfoSceneCard;

    void Init(int slotNo, DeckSlotClick deckClickCallback);
    void SetSceneCard(const std::optional<StageInfoSceneCard>& sceneCardData, bool isUnlockedSlot,
                      Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<engine::SceneObject> cardSlotLockRoot;
    engine::Ref<engine::SceneObject> cardSlotOpenRoot;
    engine::SpritePtr cardBlankSprite;
    engine::Ref<engine::Image> sceneCardImage;
    engine::Ref<engine::Image> sceneCardFrameImage;
    engine::Ref<engine::Image> challengeBonusIconImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> transitionDeckSceneButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup
