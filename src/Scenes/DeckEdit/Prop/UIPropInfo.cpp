/*
 * Draws a prop's icon, frame, rank plate and rank number, loading the pictures through one sprite
 * cache shared by all instances. Redraw turns the prop's kind and grade into paths, and show hands
 * each path to the cache with the string member that belongs to that picture.
 */
#include "Scenes/DeckEdit/Prop/UIPropInfo.h"

#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/Prop/PropModel.h"
#include "Scenes/DeckEdit/Prop/PropPicturePaths.h"
#include "Scenes/DeckEdit/SpriteCacheHolder.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit::Prop {

bool UIPropInfo::EnableSpriteCache = false;

// Built on first use and kept from then on, so clearing it affects every instance.
SpriteCacheHolder& UIPropInfo::SpriteCache() {
    static SpriteCacheHolder cache;
    return cache;
}

void UIPropInfo::ChangeSpriteCacheEnable(bool enable) {
    EnableSpriteCache = enable;
    // Switching on only sets the flag; switching off also empties the cache.
    if (!enable) {
        SpriteCache().Clear();
    }
}

void UIPropInfo::Redraw(const PropModel* prop, Zavel::Common::Utility::LoadChecker* checker) {
    // With no prop the earlier pictures and rank stay as they were, so the caller must hide them
    // if they should not be seen.
    if (!prop) {
        return;
    }
    const auto& data = *prop->Data;
    show(itemImage, itemPath, PropPicturePaths::Icon(data.propKind), checker);
    if (propLevelText) {
        // A prop without rank data shows 0.
        propLevelText->SetText(std::to_string(data.rankData ? data.rankData->current : 0));
    }
    if (frameImage) {
        show(frameImage, framePath, PropPicturePaths::Frame(data.frameGrade), checker);
    }
    if (rankBaseImage) {
        show(rankBaseImage, rankBasePath, PropPicturePaths::RankBase(data.frameGrade), checker);
    }
}

// askedPath is taken by reference and there is one per picture, so requests for the icon, frame
// and plate do not overwrite each other's record.
void UIPropInfo::show(engine::Ref<engine::Image> image, std::string& askedPath,
                      const std::string& path, Zavel::Common::Utility::LoadChecker* checker) {
    SpriteCache().ShowLatestIn(engine::Ref<engine::Component>(this), image, askedPath, path,
                               EnableSpriteCache, checker);
}

void UIPropInfo::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    propLevelText = map.Remap(propLevelText);
    itemImage = map.Remap(itemImage);
    frameImage = map.Remap(frameImage);
    rankBaseImage = map.Remap(rankBaseImage);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
