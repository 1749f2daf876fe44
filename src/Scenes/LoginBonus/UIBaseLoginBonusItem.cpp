/*
 * Shows one day's reward and plays its stamp. Init fills the view and puts it in the got or open
 * state; for today's view the popup later awaits PlayGetItemAnimation, which shows both states
 * while the clip runs and then settles on got. Both paths end their state change in setItemStatus,
 * so the roots and the isGot flag agree once either has finished.
 */
#include "Scenes/LoginBonus/UIBaseLoginBonusItem.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/SetActiveIfPresent.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::LoginBonus {

namespace {

constexpr const char* kGetItemClip = "GetItem";

// Switches the image's whole object, children included, unlike SetEnabled, which is used below for
// the image component alone.
void showImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) {
        image->Owner().SetActive(shown);
    }
}

}  // namespace

// The day number goes unused in this version of Init.
void UIBaseLoginBonusItem::Init(const ItemData* itemData, bool isGotItem, std::int32_t,
                                const std::string& loadCharaCardImageId,
                                Zavel::Common::Utility::LoadChecker* checker) {
    animationPlayer = Owner().GetComponent<Zavel::Common::Animation::AnimationPlayer>();
    if (itemIconImage) {
        // The image serves as a parent for the icon made below: its own plate is not drawn, while
        // its object stays active and shows the child.
        itemIconImage->SetEnabled(false);
    }
    if (itemData != nullptr) {
        // The callback keeps its own Ref, because the icon may arrive after this view has been
        // destroyed.
        engine::Ref<engine::Image> parent = itemIconImage;
        Common::Icon::ItemIconFactory::CreateIcon(Common::Icon::ItemIcon::IconType::S, *itemData,
                                                  checker, [parent](engine::SceneObject* icon) {
                                                      if (!icon) {
                                                          return;
                                                      }
                                                      if (!parent) {
                                                          // With no parent left nobody would own the icon, so
                                                          // it is destroyed here.
                                                          engine::SceneObject::Destroy(icon);
                                                          return;
                                                      }
                                                      icon->SetParent(&parent->Owner(), false);
                                                  });
        itemQtyText->SetTextFromMessageMasterIdFormat("G_loginBonus_number_001", itemData->qty);
    } else {
        itemQtyText->SetText("");
    }
    setItemStatus(isGotItem);
    if (animationMyFuboImage) {
        // Shown with its picture only: a card without a block leaves no empty plate.
        animationMyFuboImage->SetEnabled(false);
    }
    if (!loadCharaCardImageId.empty() && animationMyFuboImage) {
        Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader::LoadBlockBase(
            loadCharaCardImageId, checker, Common::ShowSpriteOnArrival(animationMyFuboImage));
    }
    // Two switches work together: the arriving picture enables the component, while the object
    // stays inactive until the stamp plays. A picture that arrives early therefore does not show
    // before its time.
    showImage(animationMyFuboImage, false);
}

// The function is called without a check once a clip plays, so it must not be empty. It is held by
// value in the coroutine, which lets the wait below refer to it.
engine::Task UIBaseLoginBonusItem::PlayGetItemAnimation(std::function<bool()> isSkipAnimation) {
    // Above the other days while the stamp lands.
    Owner().SetAsLastSibling();
    showImage(getItemIconImage, true);
    // Both roots are active during the clip, so the open look is still there beneath the landing
    // stamp; setItemStatus at the end hides it.
    Zavel::Common::Utility::SetActiveIfPresent(notGetItemRoot, true);
    Zavel::Common::Utility::SetActiveIfPresent(getItemRoot, true);
    showImage(animationMyFuboImage, true);
    // Without the clip the view goes directly to the got state.
    if (animationPlayer && animationPlayer->HasClip(kGetItemClip)) {
        animationPlayer->Play(kGetItemClip);
        const auto playing = [this, &isSkipAnimation] {
            return animationPlayer && animationPlayer->IsPlay() && !isSkipAnimation();
        };
        co_await engine::WaitWhile{playing};
        // A skipped clip is moved to its end, so the stamp rests as it would after playing in
        // full.
        if (isSkipAnimation() && animationPlayer) {
            animationPlayer->SetTime(animationPlayer->GetTotalTime());
        }
    }
    showImage(animationMyFuboImage, false);
    setItemStatus(true);
}

// Exactly one of the two roots is left active, and the stamp image follows the got one.
void UIBaseLoginBonusItem::setItemStatus(bool isGetItem) {
    isGot = isGetItem;
    showImage(getItemIconImage, isGetItem);
    Zavel::Common::Utility::SetActiveIfPresent(getItemRoot, isGetItem);
    Zavel::Common::Utility::SetActiveIfPresent(notGetItemRoot, !isGetItem);
}

// Needed for each day of the normal sheet, which is a copy of one pattern: the references must
// lead to the copy's own parts, not the pattern's.
void UIBaseLoginBonusItem::OnCloned(const engine::CloneMap& map) {
    itemIconImage = map.Remap(itemIconImage);
    itemQtyText = map.Remap(itemQtyText);
    getItemIconImage = map.Remap(getItemIconImage);
    notGetItemRoot = map.Remap(notGetItemRoot);
    getItemRoot = map.Remap(getItemRoot);
    animationMyFuboImage = map.Remap(animationMyFuboImage);
    animationPlayer = map.Remap(animationPlayer);
}

}  // namespace Zavel::Scenes::LoginBonus
