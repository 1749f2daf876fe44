/*
 * Fills one menu row with a label looked up by message id and a tap action.
 */
#include "Scenes/Setting/Menu/UISettingMenuItem.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"

namespace Zavel::Scenes::Setting::Menu {

void UISettingMenuItem::Initialize(std::string_view titleMessageId,
                                   std::function<void()> buttonAction) {
    titleLabelText->SetTextFromMessageMasterId(titleMessageId);
    // May be empty: UISettingMenuView passes an empty function for a row without a mapped action.
    actionButton->SetOnClickAction(std::move(buttonAction));
}

// Keeps a cloned row from writing to the label and button of its template.
void UISettingMenuItem::OnCloned(const engine::CloneMap& map) {
    titleLabelText = map.Remap(titleLabelText);
    actionButton = map.Remap(actionButton);
}

}  // namespace Zavel::Scenes::Setting::Menu
