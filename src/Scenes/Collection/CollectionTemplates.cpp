/*
 * Builds the collection's screens and popups in code and registers each builder under its asset
 * path. A builder makes a tree of objects below the given parent, adds the component that runs it,
 * and fills that component's template fields with the parts. Small helpers make the pieces that
 * recur, such as gauges, cards and scrolled grids. Positions are centre offsets from the parent's
 * centre with y upwards, on a screen of 640 by 1136. Later siblings are drawn over earlier ones,
 * so the order of creation matters.
 */
#include "Scenes/Collection/CollectionTemplates.h"

#include <string>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Scene/ClipFile.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UISelectableScrollList/UISelectableScrollList.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Collection/CharaCard/CharaCardCollection.h"
#include "Scenes/Collection/CharaCard/CharaCardImage.h"
#include "Scenes/Collection/CharaCard/CharaCardItem.h"
#include "Scenes/Collection/CharaCard/CharaCardMenu.h"
#include "Scenes/Collection/CharaCard/CharaCardNameFrame.h"
#include "Scenes/Collection/CharaCard/CharaCardView.h"
#include "Scenes/Collection/CharaCard/List/CharaCardItem.h"
#include "Scenes/Collection/CharaCard/List/CharaCardListPopup.h"
#include "Scenes/Collection/CharaCard/UsePointGauge.h"
#include "Scenes/Collection/CharaCard/VoiceItem.h"
#include "Scenes/Collection/CharaCard/VoiceListPopup.h"
#include "Scenes/Collection/CollectionFooter.h"
#include "Scenes/Collection/Common/CrossFader.h"
#include "Scenes/Collection/SceneCardTemplates.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Zavel::Scenes::Collection {
namespace {

namespace Parts = Scenes::Common::Dialog::TemplateParts;
using Item = Zavel::Common::Resource::AssetBundle::AssetBundleItem;
using Zavel::Common::UIComponents::UISelectableScrollList;

constexpr engine::Color kPicture{0.98f, 0.95f, 0.88f, 1};
constexpr engine::Color kNameFrame{0.3f, 0.25f, 0.45f, 1};
constexpr engine::Color kName{1.0f, 1.0f, 1.0f, 1};
constexpr engine::Color kGaugeBase{0.9f, 0.86f, 0.94f, 1};
constexpr engine::Color kGauge{0.95f, 0.5f, 0.65f, 1};
constexpr engine::Color kItemCard{0.95f, 0.85f, 0.6f, 1};
constexpr engine::Color kShadow{0.2f, 0.2f, 0.25f, 0.5f};
constexpr engine::Color kUnowned{0.45f, 0.45f, 0.5f, 1};
constexpr engine::Color kNew{0.9f, 0.2f, 0.25f, 1};
constexpr engine::Color kArrow{0.35f, 0.5f, 0.8f, 1};
constexpr engine::Color kHide{0.5f, 0.45f, 0.6f, 1};
constexpr engine::Color kFooter{0.25f, 0.22f, 0.35f, 1};
constexpr engine::Color kBack{0.2f, 0.36f, 0.55f, 1};
constexpr engine::Color kSwitch{0.85f, 0.8f, 0.9f, 1};
constexpr engine::Color kKnob{0.6f, 0.35f, 0.75f, 1};
constexpr engine::Color kViewBack{0.86f, 0.9f, 0.97f, 1};
constexpr engine::Color kSideFade{0.1f, 0.1f, 0.2f, 0.45f};
constexpr engine::Color kTitle{0.3f, 0.25f, 0.45f, 1};

// The carousel's step between items; the content is one item wide so that an arrow pages
// by one collection.
constexpr float kItemDistance = 200;
// Serves both as the grid's cell and as the list item's own size. Three cells and two gaps of 16
// take 3 * 160 + 2 * 16 = 512 of the 560 wide view.
constexpr engine::Vec2 kListCell{160, 220};

engine::ClipPtr CollectionClip(std::string_view name) {
    // The static is made on the first call and shared by later ones, so the clip file is opened
    // once. The result can be empty, which BuildFooter tests for.
    static const Zavel::Common::Scene::ClipFile file("animation/collection.anim");
    return file.Get(name);
}

// For decoration: with its raycast target off, a touch goes through to whatever lies behind, so a
// mark laid over a button does not swallow the tap.
engine::Image* NoTouchPanel(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                            engine::Vec2 size, engine::Color color) {
    engine::Image* image = Parts::Panel(parent, name, at, size, color);
    image->SetRaycastTarget(false);
    return image;
}

CharaCard::CharaCardNameFrame* NameFrame(engine::SceneObject& parent, const char* name, float x) {
    // Both sides use the same inner layout, not a mirrored one: the name covers x from -34 to 10
    // and the roman name from 20 to 36, inside a base that reaches from -45 to 45.
    auto* root = Parts::Child(parent, name, {x, 170}, {90, 320});
    auto* frame = root->AddComponent<CharaCard::CharaCardNameFrame>();
    NoTouchPanel(*root, "Base", {0, 0}, {90, 320}, kNameFrame);
    frame->charaName = NoTouchPanel(*root, "CharaName", {-12, 0}, {44, 280}, kName);
    frame->charaNameRoman = NoTouchPanel(*root, "CharaNameRoman", {28, 0}, {16, 280}, kName);
    return frame;
}

// Under the picture: the use points' number over a bar filled towards the next step, and to
// its right the button that lists the rewards.
CharaCard::UsePointGauge* Gauge(engine::SceneObject& parent, float y) {
    auto* root = Parts::Child(parent, "UsePointGauge", {0, y}, {400, 56});
    auto* gauge = root->AddComponent<CharaCard::UsePointGauge>();
    NoTouchPanel(*root, "Base", {0, 0}, {400, 56}, kGaugeBase);
    engine::Image* bar = NoTouchPanel(*root, "Gauge", {0, -16}, {380, 14}, kGauge);
    // A filled image draws just a share of its width from one side: a fill amount of 0.5 shows 190
    // of the 380. Without this type the bar would look full at any amount.
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    gauge->gaugeImage = bar;
    gauge->usePointNumberText = Parts::Text(*root, "UsePointNumberText", {0, 8}, {380, 30}, 24);
    // Stands outside the base: its left edge is at 250 - 45 = 205, and the base ends at 200. A
    // parent must leave room for it up to x = 295.
    gauge->usePointRewardButton =
        Parts::Button(*root, "UsePointRewardButton", {250, 0}, {90, 56}, kGauge, "報酬");
    return gauge;
}

CharaCard::CharaCardItem* CarouselItem(engine::SceneObject& content) {
    // At 150 wide and a step of 200, neighbouring items stand 50 apart.
    const engine::Vec2 size{150, 200};
    auto* root = Parts::Child(content, "CharaCardItem", {0, 0}, size);
    auto* item = root->AddComponent<CharaCard::CharaCardItem>();
    // Made first so that it lies behind the face, showing 6 to the right and 6 below. The field
    // holds the object, not the image, as it does for the two marks further down.
    item->cardShadowImage = &NoTouchPanel(*root, "Shadow", {6, -6}, size, kShadow)->Owner();
    auto* face = Parts::Child(*root, "CharaCardButton", {0, 0}, size);
    item->charaCardButton = face;
    // The picture takes the tap that opens the collection; drags still reach the row.
    item->charaCardImage = Parts::Panel(*face, "CharaCardImage", {0, 0}, size, kItemCard);
    face->AddComponent<Zavel::Common::UIComponents::UIButton>()->SetTargetGraphic(
        item->charaCardImage.Get());
    // Covers the whole picture when shown, yet the tap still reaches the button behind it because
    // the panel takes no touches.
    item->unownedImage = &NoTouchPanel(*root, "Unowned", {0, 0}, size, kUnowned)->Owner();
    // Ends flush with the card's top: 88 + 12 = 100, half of the height of 200.
    item->newImage = &NoTouchPanel(*root, "New", {50, 88}, {44, 24}, kNew)->Owner();
    return item;
}

// The large picture above, the carousel of collections below with its arrows, and the
// button that clears them away.
engine::SceneObject* BuildCharaCardMenu(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("CharaCardMenu", parent);
    auto* menu = root->AddComponent<CharaCard::CharaCardMenu>();
    // Reaches from y = -240 to 460, so it overlaps the top 20 of the carousel row; the row is made
    // later and therefore lies above it.
    auto* pictures = Parts::Child(*root, "CharaCardImageRoot", {0, 110}, {520, 700});
    auto* picture = Parts::Child(*pictures, "CharaCardImage", {0, 0}, {520, 700});
    auto* image = picture->AddComponent<CharaCard::CharaCardImage>();
    picture->AddComponent<Common::CrossFader>();
    image->charaCardImage = NoTouchPanel(*picture, "Picture", {0, 0}, {480, 660}, kPicture);
    image->charaNameFrameL = NameFrame(*picture, "CharaNameFrameL", -205);
    image->charaNameFrameR = NameFrame(*picture, "CharaNameFrameR", 205);
    image->usePointGauge = Gauge(*picture, -300);
    menu->charaCardImage = image;

    // A clear plate takes the drags of the whole row.
    engine::Image* plate =
        Parts::Panel(*root, "CharaCardScroll", {0, -330}, {640, 220}, {1, 1, 1, 0});
    // The plate's object is the scroll view itself: invisible through its zero alpha, but still a
    // touch target, unlike the pieces made by NoTouchPanel. It ends at y = -440, just above the
    // footer bar, whose top is at -508 + 60 = -448.
    engine::SceneObject& scrollObject = plate->Owner();
    auto* content = Parts::Child(scrollObject, "Content", {0, 0}, {kItemDistance, 220});
    auto* selector = Parts::Child(scrollObject, "Selector", {0, 0}, {10, 10});
    // All three are built at the same spot; their places along the row are not set here.
    for (int i = 0; i < 3; ++i) {
        menu->charaCardTemplateItemList.emplace_back(CarouselItem(*content));
    }
    auto* scroll = scrollObject.AddComponent<UISelectableScrollList>();
    scroll->SetContent(&engine::RectTransform::Of(*content));
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // The content, 200 wide, is narrower than the 640 wide view, so a movement type with bounds
    // would pull the row back after a drag. Unrestricted lets it travel as far as the list needs.
    scroll->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
    scroll->itemDistance = kItemDistance;
    scroll->selector = &engine::RectTransform::Of(*selector);
    menu->scrollList = scroll;

    menu->leftArrowButton =
        Parts::Button(*root, "LeftArrowButton", {-285, -330}, {60, 110}, kArrow, "<");
    menu->rightArrowButton =
        Parts::Button(*root, "RightArrowButton", {285, -330}, {60, 110}, kArrow, ">");
    menu->hideMenuButton =
        Parts::Button(*root, "HideMenuButton", {250, 510}, {110, 60}, kHide, "HIDE");
    // Lies exactly where the hide button is, so just one of the two should be active at a time.
    menu->showMenuButton =
        Parts::Button(*root, "ShowMenuButton", {250, 510}, {110, 60}, kHide, "SHOW");
    menu->charaListButton =
        Parts::Button(*root, "CharaListButton", {-250, 510}, {110, 60}, kHide, "LIST");
    // The parts that hiding clears away. The show button is left out on purpose of use: it has to
    // remain as the way back, and the large picture stays in view as well.
    menu->hideMenuPartsList = {&scrollObject, &menu->leftArrowButton->Owner(),
                               &menu->rightArrowButton->Owner(), &menu->hideMenuButton->Owner(),
                               &menu->charaListButton->Owner()};
    return root;
}

// One card view: the picture with, in the centre, its use points, at the sides a veil; or the
// silhouette of a card not owned.
CharaCard::CharaCardView* CardView(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                                   engine::Vec2 size) {
    auto* root = Parts::Child(parent, name, at, size);
    auto* view = root->AddComponent<CharaCard::CharaCardView>();
    // The group holds what belongs to an owned card. The silhouette hangs on the root beside it,
    // so the group can be switched off without taking the silhouette along.
    auto* group = Parts::Child(*root, "CardGroup", {0, 0}, size);
    view->cardGroup = group;
    view->cardImage = NoTouchPanel(*group, "CardImage", {0, 0}, size, kPicture);
    view->sideFadeImage = &NoTouchPanel(*group, "SideFade", {0, 0}, size, kSideFade)->Owner();
    // Placed from the card's height, so that the gap stays the same: for a height of 500 the
    // centre is at -286 and the top at -258, 8 below the card's edge at -250; for 300 they are at
    // -186 and -158, again 8 below.
    view->usePointGauge = Gauge(*group, -size.y / 2 - 36);
    view->unownedImage = &NoTouchPanel(*root, "Unowned", {0, 0}, size, kUnowned)->Owner();
    return view;
}

// A collection's page in the menu's place: the title over the centred card between its
// neighbours, partly off the screen's edges, on the centred card's picture; back below.
engine::SceneObject* BuildCharaCardCollection(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("CharaCardCollection", parent);
    auto* view = root->AddComponent<CharaCard::CharaCardCollection>();
    // Fills the screen as a plain ground. The faint picture is its child, so it lies over the
    // ground but behind the texts and cards made afterwards.
    engine::Image* back = NoTouchPanel(*root, "Back", {0, 0}, {640, 1136}, kViewBack);
    // Faint, and drawn only once a picture has come.
    view->bgImage = NoTouchPanel(back->Owner(), "BgImage", {0, 110}, {640, 800}, {1, 1, 1, 0.25f});
    view->bgImage->SetEnabled(false);
    view->collectionHeaderText = Parts::Text(*root, "HeaderText", {0, 520}, {600, 40}, 26);
    view->collectionTitleText = Parts::Text(*root, "TitleText", {0, 475}, {600, 44}, 32);
    view->collectionTitleText->SetColor(kTitle);
    // Held in the order left, centre, right. A side card spans 220 to 440 from the middle and the
    // screen ends at 320, so 100 of its 220 show; the centre card reaches 180, which leaves a gap
    // of 40.
    view->charaCardViewList = {CardView(*root, "CharaCardViewL", {-330, 130}, {220, 300}),
                               CardView(*root, "CharaCardViewC", {0, 130}, {360, 500}),
                               CardView(*root, "CharaCardViewR", {330, 130}, {220, 300})};
    view->backButton = Parts::Button(*root, "BackButton", {-230, -380}, {140, 70}, kBack, "BACK");
    view->voiceButton = Parts::Button(*root, "VoiceButton", {230, -380}, {140, 70}, kBack, "VOICE");
    return root;
}

// A masked view scrolled up and down over a content that grows with its grid of cells,
// `columns` to a row from the top.
engine::RectTransform& ScrolledGrid(engine::SceneObject& window, engine::Vec2 at, engine::Vec2 size,
                                    engine::Color color, engine::Vec2 cell, engine::Vec2 spacing,
                                    int columns) {
    engine::Image* view = Parts::Panel(window, "ScrollView", at, size, color);
    // Cuts off the cells that are scrolled beyond the view; without it they would be drawn across
    // the window.
    view->Owner().AddComponent<engine::Mask>();
    auto* scroll = view->Owner().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* contentObject = engine::SceneObject::Create("Content", &view->Owner());
    auto& content = engine::RectTransform::Of(*contentObject);
    // Anchored along the view's top edge and with its pivot there too, so the content takes the
    // view's width and grows downwards. With a centred pivot it would spread both ways and push
    // the first row out of sight.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto* grid = contentObject->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing(spacing);
    // The column count is fixed and the rows follow from the number of cells: 10 cells in 3
    // columns make 4 rows.
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    grid->SetChildAlignment(engine::Alignment::UpperCenter);
    // Sets the content's height from what the grid needs, which is what gives the view something
    // to scroll. Those 10 list cards need 4 * 220 + 3 * 16 = 928, so a view of 760 scrolls by 168.
    contentObject->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);
    scroll->SetContent(&content);
    return content;
}

