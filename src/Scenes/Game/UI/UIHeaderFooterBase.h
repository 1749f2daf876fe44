#pragma once

#include <array>
#include <string_view>

#include "Scenes/Game/UI/UIBase.h"

namespace Zavel::Scenes::Game::UI {

// A band above or below the board, with the cover that fever and a skill cut-in share (the
// later of the two decides) and its fever and bonus-time looks.
class UIHeaderFooterBase : public UIBase {
public:
    struct Paths {
        std::array<std::string_view, 3> coverImages;
        std::string_view themeImage;
    };

    explicit UIHeaderFooterBase(const Paths& paths) : paths(paths) {}

    void SetFever(bool value) override;
    void SetFadeSkill(bool value) override { show(fadeObject, value); }
    void SetAfter(bool value) override { isAfter = value; }
    void SetBonusTime(bool isEnable) { show(bonusTimeObject, isEnable); }
    // The whole band goes while a timed skill action runs.
    void SetSkillTimeAction(bool isSkillTimeAction) { show(baseObject, !isSkillTimeAction); }

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    const Paths& paths;
    engine::Ref<engine::SceneObject> fadeObject;
    engine::Ref<engine::SceneObject> feverObject;
    engine::Ref<engine::SceneObject> bonusTimeObject;
};

class UIHeader final : public UIHeaderFooterBase {
public:
    static constexpr Paths HeaderPaths{
        {"Cover/PanGameHeader01", "Cover/PanGameHeaderColor01", "Cover/PanGameHeaderColor02"},
        "Default/PanGameHeaderColor01"};

    UIHeader() : UIHeaderFooterBase(HeaderPaths) {}
    void SetBonusTimeHeader(bool isEnable) { SetBonusTime(isEnable); }
};

class UIFooter final : public UIHeaderFooterBase {
public:
    static constexpr Paths FooterPaths{
        {"Cover/PanGameFooter01", "Cover/PanGameFooterColor01", "Cover/panGameFooterColor02"},
        "Default/PanGameFooterColor01"};

    UIFooter() : UIHeaderFooterBase(FooterPaths) {}
    void SetBonusTimeFooter(bool isEnable) { SetBonusTime(isEnable); }
};

}  // namespace Zavel::Scenes::Game::UI
