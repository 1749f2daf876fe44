#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class Image;
}
namespace Zavel::Common::Animation {
class AnimationPlayer;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Scenes::Common::CharaCard {
class UICharaCardLarge;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit::Prop {
class IPropSlotPanelDelegate;
class PropUserModel;
class UIPropSlotPanel;
}  // namespace Zavel::Scenes::DeckEdit::Prop

namespace Zavel::Scenes::DeckEdit {

class CharaCardPanelController;
class DeckModel;
class ICharaCardHandleDelegate;
class UISceneCardSlotPanel;

// One deck's page: its name with the edit button, its chara card large and tilted with its
// mascot idling beside it and the card's panel, on a plate of the card's colour, and the two
// scene-card and three prop slots.
class UIDeckPanel : public engine::Component {
public:
    using SlotAction = std::function<void(int slotIndex)>;
    // The mascot's clips, by their names.
    static constexpr const char* JumpOnetimeClip = "jump_onetime";
    static constexpr const char* SwayClip = "sway";
    static constexpr float cardScale = 0.7f;
    static constexpr float cardRotationZ = 5;

    void InitWith(std::function<void()> onCardTapped, std::function<void()> onCardLongPressed,
                  std::function<void()> onNameEditButtonTapped, const DeckModel& deck,
                  SlotAction onSceneCardSlotTapped, SlotAction onSceneCardSlotLongPressed,
                  Prop::IPropSlotPanelDelegate* propSlotPanelDelegate,
                  ICharaCardHandleDelegate* handleDelegate);
    void Redraw(const DeckModel& deck, const Prop::PropUserModel& propUser);
    // Uniform draws in [0, 1] for the mascot's idle loop: which clip, and how long it rests.
    void SetIdleDrawSource(std::function<double()> draw) { idleDraw = std::move(draw); }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> fuboScoreLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> sceneCardLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> propLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> deckNameText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> nameEditButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> charaCardButton;
    engine::Ref<engine::Image> charaCardPlate;
    engine::Ref<CharaCardPanelController> charaCardPanelController;
    engine::Ref<engine::SceneObject> charaCardArea;
    engine::Ref<engine::SceneObject> fuboArea;
    engine::Ref<UISceneCardSlotPanel> sceneCardSlotPanel;
    engine::Ref<Prop::UIPropSlotPanel> propPanel;
    // Shown while the deck holds no card: the card plate's sign that a tap chooses one, and
    // blank plates where the card's prop slots will be.
    engine::Ref<engine::SceneObject> emptyCardObject;
    engine::Ref<engine::SceneObject> emptyPropSlotsObject;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void redrawCard(const DeckModel& deck);
    void redrawFubo(const std::string& charaCardId);
    engine::Task idleLoop();
    void playIdleClip(const char* clip);

    engine::Ref<Zavel::Scenes::Common::CharaCard::UICharaCardLarge> charaCardLarge;
    engine::Ref<engine::Image> fuboImage;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> fuboPlayer;
    bool isStartLoadFubo = false;
    // Counts the page's own loads: the large card, the mascot and its clips.
    std::shared_ptr<Zavel::Common::Utility::LoadChecker> initChecker;
    std::function<double()> idleDraw;
};

}  // namespace Zavel::Scenes::DeckEdit
