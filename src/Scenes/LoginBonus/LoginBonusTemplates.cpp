/*
 * Builds the two popups' object trees in code and registers each builder under an asset path, the
 * normal one under the path that NormalLoginBonusPopup::Open asks for. Each builder makes a root
 * panel, adds the popup component and fills its template references, with buildDay making the day
 * views and buildTouch the closing touch layer. The order of creation matters, because later
 * siblings lie above earlier ones. Nothing is loaded or played here except that clips are fetched
 * from one shared clip file.
 */
#include "Scenes/LoginBonus/LoginBonusTemplates.h"

#include <array>
#include <string>

#include "Common/Scene/ClipFile.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/LoginBonus/BeginnerLoginBonusPopup.h"
#include "Scenes/LoginBonus/NormalLoginBonusPopup.h"
#include "Scenes/LoginBonus/UINormalLoginBonusItem.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::LoginBonus {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Common::Animation::AnimationPlayer;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// This project's placeholder look: a day's plate, the shade over a day got, the stamp, the
// rainbow's band and its glow.
constexpr engine::Color kDayPlate{1.0f, 0.9f, 0.7f, 1};
// The alpha of 0.6 lets the plate and icon of a day already got show through the shade.
constexpr engine::Color kGotShade{0.55f, 0.5f, 0.45f, 0.6f};
constexpr engine::Color kStamp{0.9f, 0.2f, 0.25f, 1};
constexpr engine::Color kRainbowBand{0.55f, 0.35f, 0.9f, 1};
constexpr engine::Color kRainbowGlow{1.0f, 0.95f, 0.4f, 0};
// Size of one day. NormalLoginBonusPopup::setUp reads it back from the built item's rect to place
// its copies, so a change here moves the whole normal grid; the beginner sheet's positions are
// fixed numbers and would need changing by hand.
constexpr engine::Vec2 kCell{130, 160};
constexpr engine::Vec2 kSpacing{10, 12};

// The file object is made at the first call and shared by both builders from then on.
const Zavel::Common::Scene::ClipFile& clips() {
    static const Zavel::Common::Scene::ClipFile file("animation/login_bonus.anim");
    return file;
}

// Adds a player even when the file has no clip of that name. The popup code asks HasClip before
// playing, so a missing clip costs the animation and nothing else.
void addClip(engine::SceneObject& object, const char* name, engine::Ref<AnimationPlayer>* out) {
    auto* player = object.AddComponent<AnimationPlayer>();
    // Playback waits for an explicit Play: the stamp and the rainbow have their turn in the
    // popup's sequence.
    player->SetAutoPlay(false);
    if (engine::ClipPtr clip = clips().Get(name)) {
        player->AddClip(name, clip);
    }
    if (out) {
        *out = player;
    }
}

// A day's reward view: plate, icon, quantity, the got shade with its stamp, the card's block.
template <class TItem>
TItem* buildDay(engine::SceneObject& parent, const char* name, engine::Vec2 at) {
    // TItem lets the two sheets share this layout while using different item components; the
    // normal sheet adds its day number afterwards.
    auto& day = Parts::Panel(parent, name, at, kCell, kDayPlate)->Owner();
    auto* item = day.AddComponent<TItem>();
    item->notGetItemRoot = Parts::Child(day, "NotGetItemRoot", {0, 0}, kCell);
    item->itemIconImage = Parts::Panel(day, "ItemIconImage", {0, 4}, {84, 84}, kDayPlate);
    item->itemQtyText = Parts::Text(day, "ItemQtyText", {0, -58}, {120, 30}, 22);
    // Created after the icon and quantity so that it covers them; the stamp image follows so that
    // it lies on top of the shade.
    item->getItemRoot = &Parts::Panel(day, "GetItemRoot", {0, 0}, kCell, kGotShade)->Owner();
    item->getItemIconImage = Parts::Panel(day, "GetItemIconImage", {0, 4}, {96, 96}, kStamp);
    item->animationMyFuboImage =
        Parts::Panel(day, "AnimationMyFuboImage", {0, 0}, {80, 80}, engine::Color::White());
    // No reference is handed out here, as UIBaseLoginBonusItem::Init finds the player on its own
    // object.
    addClip(day, "GetItem", nullptr);
    return item;
}