// A card of the list: its picture when owned, else the silhouette, and the NEW mark.
CharaCard::List::CharaCardItem* ListItem(engine::SceneObject& content) {
    const engine::Vec2 size{kListCell.x, kListCell.y};
    // A clear face over the whole cell takes the tap, so the button works the same with the
    // picture or the silhouette showing.
    engine::Image* face = Parts::Panel(content, "CharaCardItem", {0, 0}, size, {1, 1, 1, 0});
    auto* item = face->Owner().AddComponent<CharaCard::List::CharaCardItem>();
    face->Owner().AddComponent<Zavel::Common::UIComponents::UIButton>()->SetTargetGraphic(face);
    // Holds the picture alone; the silhouette and the NEW mark are its siblings, so switching the
    // block off leaves them as they are.
    auto* block = Parts::Child(face->Owner(), "CardBlock", {0, 0}, size);
    item->cardBlock = block;
    item->cardImage = NoTouchPanel(*block, "CardImage", {0, 0}, size, kItemCard);
    item->unownedImage = &NoTouchPanel(face->Owner(), "Unowned", {0, 0}, size, kUnowned)->Owner();
    item->newImage = &NoTouchPanel(face->Owner(), "New", {50, 98}, {44, 24}, kNew)->Owner();
    return item;
}

