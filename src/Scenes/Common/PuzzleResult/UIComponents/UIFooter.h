#pragma once

#include <functional>
#include <string>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Common::PuzzleResult::UIComponents {

// The result screen's bottom bar: Next, OK and Retry, shown by the screen step by step.
class UIFooter : public engine::Component {
public:
    using UIButton = Zavel::Common::UIComponents::UIButton;

    // Hides the three buttons.
    void Init();
    void SetActiveNextButton(bool isActive) { setActive(nextButton, isActive); }
    void SetActiveOKButton(bool isActive) { setActive(okButton, isActive); }
    void SetActiveRetryButton(bool isActive) { setActive(retryButton, isActive); }
    // A later call replaces the binding; without a callback the click does nothing.
    void SetClickNextButtonCallback(std::function<void()> callback);
    void SetClickOkButtonCallback(std::function<void()> callback);
    // The click plays a retry voice of the main chara card first, with or without a callback.
    void SetClickRetryButtonCallback(const std::string& mainCharaCardId,
                                     std::function<void()> callback);

    engine::Ref<UIButton> nextButton;
    engine::Ref<UIButton> okButton;
    engine::Ref<UIButton> retryButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    static void setActive(const engine::Ref<UIButton>& button, bool isActive);
    static void bind(const engine::Ref<UIButton>& button, std::function<void()> callback);
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::UIComponents
