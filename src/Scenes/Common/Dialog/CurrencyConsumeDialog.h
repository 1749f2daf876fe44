#pragma once

#include <functional>
#include <span>
#include <string>

#include "Common/Dialog/DialogBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Dialog {

// The confirmation of a spend: title, text, the caller's before/after rows, cancel and
// decision. Both buttons close it through the dialog stack.
class CurrencyConsumeDialog : public Zavel::Common::Dialog::DialogBase {
public:
    // `decisionAction` is required; `elements` (the rows) are moved under the row area in
    // order, keeping their local placement.
    static CurrencyConsumeDialog* Create(const std::string& title, const std::string& content,
                                         std::function<void()> decisionAction,
                                         std::span<engine::SceneObject* const> elements);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> contentText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> cancelButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> decisionButton;
    engine::Ref<engine::SceneObject> beforeAfterArea;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void closeThroughStack();
};

}  // namespace Zavel::Scenes::Common::Dialog
