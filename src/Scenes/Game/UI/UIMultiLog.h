#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "Scenes/Game/UI/UIBase.h"
#include "Scenes/Game/UI/UIParam.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Game::UI {

// The room's burst log: up to four lines, newest on top, each with the bursting member's block
// and name for a while. New lines queue and come in at most one per LogDispPromiseTime.
class UIMultiLog : public UIBase {
public:
    static constexpr int LogNam = 4;
    static constexpr float LogDispPromiseTime = 0.5f;
    static constexpr float MockHideTime = 3.5f;
    static constexpr const char* MockTextFormat = "{0}サイズ破裂!!";
    static constexpr engine::Color MyColor{0, 252.0f / 255, 1, 1};
    static constexpr engine::Color OtherColor{1, 252.0f / 255, 0, 1};

    // A burst of `size` by the member `userNo`; one who is not in the room is not shown.
    void AddLog(int userNo, int size);
    void SetFadeSkill(bool value) override;

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float dt) override;

private:
    struct LogWaitInfo {
        int userNo;
        int size;
    };
    struct LogObjectInfo {
        engine::Ref<engine::SceneObject> lineObject;
        std::string animationName;
        int animationLayer = 0;
        engine::Ref<engine::Image> frame;
        engine::Ref<engine::Image> frameBase;
        engine::Ref<engine::Image> block;
        engine::Ref<Zavel::Common::UIComponents::UIText::UIText> nameText;
        engine::Ref<Zavel::Common::UIComponents::UIText::UIText> logText;
        float hideTime = 0;
        engine::Color normalFrameColor = engine::Color::White();
    };
    void showLog(const LogWaitInfo& entry);
    void setLogObjectFade(LogObjectInfo& info) const;

    engine::Ref<engine::Animator> animator;
    std::array<LogObjectInfo, LogNam> logObjectInfoArray;
    std::map<int, MultiParam::MultiPlayer> multiPlayerMap;
    std::deque<LogWaitInfo> logWaitList;
    float logWaitTime = 0;
    int myUserNo = 0;
};

}  // namespace Zavel::Scenes::Game::UI