// Over a dimmed screen, a window holding the grid of every card, three to a row, scrolled
// up and down inside the window.
engine::SceneObject* BuildCharaCardList(engine::SceneObject& parent) {
    // Covers the screen and, being a touch target, keeps taps from reaching the menu underneath
    // while the popup is open.
    engine::Image* blocker =
        Parts::Panel(parent, "CharaCardListPopup", {0, 0}, {640, 1136}, {0, 0, 0, 0.5f});
    auto* popup = blocker->Owner().AddComponent<CharaCard::List::CharaCardListPopup>();
    engine::Image* window =
        Parts::Panel(blocker->Owner(), "WindowBlock", {0, 0}, {600, 940}, Parts::FrameColor);
    popup->windowBlock = &window->Owner();
    popup->titleText = Parts::Text(window->Owner(), "TitleText", {0, 430}, {540, 48}, 32);
    engine::RectTransform& content =
        ScrolledGrid(window->Owner(), {0, -10}, {560, 760}, {1, 1, 1, 1}, kListCell, {16, 16}, 3);
    engine::SceneObject* contentObject = &content.Owner();
    popup->content = &content;
    // The template item sits in the grid's own content, so it takes up a cell for as long as it is
    // active.
    popup->templateCardItem = ListItem(*contentObject);
    popup->closeButton = Parts::Button(window->Owner(), "CloseButton", {0, -420}, {200, 64},
                                       Parts::CancelColor, "とじる");
    return &blocker->Owner();
}

