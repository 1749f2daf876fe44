#pragma once

#include <memory>
#include <vector>

#include "Common/Popup/PopupBase.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct CharaCardDetailData;
struct CharaCardCollectionVoiceData;
}  // namespace Zavel::Common::Network::Http::Protocol::Data
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::Collection::CharaCard {

class VoiceItem;
class VoicePlayer;

// Every voice of a card, in the server's order: unlocked ones play through the view's voice
// player, locked ones show their condition. Closing unloads the card's voices.
class VoiceListPopup : public Zavel::Common::Popup::PopupBase {
public:
    using CardData = Zavel::Common::Network::Http::Protocol::Data::CharaCardDetailData;
    using VoiceData = Zavel::Common::Network::Http::Protocol::Data::CharaCardCollectionVoiceData;

    // Made hidden, and shown once set up on `taskExecutor`. The card must outlive the popup.
    // Throws std::runtime_error when the downloaded assets hold no such popup.
    static VoiceListPopup* Create(const CardData& charaCard,
                                  std::shared_ptr<VoicePlayer> voicePlayer,
                                  engine::Component& taskExecutor);

    const std::vector<engine::Ref<VoiceItem>>& Items() const { return itemList; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<engine::SceneObject> scrollContent;
    engine::Ref<VoiceItem> templateVoiceItem;
    engine::Ref<Zavel::Common::UIComponents::UIButton> closeButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task setup(const CardData& charaCard);
    void onPressVoiceItem(const std::string& charaCardId, const VoiceData& voice);

    std::shared_ptr<VoicePlayer> voicePlayer;
    std::vector<engine::Ref<VoiceItem>> itemList;
};

}  // namespace Zavel::Scenes::Collection::CharaCard
