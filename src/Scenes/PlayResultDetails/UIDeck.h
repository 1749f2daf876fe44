#pragma once

#include "Common/Network/Http/Protocol/Data/PlayDataDeck.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/PlayResultDetails/UIPropItem.h"
#include "Scenes/Common/PlayResultDetails/UISceneCard.h"
#include "Scenes/PlayResultDetails/PlayResultDetailsOpenType.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::PlayResultDetails {

// The played deck: the main character's card, frame and block, two scene cards and three props.
class UIDeck : public engine::Component {
public:
    using PlayDataDeck = Zavel::Common::Network::Http::Protocol::Data::PlayDataDeck;
    using UIText = Zavel::Common::UIComponents::UIText::UIText;

    // The note that this is a recorded high score shows only for one.
    void Init(const PlayDataDeck& deckData, OpenType openType,
              Zavel::Common::Utility::LoadChecker* checker);

    // Template.
    engine::Ref<UIText> titleText;
    engine::Ref<UIText> annotationText;
    engine::Ref<engine::Image> charaCardImage;
    engine::Ref<engine::Image> charaCardFrameImage;
    engine::Ref<engine::Image> blockImage;
    engine::Ref<Scenes::Common::PlayResultDetails::UISceneCard> sceneCard1;
    engine::Ref<Scenes::Common::PlayResultDetails::UISceneCard> sceneCard2;
    engine::Ref<Scenes::Common::PlayResultDetails::UIPropItem> propItem1;
    engine::Ref<Scenes::Common::PlayResultDetails::UIPropItem> propItem2;
    engine::Ref<Scenes::Common::PlayResultDetails::UIPropItem> propItem3;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::PlayResultDetails
