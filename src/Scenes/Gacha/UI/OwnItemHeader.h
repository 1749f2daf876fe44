#pragma once

#include <cstdint>
#include <string>

#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Gacha::Data {
class GachaInfo;
}

namespace Zavel::Scenes::Gacha::UI {

// The main view's header: the player's paid and free gems, and the tickets the selected gacha
// is paid with.
class OwnItemHeader : public engine::Component {
public:
    using GachaRecord = Zavel::Common::Network::Http::Protocol::Data::GachaData;

    // Cheap when nothing it shows changed, so the view may call it every frame and the header
    // follows a purchase made from the shortfall dialog as well as a draw.
    void UpdateDisplayedOwnItem(const GachaRecord* gachaData, const Data::GachaInfo& gachaInfo);

    // Template.
    engine::Ref<engine::SceneObject> fuboGemIconPos;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> paidText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> paidGemText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> freeText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> freeGemText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> ticketText;
    engine::Ref<engine::Image> ticketImage;
    engine::Ref<engine::SceneObject> ticketBlock;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::int64_t shownPaid = -1;
    std::int64_t shownFree = -1;
    std::int64_t shownTickets = -1;
    std::string shownTicketId;
    bool built = false;
};

}  // namespace Zavel::Scenes::Gacha::UI
