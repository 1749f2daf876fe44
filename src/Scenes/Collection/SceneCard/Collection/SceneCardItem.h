#pragma once

#include <functional>

#include "Scenes/Collection/Common/PageScrollList.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct SceneCardDetailData;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace engine {
class Image;
}
namespace Zavel::Scenes::Collection::Common {
class CrossFader;
}

namespace Zavel::Scenes::Collection::SceneCard::Collection {

// One card of a chapter's run: its picture (or the placeholder of a card not owned) in its
// small frame, with its number. It fades out while in focus, where the preview shows it.
class SceneCardItem : public engine::Component,
                      public Common::PageScrollList::IScrollItemHandler,
                      public engine::PointerClickHandler {
public:
    using CardData = Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData;

    // The card must outlive the item.
    void Initialize(CardData& sceneCard, int cardIndex, bool isNewCard,
                    std::function<void(SceneCardItem&)> tapHandler);
    void OnSelectItem() override;
    void OnDeselectItem() override;
    void OnPointerClick(engine::PointerEvent& event) override;

    CardData* SceneCardData() const { return sceneCardData; }
    bool IsNewCard() const { return isNewCard; }
    int CardIndex() const { return cardIndex; }
    void SetCardIndex(int index) { cardIndex = index; }

    // Template.
    float fadeDuration = 0.3f;
    engine::Ref<engine::Image> cardImage;
    engine::Ref<engine::Image> noCardImage;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> cardNumberText;
    engine::Ref<Common::CrossFader> crossFader;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    CardData* sceneCardData = nullptr;
    int cardIndex = 0;
    bool isNewCard = false;
    std::function<void(SceneCardItem&)> tapHandler;
};

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
