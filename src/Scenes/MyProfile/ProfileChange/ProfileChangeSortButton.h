#pragma once

#include <functional>

#include "Scenes/MyProfile/ProfileChange/ProfileChangeOrder.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::MyProfile::ProfileChange {

// A change popup's button for one sort key, marked while its key is the list's.
class ProfileChangeSortButton : public engine::Component {
public:
    void Init(SortType type, const char* labelMessageId, std::function<void(SortType)> callback);
    void SetSelectedImage(bool isSelect);
    SortType Type = SortType::Get;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> sortButton;
    engine::Ref<engine::SceneObject> isSelectImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> buttonNameText;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
