/*
 * Builds the item icon templates and the before and after quantity row in code, and registers each
 * builder under its path. The icons start from iconRoot, which puts the component on the same
 * object as its placeholder picture; the card icons then add overlays. The component types chosen
 * here must match those ItemIconFactory looks up on the instance.
 */
#include "Scenes/Common/Icon/ItemIconTemplates.h"

#include <string>

#include "Common/Resource/AssetBundle/Loader/Loader/ItemIconLoader.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Icon/ItemIconCharaCard.h"
#include "Scenes/Common/Icon/ItemIconM.h"
#include "Scenes/Common/Icon/ItemIconSceneCard.h"
#include "Scenes/Common/Icon/UIItemQtyBeforeAfter.h"

namespace Zavel::Scenes::Common::Icon {
namespace {

namespace Parts = Dialog::TemplateParts;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Resource::AssetBundle::Loader::Loader::ItemIconLoader;

// The placeholder picture an icon keeps when its own picture is missing.
constexpr engine::Color kDefaultPicture{0.8f, 0.8f, 0.85f, 1};

// `Icon` has to be ItemIcon or a subclass, because iconImage is set on it. The panel becomes the
// root of the template and the picture at once.
template <class Icon>
Icon* iconRoot(engine::SceneObject& parent, const char* name, float side) {
    auto* image = Parts::Panel(parent, name, {0, 0}, {side, side}, kDefaultPicture);
    auto* icon = image->Owner().template AddComponent<Icon>();
    icon->iconImage = image;
    return icon;
}

// White leaves the colours of a later sprite unchanged. Raycasts are off so that the overlay does
// not catch input meant for the icon below it.
engine::Image* overlay(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                       engine::Vec2 size) {
    auto* image = Parts::Panel(parent, name, position, size, {1, 1, 1, 1});
    image->SetRaycastTarget(false);
    return image;
}

engine::SceneObject* buildSmall(engine::SceneObject& parent) {
    return &iconRoot<ItemIcon>(parent, "ItemIconS", 100)->Owner();
}

engine::SceneObject* buildMedium(engine::SceneObject& parent) {
    return &iconRoot<ItemIconM>(parent, "ItemIconM", 160)->Owner();
}

// The frame covers the full 100 square. The 40 wide block picture is centred 30 from the middle,
// so it ends at 30 + 20 = 50, exactly on the icon's edge.
engine::SceneObject* buildCharaCard(engine::SceneObject& parent) {
    auto* icon = iconRoot<ItemIconCharaCard>(parent, "ItemIconCharaCard", 100);
    icon->frameImage = overlay(icon->Owner(), "Frame", {0, 0}, {100, 100});
    icon->fuboImage = overlay(icon->Owner(), "Fubo", {30, -30}, {40, 40});
    return &icon->Owner();
}

engine::SceneObject* buildSceneCard(engine::SceneObject& parent) {
    auto* icon = iconRoot<ItemIconSceneCard>(parent, "ItemIconSceneCard", 100);
    icon->frameImage = overlay(icon->Owner(), "Frame", {0, 0}, {100, 100});
    return &icon->Owner();
}

// The after value of a row in the colour of a change.
constexpr engine::Color kChanged{0.85f, 0.3f, 0.2f, 1};

// Each text stands 90 to the right of its object area: -180 + 90 = -90 for the before side and 60
// + 90 = 150 for the after side. The two areas are left empty here.
engine::SceneObject* buildQtyRow(engine::SceneObject& parent) {
    auto* root = Parts::Child(parent, "UIItemQtyBeforeAfter", {0, 0}, {500, 120});
    auto* row = root->AddComponent<UIItemQtyBeforeAfter>();
    row->itemNameText = Parts::Text(*root, "ItemNameText", {0, 44}, {480, 32}, 22);
    row->beforeObjectArea = Parts::Child(*root, "BeforeObjectArea", {-180, -16}, {80, 80});
    row->afterObjectArea = Parts::Child(*root, "AfterObjectArea", {60, -16}, {80, 80});
    // The texts are a second component on the same root, and the row reaches them through
    // beforeAfterText.
    auto* texts = root->AddComponent<UIBeforeAfterText>();
    texts->beforeText = Parts::Text(*root, "BeforeText", {-90, -16}, {90, 32}, 24);
    texts->afterText = Parts::Text(*root, "AfterText", {150, -16}, {90, 32}, 24);
    texts->beforeColor = Parts::TextColor;
    texts->afterColor = kChanged;
    row->beforeAfterText = texts;
    return root;
}

}  // namespace

void RegisterItemIconTemplates(engine::TemplateRegistry& templates) {
    // This is the plain small icon, matching the ItemIcon that the factory expects for kinds other
    // than the two cards.
    templates.Register(ItemIconLoader::SmallIconPath(ItemType::none), buildSmall);
    // One medium template serves all item types, as the factory ignores the type at this size.
    templates.Register(ItemIconLoader::MediumIconPath, buildMedium);
    templates.Register(ItemIconLoader::SmallIconPath(ItemType::chara_card), buildCharaCard);
    templates.Register(ItemIconLoader::SmallIconPath(ItemType::scene_card), buildSceneCard);
    templates.Register(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::
                Scenes__Common__ItemQtyBeforeAfter__UITemplates__UIItemQtyBeforeAfter),
        buildQtyRow);
}

}  // namespace Zavel::Scenes::Common::Icon
