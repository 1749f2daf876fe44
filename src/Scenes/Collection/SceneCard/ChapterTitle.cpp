/*
 * Requests the title sprite of a chapter and shows it when it arrives, hiding the image if there
 * is none.
 */
#include "Scenes/Collection/SceneCard/ChapterTitle.h"

#include "Scenes/Collection/Common/CollectionSpriteManager.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Collection::SceneCard {

void ChapterTitle::SetChapterTitle(const std::string& chapterId) {
    engine::Ref<engine::Image> target = image;
    Common::CollectionSpriteManager::Instance().RequestSprite(
        Common::TargetSprite::ChapterTitle, chapterId, nullptr,
        [target](Common::CollectionSpriteManager::SpritePtr sprite) {
            // The request holds the image rather than this component, so only the image has to
            // survive until the answer.
            if (!target) {
                return;
            }
            const bool hasTitle = sprite != nullptr;
            if (hasTitle) {
                target->SetSprite(std::move(sprite));
            }
            // Disabling the image on a null sprite keeps the previous chapter's title from staying
            // on screen.
            target->SetEnabled(hasTitle);
        });
}

void ChapterTitle::OnCloned(const engine::CloneMap& map) {
    image = map.Remap(image);
}

}  // namespace Zavel::Scenes::Collection::SceneCard
