/*
 * Declares a list row that holds references to its visible parts and a flag for whether it shows a
 * notice; the scroll view drives it through the overridden cell methods.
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

namespace Zavel::Scenes::Information {

// A row of the notice list: its title, its publication time and the new mark.
class UIInformationItem
    : public Zavel::Common::UIComponents::UICellRecycleScrollView::UIRecycleCell {
public:
    void UpdateContent(
        Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* data) override;
    void UpdateContentOnEmpty() override;
    bool IsEmpty() const { return isEmpty; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> informationHeadlineText;
    // Gets the publication time alone, not a start and an end.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> periodText;
    engine::Ref<engine::SceneObject> newIconImage;

protected:
    void initCell() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    // True until UpdateContent gets a notice model, so a row not yet filled ignores taps.
    bool isEmpty = true;
};

}  // namespace Zavel::Scenes::Information
