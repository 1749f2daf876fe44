#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "Common/Network/Http/Protocol/Data/GachaPaymentMethodData.h"
#include "Scenes/Gacha/Data/GachaPaymentData.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::Gacha::UI {

// A play button: how many draws a payment choice buys and its price, as the player can pay
// for it now. A press hands the choice on.
class GachaPlayButton : public engine::Component {
public:
    using GachaRecord = Zavel::Common::Network::Http::Protocol::Data::GachaData;
    using PaymentMethod = Zavel::Common::Network::Http::Protocol::Data::GachaPaymentMethodData;
    using PlayHandler = std::function<void(const Data::GachaPaymentData&)>;

    // Called every frame by the screens that follow the holdings: the choice is rebuilt only
    // when the gacha, the method or the held quantity moved, so a steady frame allocates
    // nothing. A method of no draws, or one no price text can be made for, is disabled.
    void Setup(const GachaRecord& gacha, const PaymentMethod& method, std::int32_t ownItemQty,
               const PlayHandler& handler);
    // Shown, but only to say why it cannot be pressed. `disableTextMsgId` outlives the button
    // (a literal), so a repeat is told apart by its address.
    void SetupDisableButton(const char* disableTextMsgId);
    void SetButtonSize(float width, float height);
    void Hide();

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> drawText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> priceText;
    // The paying item's picture beside the price; may be absent.
    engine::Ref<engine::Image> itemIconImage;
    // Prices in paid gems show this one.
    engine::SpritePtr paidGemIconSprite;
    // Both may be absent: such a button only greys out.
    engine::Ref<engine::SceneObject> disableImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> disableText;
    // The result screens' buttons offer the draw once more, and say so.
    bool isPlayMore = false;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool shows(const GachaRecord& gacha, const PaymentMethod& method, std::int32_t own) const;

    void showDisabled(bool disabled);
    void showItemIcon(const Data::GachaPaymentData& payment);

    std::optional<Data::GachaPaymentData> shown;
    const char* disabledMsgId = nullptr;
    PlayHandler onPress;
};

}  // namespace Zavel::Scenes::Gacha::UI
