#pragma once

#include <functional>

#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotBase.h"

namespace Zavel::Scenes::DeckEdit {

// A scene-card slot of a deck page, its thumbnail made from the template it holds.
class UISceneCardSlot : public UISceneCardSlotBase {
public:
    void InitWith(std::function<void()> onTapped, std::function<void()> onLongPressed);
    void Redraw(const SceneCardSlotModel& slot) { redraw(slot); }

    // Template: a hidden thumbnail to copy under the thumbnail area.
    engine::Ref<UISceneCardThumbnail> thumbnailTemplate;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
