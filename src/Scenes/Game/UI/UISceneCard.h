#pragma once

#include <array>
#include <functional>

#include "Scenes/Game/UI/SkillCard/CardBarOpening.h"
#include "Scenes/Game/UI/SkillCard/CardGauge.h"
#include "Scenes/Game/UI/SkillCard/SceneCardButton.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game::UI {

// The scene-card bar: two slots, each a base with the gauge (or the lock picture of an empty
// slot) and a skill button that stands in for the base from its entrance until it has changed
// back. Every change comes from the play flow or from the end events of the button's clips.
class UISceneCard : public UIBase {
public:
    static constexpr int SceneCardNum = 2;

    void SetPause(bool value) override;
    void SetFadeSkill(bool value) override;
    void SetButtonAction(std::function<void(int sceneCardIndex)> action);
    void PlayFirstAnime();
    // An index of 2 or more is ignored.
    void SetSkillGaugeRate(int sceneCardIndex, float rate);
    void SetEnableSkillButton(int sceneCardIndex, bool set);
    bool IsEnableSkillButton(int sceneCardIndex) const;
    void SetEnableSkillPassive(int sceneCardIndex, bool set);
    void UseSkill(int sceneCardIndex);
    void PlayEndAnime(int sceneCardIndex);
    engine::Vec3 GetDestPosition(int sceneCardIndex) const;
    void SetEnable(bool isEnable) { show(baseObject, isEnable); }

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    struct SceneCard {
        int sceneCardIndex = 0;
        bool isPassive = false;
        engine::Ref<engine::SceneObject> sceneBaseObject;
        engine::Ref<SkillCard::SceneCardButton> sceneCardButton;
        SkillCard::SceneCardGauge sceneGauge;
    };
    using Anime = SkillCard::SceneCardButton::SceneCardButtonAnime;

    SceneCard* at(int sceneCardIndex);
    void onFinishStartAnimationEnd(SceneCard& card);
    void onFinishChangedAnimationEnd(SceneCard& card);
    void onFinishFirstAnime();
    void onTap(const SceneCard& card);

    SkillCard::CardBarOpening opening;
    std::array<SceneCard, SceneCardNum> cardArray;
    std::function<void(int)> onClickGameAction;
};

}  // namespace Zavel::Scenes::Game::UI