// A voice's row: name and play button when unlocked, else the unlock condition.
CharaCard::VoiceItem* VoiceRow(engine::SceneObject& content) {
    engine::Image* row = Parts::Panel(content, "VoiceItem", {0, 0}, {520, 72}, {1, 1, 1, 1});
    auto* item = row->Owner().AddComponent<CharaCard::VoiceItem>();
    // The two blocks have the same size and place, so they are to be switched as a pair. The veil
    // takes no touches: showing it alone would not stop taps on the play button underneath.
    auto* owned = Parts::Child(row->Owner(), "OwnedBlock", {0, 0}, {520, 72});
    item->ownedBlock = owned;
    // The name ends at x = 110 and the button starts at 130, so a long name has to fit into 360.
    item->voiceName = Parts::Text(*owned, "VoiceName", {-70, 0}, {360, 60}, 24);
    item->playButton = Parts::Button(*owned, "PlayButton", {190, 0}, {120, 56}, kBack, "▶");
    auto* unowned = Parts::Child(row->Owner(), "UnownedBlock", {0, 0}, {520, 72});
    item->unownedBlock = unowned;
    NoTouchPanel(*unowned, "Veil", {0, 0}, {520, 72}, kUnowned);
    item->unownedText = Parts::Text(*unowned, "UnownedText", {0, 0}, {480, 60}, 22);
    return item;
}

