/*
 * Fills a map's clear popup with a silhouette in three layers and a moving row of scene-card
 * pictures. Initialize measures the width of a picture, hands the common part to the base class,
 * then loads the sprites and builds the row. OnUpdate moves that row and puts pictures that leave
 * on the left back at the right end. Both use the same width, so the row keeps its spacing as it
 * goes round.
 */
#include "Scenes/StageMap/StageMapNormalClearPopup.h"

#include <utility>

#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/StageMap/StageMapUtility.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::StageMap {

namespace {
using NormalClearIdLoader =
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader;
}  // namespace

void StageMapNormalClearPopup::Initialize(const Response& response, std::function<void()> onClose,
                                          std::function<void()> playMapBgm) {
    if (scrollSceneCardImageBase) {
        // This width is both the spacing of the ticker and the unit of its wrap distance; it stays
        // 0 without a base picture, and then no row is built either.
        sceneCardWidth = engine::RectTransform::Of(scrollSceneCardImageBase->Owner()).Size().x;
    }
    initialize(response, std::move(onClose), std::move(playMapBgm));
    // The three layers show together, when the silhouette has come, even when it has not.
    const engine::Ref<engine::Image> layers[] = {scrollCharacterImage, characterImage,
                                                 characterAddImage};
    for (const auto& layer : layers) {
        if (layer) {
            layer->SetEnabled(false);
        }
    }
    // One sprite serves all three layers. The Refs are copied, since the local array is gone by
    // the time a later load answers.
    NormalClearIdLoader::LoadSilhouetteCharacter(
        response.stageMapId, nullptr,
        [a = layers[0], b = layers[1], c = layers[2]](engine::SpritePtr sprite) {
            for (const auto* layer : {&a, &b, &c}) {
                if (*layer) {
                    (*layer)->SetEnabled(true);
                    (*layer)->SetSprite(sprite);
                }
            }
        });
    buildTicker(response);
}

void StageMapNormalClearPopup::buildTicker(const Response& response) {
    if (!scrollSceneCardImageBase || !sceneCardScrollRoot) {
        return;
    }
    // The base is only a pattern and is hidden even when there are no stages to show; the copies
    // are switched on one by one.
    scrollSceneCardImageBase->Owner().SetActive(false);
    if (!response.stageDataList) {
        return;
    }
    float index = 0;
    for (const auto& stage : *response.stageDataList) {
        if (!stage.stageMaster ||
            !StageMapUtility::IsSceneCardStage(stage.stageMaster->stageType)) {
            continue;
        }
        engine::SceneObject* copy = engine::SceneObject::Instantiate(
            scrollSceneCardImageBase->Owner(), sceneCardScrollRoot.Get(), false);
        copy->SetActive(true);
        engine::Ref<engine::Image> picture = copy->GetComponent<engine::Image>();
        NormalClearIdLoader::LoadStageMapSceneStageSceneImage(
            response.stageMapId, stage.stageMaster->stageId, nullptr,
            [picture](engine::SpritePtr sprite) {
                if (picture) {
                    picture->SetSprite(std::move(sprite));
                }
            });
        // The first picture one width left of the root's origin.
        engine::Transform& transform = copy->GetTransform();
        engine::Vec3 at = transform.LocalPosition();
        // With a width of 400 the pictures start at -400, 0, 400 and so on. Skipped stages do not
        // raise the index, so they leave no gap.
        at.x = (index - 1) * sceneCardWidth;
        transform.SetLocalPosition(at);
        scrollSceneCardImageList.emplace_back(copy);
        ++index;
    }
}

void StageMapNormalClearPopup::OnUpdate() {
    if (scrollAnimationTimerAnimation && scrollAnimationTimerAnimation->IsPlay()) {
        return;
    }
    const float step = kTickerSpeed * static_cast<float>(engine::Time::DeltaTime());
    // With a width of 400 a picture wraps below -200 - 370 = -570. Five pictures make a loop of
    // 2000, so one at -571 goes to 1429, one width right of the last, which is then at 1029.
    // Adding the loop instead of setting a fixed x keeps the overshoot, and with it the spacing.
    const float wrapAt = -(sceneCardWidth / 2) - kTickerWrapMargin;
    const float loop = sceneCardWidth * static_cast<float>(scrollSceneCardImageList.size());
    for (const auto& picture : scrollSceneCardImageList) {
        if (!picture) {
            continue;
        }
        engine::Transform& transform = picture->GetTransform();
        engine::Vec3 at = transform.LocalPosition();
        at.x -= step;
        if (at.x < wrapAt) {
            at.x += loop;
        }
        transform.SetLocalPosition(at);
    }
}

void StageMapNormalClearPopup::OnCloned(const engine::CloneMap& map) {
    StageMapClearPopup::OnCloned(map);
    scrollCharacterImage = map.Remap(scrollCharacterImage);
    characterAddImage = map.Remap(characterAddImage);
    scrollAnimationTimerAnimation = map.Remap(scrollAnimationTimerAnimation);
    sceneCardScrollRoot = map.Remap(sceneCardScrollRoot);
    scrollSceneCardImageBase = map.Remap(scrollSceneCardImageBase);
}

}  // namespace Zavel::Scenes::StageMap
