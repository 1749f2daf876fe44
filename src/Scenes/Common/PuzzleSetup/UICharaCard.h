#pragma once

#include <optional>

#include "Common/Network/Http/Protocol/Data/StageInfoUserDeck.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PuzzleSetup/DeckSlotClick.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::Common::PuzzleSetup {

class UIDeckFubo;

// A deck's chara card: picture, frame, mascot figure and area-bonus mark. A tap opens deck
// edit on the card.
class UICharaCard : public engine::Component {
public:
    using StageInfoCharaCard =
        Zavel::Common::Network::Http::Protocol::Data::StageInfoUserDeck::StageInfoCharaCard;

    // The button on this widget's own object becomes the slot's button.
    void Init(DeckSlotClick deckClickCallback);
    void SetCharaCard(const StageInfoCharaCard& charaCardData,
                      Zavel::Common::Utility::LoadChecker* checker);
    void SetActiveFubo(bool isActive);

    // Template.
    engine::Ref<engine::Image> charaCardImage;
    engine::Ref<engine::Image> charaCardFrameImage;
    engine::Ref<UIDeckFubo> fubo;
    engine::Ref<engine::Image> areaBonusImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> transitionDeckSceneButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup
