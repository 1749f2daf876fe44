#pragma once

#include <deque>

#include "Scenes/Collection/SceneCard/Collection/SceneCardFilter.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct SceneCardDetailData;
}

namespace Zavel::Scenes::Collection::SceneCard::Collection {

class SceneCardImage;

// The large view of one card. Its pictures form a ring: each change takes the oldest, sets it
// up and fades it in over the picture shown until then, so that two changes in a row never
// fade a picture out from under the new one.
class SceneCardPreview : public engine::Component {
public:
    using CardData = Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData;

    // Null shows the unowned look, as for a card not owned.
    void SetSceneCardAndCrossFade(const CardData* sceneCard, bool isInstant);
    void SetNoCardImage(Filter filter);

    // The picture in front, or null before the first change.
    SceneCardImage* ShownImage() const;

    // Template.
    float fadeDuration = 1;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    SceneCardImage* takeOldest();
    void keepPreviousWhole();

    // Filled at the first change: the template's pictures and one copy of the first.
    std::deque<engine::Ref<SceneCardImage>> sceneCardList;
    bool isRingMade = false;
};

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