// A window over the dimmed screen with the card's voices, one row each, top down.
engine::SceneObject* BuildVoiceList(engine::SceneObject& parent) {
    engine::Image* blocker =
        Parts::Panel(parent, "VoiceListPopup", {0, 0}, {640, 1136}, {0, 0, 0, 0.5f});
    auto* popup = blocker->Owner().AddComponent<CharaCard::VoiceListPopup>();
    engine::Image* window =
        Parts::Panel(blocker->Owner(), "Window", {0, 0}, {600, 900}, Parts::FrameColor);
    popup->titleText = Parts::Text(window->Owner(), "TitleText", {0, 410}, {540, 48}, 32);
    // One column of cells sized like VoiceRow's panel; change both together. Rows repeat every 82:
    // eight need 8 * 72 + 7 * 10 = 646 and fit into the 720, while nine need 728 and scroll.
    engine::RectTransform& content = ScrolledGrid(window->Owner(), {0, 0}, {560, 720},
                                                  {0.95f, 0.95f, 0.97f, 1}, {520, 72}, {0, 10}, 1);
    engine::SceneObject* contentObject = &content.Owner();
    popup->scrollContent = contentObject;
    popup->templateVoiceItem = VoiceRow(*contentObject);
    popup->closeButton = Parts::Button(window->Owner(), "CloseButton", {0, -400}, {200, 64},
                                       Parts::CancelColor, "とじる");
    return &blocker->Owner();
}

