/*
 * Builds the two result screens and the icon popup in code out of plain coloured panels, and
 * registers each builder under an asset path. Both screens go through buildResult: screenRoot
 * makes the backdrop and header, panelRoot makes a single and a multi panel, and the functions
 * passed in add one large view or ten icons. The builders fill the public template fields that the
 * views use later, so a part left out here is an empty ref there.
 */
#include "Scenes/Gacha/Result/GachaResultTemplates.h"

#include <string>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Gacha/Result/CharaCardIcon.h"
#include "Scenes/Gacha/Result/CharaCardImage.h"
#include "Scenes/Gacha/Result/GetProfileIconPopup.h"
#include "Scenes/Gacha/Result/SceneCardIcon.h"
#include "Scenes/Gacha/Result/SceneCardImage.h"
#include "Scenes/Gacha/Result/UICharaGachaResult.h"
#include "Scenes/Gacha/Result/UICharaGachaResultPanel.h"
#include "Scenes/Gacha/Result/UISceneGachaResult.h"
#include "Scenes/Gacha/Result/UISceneGachaResultPanel.h"
#include "Scenes/Gacha/UI/GachaPlayButton.h"
#include "Scenes/Gacha/UI/GachaTicketCountPanel.h"
#include "Scenes/Gacha/UI/GachaWidgetTemplates.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::Result {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// Several parts share a colour: kMedal also paints the normal star, the rank-up mark and the
// popup's icon picture, and kMusic the wildcard marks, so a change here shows in all of them.
constexpr engine::Color kCharaPlate{0.93f, 0.45f, 0.55f, 1};
constexpr engine::Color kScenePlate{0.35f, 0.6f, 0.9f, 1};
constexpr engine::Color kResultBackdrop{0.96f, 0.9f, 0.8f, 1};
constexpr engine::Color kMark{0.95f, 0.25f, 0.3f, 1};
constexpr engine::Color kMedal{0.95f, 0.75f, 0.3f, 1};
constexpr engine::Color kMusic{0.5f, 0.35f, 0.8f, 1};
constexpr engine::Color kGrowth{0.3f, 0.7f, 0.4f, 1};
constexpr engine::Color kUntouched{0, 0, 0, 0};
// Also the limit of a multi draw's views: placeCards gives an eleventh card no icon.
constexpr int kIcons = 10;

// Icons in two rows of five, from the top left.
engine::Vec2 iconAt(int i) {
    // Icon 7 is in column 2 of the lower row: 2 * 120 - 240 = 0, so {0, -50}. Icons of 110 by 200
    // leave gaps of 10 between columns and 20 between rows.
    return {static_cast<float>(i % 5) * 120.0f - 240.0f, i < 5 ? 170.0f : -50.0f};
}

// Starts hidden, since whether a card earns the mark is known when its view is initialized, not
// here.
engine::Image* mark(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                    engine::Vec2 size, engine::Color color) {
    auto* image = Parts::Panel(parent, name, at, size, color);
    image->Owner().SetActive(false);
    return image;
}

// A clear button over a card: taps and holds open its details.
Zavel::Common::UIComponents::UIButton* detailArea(engine::SceneObject& card, engine::Vec2 size) {
    return Parts::Button(card, "DetailButton", {0, 0}, size, kUntouched, "");
}

template <class Panel>
Panel* panelRoot(engine::SceneObject& root, const char* name, bool withMoveButton) {
    auto* object = Zavel::Common::Extensions::CreateStretchedChild(name, root);
    auto* panel = object->AddComponent<Panel>();
    panel->ticketCountPanel =
        UI::BuildGachaTicketCountPanel(*object, "TicketCountPanel", {0, -225}, false);
    // The check is made at compile time, so a panel type without this field still compiles; where
    // it exists, withMoveButton decides. Both ticket lines share {0, -225} and would overlap if
    // shown together.
    if constexpr (requires { panel->ticketCountPanelWithMoveGachaButton; }) {
        if (withMoveButton) {
            panel->ticketCountPanelWithMoveGachaButton = UI::BuildGachaTicketCountPanel(
                *object, "TicketCountPanelWithMoveGachaButton", {0, -225}, true);
        }
    }
    panel->playButtonSingle =
        UI::BuildGachaPlayButton(*object, "PlayButtonSingle", {-150, -340}, {260, 110}, true);
    panel->playButtonMulti =
        UI::BuildGachaPlayButton(*object, "PlayButtonMulti", {150, -340}, {260, 110}, true);
    return panel;
}

