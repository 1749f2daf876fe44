#pragma once

#include <cstdint>
#include <functional>

#include "Common/Popup/PopupBase.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI::Pause {

class CharaPuzzlePauseDialogParam;

// The pause dialog of a character stage: fixed titles, the main card's picture, the score and
// the resume, quit and retry buttons.
class CharaPuzzlePauseDialog : public Zavel::Common::Popup::PopupBase {
public:
    void Init(const CharaPuzzlePauseDialogParam& param);
    void SetScore(std::int64_t score);
    void SetButtonAction(std::function<void()> resumeAction, std::function<void()> quitAction,
                         std::function<void()> retryAction);

    // Editor values.
    engine::Ref<engine::Image> imageBg;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textTitle;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textStageName;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textTarget;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textScore;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonResume;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonQuit;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonRetry;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::Game::UI::Pause