// The bar along the foot: back on the left, the side switch on the right.
engine::SceneObject* BuildFooter(engine::SceneObject& parent) {
    auto* root = Zavel::Common::Extensions::CreateStretchedChild("CollectionFooter", parent);
    auto* footer = root->AddComponent<CollectionFooter>();
    // Flush with the foot of the screen: -508 - 60 = -568, half of 1136.
    engine::Image* base = NoTouchPanel(*root, "Base", {0, -508}, {640, 120}, kFooter);
    footer->backButton =
        Parts::Button(base->Owner(), "BackButton", {-230, 0}, {140, 80}, kBack, "");
    footer->switchButton =
        Parts::Button(base->Owner(), "SwitchButton", {210, 0}, {190, 80}, kSwitch, "");
    // Rests in the left half of the switch. It takes no touches, so a tap on it still counts as a
    // tap on the button.
    NoTouchPanel(footer->switchButton->Owner(), "Knob", {-45, 0}, {84, 64}, kKnob);
    auto* player = root->AddComponent<Zavel::Common::Animation::AnimationPlayer>();
    // The footer's Initialize picks the clip and its end state, so nothing may start by itself
    // before that.
    player->SetAutoPlay(false);
    // The names must match those ClipName gives in the footer. A clip missing from the file is
    // skipped here; the footer then reports it when it wants to play it, and still changes sides.
    for (const char* name : {"switch_scene", "switch_chara"}) {
        if (engine::ClipPtr clip = CollectionClip(name)) {
            player->AddClip(name, std::move(clip));
        }
    }
    footer->animationPlayer = player;
    return root;
}

}  // namespace

// Registers under the same AssetPath values that the code placing a template asks for, so a
// builder is found by its item and not by its function name.
void RegisterCollectionTemplates(engine::TemplateRegistry& templates) {
    templates.Register(
        Scenes::Common::Dialog::AssetPath(Item::Scenes__Collection__UITemplates__CharaCardMenu),
        BuildCharaCardMenu);
    templates.Register(Scenes::Common::Dialog::AssetPath(
                           Item::Scenes__Collection__UITemplates__CharaCardCollection),
                       BuildCharaCardCollection);
    templates.Register(
        Scenes::Common::Dialog::AssetPath(Item::Scenes__Collection__UITemplates__CharaCardList),
        BuildCharaCardList);
    templates.Register(
        Scenes::Common::Dialog::AssetPath(Item::Scenes__Collection__UITemplates__VoiceList),
        BuildVoiceList);
    templates.Register(
        Scenes::Common::Dialog::AssetPath(Item::Scenes__Collection__UITemplates__CollectionFooter),
        BuildFooter);
    // The scene-card side has its own set of templates, added to the same registry.
    RegisterSceneCardTemplates(templates);
}

}  // namespace Zavel::Scenes::Collection
