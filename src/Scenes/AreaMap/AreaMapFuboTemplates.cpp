/*
 * Registers builders for the area map's mascots, each making an object tree under the parent it is
 * given and returning the tree's root. Places come from a table and carry their own offset on the
 * map, while the figures and the skit are built at the origin, so where those appear depends on
 * their parent. Both figures share one base with an animation player that does not start by
 * itself. Nothing is built at registration, since the registry just receives the functions and
 * their paths.
 */
#include "Scenes/AreaMap/AreaMapFuboTemplates.h"

#include <string>

#include "Common/Resource/AssetBundle/Loader/IdLoader/AreaMapIdLoaders.h"
#include "Common/UIComponents/DigitSprites/DigitSprites.h"
#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberImageInt.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Fubo/AreaMapFubo.h"
#include "Scenes/Common/ChromeClips.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::AreaMap {
namespace {

namespace FuboParts = Common::Dialog::TemplateParts;
namespace FuboDigits = Zavel::Common::UIComponents::UIDigitFixNumber;

constexpr engine::Color kFuboBody{0.55f, 0.8f, 0.95f, 1};
constexpr engine::Color kFuboIconFrame{1.0f, 1.0f, 0.9f, 1};
constexpr engine::Color kFuboHeart{0.95f, 0.3f, 0.45f, 1};
constexpr engine::Color kFuboSkit{0.6f, 0.9f, 0.5f, 1};
constexpr engine::Vec2 kFuboSize{96, 96};

// Where the local server's mascots stand, around the first building and its map.
struct FuboPlace {
    // Serves twice: as the built object's name and as the id put into the place's asset path.
    const char* animationPosId;
    engine::Vec2 position;
};
// One row gives one registered place, so a new place needs no more than a new row with its own id.
constexpr FuboPlace kFuboPlaces[] = {
    {"fubo_pos_001", {120, -40}},
    {"fubo_pos_002", {-40, -380}},
    {"fubo_pos_003", {180, 300}},
    {"fubo_pos_004", {-220, 620}},
};

// An empty place that takes the mascot's tap.
engine::SceneObject* buildFuboPlace(engine::SceneObject& parent, const FuboPlace& place) {
    auto* root = FuboParts::Child(parent, place.animationPosId, place.position, kFuboSize);
    // Alpha 0 makes the panel invisible, but its raycast target is left alone, unlike on the
    // figure's panels, so it can still be hit.
    FuboParts::Panel(*root, "TouchArea", {0, 0}, kFuboSize, {1, 1, 1, 0});
    return root;
}

// Common base of both figures. The player is added without a clip and with autoplay off, so the
// figure stands still until something is played on it.
engine::SceneObject* figure(engine::SceneObject& parent, const char* name) {
    auto* root = FuboParts::Child(parent, name, {0, 0}, kFuboSize);
    // The body lets presses through, which leaves them to a touch area lying beneath it.
    FuboParts::Panel(*root, "fubo", {0, 0}, kFuboSize, kFuboBody)->SetRaycastTarget(false);
    root->AddComponent<Zavel::Common::Animation::AnimationPlayer>()->SetAutoPlay(false);
    return root;
}

// The figure with its own icon and, hidden until a gain, the heart gauge with the points.
engine::SceneObject* buildUsePointFigure(engine::SceneObject& parent) {
    auto* root = figure(parent, "FuboUsePoint");
    FuboParts::Panel(*root, "iconframe", {0, 70}, {44, 44}, kFuboIconFrame)
        ->SetRaycastTarget(false);
    FuboParts::Panel(*root, "icon", {0, 70}, {32, 32}, kFuboHeart)->SetRaycastTarget(false);
    // Groups the gauge's frame, heart and number under one object with its own player, so they can
    // be moved and switched as one, apart from the figure.
    auto* icon = FuboParts::Child(*root, "iconanimation", {0, 80}, {120, 60});
    icon->AddComponent<Zavel::Common::Animation::AnimationPlayer>()->SetAutoPlay(false);
    auto* frame = FuboParts::Panel(*icon, "iconframe", {-30, 0}, {56, 56}, kFuboIconFrame);
    frame->SetRaycastTarget(false);
    // Parented to the frame and not to the group, so the heart stays centred in the frame wherever
    // the frame goes.
    auto* heart = FuboParts::Panel(frame->Owner(), "iconHeart", {0, 0}, {48, 48}, kFuboHeart);
    heart->SetSprite(FuboParts::PlainSprite(engine::Color::White()));
    heart->SetType(engine::Image::Type::Filled);
    // A vertical fill turns the heart into a level gauge: at half fill, 24 of its 48 units of
    // height show.
    heart->SetFillMethod(engine::Image::FillMethod::Vertical);
    heart->SetRaycastTarget(false);
    auto* numberArea = FuboParts::Child(*icon, "IntimacygaugeNumArea", {30, 0}, {60, 40});
    constexpr int kPlaces = 3;
    constexpr float kWidth = 20;
    // Three places of 20 make 60, exactly the width of the number area.
    auto* number = FuboParts::Child(*numberArea, "Number", {0, 0}, {kWidth * kPlaces, kWidth});
    // The places all start at the same point; their spacing is handed to the digit component below
    // as numberWidth.
    for (int p = 0; p < kPlaces; ++p) {
        FuboParts::Child(*number, "Place", {0, 0}, {kWidth, kWidth})
            ->AddComponent<engine::Image>()
            ->SetRaycastTarget(false);
    }
    auto* digits = number->AddComponent<FuboDigits::UIDigitFixNumberImageInt>();
    // The digit component's root is the parent of the place images made above.
    digits->imageRoot = &engine::RectTransform::Of(*number);
    digits->numSprite = Zavel::Common::UIComponents::DigitSprites::Standard().numbers;
    digits->numberWidth = kWidth;
    digits->align = FuboDigits::EAlign::Center;
    // Hides frame, heart and number together; the small icon built directly on the figure stays
    // visible.
    icon->SetActive(false);
    return root;
}

// Fixes the name, so that the function has the parent-only signature the registry takes.
engine::SceneObject* buildSkitFigure(engine::SceneObject& parent) {
    return figure(parent, "FuboSkit");
}

// The skit mascot's little scene, played once in place of the figure.
engine::SceneObject* buildSkit(engine::SceneObject& parent) {
    auto* root = FuboParts::Child(parent, "Skit", {0, 0}, {160, 120});
    FuboParts::Panel(*root, "Stage", {0, 0}, {160, 120}, kFuboSkit)->SetRaycastTarget(false);
    auto* player = root->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    player->SetAutoPlay(false);
    // With autoplay off, the clip has to be started under the name "Default".
    player->AddClip("Default", Common::ChromeClip("AreaMapFuboSkit"));
    return root;
}

}  // namespace

void RegisterAreaMapFuboTemplates(engine::TemplateRegistry& templates) {
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::AreaMapFuboAnimationPosIdLoader;
    // The lambda copies its row, so it does not hold a reference to the loop variable when it runs
    // later.
    for (const FuboPlace& place : kFuboPlaces) {
        templates.Register(
            engine::Format(AreaMapFuboAnimationPosIdLoader::areaFuboPositionPath,
                           place.animationPosId),
            [place](engine::SceneObject& parent) { return buildFuboPlace(parent, place); });
    }
    templates.Register("Ids/FuboAnimation/Templates/areamap_use_point/areamap_use_point",
                       buildUsePointFigure);
    templates.Register("Ids/FuboAnimation/Templates/areamap_skit/areamap_skit", buildSkitFigure);
    // The prefix comes from AreaMapFubo itself, so a change of that constant moves this
    // registration along with it.
    templates.Register(std::string(AreaMapFubo::skitTemplatePath) + "fubo_003", buildSkit);
}

}  // namespace Zavel::Scenes::AreaMap
