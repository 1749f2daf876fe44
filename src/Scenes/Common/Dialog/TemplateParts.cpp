/*
 * Supplies the building blocks from which the dialog templates are put together. Child makes a
 * placed object, Panel puts an image on it, Text a label, and Button combines a panel with a
 * label. The scroll helpers build a view with a content object inside, either a column that sizes
 * itself to its children or a recycled list or grid. Each function attaches what it makes to the
 * given parent and returns the part that callers go on to work with.
 */
#include "Scenes/Common/Dialog/TemplateParts.h"

#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "engine/render/texture.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"

namespace Zavel::Scenes::Common::Dialog::TemplateParts {

using Zavel::Common::UIComponents::UIButton;
using Zavel::Common::UIComponents::UIText::UIText;

// The anchors and the pivot keep their defaults, and `position` is measured from those anchors. A
// caller that wants others sets them afterwards.
engine::SceneObject* Child(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                           engine::Vec2 size) {
    auto* o = engine::SceneObject::Create(name, &parent);
    auto& rect = engine::RectTransform::Of(*o);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return o;
}

// Returns the image for further settings; the object itself is reached through Owner().
engine::Image* Panel(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                     engine::Vec2 size, engine::Color color) {
    auto* image = Child(parent, name, position, size)->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

UIText* Text(engine::SceneObject& parent, const char* name, engine::Vec2 position,
             engine::Vec2 size, int fontSize) {
    auto* t = Child(parent, name, position, size)->AddComponent<UIText>();
    t->SetFontSize(fontSize);
    t->SetAlignment(engine::Alignment::MiddleCenter);
    t->SetColor(TextColor);
    // Text often lies on a button or in a scroll view. If it took raycasts, it would catch the
    // presses and drags meant for what is behind it.
    t->SetRaycastTarget(false);
    // A one-line label in a box about its font's height must still show: a truncating box
    // drops a line whose height is a little over the box's.
    t->SetVerticalOverflow(engine::VerticalOverflow::Overflow);
    return t;
}

engine::SpritePtr PlainSprite(engine::Color color) {
    auto texture = std::make_shared<engine::Texture>(4, 4);
    auto& pixels = texture->MutablePixels();
    // Rounds to the nearest byte: 0.55 gives 140.25 + 0.5, cut to 140, and 1 gives 255.5, cut to
    // 255. Nothing is clamped, so the channels must lie within 0 to 1.
    const auto channel = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
    // Four entries make one pixel, in the order red, green, blue, alpha.
    for (std::size_t p = 0; p < pixels.size(); p += 4) {
        pixels[p] = channel(color.r);
        pixels[p + 1] = channel(color.g);
        pixels[p + 2] = channel(color.b);
        pixels[p + 3] = channel(color.a);
    }
    return engine::CreateSprite(texture);
}

// An invisible image over the whole view, so that a drag also works in the gaps between its items,
// where no other graphic would receive it.
void TakesDrags(engine::SceneObject& view) {
    view.AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
}

engine::SceneObject& ScrollColumn(engine::SceneObject& parent, engine::Vec2 position,
                                  engine::Vec2 size, float spacing) {
    auto* view = Child(parent, "ScrollView", position, size);
    TakesDrags(*view);
    // Cuts off the part of the column that reaches beyond the view.
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* content = engine::SceneObject::Create("Content", view);
    auto& rect = engine::RectTransform::Of(*content);
    // Stretched along the view's top edge, so a width delta of 0 means exactly the view's width.
    // With the pivot at the top, the column grows downward.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(spacing);
    column->SetChildAlignment(engine::Alignment::UpperCenter);
    // Children keep the sizes they were made with; the layout only stacks them and centres them
    // across.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    // The height follows the children: three of 100 with a spacing of 10 give 320. The scroll
    // range comes from this height, so it needs no update when children are added.
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);
    scroll->SetContent(&rect);
    // The content, not the view: rows are to be added to it.
    return *content;
}

UIButton* Button(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                 engine::Vec2 size, engine::Color color, const char* label) {
    auto* image = Panel(parent, name, position, size, color);
    auto* b = image->Owner().AddComponent<UIButton>();
    b->SetTargetGraphic(image);
    // The label fills the button's box. Template builders look it up by the name "Label", so a new
    // name has to be changed there too.
    auto* t = Text(image->Owner(), "Label", {0, 0}, size, 28);
    t->SetColor(engine::Color::White());
    t->SetText(label);
    return b;
}

namespace {

// A vertical scroll view at `at` of `size` whose content, `width` wide, is anchored at its top
// left, with a recycle view on `root` laying `cell` out in it.
Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView* recycleView(
    engine::SceneObject& root, engine::SceneObject& cell, engine::Vec2 cellSize, float width,
    engine::Vec2 at, engine::Vec2 size) {
    auto* scrollObject = Child(root, "ScrollView", at, size);
    TakesDrags(*scrollObject);
    auto* scroll = scrollObject->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* contentObject = engine::SceneObject::Create("Content", scrollObject);
    auto& content = engine::RectTransform::Of(*contentObject);
    // Both anchors are the same point, so the size delta is the real size. The height starts at 0
    // because the number of cells is not known here.
    content.SetAnchors({0, 1}, {0, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({width, 0});
    scroll->SetContent(&content);
    auto& cellRect = engine::RectTransform::Of(cell);
    // Anchored like the content, so a cell's offsets count from the content's top left corner.
    cellRect.SetAnchors({0, 1}, {0, 1});
    cellRect.SetSizeDelta(cellSize);
    auto* view = root.AddComponent<
        Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView>();
    view->scrollView = scroll;
    view->cellBase = &cell;
    return view;
}

}  // namespace

engine::SceneObject* RecycleList(engine::SceneObject& root, engine::SceneObject& cell,
                                 float cellHeight, engine::Vec2 at, engine::Vec2 size) {
    // Cell and content are both 600 wide, which makes a single column whatever the width of
    // `size`.
    auto* view = recycleView(root, cell, {600, cellHeight}, 600, at, size);
    view->cellMarginHeight = 6;
    return &view->scrollView->Owner();
}

Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView* RecycleGrid(
    engine::SceneObject& root, engine::SceneObject& cell, const GridLayout& layout, engine::Vec2 at,
    engine::Vec2 size) {
    // Gaps lie only between columns: three cells of 180 with a gap of 10 give 3 * 180 + 2 * 10 =
    // 560, and one column has no gap. The padding is not part of this width. The column count must
    // be at least 1.
    const auto columns = static_cast<float>(layout.columns);
    auto* view = recycleView(root, cell, layout.cellSize,
                             columns * layout.cellSize.x + (columns - 1) * layout.gap, at, size);
    view->scrollView->Owner().AddComponent<engine::RectMask>();
    // Must be the count used for the content's width above, or the cells would not match it.
    view->horizontalCellCount = layout.columns;
    view->cellMarginWidth = layout.gap;
    view->cellMarginHeight = layout.gap;
    view->padding = layout.padding;
    return view;
}

}  // namespace Zavel::Scenes::Common::Dialog::TemplateParts
