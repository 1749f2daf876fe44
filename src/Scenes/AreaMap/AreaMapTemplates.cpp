/*
 * Registers code-built templates for the area map's stage map icons, road signs, buildings, play
 * icons, download dialog and button frame, and calls the sibling functions for mascots, list and
 * promotion popup. Tables give the ids and positions, and one row can feed several registrations,
 * so related objects stay together when a row changes. The builders make static trees and wire
 * component references; clips and timelines are attached here too. Objects are named after their
 * ids, and the same ids complete the asset paths.
 */
#include "Scenes/AreaMap/AreaMapTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/AreaMapIdLoaders.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/AreaMap/AreaMapFuboTemplates.h"
#include "Scenes/AreaMap/AreaMapListTemplates.h"
#include "Scenes/AreaMap/AreaMapPromotionTemplates.h"
#include "Scenes/AreaMap/Implement/Dialog/AreaMapStageMapAssetBundleDownloadDialog.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Frame/AreaMapFrame.h"
#include "Scenes/AreaMap/Implement/Hierarchy/RoadName/AreaMapRoadName.h"
#include "Scenes/Common/ChromeClips.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "engine/animation/timeline.h"
#include "engine/animation/timeline_player.h"
#include "engine/text/format.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::AreaMap {
namespace {

namespace Parts = Common::Dialog::TemplateParts;

constexpr engine::Color kFlag{0.85f, 0.25f, 0.3f, 1};
// Each OnTap colour is a lighter partner of its normal colour, which makes a press visible.
constexpr engine::Color kFlagOnTap{1.0f, 0.55f, 0.3f, 1};
constexpr engine::Color kPlate{0.95f, 0.9f, 0.75f, 1};
constexpr engine::Color kPlateOnTap{1.0f, 0.97f, 0.85f, 1};
constexpr engine::Color kArrow{1.0f, 0.85f, 0.1f, 1};
constexpr engine::Color kGauge{0.98f, 0.75f, 0.2f, 1};
constexpr engine::Color kGaugeBack{0.55f, 0.5f, 0.45f, 1};
constexpr engine::Color kMenu{0.2f, 0.36f, 0.55f, 1};
constexpr engine::Color kBadge{0.9f, 0.15f, 0.15f, 1};
constexpr engine::Color kPlayIcon{0.9f, 0.35f, 0.6f, 1};
constexpr engine::Color kPlayIconOnTap{1.0f, 0.6f, 0.8f, 1};
constexpr engine::Color kBuilding{0.8f, 0.62f, 0.42f, 1};
constexpr engine::Color kRoof{0.7f, 0.2f, 0.18f, 1};
// Used for walls and roof alike, so a locked building is a single grey.
constexpr engine::Color kLocked{0.5f, 0.5f, 0.52f, 1};
constexpr engine::Color kSign{0.45f, 0.3f, 0.2f, 1};

// The local server's maps and where their icons stand on the map: once the second building
// opens, the map is taller and wider than the screen.
struct IconPlace {
    // Names the icon object and the sign object, and completes the path of each.
    const char* stageMapId;
    engine::Vec2 position;
};
// Every row is registered twice, as an icon and as a road-name sign. The sign's place is computed
// from the icon's, so moving a row moves both.
constexpr IconPlace kIcons[] = {
    {"stagemap_001", {-120, -200}},
    {"stagemap_901", {200, 420}},
    {"stagemap_902", {-150, 980}},
};

// The local server's buildings and where they stand: the first near the first map, the
// second among the maps it opens.
struct BuildingPlace {
    const char* buildingId;
    engine::Vec2 position;
};
// Every row yields three templates: the opened building, the locked one and the opening animation.
constexpr BuildingPlace kBuildings[] = {
    {"building_001", {-260, -60}},
    {"building_002", {-20, 200}},
};
constexpr engine::Vec2 kBuildingSize{180, 150};
// The open animation's flash and how long it plays.
constexpr double kOpenFlashSeconds = 0.9;
// Longer than the flash by 0.1 seconds, so the flash is gone before the timeline ends. Keep it at
// least as long as the flash.
constexpr double kOpenAnimationSeconds = 1.0;

// The two states differ in colour alone. Name, place and size are the same, so one can replace the
// other without a jump.
engine::SceneObject* buildBuilding(engine::SceneObject& parent, const BuildingPlace& place,
                                   bool isOpened) {
    auto* root = Parts::Child(parent, place.buildingId, place.position, kBuildingSize);
    Parts::Panel(*root, "BuildingImage", {0, 0}, kBuildingSize, isOpened ? kBuilding : kLocked);
    // The roof is 200 wide over walls of 180, so it juts out by 10 on each side. It takes no
    // presses, which leaves the wall image as the part to hit.
    Parts::Panel(*root, "Roof", {0, 60}, {200, 40}, isOpened ? kRoof : kLocked)
        ->SetRaycastTarget(false);
    return root;
}

// A flash over the building that plays once.
engine::SceneObject* buildOpenAnimation(engine::SceneObject& parent) {
    // Built at the parent's origin and 40 larger than a building in both directions, so around a
    // building's middle it overlaps by 20 on each side.
    auto* root = Parts::Child(parent, "OpenAnimation", {0, 0}, {220, 190});
    Parts::Panel(*root, "Flash", {0, 0}, {220, 190}, kArrow)->SetRaycastTarget(false);
    engine::TimelineTrack flash;
    flash.name = "Flash";
    // The path refers to the panel created above by its name; rename the two together.
    flash.path = "Flash";
    // An activation track switches its object on and off: here the flash is on from 0 to 0.9
    // seconds.
    flash.kind = engine::TimelineTrackKind::Activation;
    flash.start = 0;
    flash.end = kOpenFlashSeconds;
    auto* player = root->AddComponent<engine::TimelinePlayer>();
    player->SetTimeline(std::make_shared<const engine::Timeline>(
        "BuildingOpen", kOpenAnimationSeconds, std::vector<engine::TimelineTrack>{flash}));
    return root;
}

// The root carries the map position, and everything else is placed relative to it. Plates and
// flags stay open to presses, while arrow, balloon and profile let them through.
engine::SceneObject* buildIcon(engine::SceneObject& parent, const IconPlace& place) {
    auto* root = Parts::Child(parent, place.stageMapId, place.position, {140, 160});
    Parts::Panel(*root, "NormalImage", {0, -30}, {140, 100}, kPlate);
    // Lies exactly over the normal image, and neither is hidden here, so which look shows has to
    // be chosen after the build. The same goes for the two flags.
    Parts::Panel(*root, "OnTapImage", {0, -30}, {140, 100}, kPlateOnTap);
    auto* flag = Parts::Panel(*root, "NormalFlag", {0, 45}, {40, 60}, kFlag);
    // The player sits on the flag and not on the icon's root, so its clip applies to the flag. It
    // waits for a start under the name "Default".
    auto* waving = flag->Owner().AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    waving->SetAutoPlay(false);
    waving->AddClip("Default", Common::ChromeClip("AreaMapFlagDefault"));
    Parts::Panel(*root, "OnTapFlag", {0, 45}, {40, 60}, kFlagOnTap);
    Parts::Panel(*root, "ArrowEffect", {0, 105}, {36, 36}, kArrow)->SetRaycastTarget(false);
    Parts::Panel(*root, "Balloon", {70, 90}, {60, 40}, engine::Color::White())
        ->SetRaycastTarget(false);
    auto* profile = Parts::Child(*root, "Profile", {-70, 60}, {64, 64});
    auto* pannel = Parts::Panel(*profile, "Pannel", {0, 0}, {64, 64}, engine::Color::White());
    pannel->SetRaycastTarget(false);
    // 56 within 64 leaves a white rim of 4 around the picture.
    Parts::Panel(pannel->Owner(), "ProfileIcon", {0, 0}, {56, 56}, engine::Color::White())
        ->SetRaycastTarget(false);
    return root;
}

// A map's road-name sign, below its icon.
engine::SceneObject* buildRoadName(engine::SceneObject& parent, const IconPlace& place) {
    // For stagemap_001 at {-120, -200} the sign lands at {-120, -310}. The icon's plate ends 80
    // below the icon's origin and the sign begins 92 below it, so a gap of 12 remains.
    auto* root = Parts::Child(parent, place.stageMapId, {place.position.x, place.position.y - 110},
                              {150, 36});
    Parts::Panel(*root, "Sign", {0, 0}, {150, 36}, kSign)->SetRaycastTarget(false);
    return root;
}

// A play icon's two looks, at its place on the map.
engine::SceneObject* buildPlayIcon(engine::SceneObject& parent, const char* playIconId,
                                   engine::Vec2 position) {
    // Both looks cover the full 150 by 110 and start out active, as on the stage map icons, but
    // there is no flag or other decoration.
    auto* root = Parts::Child(parent, playIconId, position, {150, 110});
    Parts::Panel(*root, "NormalImage", {0, 0}, {150, 110}, kPlayIcon);
    Parts::Panel(*root, "OnTapImage", {0, 0}, {150, 110}, kPlayIconOnTap);
    return root;
}

// The texts are created without words and handed to the dialog component, which holds the
// references for filling them in.
engine::SceneObject* buildDownloadDialog(engine::SceneObject& parent) {
    auto& root = Parts::Panel(parent, "AreaMapStageMapAssetBundleDownloadDialog", {0, 0},
                              {560, 420}, Parts::FrameColor)
                     ->Owner();
    auto* dialog = root.AddComponent<AreaMapStageMapAssetBundleDownloadDialog>();
    dialog->bodyText = Parts::Text(root, "BodyText", {0, 130}, {500, 60}, 30);
    // Same place and size as the gauge and created before it, so the unfilled part shows this
    // darker bar.
    Parts::Panel(root, "GaugeBack", {0, 20}, {460, 32}, kGaugeBack)->SetRaycastTarget(false);
    auto* gauge = Parts::Panel(root, "Gauge", {0, 20}, {460, 32}, kGauge);
    gauge->SetSprite(Parts::PlainSprite(engine::Color::White()));
    gauge->SetType(engine::Image::Type::Filled);
    // The bar shows by its fill amount and is not resized: at a quarter, 115 of its 460 units are
    // visible.
    gauge->SetFillMethod(engine::Image::FillMethod::Horizontal);
    gauge->SetRaycastTarget(false);
    dialog->gaugeImage = gauge;
    dialog->progressPerText = Parts::Text(root, "ProgressPerText", {0, -40}, {460, 40}, 26);
    dialog->explanationText = Parts::Text(root, "ExplanationText", {0, -130}, {500, 90}, 20);
    return &root;
}

// The frame's buttons along the foot of the screen; its clips slide them in and out.
engine::SceneObject* buildFrame(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("AreaFrame", parent);
    auto* frame = root->AddComponent<AreaMapFrame>();
    // Along the foot of the screen, 1076 high.
    auto* bar = Parts::Child(*root, "Frame", {0, -468}, {640, 140});
    // The four buttons have empty captions and are told apart by colour and size. They sit 70
    // above the bar's middle, level with its upper edge.
    frame->cardButton = Parts::Button(*bar, "CardButton", {-230, 70}, {140, 120}, kPlate, "");
    frame->curStageButton = Parts::Button(*bar, "CurStageButton", {0, 70}, {120, 80}, kFlag, "");
    frame->listButton = Parts::Button(*bar, "ListButton", {110, 70}, {90, 80}, kSign, "");
    frame->menuButton = Parts::Button(*bar, "MenuButton", {230, 70}, {140, 100}, kMenu, "");
    // A child of the menu button, so it moves with it and pokes 2 units out of its upper right
    // corner. Its raycast target is switched off so that a press there still reaches the button.
    auto* badge =
        Parts::Panel(frame->menuButton->Owner(), "MenuBadgeIcon", {56, 36}, {32, 32}, kBadge);
    badge->SetRaycastTarget(false);
    // The object is kept and not the image, so the badge can be switched on and off.
    frame->menuBadgeIcon = &badge->Owner();
    auto* player = root->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    // Nothing slides on creation; "In" and "Out" have to be played by these names.
    player->SetAutoPlay(false);
    player->AddClip("In", Common::ChromeClip("AreaMapFrameIn"));
    player->AddClip("Out", Common::ChromeClip("AreaMapFrameOut"));
    frame->animationPlayer = player;
    return root;
}

}  // namespace

