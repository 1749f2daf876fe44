/*
 * Builds the view of a single scene-card draw by creating a large card from a template at run time
 * and setting the marks around it. Initialize places and scales the new card before filling it,
 * then settles the rank block, the shared marks and the wildcard in turn. Each of these starts
 * hidden or is set both ways, so the outcome depends on the given card alone. Each call creates
 * another large card under sceneCardParent.
 */
#include "Scenes/Gacha/Result/SceneCardImage.h"

#include <string>

#include "Common/Network/Http/Protocol/Data/GachaSceneCardData.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/SceneCard/SceneCardViewParam.h"
#include "Scenes/Common/SceneCard/UISceneCardLarge.h"
#include "Scenes/Gacha/Result/SceneCardMarks.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::Result {

void SceneCardImage::Initialize(
    const Zavel::Common::Network::Http::Protocol::Data::GachaSceneCardData& card,
    Zavel::Common::Utility::LoadChecker* loadChecker) {
    using Zavel::Scenes::Common::SceneCard::SceneCardViewParam;
    using Zavel::Scenes::Common::SceneCard::UISceneCardLarge;
    // When the template yields no object, the large card is left out and the marks below are still
    // set.
    if (auto* large = engine::Runtime::Current().Templates().Instantiate<UISceneCardLarge>(
            sceneCardLargeTemplate, sceneCardParent.Get())) {
        engine::SceneObject& view = large->Owner();
        // First in sibling order, ahead of what the template already holds under the parent.
        view.SetAsFirstSibling();
        auto& transform = view.GetTransform();
        // The position is read back first so that only y changes and x and z stay as the template
        // has them.
        auto at = transform.LocalPosition();
        at.y = sceneCardPosY;
        transform.SetLocalPosition(at);
        transform.SetLocalScale({sceneCardScale, sceneCardScale, 1});
        // A card without detail data is filled from a default-constructed one, so the large card
        // is initialised in either case.
        large->Initialize(
            SceneCardViewParam::Create(
                card.detailData.value_or(
                    Zavel::Common::Network::Http::Protocol::Data::SceneCardDetailData{}),
                false),
            loadChecker);
    }
    cardRankBlock->SetActive(false);
    if (card.isRankUp) {
        // At the top rank the star of its own replaces both the normal star and the number. For
        // example, skillRank 3 below the top shows the normal star with "3".
        normalStarImage->Owner().SetActive(!card.isRankMax);
        rankText->Owner().SetActive(!card.isRankMax);
        maxRankStarImage->Owner().SetActive(card.isRankMax);
        rankText->SetText(std::to_string(card.skillRank));
        cardRankBlock->SetActive(true);
    }
    ShowSceneCardMarks(card, newImage, expUpImage, detailButton.Get());
    wildcardImage->Owner().SetActive(false);
    // The flag alone is not enough, as the item is optional and is dereferenced here. The null
    // checker means this picture is not tied to the caller's loadChecker, and true gives it its
    // native size.
    if (card.isChangedWildcard && card.gotWildcard) {
        ShowWildcardOnArrival(*card.gotWildcard, nullptr, wildcardImage, true);
    }
}

void SceneCardImage::OnCloned(const engine::CloneMap& map) {
    sceneCardParent = map.Remap(sceneCardParent);
    newImage = map.Remap(newImage);
    expUpImage = map.Remap(expUpImage);
    cardRankBlock = map.Remap(cardRankBlock);
    rankText = map.Remap(rankText);
    normalStarImage = map.Remap(normalStarImage);
    maxRankStarImage = map.Remap(maxRankStarImage);
    wildcardImage = map.Remap(wildcardImage);
    detailButton = map.Remap(detailButton);
}

}  // namespace Zavel::Scenes::Gacha::Result
