#include "Scenes/Game/UI/UIMultiLog.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/Data/UserData.h"
#include "Common/User/UserManager.h"
#include "Scenes/Game/GameMultiInfo.h"
#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game::UI {
namespace {

// State of the top line, which lives on layer 0; updateProc compares against it to hold back the
// queue.
const std::int32_t FirstLogStateHash = engine::AnimatorHash("Log1");

}  // namespace

void UIMultiLog::init(const GameParam& gameParam) {
    if (gameParam.GameMode() != GameParam::EMode::Multi) {
        setEnableUI(false);
        return;
    }
    animator = part<engine::Animator>("");
    using Zavel::Common::UIComponents::UIText::UIText;
    for (int i = 0; i < LogNam; ++i) {
        const std::string n = "Log" + std::to_string(i + 1);
        LogObjectInfo& info = logObjectInfoArray[i];
        info.lineObject = child(n);
        info.frame = part<engine::Image>(n + "/Frame/Pan2");
        info.frameBase = part<engine::Image>(n + "/Frame/Pan1");
        info.block = part<engine::Image>(n + "/Block");
        info.nameText = part<UIText>(n + "/NameText");
        info.logText = part<UIText>(n + "/LogText");
        info.animationName = n;
        info.animationLayer = i;
    }
    if (engine::Animator* a = animator.Get()) {
        const engine::ControllerPtr& controller = a->Controller();
        for (const LogObjectInfo& info : logObjectInfoArray) {
            // The layer count is tested first, so FindState is not asked about a layer the
            // controller lacks.
            if (!controller || controller->Layers().size() <= std::size_t(info.animationLayer) ||
                controller->FindState(info.animationLayer,
                                      engine::AnimatorHash(info.animationName)) < 0) {
                noteMissing("(log state " + info.animationName + ")");
            }
        }
    }
    if (!IsUsable()) {
        return;
    }
    for (LogObjectInfo& info : logObjectInfoArray) {
        info.lineObject->SetActive(false);
        info.nameText->SetText("");
        info.logText->SetText("");
    }
    const GameMultiInfo* multiInfo = gameParam.GetGameMultiInfo();
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    // Stays 0 without a socket client or user data, and then no entry with a nonzero user number
    // gets MyColor.
    myUserNo = multiInfo && multiInfo->WebSocketClient() && user ? user->UserNo() : 0;
    multiPlayerMap = gameParam.GetUIParam()->MultiParam().PlayerMap();
}

void UIMultiLog::AddLog(int userNo, int size) {
    // Filtering here is what lets showLog use at() on the map without a check of its own.
    if (IsEnableUI() && multiPlayerMap.contains(userNo)) {
        logWaitList.push_back({userNo, size});
    }
}

void UIMultiLog::updateProc(float dt) {
    // Expiry runs before the return below, so old lines still disappear while a new one is
    // animating.
    for (LogObjectInfo& info : logObjectInfoArray) {
        info.hideTime -= dt;
        if (info.hideTime <= 0) {
            info.lineObject->SetActive(false);
        }
    }
    // A new line is still coming in.
    if (animator->CurrentState(0).nameHash == FirstLogStateHash) {
        return;
    }
    // Counts down only once the top line has left its "Log1" state, so the pause follows the
    // animation instead of overlapping it.
    if (logWaitTime > 0) {
        logWaitTime -= dt;
    }
    if (logWaitTime <= 0 && !logWaitList.empty()) {
        const LogWaitInfo entry = logWaitList.front();
        logWaitList.pop_front();
        showLog(entry);
        logWaitTime = LogDispPromiseTime;
    }
}

void UIMultiLog::showLog(const LogWaitInfo& entry) {
    int k = LogNam - 1;  // all four shown: the oldest goes
    // Older lines hold less hideTime and so vanish from the bottom up; the first inactive line is
    // therefore the one just below those shown.
    for (int i = 0; i < LogNam; ++i) {
        if (!logObjectInfoArray[i].lineObject->ActiveSelf()) {
            k = i;
            break;
        }
    }
    engine::Animator& player = *animator.Get();
    for (int j = k; j >= 1; --j) {
        LogObjectInfo& to = logObjectInfoArray[j];
        const LogObjectInfo& from = logObjectInfoArray[j - 1];
        to.lineObject->SetActive(true);
        to.frame->SetColor(from.frame->GetColor());
        to.block->SetSprite(from.block->GetSprite());
        to.nameText->SetText(from.nameText->GetText());
        to.logText->SetText(from.logText->GetText());
        to.hideTime = from.hideTime;
        to.normalFrameColor = from.normalFrameColor;
        player.Play(to.animationName, to.animationLayer, 0);
    }
    const MultiParam::MultiPlayer& member = multiPlayerMap.at(entry.userNo);
    const engine::Color c = entry.userNo == myUserNo ? MyColor : OtherColor;
    LogObjectInfo& top = logObjectInfoArray[0];
    top.lineObject->SetActive(true);
    top.frame->SetColor(c);
    top.block->SetSprite(member.BlockSprite());
    top.nameText->SetText(member.NickName());
    top.logText->SetTextFormat(MockTextFormat, entry.size);
    top.hideTime = MockHideTime;
    top.normalFrameColor = c;
    // Needs normalFrameColor set just above, and replaces the colour given to the frame if the
    // fade is on.
    setLogObjectFade(top);
    player.Play(top.animationName, top.animationLayer, 0);
}

void UIMultiLog::setLogObjectFade(LogObjectInfo& info) const {
    if (isFade) {
        for (engine::Image* image : {info.frame.Get(), info.frameBase.Get(), info.block.Get()}) {
            image->SetColor(fadeColor);
        }
        return;
    }
    // The frame's colour differs by member, so it comes back from normalFrameColor, while the
    // other two images return to white.
    info.frame->SetColor(info.normalFrameColor);
    info.frameBase->SetColor(engine::Color::White());
    info.block->SetColor(engine::Color::White());
}

void UIMultiLog::SetFadeSkill(bool value) {
    // The base call goes first because setLogObjectFade reads isFade and not the value passed
    // here.
    UIBase::SetFadeSkill(value);
    if (!IsEnableUI()) {
        return;
    }
    for (LogObjectInfo& info : logObjectInfoArray) {
        setLogObjectFade(info);
    }
}

}  // namespace Zavel::Scenes::Game::UI
