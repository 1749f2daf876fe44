/*
 * Declares the button that holds a list's sort direction. The owner calls Init once with a start
 * value and a callback, then reads Order whenever it sorts.
 */
#pragma once

#include <functional>

#include "Scenes/MyProfile/ProfileChange/ProfileChangeOrder.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::MyProfile::ProfileChange {

// Flips a list between ascending and descending on each tap, showing the direction.
class UIOrderButton : public engine::Component {
public:
    // The callback gets no argument and may be empty; the new direction is already in Order when
    // it runs.
    void Init(OrderType defaultOrderType, std::function<void()> clickCallback);
    // Public so that the popup can read it; writing it directly would leave the sprite unchanged.
    OrderType Order = OrderType::Desc;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<engine::Image> image;
    engine::SpritePtr ascButtonSprite;
    engine::SpritePtr descButtonSprite;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void showOrder();
    std::function<void()> clickCallback;
};

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
