#pragma once

#include "Scenes/Collection/SceneCard/Collection/SceneCardFilter.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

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

// One large picture of the preview: an owned card with its frame and name, the frame and
// veil of a card not owned, or the no-card plate with a filter's message.
class SceneCardImage : public engine::Component {
public:
    using CardData = Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData;

    // Null shows the unowned look without a frame.
    void SetupSceneCard(const CardData* sceneCard);
    void SetNoCardImage();
    void SetNoCardText(Filter filter);
    void SetAlpha(float alpha);
    void CrossFadeAlpha(float fromAlpha, float toAlpha, float duration);

    // Template.
    bool isChangeNameColorByRarity = false;
    engine::Ref<engine::Image> sceneCardImage;
    engine::Ref<engine::Image> noSceneCardImage;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> noCardText;
    engine::Ref<engine::Image> unownCardImage;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> sceneCardNameText;
    engine::Ref<Common::CrossFader> crossFader;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void hideAll();
};

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
