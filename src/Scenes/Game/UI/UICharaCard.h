#pragma once

#include <array>
#include <functional>

#include "Scenes/Game/UI/SkillCard/CardBarOpening.h"
#include "Scenes/Game/UI/SkillCard/CardGauge.h"
#include "Scenes/Game/UI/SkillCard/CharaCardButton.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game::UI {

// The character-card bar: the main character's card and, in a stage play with one, the support
// card. A card's button comes in when the play flow reports its gauge full, loops while it
// waits for a tap and leaves once the skill is used. It decides nothing about skills: a tap on
// a full card goes to the play flow.
class UICharaCard : public UIBase {
public:
    static constexpr int CharaCardNum = 2;
    enum class EState { Wait = 0, Prepare = 1, Full = 2, Use = 3, End = 4 };

    void SetPause(bool value) override;
    void SetFadeSkill(bool value) override;
    void SetButtonAction(std::function<void(int charaIndex)> action);
    void PlayFirstAnime();
    void SetSkillGaugeRate(int charaIndex, float rate);
    void SetEnableSkillButton(int charaIndex, bool enabled);
    bool IsEnableSkillButton(int charaIndex) const;
    void UseSkill(int charaIndex);
    void SetNotUse(int charaIndex);
    // Set when the first filling of the board starts; never cleared.
    void CheckGauge(bool value) { checkGauge = value; }
    bool CheckGauge() const { return checkGauge; }
    void SetSkillActive(bool value) { isSkillActive = value; }
    // The gauge of the first card with that character, else the origin.
    engine::Vec3 getDestPosition(int charaIndex) const;
    void SetEnable(bool isEnable) { show(baseObject, isEnable); }
    EState State(int slot) const { return cardArray[static_cast<std::size_t>(slot)].state; }

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float dt) override;

private:
    struct CharaCard {
        EState state = EState::Wait;
        int charaIndex = -1;
        engine::Ref<SkillCard::CharaCardButton> charaButton;
        SkillCard::CharaCardGauge charaGauge;
    };
    using Anime = SkillCard::CharaCardButton::CharaCardButtonAnime;

    void onFinishSkillStartAnimation(CharaCard& card);
    void onFinishSkillEndAnimation(CharaCard& card);
    void onFinishFirstAnime();
    void onTap(const CharaCard& card);
    template <class F>
    void forEachCard(int charaIndex, F&& f);

    SkillCard::CardBarOpening opening;
    std::array<CharaCard, CharaCardNum> cardArray;
    std::function<void(int)> onClickGameAction;
    bool isSkillActive = false;
    bool checkGauge = false;
};

}  // namespace Zavel::Scenes::Game::UI
