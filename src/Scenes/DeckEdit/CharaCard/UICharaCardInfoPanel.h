#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::DeckEdit {

class CharaCardModel;
class UIExpGauge;
}  // namespace Zavel::Scenes::DeckEdit
namespace Zavel::Scenes::Common::CharaCard {
class UICharaCardUsePoint;
}  // namespace Zavel::Scenes::Common::CharaCard

namespace Zavel::Scenes::DeckEdit {

// What a chara-card panel shows of its card: the name, score, skill, level and rank gauges,
// intimacy, its bonus on the scene's stage map, whether it plays its own music, and the buttons
// that grow it.
class UICharaCardInfoPanel : public engine::Component {
public:
    class IUICharaCardInfoPanelDelegate {
    public:
        virtual ~IUICharaCardInfoPanelDelegate() = default;
        virtual void OnScoreExpRaiseButtonTapped() = 0;
        virtual void OnScoreLevelUnlockButtonTapped() = 0;
        virtual void OnSkillExpRaiseButtonTapped() = 0;
        virtual void OnUsePointRewardButtonTapped() = 0;
    };

    // The delegate lives on this panel's object or above it.
    void InitWith(IUICharaCardInfoPanelDelegate* panelDelegate);
    // Null: no card, so no gauges, buttons or texts.
    void Redraw(const CharaCardModel* model);

    // Template. `skillDescriptionText`, `scoreLabelText` and `skillDescLabelText` may be
    // absent.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> charaCardNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> rankLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> levelLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> scoreLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillDescLabelText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> scoreText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> skillDescriptionText;
    engine::Ref<UIExpGauge> scoreLevelGauge;
    engine::Ref<UIExpGauge> skillLevelGauge;
    engine::Ref<Zavel::Common::UIComponents::UIButton> scoreExpRaiseButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> scoreLevelUnlockButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> skillExpRaiseButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> usePointRewardButton;
    // The bonus on the scene's stage map, shown only with one.
    engine::Ref<engine::SceneObject> areaBonusObject;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> areaBonusPercentText;
    engine::Ref<Zavel::Scenes::Common::CharaCard::UICharaCardUsePoint> usePoint;
    engine::Ref<engine::SceneObject> bgmIcon;
    // May be absent: dims a card the scene does not allow.
    engine::Ref<engine::SceneObject> disableCharaStageImage;
    // Under the rank's caption, in the look of the card's present frame grade.
    engine::Ref<engine::Image> rankPanel;
    engine::SpritePtr rankPanelSpriteLow;
    engine::SpritePtr rankPanelSpriteMiddle;
    engine::SpritePtr rankPanelSpriteHigh;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
