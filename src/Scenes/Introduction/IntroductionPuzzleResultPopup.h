#pragma once

#include <functional>
#include <string_view>

#include "Common/Network/Http/Protocol/IntroductionData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Popup/ContentsWrapPopup.h"
#include "Scenes/Common/PuzzleResult/UIComponents/UIScore.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Introduction {

// The tutorial puzzle's result: the score counted up to at least the target, the area and the
// lesson, then Retry (the popup stays) or OK (the popup closes first).
class IntroductionPuzzleResultPopup : public engine::Component {
public:
    using IntroductionData = Zavel::Common::Network::Http::Protocol::IntroductionData;
    static constexpr std::string_view TemplatePath =
        "InBuild/Scenes/Introduction/UITemplates/IntroPuzzleResult";

    static IntroductionPuzzleResultPopup* Create(const IntroductionData& data,
                                                 std::function<void()> onOk,
                                                 std::function<void()> onRetry);

    // Template.
    engine::Ref<Scenes::Common::PuzzleResult::UIComponents::UIScore> score;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> areaNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> tutorialText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> retryButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> resultPlayer;
    // Over the popup while the score counts: a tap ends the count.
    engine::Ref<Zavel::Common::UIComponents::UITouchArea> skipArea;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void initWith(const IntroductionData& data, std::function<void()> onOk,
                  std::function<void()> onRetry);
    engine::Task waitForReady();

    Zavel::Common::Utility::LoadChecker initChecker;
    engine::Ref<Scenes::Common::Popup::ContentsWrapPopup> popupImpl;
};

}  // namespace Zavel::Scenes::Introduction
