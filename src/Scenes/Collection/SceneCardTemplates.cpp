/*
 * Builds the object trees of the chapter menu, a chapter's card screen and the achievements window
 * in code, and registers each builder under the asset path it is asked for by. A builder makes the
 * objects, adds the components and fills in their public fields, so a component finds its parts by
 * reference and not by searching for names. Children are drawn in the order they are made, which
 * is why backs come before pictures and pictures before marks and texts. Positions count from the
 * parent's middle, with y upwards. Items that a screen repeats are built once, as templates inside
 * the content that will hold the copies.
 */
#include "Scenes/Collection/SceneCardTemplates.h"

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UISelectableScrollList/UISelectableScrollList.h"
#include "Scenes/Collection/Common/CrossFader.h"
#include "Scenes/Collection/SceneCard/Achievement/SceneCardRewardItem.h"
#include "Scenes/Collection/SceneCard/Achievement/SceneCardRewardPopup.h"
#include "Scenes/Collection/SceneCard/ChapterItem.h"
#include "Scenes/Collection/SceneCard/ChapterTitle.h"
#include "Scenes/Collection/SceneCard/Collection/RadioButton.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardCollection.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardFlavor.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardImage.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardItem.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardPreview.h"
#include "Scenes/Collection/SceneCard/Collection/SceneCardScroll.h"
#include "Scenes/Collection/SceneCard/Collection/ToggleButton.h"
#include "Scenes/Collection/SceneCard/RewardNumBadge.h"
#include "Scenes/Collection/SceneCard/SceneCardMenu.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Collection {
namespace {

namespace SceneParts = Scenes::Common::Dialog::TemplateParts;
using SceneItem = Zavel::Common::Resource::AssetBundle::AssetBundleItem;

constexpr engine::Color kSceneFrame{0.55f, 0.45f, 0.3f, 1};
constexpr engine::Color kSceneNoCard{0.8f, 0.8f, 0.84f, 1};
// Partly clear, so that the card's picture still shows through when this lies over it.
constexpr engine::Color kSceneUnowned{0.3f, 0.3f, 0.36f, 0.6f};
// Plates that take a picture stay white, so that the picture shows in its own colours.
constexpr engine::Color kTakesPicture{1, 1, 1, 1};
constexpr engine::Color kBadge{0.9f, 0.25f, 0.25f, 1};
constexpr engine::Color kSceneNew{0.95f, 0.55f, 0.1f, 1};
constexpr engine::Color kSceneArrow{0.35f, 0.5f, 0.8f, 1};
constexpr engine::Color kReward{0.95f, 0.75f, 0.3f, 1};
constexpr engine::Color kRowBack{0.97f, 0.96f, 0.99f, 1};
constexpr engine::Color kGaugeTrack{0.88f, 0.88f, 0.92f, 1};
constexpr engine::Color kGaugeFill{0.35f, 0.7f, 0.45f, 1};
constexpr engine::Color kGot{0.6f, 0.6f, 0.65f, 1};
constexpr engine::Color kReceive{0.9f, 0.45f, 0.2f, 1};
constexpr engine::Color kListBack{0.9f, 0.9f, 0.95f, 1};
constexpr engine::Color kNoBg{0.78f, 0.78f, 0.84f, 1};
constexpr engine::Color kToggle{0.45f, 0.5f, 0.65f, 1};
constexpr engine::Color kToggleOn{1.0f, 0.85f, 0.3f, 1};
constexpr engine::Color kFavorite{0.85f, 0.4f, 0.55f, 1};
constexpr engine::Color kFlavor{0.15f, 0.15f, 0.2f, 0.8f};
constexpr engine::Color kListReturn{0.2f, 0.36f, 0.55f, 1};

// The carousel's step between chapters; the content is one item wide so that an arrow pages
// by one chapter.
constexpr float kChapterDistance = 150;
// The three card sizes share the shape 3 to 4, so a card looks alike in the menu's preview, the
// list's preview and the run.
constexpr engine::Vec2 kPreviewSize{420, 560};
constexpr engine::Vec2 kListPreviewSize{360, 480};
constexpr engine::Vec2 kRunCard{120, 160};

// For parts that are only looked at. With the raycast off, taps and drags pass through to the
// panel or button beneath; a part that must take them itself is made with SceneParts::Panel or
// Button instead.
engine::Image* Plate(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                     engine::Vec2 size, engine::Color color) {
    engine::Image* image = SceneParts::Panel(parent, name, at, size, color);
    image->SetRaycastTarget(false);
    return image;
}

// One picture of the preview: the frame behind the card, the no-card plate, the veil of a
// card not owned, the name below and a filter's message.
void PreviewImage(engine::SceneObject& parent, engine::Vec2 size) {
    // Leaves 10 units of frame visible on each side: a preview of 420 by 560 gets a picture of 400
    // by 540.
    const engine::Vec2 inner{size.x - 20, size.y - 20};
    auto* root = SceneParts::Child(parent, "SceneCardImage", {0, 0}, size);
    auto* image = root->AddComponent<SceneCard::Collection::SceneCardImage>();
    image->isChangeNameColorByRarity = true;
    image->frameImage = Plate(*root, "FrameImage", {0, 0}, size, kSceneFrame);
    // This plate, the picture and the veil fill the same area, so their order decides what covers
    // what: the picture lies over the no-card plate, and the veil over the picture.
    image->noSceneCardImage = Plate(*root, "NoSceneCardImage", {0, 0}, inner, kSceneNoCard);
    image->sceneCardImage = Plate(*root, "SceneCardImage", {0, 0}, inner, kTakesPicture);
    image->unownCardImage = Plate(*root, "UnownCardImage", {0, 0}, inner, kSceneUnowned);
    image->noCardText = SceneParts::Text(*root, "NoCardText", {0, 0}, {inner.x, 80}, 24);
    // Measured from the lower edge, so the name stays inside pictures of either size: at a height
    // of 560 its centre is at -250, 30 above the edge at -280.
    image->sceneCardNameText =
        SceneParts::Text(*root, "SceneCardNameText", {0, -size.y / 2 + 30}, {inner.x, 40}, 26);
    image->crossFader = root->AddComponent<Common::CrossFader>();
}

// A chapter of the carousel: the bookmark that opens it, its count below, the achievements
// button with its badge above, and the "new" mark.
SceneCard::ChapterItem* ChapterRow(engine::SceneObject& content) {
    const engine::Vec2 size{130, 200};
    auto* root = SceneParts::Child(content, "ChapterItem", {0, 0}, size);
    auto* item = root->AddComponent<SceneCard::ChapterItem>();
    // A Panel and not a Plate, because this picture is also the area that takes the tap opening
    // the chapter.
    engine::Image* bookmark =
        SceneParts::Panel(*root, "BookmarkImage", {0, 10}, {120, 180}, kTakesPicture);
    item->bookmarkImage = bookmark;
    item->chapterButton = bookmark->Owner().AddComponent<Zavel::Common::UIComponents::UIButton>();
    item->chapterButton->SetTargetGraphic(bookmark);
    item->collectCount = SceneParts::Text(*root, "CollectCount", {0, -85}, {130, 30}, 22);
    item->rewardListButton =
        SceneParts::Button(*root, "RewardListButton", {0, 60}, {90, 44}, kReward, "報酬");
    // A child of the achievements button, so it moves and hides with it. At (44, 20) it sits on
    // the upper right corner of the 90 by 44 button.
    auto* badgeRoot =
        SceneParts::Child(item->rewardListButton->Owner(), "RewardNumBadge", {44, 20}, {44, 30});
    // The badge's component is on the root that holds both the base and the text, so switching its
    // object off hides the two together.
    auto* badge = badgeRoot->AddComponent<SceneCard::RewardNumBadge>();
    Plate(*badgeRoot, "Base", {0, 0}, {44, 30}, kBadge);
    badge->rewardCountText = SceneParts::Text(*badgeRoot, "RewardCountText", {0, 0}, {44, 30}, 20);
    item->rewardNumBadge = badge;
    // The item keeps the mark's scene object and not its image, hence the address of the owner.
    item->newImage = &Plate(*root, "NewImage", {-42, 92}, {44, 22}, kSceneNew)->Owner();
    return item;
}

// The title of the chapter in focus above its preview, the carousel of chapters below with
// its arrows.
engine::SceneObject* BuildSceneCardMenu(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("SceneCardMenu", parent);
    auto* menu = root->AddComponent<SceneCard::SceneCardMenu>();
    engine::Image* title = Plate(*root, "ChapterTitle", {0, 480}, {480, 80}, {1, 1, 1, 1});
    // Disabled at first, so that no blank white plate stands where the title will be.
    title->SetEnabled(false);
    menu->chapterTitle = title->Owner().AddComponent<SceneCard::ChapterTitle>();
    menu->chapterTitle->image = title;
    auto* preview = SceneParts::Child(*root, "SceneCardPreview", {0, 150}, kPreviewSize);
    menu->sceneCardPreview = preview->AddComponent<SceneCard::Collection::SceneCardPreview>();
    // One picture is enough here: the preview adds a copy of it at its first change.
    PreviewImage(*preview, kPreviewSize);

    // A clear plate takes the drags of the whole row.
    engine::Image* plate =
        SceneParts::Panel(*root, "ChapterScroll", {0, -300}, {640, 250}, {1, 1, 1, 0});
    engine::SceneObject& scrollObject = plate->Owner();
    // As wide as one step of the carousel and not as the visible row, since the width of the
    // content sets how far a page goes. The plate around it is 640 wide, so the neighbours are
    // seen too.
    auto* content = SceneParts::Child(scrollObject, "Content", {0, 0}, {kChapterDistance, 250});
    // A child of the scroll object and not of the content, so it stays in the middle of the row
    // while the chapters move past.
    auto* selector = SceneParts::Child(scrollObject, "Selector", {0, 0}, {10, 10});
    // Built inside the content because the menu puts each copy under the template's own parent.
    menu->templateChapterItem = ChapterRow(*content);
    auto* scroll = scrollObject.AddComponent<Zavel::Common::UIComponents::UISelectableScrollList>();
    scroll->SetContent(&engine::RectTransform::Of(*content));
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // The run of chapters loops, so the content must be free to move on without stopping at an
    // edge.
    scroll->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
    scroll->itemDistance = kChapterDistance;
    scroll->selector = &engine::RectTransform::Of(*selector);
    menu->scrollList = scroll;
    // Made after the row's plate, so the arrows lie over it and get their own taps. At 285 from
    // the middle and 60 wide they end 5 units short of the edges of a 640 wide screen.
    menu->leftArrowButton =
        SceneParts::Button(*root, "LeftArrowButton", {-285, -300}, {60, 110}, kSceneArrow, "<");
    menu->rightArrowButton =
        SceneParts::Button(*root, "RightArrowButton", {285, -300}, {60, 110}, kSceneArrow, ">");
    return root;
}

// A toggle: a plate with its label and a mark shown while on.
SceneCard::Collection::ToggleButton* Toggle(engine::SceneObject& parent, const char* name,
                                            engine::Vec2 at, engine::Vec2 size, const char* id,
                                            const char* label) {
    auto* button = SceneParts::Button(parent, name, at, size, kToggle, label);
    // Put on the button's own object, so that the toggle and the part that takes the tap are
    // switched on and off together. No on and off sprites are set, so the state shows through the
    // mark alone.
    auto* toggle = button->Owner().AddComponent<SceneCard::Collection::ToggleButton>();
    toggle->id = id;
    toggle->button = button;
    // Lies flush with the lower edge: on a button 50 high its centre is at -21 and it covers -25
    // to -17.
    toggle->onImage =
        Plate(button->Owner(), "OnImage", {0, -size.y / 2 + 4}, {size.x, 8}, kToggleOn);
    return toggle;
}

SceneCard::Collection::RadioButton* Radio(
    engine::SceneObject& parent, const char* name, float y,
    std::initializer_list<std::pair<const char*, const char*>> choices) {
    auto* root = SceneParts::Child(parent, name, {0, y}, {640, 56});
    // The choices are 120 wide and 130 apart, which leaves gaps of 10: three of them stand at
    // -220, -90 and 40.
    float x = -220;
    for (const auto& [id, label] : choices) {
        // The id serves as the object's name and as the toggle's id, while the label is just what
        // the player reads.
        Toggle(*root, id, {x, 0}, {120, 50}, id, label);
        x += 130;
    }
    // Added to the parent of the toggles once they are all in place. No list of them is passed:
    // they are linked to it by being its children.
    return root->AddComponent<SceneCard::Collection::RadioButton>();
}

// A card of the run: the picture (or the placeholder) in its small frame, the number below.
SceneCard::Collection::SceneCardItem* RunCard(engine::SceneObject& content) {
    // The frame is a Panel because the item on it handles the tap; the plates over it let the tap
    // through.
    engine::Image* frame =
        SceneParts::Panel(content, "SceneCardItem", {0, 0}, kRunCard, kSceneFrame);
    auto* item = frame->Owner().AddComponent<SceneCard::Collection::SceneCardItem>();
    item->frameImage = frame;
    // A border of 6 on each side: 108 by 148 within 120 by 160.
    const engine::Vec2 inner{kRunCard.x - 12, kRunCard.y - 12};
    item->cardImage = Plate(frame->Owner(), "CardImage", {0, 0}, inner, kTakesPicture);
    item->noCardImage = Plate(frame->Owner(), "NoCardImage", {0, 0}, inner, kSceneNoCard);
    // Within the card's lower part: from -76 to -48, with the edge at -80.
    item->cardNumberText =
        SceneParts::Text(frame->Owner(), "CardNumberText", {0, -62}, {110, 28}, 20);
    item->crossFader = frame->Owner().AddComponent<Common::CrossFader>();
    return item;
}

// A chapter's screen: its name and counts above, the focused card large on the left with its
// flavour panel, the run stacked on the right, the filter and sort choices below.
engine::SceneObject* BuildSceneCardCollection(engine::SceneObject& parent) {
    using namespace SceneCard::Collection;
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("SceneCardCollection", parent);
    auto* view = root->AddComponent<SceneCardCollection>();
    // Covers the whole 640 by 1136 area and comes first, so everything else on this screen is
    // drawn over it.
    Plate(*root, "Back", {0, 0}, {640, 1136}, kListBack);
    // Lies under the chapter's background at the same place and size, so it is what remains when
    // that one does not cover it.
    view->noBgImage = Plate(*root, "NoBgImage", {0, 110}, {640, 800}, kNoBg);
    // Faint behind everything.
    view->bgImage = Plate(*root, "BgImage", {0, 110}, {640, 800}, {1, 1, 1, 0.25f});
    view->chapterNameText = SceneParts::Text(*root, "ChapterNameText", {0, 520}, {600, 40}, 28);
    view->ownCardNumText = SceneParts::Text(*root, "OwnCardNumText", {150, 475}, {300, 34}, 22);
    auto* preview = SceneParts::Child(*root, "SceneCardPreview", {-100, 170}, kListPreviewSize);
    view->sceneCardPreview = preview->AddComponent<SceneCardPreview>();
    PreviewImage(*preview, kListPreviewSize);
    // Made after the preview so as to lie over it, at its upper left corner: the preview's left
    // edge is at -280 and its top at 410.
    view->newImage = &Plate(*root, "NewImage", {-250, 400}, {60, 28}, kSceneNew)->Owner();
    view->chapterSceneNumText =
        SceneParts::Text(*root, "ChapterSceneNumText", {-100, -95}, {200, 34}, 24);
    // Covers the lower part of the preview: both end at -70, and this panel reaches up to 130.
    auto* flavorRoot = SceneParts::Child(*root, "SceneCardFlavor", {-100, 30}, {360, 200});
    auto* flavor = flavorRoot->AddComponent<SceneCardFlavor>();
    engine::Image* flavorPanel = Plate(*flavorRoot, "Panel", {0, 0}, {360, 200}, kFlavor);
    // The panel is a child of the object with the component, so it can be hidden while the
    // component's own object stays active.
    flavor->panel = &flavorPanel->Owner();
    flavor->flavorText =
        SceneParts::Text(flavorPanel->Owner(), "FlavorText", {0, 0}, {330, 180}, 22);
    view->sceneCardFlavor = flavor;

    // A clear plate takes the drags of the run.
    engine::Image* plate =
        SceneParts::Panel(*root, "SceneCardScroll", {220, 150}, {180, 640}, {1, 1, 1, 0});
    auto* content = SceneParts::Child(plate->Owner(), "Content", {0, 0}, {180, 640});
    // The run's template card, built inside the content that moves.
    view->templateSceneCardItem = RunCard(*content);
    auto* scroll = plate->Owner().AddComponent<SceneCardScroll>();
    scroll->scrollDirection = SceneCardScroll::ScrollDirection::Vertical;
    scroll->content = &engine::RectTransform::Of(*content);
    // One step of the run is a card's height of 160 and a gap of 10. It sets the distance between
    // items, while the curves below decide where a card is drawn.
    scroll->itemDistance = 170;
    // The focused card in the middle, its neighbours above and below, smaller further out.
    scroll->posYCurve = {{-3, 420}, {-1, 175}, {0, 0}, {1, -175}, {3, -420}};
    // A neighbour is drawn at 0.8, so it is 128 high and spans 111 to 239 when centred at 175.
    // That clears the focused card, which ends at 80. From a distance of 2 on, the scale stays at
    // 0.6.
    scroll->scaleCurve = {{-2, 0.6f}, {0, 1}, {2, 0.6f}};
    view->sceneCardScroll = scroll;

    view->favoriteButton =
        SceneParts::Button(*root, "FavoriteButton", {-240, -160}, {100, 56}, kFavorite, "FAV");
    // The same kind of mark as a toggle's, but set by hand, because this button is a plain one and
    // the view holds its mark directly.
    view->favoriteOnImage =
        &Plate(view->favoriteButton->Owner(), "FavoriteOnImage", {0, -24}, {100, 8}, kToggleOn)
             ->Owner();
    view->flavorButton = Toggle(*root, "FlavorButton", {-110, -160}, {120, 56}, "Flavor", "説明");
    view->filterRadioButton = Radio(*root, "FilterRadioButton", -250,
                                    {{"All", "すべて"}, {"Favorite", "お気入り"}, {"Own", "所持"}});
    view->sortTypeRadioButton =
        Radio(*root, "SortTypeRadioButton", -320, {{"Number", "番号"}, {"GetDate", "入手順"}});
    // Takes the third place of the sorting row: the two choices before it stand at -220 and -90,
    // so 40 continues their spacing. It is a toggle of its own and not one of the choices.
    view->sortButton = Toggle(*root, "SortButton", {40, -320}, {120, 50}, "Ascending", "昇順");
    view->backButton =
        SceneParts::Button(*root, "BackButton", {230, -390}, {140, 60}, kListReturn, "BACK");
    return root;
}

// An achievement's row: the reward's icon and count, the cards needed, and on the right the
// gauge, the receive button or the received mark.
SceneCard::Achievement::SceneCardRewardItem* RewardRow(engine::SceneObject& content) {
    // The receive button and the gauge end at 260, the right edge of this 520 wide row.
    engine::Image* row =
        SceneParts::Panel(content, "SceneCardRewardItem", {0, 0}, {520, 110}, kRowBack);
    auto* item = row->Owner().AddComponent<SceneCard::Achievement::SceneCardRewardItem>();
    engine::SceneObject& base = row->Owner();
    item->itemImage = Plate(base, "ItemImage", {-210, 10}, {72, 72}, kReward);
    item->itemQtyText = SceneParts::Text(base, "ItemQtyText", {-210, -38}, {90, 28}, 20);
    item->conditionText = SceneParts::Text(base, "ConditionText", {-30, 20}, {260, 36}, 22);
    // The track, the bar and the text share this parent, so the whole gauge is shown or hidden at
    // once.
    auto* gauge = SceneParts::Child(base, "GaugeBlock", {110, -20}, {300, 50});
    item->gaugeBlock = gauge;
    Plate(*gauge, "Track", {0, -10}, {300, 16}, kGaugeTrack);
    // Grows from the left edge by its width.
    engine::Image* bar = Plate(*gauge, "GaugeImage", {-150, -10}, {300, 16}, kGaugeFill);
    // With the pivot on the left, the position -150 is the bar's left edge, which is where the 300
    // wide track begins. At half its width the bar runs from -150 to 0; with a central pivot it
    // would shrink towards its middle.
    engine::RectTransform::Of(bar->Owner()).SetPivot({0, 0.5f});
    item->gaugeImage = bar;
    item->gaugeText = SceneParts::Text(*gauge, "GaugeText", {0, 14}, {300, 26}, 20);
    item->receiveButton =
        SceneParts::Button(base, "ReceiveButton", {190, 0}, {140, 64}, kReceive, "受け取る");
    // At the same place and of the same size as the receive button, and over the gauge's right
    // end: these are alternatives for one spot in the row.
    item->gotRewardImage = Plate(base, "GotRewardImage", {190, 0}, {140, 64}, kGot);
    return item;
}

// A window over the dimmed screen: the header and the chapter's title, its achievements top
// down, close below.
engine::SceneObject* BuildSceneCardAchievement(engine::SceneObject& parent) {
    // A Panel over the whole screen, so taps beside the window stop here and do not reach the
    // screen beneath. The window is its child, and the returned object therefore stands for the
    // entire popup.
    engine::Image* blocker =
        SceneParts::Panel(parent, "SceneCardAchievement", {0, 0}, {640, 1136}, {0, 0, 0, 0.5f});
    auto* popup = blocker->Owner().AddComponent<SceneCard::Achievement::SceneCardRewardPopup>();
    engine::Image* window =
        SceneParts::Panel(blocker->Owner(), "Window", {0, 0}, {580, 760}, SceneParts::FrameColor);
    popup->headerText = SceneParts::Text(window->Owner(), "HeaderText", {0, 340}, {540, 44}, 30);
    popup->titleText = SceneParts::Text(window->Owner(), "TitleText", {0, 290}, {540, 36}, 24);
    // Reaches from 250 down to -270, which keeps it clear of the title above, ending at 272, and
    // of the close button below, starting at -288.
    engine::SceneObject& column =
        SceneParts::ScrollColumn(window->Owner(), {0, -10}, {540, 520}, 10);
    popup->content = &engine::RectTransform::Of(column);
    // The template row goes into the scrolling column itself, the same object that the popup gets
    // as its content.
    popup->templateRewardItem = RewardRow(column);
    popup->closeButton = SceneParts::Button(window->Owner(), "CloseButton", {0, -320}, {200, 64},
                                            SceneParts::CancelColor, "とじる");
    return &blocker->Owner();
}

}  // namespace

// Nothing is built here: the registry gets the functions, to run when a template is asked for. The
// paths must be the ones the screens load by; SceneCardMenu asks for the card screen by its path
// when a chapter is first opened, and it stays on the menu when none comes.
void RegisterSceneCardTemplates(engine::TemplateRegistry& templates) {
    templates.Register(Scenes::Common::Dialog::AssetPath(
                           SceneItem::Scenes__Collection__UITemplates__SceneCardMenu),
                       BuildSceneCardMenu);
    templates.Register(Scenes::Common::Dialog::AssetPath(
                           SceneItem::Scenes__Collection__UITemplates__SceneCardAchievement),
                       BuildSceneCardAchievement);
    templates.Register(Scenes::Common::Dialog::AssetPath(
                           SceneItem::Scenes__Collection__UITemplates__SceneCardCollection),
                       BuildSceneCardCollection);
}

}  // namespace Zavel::Scenes::Collection
