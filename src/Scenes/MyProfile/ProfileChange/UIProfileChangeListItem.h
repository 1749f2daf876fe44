#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::MyProfile::ProfileChange {

// What an icon cell and a title cell share: the tap that chooses the entry and its marks.
class UIProfileChangeListItem : public engine::Component {
public:
    void SetSelectCallback(std::function<void(const std::string&)> callback);
    void SetIconSetAcitve(bool isShow);
    void UpdateContentOnEmpty();
    const std::string& EntryId() const { return entryId; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> selectButton;
    engine::Ref<engine::SceneObject> imageIconNew;
    engine::Ref<engine::SceneObject> imageIconSet;

protected:
    void showMarks(std::string id, bool isNew, bool isSet);
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::string entryId;
};

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
