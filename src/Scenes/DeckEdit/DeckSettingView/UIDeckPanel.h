#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Common::Network::Http::Protocol::Data {
struct CharaCardDetailData;
}

namespace Zavel::Scenes::DeckEdit {

class DeckModel;
class UIExpGauge;
class UISceneCardSlotPanel;

// One deck's page: its name with the edit button, its chara card on a plate of the card's
// colour with its level and rank gauges, score and use-point rewards, and the two scene-card
// and three prop slots.
class UIDeckPanel : public engine::Component {
public:
    using SlotAction = std::function<void(int slotIndex)>;

    void InitWith(std::function<void()> onCardTapped, std::function<void()> onCardLongPressed,
                  std::function<void()> onNameEditButtonTapped, const DeckModel& deck,
                  SlotAction onSceneCardSlotTapped, SlotAction onSceneCardSlotLongPressed,
                  SlotAction onPropSlotTapped);
    // The card's growth: its level (the cap's unlock in its place while the level stands at the
    // cap) and its rank.
    void InitGrowthButtons(std::function<void()> onLevelUpTapped,
                           std::function<void()> onLevelUnlockTapped,
                           std::function<void()> onRankUpTapped);
    void Redraw(const DeckModel& deck);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> fuboScoreLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> sceneCardLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> propLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> deckNameText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> nameEditButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> charaCardButton;
    engine::Ref<engine::Image> charaCardPlate;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> charaCardNameText;
    engine::Ref<UIExpGauge> scoreLevelGauge;
    engine::Ref<UIExpGauge> skillLevelGauge;
    engine::Ref<Zavel::Common::UIComponents::UIButton> usePointRewardButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> levelUpButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> levelUnlockButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> rankUpButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> scoreText;
    engine::Ref<UISceneCardSlotPanel> sceneCardSlotPanel;
    std::array<engine::Ref<Zavel::Common::UIComponents::UIButton>, 3> propSlotButtons;
    std::array<engine::Ref<Zavel::Common::UIComponents::UIText::UIText>, 3> propSlotTexts;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    // The record the reward button lists; none for a deck without a card.
    std::shared_ptr<const Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData>
        shownCardData;
};

}  // namespace Zavel::Scenes::DeckEdit
