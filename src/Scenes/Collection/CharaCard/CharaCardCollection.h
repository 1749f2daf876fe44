#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct CharaCollectionData;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Collection {
struct CollectionSaveData;
}

namespace Zavel::Scenes::Collection::CharaCard {

class CharaCardView;
class VoicePlayer;

// One character collection's page: the centred card with the cards before and after it in
// three views, over the centred card's picture; its voice button lists the centred card's
// voices. Made once by the menu and set up anew for every collection it opens; each visit has
// its own voice player, whose voices are unloaded when the next visit begins.
class CharaCardCollection : public engine::Component {
public:
    using CollectionData = Zavel::Common::Network::Http::Protocol::Data::CharaCollectionData;

    // Centres `charaCardId` when given and owned, else the card remembered for the
    // collection when owned, else the first owned card; with nothing owned, the first card's
    // views show silhouettes. The collection must outlive the view's use of it.
    void Initialize(const CollectionData& collection, const std::optional<std::string>& charaCardId,
                    std::shared_ptr<CollectionSaveData> saveData,
                    std::function<void()> backButtonHandler);

    const CollectionData* Collection() const { return collectionData; }
    // -1 while nothing is owned.
    int CenterIndex() const { return centerIndex; }
    const std::shared_ptr<VoicePlayer>& Voices() const { return voicePlayer; }

    // Template: the left (0), centre (1) and right (2) views.
    std::vector<engine::Ref<CharaCardView>> charaCardViewList;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> collectionTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> collectionHeaderText;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<Zavel::Common::UIComponents::UIButton> backButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> voiceButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void setCharaCard(int index);
    void onPressVoiceButton();

    const CollectionData* collectionData = nullptr;
    std::shared_ptr<CollectionSaveData> saveData;
    int centerIndex = -1;
    std::shared_ptr<VoicePlayer> voicePlayer;
};

}  // namespace Zavel::Scenes::Collection::CharaCard
