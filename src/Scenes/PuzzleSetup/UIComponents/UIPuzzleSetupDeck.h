#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/StageInfoUserDeck.h"
#include "Common/Network/Http/Protocol/SupportListResponse.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/DeckEdit/SettingViewType.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Scenes::Common::PuzzleSetup {
class UICharaCard;
class UIPropItem;
class UISceneCard;
class UISupportSettings;
}  // namespace Zavel::Scenes::Common::PuzzleSetup

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

// One page of the deck carousel: the chara card with its mascot, two scene cards, three props,
// the score and the support slot.
class UIPuzzleSetupDeck : public engine::Component {
public:
    using StageInfoUserDeck = Zavel::Common::Network::Http::Protocol::Data::StageInfoUserDeck;
    using SupportData = Zavel::Common::Network::Http::Protocol::SupportListResponse::SupportData;
    using SettingViewType = Zavel::Scenes::DeckEdit::SettingViewType;
    using DeckClickCallback = std::function<void(SettingViewType viewType, int slotNo)>;

    void Init(bool isUnlockedSceneCard1, bool isUnlockedSceneCard2, bool isUnlockedProp1,
              bool isUnlockedSupport, DeckClickCallback deckClickCallback,
              std::function<void(const std::string& charaCardId)> clickSupportCardCallback);
    // Throws std::runtime_error "キャラカードの情報が不足しています" for a deck without chara card
    // id or colour code.
    void UpdateViewDeck(const StageInfoUserDeck& deckData,
                        Zavel::Common::Utility::LoadChecker* checker);
    void UpdateSupportChara(const std::optional<SupportData>& selectedSupportData);
    // Shows the mascot figure on the page in front, hides it on the others.
    void ChangeTopDeck(bool isTopDeck);
    // Marks a page whose card cannot play the stage (a character stage is its own card's).
    void SetCanPlayStage(bool canPlay);

    // The page's own rectangle, looked up once.
    engine::RectTransform& PageRect();
    const StageInfoUserDeck& DeckData() const { return deckData; }

    // Template.
    engine::Ref<Zavel::Scenes::Common::PuzzleSetup::UICharaCard> charaCard;
    engine::Ref<Zavel::Scenes::Common::PuzzleSetup::UISceneCard> sceneCard1;
    engine::Ref<Zavel::Scenes::Common::PuzzleSetup::UISceneCard> sceneCard2;
    engine::Ref<Zavel::Scenes::Common::PuzzleSetup::UIPropItem> propItem1;
    engine::Ref<Zavel::Scenes::Common::PuzzleSetup::UIPropItem> propItem2;
    engine::Ref<Zavel::Scenes::Common::PuzzleSetup::UIPropItem> propItem3;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> scoreText;
    engine::Ref<Zavel::Scenes::Common::PuzzleSetup::UISupportSettings> supportSettings;
    std::vector<engine::Ref<engine::Image>> charaColorImageList;
    engine::Ref<engine::SceneObject> disabledCharaCardIcon;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::RectTransform> pageRect;
    bool isUnlockedSceneCard1 = false;
    bool isUnlockedSceneCard2 = false;
    bool isUnlockedProp1 = false;
    StageInfoUserDeck deckData;
};

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