template <class Screen>
Screen* screenRoot(engine::SceneObject& parent, const char* name) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild(name, parent);
    auto* screen = root->AddComponent<Screen>();
    // Added before the text and the panels, so that it lies behind them.
    Parts::Panel(*root, "Background", {0, -40}, {640, 1000}, kResultBackdrop);
    // Below the scene header, which covers the top 120 points.
    screen->headerText = Parts::Text(*root, "HeaderText", {0, 395}, {500, 60}, 32);
    return screen;
}

// Builds the view that CharaCardImage::Initialize fills. The large card itself is not made here:
// Initialize instantiates it under charaCardParent from the stored path.
CharaCardImage* charaCardImage(engine::SceneObject& panel) {
    auto* card = Parts::Child(panel, "CardImage", {0, 80}, {420, 540});
    auto* image = card->AddComponent<CharaCardImage>();
    image->charaCardLargeTemplate = std::string(Common::CharaCard::UICharaCardLarge::TemplatePath);
    image->charaCardParent = Parts::Child(*card, "CharaCardParent", {0, 0}, {420, 540});
    // The large card at a size that leaves the ticket line below it free.
    image->charaCardParent->GetTransform().SetLocalScale({0.85f, 0.85f, 1});
    image->detailButton = detailArea(*card, {420, 540});
    // A plain panel, not a mark, so it is not hidden while its sprite is on the way.
    image->charaBlockImage = Parts::Panel(*card, "CharaBlock", {170, -180}, {90, 90}, kCharaPlate);
    image->newImage = mark(*card, "NewImage", {-150, 215}, {100, 50}, kMark);
    image->medalImage = mark(*card, "MedalImage", {-170, -180}, {80, 80}, kMedal);
    image->bgmImage = mark(*card, "BgmImage", {150, 215}, {80, 50}, kMusic);
    return image;
}

// The icons all share the name CardIcon, so they are told apart by their place in cardIconList.
CharaCardIcon* charaCardIcon(engine::SceneObject& panel, int i) {
    auto* card = Parts::Child(panel, "CardIcon", iconAt(i), {110, 200});
    auto* icon = card->AddComponent<CharaCardIcon>();
    icon->cardImage = Parts::Panel(*card, "CardImage", {0, 10}, {110, 170}, kCharaPlate);
    icon->detailButton = detailArea(*card, {110, 200});
    icon->blockImage = Parts::Panel(*card, "BlockImage", {30, -75}, {50, 50}, Parts::FrameColor);
    icon->newImage = mark(*card, "NewImage", {-25, 80}, {60, 30}, kMark);
    icon->medalImage = mark(*card, "MedalImage", {-30, -75}, {44, 44}, kMedal);
    icon->bgmImage = mark(*card, "BgmImage", {35, 80}, {36, 30}, kMusic);
    return icon;
}

SceneCardImage* sceneCardImage(engine::SceneObject& panel) {
    auto* card = Parts::Child(panel, "CardImage", {0, 60}, {460, 540});
    auto* image = card->AddComponent<SceneCardImage>();
    image->sceneCardLargeTemplate =
        AssetPath(AssetBundleItem::
                      Scenes__Common__SceneCard__UISceneCardLarge__UITemplates__UISceneCardLarge);
    image->sceneCardParent = Parts::Child(*card, "SceneCardParent", {0, 0}, {460, 540});
    image->detailButton = detailArea(*card, {460, 540});
    image->newImage = mark(*card, "NewImage", {-170, 200}, {100, 50}, kMark);
    image->expUpImage = mark(*card, "ExpUpImage", {0, -200}, {200, 50}, kGrowth);
    // The two stars and the number lie on one spot and are hidden through their common parent, not
    // one by one, so a star has to be picked before the block is shown.
    auto* rank = Parts::Child(*card, "CardRankBlock", {170, -200}, {80, 80});
    image->normalStarImage = Parts::Panel(*rank, "NormalStar", {0, 0}, {80, 80}, kMedal);
    image->maxRankStarImage = Parts::Panel(*rank, "MaxRankStar", {0, 0}, {80, 80}, kMark);
    image->rankText = Parts::Text(*rank, "RankText", {0, 0}, {80, 80}, 30);
    rank->SetActive(false);
    image->cardRankBlock = rank;
    image->wildcardImage = mark(*card, "WildcardImage", {-170, -200}, {80, 80}, kMusic);
    return image;
}

