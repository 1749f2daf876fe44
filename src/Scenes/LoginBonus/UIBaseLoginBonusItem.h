#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Animation {
class AnimationPlayer;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Zavel::Scenes::LoginBonus {

// One day's reward on a login-bonus sheet: its icon and quantity, shown got (stamped) or not,
// and the stamp animation ("GetItem") that turns today's from not got to got.
class UIBaseLoginBonusItem : public engine::Component {
public:
    using ItemData = Zavel::Common::Network::Http::Protocol::Data::ItemData;

    // A day no reward covers (`itemData` null) shows no icon and no quantity.
    // `loadCharaCardImageId` names the card whose block the stamp shows, empty for none.
    virtual void Init(const ItemData* itemData, bool isGotItem, std::int32_t dayCount,
                      const std::string& loadCharaCardImageId,
                      Zavel::Common::Utility::LoadChecker* checker);
    engine::Task PlayGetItemAnimation(std::function<bool()> isSkipAnimation);
    bool IsGot() const { return isGot; }

    // Template.
    engine::Ref<engine::Image> itemIconImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> itemQtyText;
    engine::Ref<engine::Image> getItemIconImage;
    engine::Ref<engine::SceneObject> notGetItemRoot;
    engine::Ref<engine::SceneObject> getItemRoot;
    engine::Ref<engine::Image> animationMyFuboImage;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void setItemStatus(bool isGetItem);

private:
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;
    bool isGot = false;
};

}  // namespace Zavel::Scenes::LoginBonus