// Single entry point for the area map's templates, covering the three sibling functions as well.
void RegisterAreaMapTemplates(engine::TemplateRegistry& templates) {
    RegisterAreaMapFuboTemplates(templates);
    RegisterAreaMapListTemplates(templates);
    RegisterAreaMapPromotionTemplates(templates);
    // Each lambda takes a copy of its row, so it stays valid after the loop has moved on.
    for (const IconPlace& place : kIcons) {
        templates.Register(
            std::string("Ids/AreaMap/AreaMapStageMapIcon/Templates/") + place.stageMapId,
            [place](engine::SceneObject& parent) { return buildIcon(parent, place); });
    }
    for (const IconPlace& place : kIcons) {
        templates.Register(
            engine::Format(AreaMapRoadNameManager::path, place.stageMapId),
            [place](engine::SceneObject& parent) { return buildRoadName(parent, place); });
    }
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::AreaMapBuildingIdLoader;
    for (const BuildingPlace& place : kBuildings) {
        templates.Register(
            engine::Format(AreaMapBuildingIdLoader::buildingOpenedPath, place.buildingId),
            [place](engine::SceneObject& parent) { return buildBuilding(parent, place, true); });
        templates.Register(
            engine::Format(AreaMapBuildingIdLoader::buildingNotOpenedPath, place.buildingId),
            [place](engine::SceneObject& parent) { return buildBuilding(parent, place, false); });
        // The animation depends on no table data, so the same builder serves every building under
        // a path of its own.
        templates.Register(
            engine::Format(AreaMapBuildingIdLoader::buildingNewOpenAnimePath, place.buildingId),
            buildOpenAnimation);
    }
    templates.Register("Ids/AreaMap/AreaMapPlayIcon/Templates/playicon_charastage",
                       [](engine::SceneObject& parent) {
                           // The id appears in the path and as the object's name; keep the two
                           // equal. At {170, -230} the icon stands to the right of the first
                           // map's.
                           return buildPlayIcon(parent, "playicon_charastage", {170, -230});
                       });
    // The multiplayer door opens with the second building, between its two maps.
    templates.Register("Ids/AreaMap/AreaMapPlayIcon/Templates/playicon_multistage",
                       [](engine::SceneObject& parent) {
                           return buildPlayIcon(parent, "playicon_multistage", {190, 680});
                       });
    // The shrine stands beside the newest map.
    templates.Register("Ids/AreaMap/AreaMapPlayIcon/Templates/playicon_jinja",
                       [](engine::SceneObject& parent) {
                           return buildPlayIcon(parent, "playicon_jinja", {100, 900});
                       });
    // Like the frame below, the dialog takes its key from an asset bundle item, whereas the icons
    // above are keyed by id paths.
    templates.Register(
        Common::Dialog::AssetPath(
            Common::Dialog::AssetBundleItem::
                Scenes__AreaMap__AreaMapStageMapAssetBundleDownloadDialog__UITemplates__AreaMapStageMapAssetBundleDownloadDialog),
        buildDownloadDialog);
    templates.Register(
        Common::Dialog::AssetPath(
            Common::Dialog::AssetBundleItem::Scenes__AreaMap__AreaFrame__UITemplates__AreaFrame),
        buildFrame);
}

}  // namespace Zavel::Scenes::AreaMap
