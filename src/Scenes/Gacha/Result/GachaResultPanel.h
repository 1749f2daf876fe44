#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/GachaData.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Gacha {
namespace Data {
class GachaInfo;
class GachaPaymentData;
}  // namespace Data
namespace UI {
class GachaPlayButton;
class GachaTicketCountPanel;
}  // namespace UI

namespace Result {

// What the single-card and the multi-card panel of both result screens share: the drawn cards'
// views, opened one by one, the ticket line and the play-again buttons, which follow the
// player's holdings every frame while the panel is shown.
class GachaResultPanel : public engine::Component {
public:
    using GachaRecord = Zavel::Common::Network::Http::Protocol::Data::GachaData;
    using PaymentMethod = Zavel::Common::Network::Http::Protocol::Data::GachaPaymentMethodData;
    using PlayHandler = std::function<void(const Data::GachaPaymentData&)>;

    // Touches are blocked while the cards come up; no cards, no block.
    engine::Task PlayCardOpenAnimation();
    // The views in use, in card order.
    const std::vector<engine::Ref<engine::SceneObject>>& CardList() const { return cardList; }

    // Template.
    float cardOpenInterval = 0.1f;
    engine::Ref<UI::GachaTicketCountPanel> ticketCountPanel;
    engine::Ref<UI::GachaPlayButton> playButtonSingle;
    engine::Ref<UI::GachaPlayButton> playButtonMulti;

protected:
    void keep(const std::optional<GachaRecord>& gachaData, const Data::GachaInfo& gachaInfo,
              PlayHandler pressPlayButtonHandler);
    // The one card goes to `image` (the single panel's); several go to the icons in order, as
    // many as there are icons, the rest of the icons hidden. Each view in use starts hidden.
    template <class Image, class Icon, class Card>
    void placeCards(const engine::Ref<Image>& image, const std::vector<engine::Ref<Icon>>& icons,
                    const std::vector<Card>& cards,
                    Zavel::Common::Utility::LoadChecker* loadChecker) {
        cardList.clear();
        if (cards.size() == 1) {
            if (image) {
                image->Initialize(cards.front(), loadChecker);
                image->Owner().SetActive(false);
                cardList.emplace_back(&image->Owner());
            }
            return;
        }
        for (const auto& icon : icons) {
            icon->Owner().SetActive(false);
        }
        for (std::size_t i = 0; i < cards.size() && i < icons.size(); ++i) {
            icons[i]->Initialize(cards[i], loadChecker);
            cardList.emplace_back(&icons[i]->Owner());
        }
    }
    virtual void updateGachaPlayButtons() = 0;
    std::int32_t own(const PaymentMethod& method) const;
    void setPlayButton(UI::GachaPlayButton& button, const PaymentMethod& method);

    void OnUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

    std::vector<engine::Ref<engine::SceneObject>> cardList;
    std::optional<GachaRecord> gachaData;
    const Data::GachaInfo* gachaInfo = nullptr;
    PlayHandler pressPlayButtonHandler;
};

}  // namespace Result
}  // namespace Zavel::Scenes::Gacha
