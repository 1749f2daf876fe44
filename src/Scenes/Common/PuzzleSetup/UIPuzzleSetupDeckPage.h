#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/Data/StageInfoUserDeck.h"
#include "Common/Network/Http/Protocol/SupportListResponse.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::PuzzleSetup {

class UIPropItem;
class UISceneCard;
class UISupportSettings;

// What a deck page of every setup's carousel shows alike: two scene cards, three props, the
// score and the support slot. Each setup's page adds its own card block and ways into deck edit.
class UIPuzzleSetupDeckPage : public engine::Component {
public:
    using StageInfoUserDeck = Zavel::Common::Network::Http::Protocol::Data::StageInfoUserDeck;
    using StageInfoCharaCard = StageInfoUserDeck::StageInfoCharaCard;
    using SupportData = Zavel::Common::Network::Http::Protocol::SupportListResponse::SupportData;

    virtual void UpdateViewDeck(const StageInfoUserDeck& deckData,
                                Zavel::Common::Utility::LoadChecker* checker) = 0;
    void UpdateSupportChara(const std::optional<SupportData>& selectedSupportData);
    // The carousel's page in front; a page without a mascot figure has nothing to show.
    virtual void ChangeTopDeck(bool isTopDeck);

    // The page's own rectangle, looked up once.
    engine::RectTransform& PageRect();
    const StageInfoUserDeck& DeckData() const { return deckData; }

    // Template.
    engine::Ref<UISceneCard> sceneCard1;
    engine::Ref<UISceneCard> sceneCard2;
    engine::Ref<UIPropItem> propItem1;
    engine::Ref<UIPropItem> propItem2;
    engine::Ref<UIPropItem> propItem3;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> scoreText;
    engine::Ref<UISupportSettings> supportSettings;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    // Keeps the slot locks and leads the support slot's tap on with the page's card.
    void initSlots(bool isUnlockedSceneCard1, bool isUnlockedSceneCard2, bool isUnlockedProp1,
                   bool isUnlockedSupport,
                   std::function<void(const std::string& charaCardId)> clickSupportCardCallback);
    // Keeps the deck and gives its card, or nullptr when it has no chara card id. A deck
    // without chara card id or colour code is reported ("キャラカードの情報が不足しています").
    const StageInfoCharaCard* keepDeck(const StageInfoUserDeck& deckData);
    // Draws the kept deck's scene cards and, with a card, its props and score.
    void drawSlots(Zavel::Common::Utility::LoadChecker* checker);

private:
    engine::Ref<engine::RectTransform> pageRect;
    bool isUnlockedSceneCard1 = false;
    bool isUnlockedSceneCard2 = false;
    bool isUnlockedProp1 = false;
    StageInfoUserDeck deckData;
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup
