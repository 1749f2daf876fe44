#pragma once

#include <cstdint>
#include <functional>

#include "Scenes/Game/UI/Continue/ConditionView.h"
#include "Scenes/Game/UI/UIBase.h"

namespace Zavel::Scenes::Game::UI {

namespace Continue {
class ContinueDialog;
class ContinueDialogParam;
}  // namespace Continue

// Owns the continue dialog, hidden until the play flow offers a continue.
class UIContinue : public UIBase {
public:
    void ShowDialog(const Continue::ContinueDialogParam& param);
    void HideDialog() { show(baseObject, false); }
    bool IsShow() const;
    void UpdateHaveGem(std::int64_t haveGem);
    void SetButtonAction(std::function<void()> yesAction, std::function<void()> noAction);
    // How the views describe a challenge; the shared challenge descriptions unless replaced.
    void SetDescriptionFactory(const Continue::DescriptionFactory& factory);

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    engine::Ref<Continue::ContinueDialog> continueDialog;
};

}  // namespace Zavel::Scenes::Game::UI
