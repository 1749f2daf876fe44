/*
 * Builds the popup's object tree in code and registers the builder under the popup's asset path.
 * buildPopup makes the root, background, title and a vertical scroll view, whose content column
 * holds one deck plate and one accordion panel. The builders nest: a panel holds a header and a
 * column with one text row and one list row, and the list row holds a single line; rows and line
 * serve as templates for cloning. Each builder stores the parts it makes in its component's
 * references, which the filling code relies on.
 */
#include "Scenes/PlayResultDetails/PlayResultDetailsTemplate.h"

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/PlayResultDetails/UIPlayResultDetailsPopup.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::PlayResultDetails {
namespace {

namespace Parts = Scenes::Common::Dialog::TemplateParts;
using Scenes::Common::PlayResultDetails::UIPropItem;
using Scenes::Common::PlayResultDetails::UISceneCard;

constexpr float kWidth = 600;
constexpr float kRowHeight = 34;
constexpr engine::Color kSectionHeader{0.18f, 0.42f, 0.7f, 1};
constexpr engine::Color kRow{1.0f, 0.98f, 0.92f, 1};
constexpr engine::Color kDeckPlate{0.93f, 0.88f, 0.78f, 1};
constexpr engine::Color kSlot{0.8f, 0.8f, 0.8f, 1};
constexpr engine::Color kEmptySlot{0.55f, 0.55f, 0.55f, 1};
constexpr engine::Color kBlock{0.95f, 0.6f, 0.2f, 1};

// A column whose children take their preferred heights and the full width.
engine::SceneObject* Column(engine::SceneObject& parent, const char* name, float spacing) {
    // The height starts at 0 because it comes from the children: three rows of 34 with a spacing
    // of 2 need 3 * 34 + 2 * 2 = 106.
    auto* object = Parts::Child(parent, name, {0, 0}, {kWidth, 0});
    auto* column = object->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(spacing);
    column->SetChildAlignment(engine::Alignment::UpperCenter);
    column->SetChildControlWidth(true);
    // With its height controlled by the column, a child has to report a preferred height of its
    // own. Forced height expansion stays off below, so spare room is not spread over the rows.
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    return object;
}

void PreferHeight(engine::SceneObject& object, float height) {
    object.AddComponent<engine::LayoutElement>()->SetPreferredHeight(height);
}

engine::Image* Plate(engine::SceneObject& parent, const char* name, float height,
                     engine::Color color) {
    auto* plate = Parts::Panel(parent, name, {0, 0}, {kWidth, height}, color);
    // The height in the rect alone would not last, since a Column controls the heights of its
    // children; the layout element gives the column the same value.
    PreferHeight(plate->Owner(), height);
    return plate;
}

Common::UIAccordionPanelListElement* buildListElement(engine::SceneObject& parent) {
    auto& line = Plate(parent, "ListElement", kRowHeight, kRow)->Owner();
    auto* element = line.AddComponent<Common::UIAccordionPanelListElement>();
    // The picture and the text have fixed places on the plate, so hiding the picture does not move
    // the text.
    element->fuboImage = Parts::Panel(line, "FuboImage", {-270, 0}, {28, 28}, kBlock);
    element->contentText = Parts::Text(line, "ContentText", {20, 0}, {520, kRowHeight}, 20);
    return element;
}

Common::UIAccordionPanelListContent* buildListContent(engine::SceneObject& parent) {
    auto* root = Column(parent, "ListContent", 2);
    auto* list = root->AddComponent<Common::UIAccordionPanelListContent>();
    // The heading has a plate of its own, so that hiding titleTextRoot for a row without a heading
    // removes background and text together.
    auto& titleRoot = Plate(*root, "TitleTextRoot", kRowHeight, kDeckPlate)->Owner();
    list->titleTextRoot = &titleRoot;
    list->titleText = Parts::Text(titleRoot, "TitleText", {0, 0}, {560, kRowHeight}, 20);
    auto* lines = Column(*root, "ContentsRoot", 2);
    list->contentsRoot = lines;
    // The line template is made inside the same column its clones go into, so createLines has to
    // hide it before adding them.
    list->contentItem = buildListElement(*lines);
    return list;
}

Common::UIAccordionPanelTextContent* buildTextContent(engine::SceneObject& parent) {
    auto& row = Plate(parent, "TextContent", kRowHeight, kRow)->Owner();
    auto* text = row.AddComponent<Common::UIAccordionPanelTextContent>();
    // Label and value are each 280 wide with centres 300 apart, which leaves a gap of 20 between
    // them.
    text->titleText = Parts::Text(row, "TitleText", {-150, 0}, {280, kRowHeight}, 20);
    text->contentText = Parts::Text(row, "ContentText", {150, 0}, {280, kRowHeight}, 20);
    return text;
}

Common::UIAccordionPanel* buildAccordionPanel(engine::SceneObject& parent) {
    auto* root = Column(parent, "AccordionPanel", 2);
    auto* panel = root->AddComponent<Common::UIAccordionPanel>();
    // The bar is a sibling of ContentsRoot, not a child, so it stays visible when
    // UpdateViewContent hides the rows.
    auto& bar = Plate(*root, "Header", 44, kSectionHeader)->Owner();
    panel->header = bar.AddComponent<Common::UIAccordionPanelHeader>();
    panel->header->titleText = Parts::Text(bar, "TitleText", {0, 0}, {560, 44}, 24);
    auto* rows = Column(*root, "ContentsRoot", 2);
    panel->contentsRoot = rows;
    // Both row templates are left active here; UIAccordionPanel::Init hides them and so has to run
    // before a section is shown.
    panel->textContentItem = buildTextContent(*rows);
    panel->listContentItem = buildListContent(*rows);
    return panel;
}

UISceneCard* buildSceneCard(engine::SceneObject& parent, const char* name, float x) {
    auto& frame = Parts::Panel(parent, name, {x, -20}, {90, 120}, kSlot)->Owner();
    auto* card = frame.AddComponent<UISceneCard>();
    // The plate's own image serves as the frame. The 80 by 110 picture inside its 90 by 120 leaves
    // a border of 5 on each side.
    card->sceneCardFrameImage = frame.GetComponent<engine::Image>();
    card->sceneCardImage = Parts::Panel(frame, "SceneCardImage", {0, 0}, {80, 110}, kSlot);
    card->emptyCardSprite = Parts::PlainSprite(kEmptySlot);
    return card;
}

UIPropItem* buildPropItem(engine::SceneObject& parent, const char* name, float x) {
    auto& frame = Parts::Panel(parent, name, {x, -20}, {64, 64}, kSlot)->Owner();
    auto* prop = frame.AddComponent<UIPropItem>();
    prop->frameImage = frame.GetComponent<engine::Image>();
    prop->propItemImage = Parts::Panel(frame, "PropItemImage", {0, 0}, {56, 56}, kSlot);
    prop->blankFrameSprite = Parts::PlainSprite(kEmptySlot);
    return prop;
}

UIDeck* buildDeck(engine::SceneObject& parent) {
    auto& plate = Plate(parent, "Deck", 220, kDeckPlate)->Owner();
    auto* deck = plate.AddComponent<UIDeck>();
    deck->titleText = Parts::Text(plate, "TitleText", {-150, 88}, {280, 36}, 24);
    deck->annotationText = Parts::Text(plate, "AnnotationText", {140, 88}, {300, 36}, 18);
    deck->charaCardImage = Parts::Panel(plate, "CharaCardImage", {-240, -20}, {110, 160}, kSlot);
    deck->charaCardFrameImage =
        Parts::Panel(plate, "CharaCardFrameImage", {-240, -20}, {110, 160}, kSlot);
    deck->blockImage = Parts::Panel(plate, "BlockImage", {-150, -70}, {50, 50}, kBlock);
    // Card centres are 100 apart for a width of 90, and item centres 70 apart for a width of 64,
    // so the gaps are 10 and 6. A change to either size needs new positions here.
    deck->sceneCard1 = buildSceneCard(plate, "SceneCard1", -60);
    deck->sceneCard2 = buildSceneCard(plate, "SceneCard2", 40);
    deck->propItem1 = buildPropItem(plate, "PropItem1", 130);
    deck->propItem2 = buildPropItem(plate, "PropItem2", 200);
    deck->propItem3 = buildPropItem(plate, "PropItem3", 270);
    return deck;
}

engine::SceneObject* buildPopup(engine::SceneObject& parent) {
    // A screen-sized root, so that the header and footer the popup brings along sit at the
    // screen's edges.
    auto& root = *Parts::Child(parent, "PlayResultDetails", {0, 0}, {640, 1136});
    root.AddComponent<engine::CanvasGroup>();
    auto* popup = root.AddComponent<UIPlayResultDetailsPopup>();
    popup->bgColorImageList.emplace_back(
        Parts::Panel(root, "Bg", {0, 0}, {640, 1136}, {1, 1, 1, 1}));
    popup->titleText = Parts::Text(root, "TitleText", {0, 420}, {600, 48}, 32);

    auto* scrollObject = Parts::Child(root, "ScrollView", {0, -30}, {kWidth, 840});
    Parts::TakesDrags(*scrollObject);
    scrollObject->AddComponent<engine::RectMask>();
    auto* scroll = scrollObject->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* content = Column(*scrollObject, "Content", 12);
    auto& contentRect = engine::RectTransform::Of(*content);
    // Anchored and pivoted at its top edge, the content grows downwards as rows are added, and its
    // start stays at the top of the view.
    contentRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetAnchoredPosition({0, 0});
    // Column made the content 0 high; the fitter gives it the height its children ask for. A
    // section with ten text rows, for example, asks for 44 + 2 + 10 * 34 + 9 * 2 = 404. Without
    // the fitter there would be no height to scroll through.
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);
    scroll->SetContent(&contentRect);
    // The column places children in the order they are made, so the deck comes above the panel.
    popup->uiDeck = buildDeck(*content);
    popup->uiAccordionPanel = buildAccordionPanel(*content);
    return &root;
}

}  // namespace

// Hands over the builder function itself, not a finished object. The key is the path AssetPath
// gives for this item, so a lookup has to use the same path.
void RegisterPlayResultDetailsTemplate(engine::TemplateRegistry& templates) {
    templates.Register(Scenes::Common::Dialog::AssetPath(
                           Scenes::Common::Dialog::AssetBundleItem::
                               Scenes__PlayResultDetails__UITemplates__PlayResultDetails),
                       buildPopup);
}

}  // namespace Zavel::Scenes::PlayResultDetails