SceneCardIcon* sceneCardIcon(engine::SceneObject& panel, int i) {
    auto* card = Parts::Child(panel, "CardIcon", iconAt(i), {110, 200});
    auto* icon = card->AddComponent<SceneCardIcon>();
    icon->frameImage = Parts::Panel(*card, "FrameImage", {0, 10}, {110, 170}, kScenePlate);
    // Smaller than the frame by 14 each way, which leaves a border of 7 on every side.
    icon->cardImage = Parts::Panel(*card, "CardImage", {0, 10}, {96, 156}, Parts::FrameColor);
    icon->detailButton = detailArea(*card, {110, 200});
    icon->newImage = mark(*card, "NewImage", {-25, 80}, {60, 30}, kMark);
    icon->expUpImage = mark(*card, "ExpUpImage", {0, -80}, {100, 30}, kGrowth);
    // Shares its place and size with ExpUpImage, so the two would cover each other if both were
    // shown.
    icon->rankUpImage = mark(*card, "RankUpImage", {0, -80}, {100, 30}, kMedal);
    icon->wildTicketImage = mark(*card, "WildTicketImage", {35, 60}, {40, 40}, kMusic);
    // Entry 0 stands for no rank; one plate per rank up to the top.
    icon->skillRankSprite.emplace_back(nullptr);
    for (int rank = 1; rank <= 7; ++rank) {
        // The index equals the rank. Rank 1 gets a red of 0.57 and rank 7 gets 0.99; an eighth
        // step would pass 1.
        const float shade = 0.5f + 0.07f * static_cast<float>(rank);
        icon->skillRankSprite.push_back(Parts::PlainSprite({shade, 0.6f, 0.2f, 1}));
    }
    return icon;
}

// A result screen: its single panel with the large card, its multi panel with the icons.
template <class Screen, class Panel, class MakeImage, class MakeIcon>
engine::SceneObject* buildResult(engine::SceneObject& parent, const char* name, bool withMoveButton,
                                 MakeImage makeImage, MakeIcon makeIcon) {
    auto* screen = screenRoot<Screen>(parent, name);
    engine::SceneObject& root = screen->Owner();
    auto* single = panelRoot<Panel>(root, "SingleResultPanel", withMoveButton);
    // The single panel gets no icons and the multi panel no large view; placeCards accepts an
    // absent image and an empty icon list.
    single->cardImage = makeImage(single->Owner());
    auto* multi = panelRoot<Panel>(root, "MultiResultPanel", withMoveButton);
    for (int i = 0; i < kIcons; ++i) {
        // Appended in index order, since placeCards gives card i to icon i.
        multi->cardIconList.emplace_back(makeIcon(multi->Owner(), i));
    }
    screen->singleResultPanel = single;
    screen->multiResultPanel = multi;
    return &root;
}

// Asks for no second ticket line with a move button; the scene result does.
engine::SceneObject* buildCharaResult(engine::SceneObject& parent) {
    return buildResult<UICharaGachaResult, UICharaGachaResultPanel>(
        parent, "GachaCharaResult", false, charaCardImage, charaCardIcon);
}

engine::SceneObject* buildSceneResult(engine::SceneObject& parent) {
    return buildResult<UISceneGachaResult, UISceneGachaResultPanel>(
        parent, "GachaSceneResult", true, sceneCardImage, sceneCardIcon);
}

// The component goes on the root object because Create looks for it there.
engine::SceneObject* buildProfileIconPopup(engine::SceneObject& parent) {
    auto& root = *Parts::Child(parent, "GetIconDialog", {0, 0}, {560, 520});
    auto* popup = root.AddComponent<GetProfileIconPopup>();
    Parts::Panel(root, "Frame", {0, 0}, {560, 520}, Parts::FrameColor);
    popup->headerText = Parts::Text(root, "HeaderText", {0, 210}, {520, 60}, 28);
    popup->messageText = Parts::Text(root, "MessageText", {0, 130}, {520, 80}, 22);
    auto& content = Parts::ScrollColumn(root, {0, -30}, {520, 200}, 10);
    popup->iconContent = &content;
    // Create clones this for each profile icon and reads the picture from the first child, so
    // Picture must stay the first thing added.
    auto* icon = Parts::Child(content, "TemplateIcon", {0, 0}, {120, 120});
    Parts::Panel(*icon, "Picture", {0, 0}, {110, 110}, kMedal);
    popup->templateIcon = icon;
    popup->closeButton =
        Parts::Button(root, "CloseButton", {0, -200}, {220, 80}, Parts::OkColor, "OK");
    return &root;
}

}  // namespace

// The paths tie the builders to the loading code: GetProfileIconPopup::Create asks for the same
// GetIconDialog item as the one registered here.
void RegisterGachaResultTemplates(engine::TemplateRegistry& templates) {
    templates.Register(AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaResult),
                       buildCharaResult);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaSceneResult),
                       buildSceneResult);
    templates.Register(AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GetIconDialog),
                       buildProfileIconPopup);
}

}  // namespace Zavel::Scenes::Gacha::Result
