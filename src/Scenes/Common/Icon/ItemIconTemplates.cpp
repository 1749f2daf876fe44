#include "Scenes/Common/Icon/ItemIconTemplates.h"

#include <string>

#include "Common/Resource/AssetBundle/Loader/Loader/ItemIconLoader.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Icon/ItemIconCharaCard.h"
#include "Scenes/Common/Icon/ItemIconM.h"
#include "Scenes/Common/Icon/ItemIconSceneCard.h"

namespace Zavel::Scenes::Common::Icon {
namespace {

namespace Parts = Dialog::TemplateParts;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Resource::AssetBundle::Loader::Loader::ItemIconLoader;

// The placeholder picture an icon keeps when its own picture is missing.
constexpr engine::Color kDefaultPicture{0.8f, 0.8f, 0.85f, 1};

template <class Icon>
Icon* iconRoot(engine::SceneObject& parent, const char* name, float side) {
    auto* image = Parts::Panel(parent, name, {0, 0}, {side, side}, kDefaultPicture);
    auto* icon = image->Owner().template AddComponent<Icon>();
    icon->iconImage = image;
    return icon;
}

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

}  // namespace

void RegisterItemIconTemplates(engine::TemplateRegistry& templates) {
    templates.Register(ItemIconLoader::SmallIconPath(ItemType::none), buildSmall);
    templates.Register(ItemIconLoader::MediumIconPath, buildMedium);
    templates.Register(ItemIconLoader::SmallIconPath(ItemType::chara_card), buildCharaCard);
    templates.Register(ItemIconLoader::SmallIconPath(ItemType::scene_card), buildSceneCard);
}

}  // namespace Zavel::Scenes::Common::Icon
