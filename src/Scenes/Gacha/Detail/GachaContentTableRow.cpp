/*
 * Fills the rows of a content table, one kind of row for each kind of thing that can be drawn. A
 * table calls Initialize through the base class; the row writes its texts at once, while its
 * picture may arrive later through a callback. Pictures are tied to the page's load checker, which
 * the page waits on before it shows itself. Scene and chara cards share their cells by
 * inheritance, and all kinds share the ratio cells.
 */
#include "Scenes/Gacha/Detail/GachaContentTableRow.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Gacha/Data/GachaContentData.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::Detail {

void GachaContentTableRow::setRatio(double ratio) {
    ratioHeaderText->SetTextFromMessageMasterId("G_gacha_detail_content_ratio_header");
    ratioText->SetTextFromMessageMasterIdFormat("G_gacha_detail_content_ratio_fmt", ratio);
}

void GachaContentTableRow::placeItemIcon(const Data::GachaContentData& content,
                                         const engine::Ref<engine::SceneObject>& iconPos,
                                         Zavel::Common::Utility::LoadChecker* loadChecker) {
    // The factory holds on to the checker it is given until the icon is made; the page may
    // close first, so it counts here on a watch of the page's checker instead.
    Zavel::Common::Utility::LoadChecker::Watch watch;
    if (loadChecker) {
        watch = loadChecker->Watched();
        // Counted before the request, so that an icon delivered at once cannot finish a load that
        // has not started.
        loadChecker->LoadStart();
    }
    Zavel::Scenes::Common::Icon::ItemIconFactory::CreateIcon(
        Zavel::Scenes::Common::Icon::ItemIcon::IconType::S, content.item, nullptr,
        [iconPos, watch](engine::SceneObject* icon) {
            // The icon takes the size of its place's plate.
            Zavel::Scenes::Common::Icon::FitIconToHolder(
                iconPos ? iconPos->GetComponent<engine::Image>() : nullptr, icon);
            // The icon may come after the page has gone, so both the place and the checker are
            // looked up again here. The finish pairs with the one start above.
            if (auto* checker = watch.Get()) {
                checker->LoadFinish();
            }
        });
}

void GachaContentTableRow::OnCloned(const engine::CloneMap& map) {
    ratioHeaderText = map.Remap(ratioHeaderText);
    ratioText = map.Remap(ratioText);
}

void SceneCardTableRow::Initialize(const Data::GachaContentData& content,
                                   Zavel::Common::Utility::LoadChecker* loadChecker) {
    placeItemIcon(content, iconPos, loadChecker);
    // The item's name and description are message ids, not texts to show as they stand.
    cardNameText->SetTextFromMessageMasterId(content.item.name);
    cardEffectText->SetMessageMasterId(content.item.description);
    setRatio(content.ratio);
}

// The base class goes first to rebind its ratio cells. A reference left out of this chain would
// make a copied row write into the row it was copied from.
void SceneCardTableRow::OnCloned(const engine::CloneMap& map) {
    GachaContentTableRow::OnCloned(map);
    iconPos = map.Remap(iconPos);
    cardNameText = map.Remap(cardNameText);
    cardEffectText = map.Remap(cardEffectText);
}

void CharaCardTableRow::Initialize(const Data::GachaContentData& content,
                                   Zavel::Common::Utility::LoadChecker* loadChecker) {
    SceneCardTableRow::Initialize(content, loadChecker);
    // Set both ways, not only switched on: a row copied from a first row with the mark showing
    // would otherwise keep it for a card without music.
    bgmIconImage->Owner().SetActive(content.bgm);
}

void CharaCardTableRow::OnCloned(const engine::CloneMap& map) {
    SceneCardTableRow::OnCloned(map);
    bgmIconImage = map.Remap(bgmIconImage);
}

void ItemTableRow::Initialize(const Data::GachaContentData& content,
                              Zavel::Common::Utility::LoadChecker* loadChecker) {
    // An item's picture is a plain sprite set on the row's image, so no icon object is made and
    // the checker goes straight to the loader.
    Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ItemIdLoader::LoadIcon(
        content.item.itemType, content.item.itemId, loadChecker,
        Zavel::Scenes::Common::SetSpriteOnArrival(itemImage));
    itemNameText->SetTextFromMessageMasterId(content.item.name);
    itemEffectText->SetMessageMasterId(content.item.description);
    setRatio(content.ratio);
}

void ItemTableRow::OnCloned(const engine::CloneMap& map) {
    GachaContentTableRow::OnCloned(map);
    itemImage = map.Remap(itemImage);
    itemNameText = map.Remap(itemNameText);
    itemEffectText = map.Remap(itemEffectText);
}

}  // namespace Zavel::Scenes::Gacha::Detail
