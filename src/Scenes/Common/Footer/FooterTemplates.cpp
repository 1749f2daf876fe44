/*
 * Builds the object trees of the footer bar and the footer menu in code and registers each builder
 * under its asset path. The builders add the components and fill their public Refs, which Footer
 * and FooterMenu later remap onto each copy. The menu's builder also sets the closed position and
 * the clips that FooterMenu plays by name, so names and Refs here have to stay in step with that
 * class.
 */
#include "Scenes/Common/Footer/FooterTemplates.h"

#include <string>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeClips.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Common/Footer/PickupRanking.h"
#include "Scenes/Information/InformationTemplates.h"
#include "Scenes/Information/UIRotationBannerList.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Common::Footer {
namespace {

namespace Parts = Dialog::TemplateParts;
using Dialog::AssetBundleItem;
using Dialog::AssetPath;
using Zavel::Common::UIComponents::UIButton;
using Zavel::Common::UIComponents::UIText::UIText;

constexpr engine::Color kBar{0.2f, 0.36f, 0.55f, 1};
constexpr engine::Color kMenuPanel{0.95f, 0.9f, 0.78f, 1};
constexpr engine::Color kDestination{0.93f, 0.55f, 0.25f, 1};
constexpr engine::Color kRankingBlock{0.85f, 0.8f, 0.65f, 1};
constexpr engine::Color kIcon{0.6f, 0.6f, 0.6f, 1};
constexpr engine::Color kNew{0.9f, 0.15f, 0.15f, 1};
// The menu's panel height: the clips slide it by this much.
constexpr float kPanelHeight = 480;

engine::SceneObject* buildFooter(engine::SceneObject& parent) {
    auto& root = Parts::Panel(parent, "Footer", {0, -518}, {640, 100}, kBar)->Owner();
    auto* footer = root.AddComponent<Footer>();
    // Both buttons are built visible with their fixed labels; it is Footer that hides them and
    // shows the ones given an action.
    footer->leftButton =
        Parts::Button(root, "LeftButton", {-230, 0}, {140, 80}, Parts::CancelColor, "<");
    footer->centerButton =
        Parts::Button(root, "CenterButton", {0, 0}, {200, 80}, Parts::OkColor, "OK");
    return &root;
}

// Badge and count belong together: when `badge` is given, `count` is written without a test of its
// own, so pass both or neither.
UIButton* destination(engine::SceneObject& panel, const char* name, engine::Vec2 position,
                      const char* label, engine::Ref<engine::SceneObject>* badge = nullptr,
                      engine::Ref<UIText>* count = nullptr) {
    UIButton* button = Parts::Button(panel, name, position, {136, 88}, kDestination, label);
    if (badge) {
        // The mark is a child of the button and so moves with it, and the count is a child of the
        // mark, so hiding the badge hides its number as well.
        auto& mark = Parts::Panel(button->Owner(), "NewBadge", {56, 32}, {36, 36}, kNew)->Owner();
        auto* text = Parts::Text(mark, "Count", {0, 0}, {36, 36}, 16);
        text->SetColor(engine::Color::White());
        *badge = &mark;
        *count = text;
    }
    return button;
}

// The last two parameters are the ranking component's own fields, passed by reference and filled
// here. Rows are 190 wide and placed 205 apart, which leaves a gap of 15; three of them take 600
// of the block's 620.
void rankingRow(engine::SceneObject& block, const char* name, float x,
                engine::Ref<UIText>& rankText, engine::Ref<engine::Image>& charaIcon) {
    auto* row = Parts::Child(block, name, {x, 0}, {190, 90});
    charaIcon = Parts::Panel(*row, "CharaIcon", {-55, 0}, {72, 72}, kIcon);
    rankText = Parts::Text(*row, "RankText", {40, 0}, {110, 40}, 20);
}

engine::SceneObject* buildMenu(engine::SceneObject& parent) {
    // The root is stretched over its parent and only the panel inside it is moved, so the panel's
    // place can be given relative to the parent's bottom edge.
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("FooterMenu", parent);
    auto* menu = root->AddComponent<FooterMenu>();

    auto* panel = Parts::Panel(*root, "Panel", {0, 0}, {640, kPanelHeight}, kMenuPanel);
    auto& rect = engine::RectTransform::Of(panel->Owner());
    // Anchor and pivot both lie at the bottom centre, so a y of 0 rests the panel on the parent's
    // bottom edge. At y = -480, with a height of 480, its top edge just meets that edge and the
    // whole panel lies below it. Another pivot would shift both the closed and the open position.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    // Closed until the opening clip slides it in.
    rect.SetAnchoredPosition({0, -kPanelHeight});
    auto& p = panel->Owner();

    auto* block = Parts::Panel(p, "PickupRanking", {0, 175}, {620, 110}, kRankingBlock);
    auto* ranking = block->Owner().AddComponent<PickupRanking>();
    rankingRow(block->Owner(), "Ranking1", -205, ranking->ranking1RankText,
               ranking->ranking1CharaIcon);
    rankingRow(block->Owner(), "Ranking2", 0, ranking->ranking2RankText,
               ranking->ranking2CharaIcon);
    rankingRow(block->Owner(), "Ranking3", 205, ranking->ranking3RankText,
               ranking->ranking3CharaIcon);
    // Open calls Initialize through this Ref without testing it, so it has to be set; the same
    // goes for the banner that follows.
    menu->pickupRanking = ranking;
    menu->rotationBanner =
        &Information::BuildRotationBannerList(p, "RotationBanner", {0, 65}, 56)->Owner();

    // The buttons form a grid of four columns and two rows. Columns are 152 apart for a width of
    // 136, a gap of 16; rows are 115 apart for a height of 88, a gap of 27. The four that pass a
    // badge and a count are the ones Open calls setBadge for.
    menu->missionButton = destination(p, "MissionButton", {-228, -45}, "M", &menu->missionNewBadge,
                                      &menu->missionNewCountText);
    menu->rankingButton = destination(p, "RankingButton", {-76, -45}, "R");
    menu->gachaButton = destination(p, "GachaButton", {76, -45}, "G");
    menu->collectionButton = destination(p, "CollectionButton", {228, -45}, "C",
                                         &menu->collectionNewBadge, &menu->collectionNewCountText);
    menu->profileButton = destination(p, "ProfileButton", {-228, -160}, "P", &menu->profileNewBadge,
                                      &menu->profileNewCountText);
    menu->friendButton = destination(p, "FriendButton", {-76, -160}, "F", &menu->friendNewBadge,
                                     &menu->friendNewCountText);
    menu->exchangeStageButton = destination(p, "ExchangeStageButton", {76, -160}, "E");
    // The menu button takes the last cell in the same size as the others, but is built directly,
    // as it closes the menu and has the cancel colour.
    menu->menuButton =
        Parts::Button(p, "MenuButton", {228, -160}, {136, 88}, Parts::CancelColor, "X");

    auto* player = root->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    // Nothing may play by itself: FooterMenu starts the opening clip, and waits for its end before
    // it wires the buttons.
    player->SetAutoPlay(false);
    // FooterMenu asks for exactly these three names; renaming one here means changing its constant
    // there.
    player->AddClip("open", ChromeClip("FooterMenuOpen"));
    player->AddClip("loop", ChromeClip("FooterMenuLoop"));
    player->AddClip("close", ChromeClip("FooterMenuClose"));
    menu->animationPlayer = player;
    return root;
}

}  // namespace

// The keys are the same bundle items that Footer::Create and FooterMenu::Open ask for, so a
// changed item has to be changed on both sides.
void RegisterFooterTemplates(engine::TemplateRegistry& templates) {
    templates.Register(AssetPath(AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer),
                       buildFooter);
    templates.Register(
        AssetPath(AssetBundleItem::Scenes__Common__FooterMenu__UITemplates__FooterMenu), buildMenu);
}

}  // namespace Zavel::Scenes::Common::Footer
