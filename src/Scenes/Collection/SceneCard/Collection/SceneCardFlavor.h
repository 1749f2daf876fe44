#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct SceneCardDetailData;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Collection::SceneCard::Collection {

// The focused card's flavour text on a panel that slides in and out.
class SceneCardFlavor : public engine::Component {
public:
    using CardData = Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData;

    // An owned card's own text, else the text for no card.
    void SetFlavorText(const CardData* sceneCard);
    void Show(bool isShow);
    bool IsShown() const { return isShown; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> flavorText;
    // Slid in while shown.
    engine::Ref<engine::SceneObject> panel;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool isShown = false;
};

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
