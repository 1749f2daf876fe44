/*
 * Declares a list cell that holds both looks at once and activates the one its row calls for.
 */
#pragma once

#include "Common/UIComponents/UICellRecycleScrollView/UIRecycleCell.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Setting::HelpMenu {

// A cell of the help list: a category bar, or an article's title button.
class UIHelpMenuListItem
    : public Zavel::Common::UIComponents::UICellRecycleScrollView::UIRecycleCell {
public:
    void UpdateContent(
        Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* data) override;
    void UpdateContentOnEmpty() override;

    // Template.
    engine::Ref<engine::SceneObject> objCategoryBar;
    engine::Ref<engine::SceneObject> objHelpTitleButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textCategory;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textHelpTitle;

protected:
    // Needs objHelpTitleButton to be set, and on a clone already remapped, or the tap action lands
    // on the template's button.
    void initCell() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    // Stays null, with no tap action set, if objHelpTitleButton carries no button component.
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonHelpTitle;
    // Set while no row is shown; the tap handler checks it.
    bool isEmpty = false;
};

}  // namespace Zavel::Scenes::Setting::HelpMenu