// The tap hint and, over everything, the touch surface the popup waits on.
void buildTouch(engine::SceneObject& root, LoginBonusPopupBase& popup) {
    popup.tapAnimationRoot =
        &Parts::Panel(root, "TapAnimationRoot", {0, -400}, {360, 50}, Parts::CancelColor)->Owner();
    Parts::Text(*popup.tapAnimationRoot, "TapText", {0, 0}, {360, 50}, 24)
        ->SetText("画面をタップしてください");
    // Fully transparent and larger than the 600 by 880 sheet, so touches beside the sheet count
    // too. It must be built last to lie above everything else in the root.
    auto& area = Parts::Panel(root, "TouchArea", {0, 0}, {640, 1136}, {0, 0, 0, 0})->Owner();
    popup.touchArea = area.AddComponent<Zavel::Common::UIComponents::UITouchArea>();
}

engine::SceneObject* buildNormal(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "NormalLoginBonus", {0, 0}, {600, 880}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<NormalLoginBonusPopup>();
    popup->canvasGroup = root.AddComponent<engine::CanvasGroup>();
    popup->periodText = Parts::Text(root, "PeriodText", {0, 390}, {540, 40}, 24);
    // Four cells and three gaps across, three cells and two gaps down: 4 * 130 + 3 * 10 = 550 wide
    // and 3 * 160 + 2 * 12 = 504 high.
    const engine::Vec2 grid{4 * kCell.x + 3 * kSpacing.x, 3 * kCell.y + 2 * kSpacing.y};
    auto* days = Parts::Child(root, "Days", {0, 80}, grid);
    // A single day is built as the pattern; setUp hides it and makes the twelve visible days from
    // it.
    auto* item = buildDay<UINormalLoginBonusItem>(*days, "LoginBonusItem", {0, 0});
    item->dayCountText = Parts::Text(item->Owner(), "DayCountText", {0, 60}, {120, 30}, 20);
    // Days are placed from the grid's top left.
    auto& cell = engine::RectTransform::Of(item->Owner());
    // Anchor and pivot both sit at the top left corner, so setUp's offsets run right with positive
    // x and down with negative y.
    cell.SetAnchors({0, 1}, {0, 1});
    cell.SetPivot({0, 1});
    cell.SetAnchoredPosition({0, 0});
    popup->loginBonusItem = item;
    popup->spacingListItem = kSpacing;
    popup->explanationText = Parts::Text(root, "ExplanationText", {0, -230}, {540, 60}, 22);

    auto* rainbow = Parts::Child(root, "Rainbow", {0, -320}, {560, 100});
    addClip(*rainbow, NormalLoginBonusPopup::RainbowClip, &popup->animationPlayer);
    // The glow behind the band.
    popup->animationParts2 =
        &Parts::Panel(*rainbow, "AnimationParts2", {0, 0}, {560, 90}, kRainbowGlow)->Owner();
    popup->animationParts1 =
        &Parts::Panel(*rainbow, "AnimationParts1", {0, 0}, {520, 36}, kRainbowBand)->Owner();
    // A child of the band, so it appears and vanishes together with animationParts1.
    popup->animationMyFuboImage = Parts::Panel(*popup->animationParts1, "AnimationMyFuboImage",
                                               {230, 0}, {80, 80}, engine::Color::White());
    buildTouch(root, *popup);
    return &root;
}

// Seven days placed by hand: two rows of three, the last day large below them.
engine::SceneObject* buildBeginner(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "BeginnerLoginBonus", {0, 0}, {600, 880}, Parts::FrameColor)->Owner();
    auto* popup = root.AddComponent<BeginnerLoginBonusPopup>();
    popup->canvasGroup = root.AddComponent<engine::CanvasGroup>();
    // Columns are 150 apart and rows 180, which leaves gaps of 20 between cells of 130 by 160.
    constexpr std::array<engine::Vec2, 7> kPlaces{
        {{-150, 270}, {0, 270}, {150, 270}, {-150, 90}, {0, 90}, {150, 90}, {0, -90}}};
    int day = 0;
    for (const engine::Vec2 at : kPlaces) {
        const std::string name = "Day" + std::to_string(++day);
        // The list order is the day order: index 0 holds Day1 and index 6 holds Day7.
        popup->loginBonusItemList.push_back(buildDay<UIBaseLoginBonusItem>(root, name.c_str(), at));
    }
    popup->explanationText = Parts::Text(root, "ExplanationText", {0, -260}, {540, 60}, 22);
    buildTouch(root, *popup);
    return &root;
}

}  // namespace

void RegisterLoginBonusTemplates(engine::TemplateRegistry& templates) {
    templates.Register(
        AssetPath(
            AssetBundleItem::Scenes__LoginBonus__NormalLoginBonus__UITemplates__NormalLoginBonus),
        buildNormal);
    templates.Register(
        AssetPath(AssetBundleItem::
                      Scenes__LoginBonus__BeginnerLoginBonus__UITemplates__BeginnerLoginBonus),
        buildBeginner);
}

}  // namespace Zavel::Scenes::LoginBonus
