/*
 * Builds the gacha detail page in code and registers it under the asset path from which
 * GachaDetail loads it. The builder lays out the frame, the header, a scrolling column and the
 * close button, then puts one template of each block into the column. It also fills the reference
 * fields that the page, tables and rows use at run time; a part left unset here is null when they
 * reach for it. Table parts hang from the top edge of their table, so that added rows extend it
 * downwards.
 */
#include "Scenes/Gacha/Detail/GachaDetailTemplates.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Gacha/Detail/GachaContentTable.h"
#include "Scenes/Gacha/Detail/GachaContentTableRow.h"
#include "Scenes/Gacha/Detail/GachaDetail.h"
#include "Scenes/Gacha/Detail/GachaRarityTable.h"
#include "Scenes/Gacha/Detail/HeaderElement.h"
#include "Scenes/Gacha/Detail/ImageElement.h"
#include "Scenes/Gacha/Detail/SpaceElement.h"
#include "Scenes/Gacha/Detail/TextElement.h"
#include "engine/core/scene_object.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Gacha::Detail {

namespace {

namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

constexpr float kBlockWidth = 540;
// A table's height is its header plus its rows, and the first row starts where the header ends, so
// these heights serve for both size and position.
constexpr float kTableHeaderHeight = 44;
constexpr float kRarityRowHeight = 44;
constexpr float kContentRowHeight = 96;
constexpr engine::Color kHeaderPlate{0.93f, 0.45f, 0.55f, 1};
constexpr engine::Color kTableHead{0.95f, 0.85f, 0.6f, 1};
constexpr engine::Color kStarColor{0.95f, 0.7f, 0.1f, 1};
constexpr engine::Color kBgmMark{0.35f, 0.6f, 0.9f, 1};
constexpr engine::Color kIconPlace{0.85f, 0.82f, 0.78f, 1};

// A row of `rarity` stars, 20 texels each with a gap: the star sprite at its native size.
engine::SpritePtr starsSprite(int rarity) {
    constexpr int kStar = 20;
    constexpr int kGap = 4;
    // The last star has no gap after it: one star gives 20 texels, three give 68 and five give
    // 116. The rarity must be at least 1, as zero would make the width negative.
    const int width = rarity * (kStar + kGap) - kGap;
    auto texture = std::make_shared<engine::Texture>(width, kStar);
    auto& pixels = texture->MutablePixels();
    // Maps 0 to 1 onto 0 to 255, with the half added so that the cast rounds instead of cutting
    // off: 0.95 becomes 242.75 and then 242.
    const auto channel = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
    for (int y = 0; y < kStar; ++y) {
        for (int x = 0; x < width; ++x) {
            // Stars repeat every 24 texels: columns 0 to 19 are filled, 20 to 23 are gap, and 24
            // starts the next star. Each star is a plain filled square.
            const bool star = x % (kStar + kGap) < kStar;
            // Four bytes a texel, row after row.
            const auto p = static_cast<std::size_t>((y * width + x) * 4);
            pixels[p] = channel(kStarColor.r);
            pixels[p + 1] = channel(kStarColor.g);
            pixels[p + 2] = channel(kStarColor.b);
            // Only the alpha differs between star and gap. The gap keeps the star's colour, so
            // smoothing at an edge mixes in no other colour.
            pixels[p + 3] = star ? 255 : 0;
        }
    }
    return engine::CreateSprite(texture);
}

// Placed from the top of its parent, so that a table lengthened downwards keeps its rows.
engine::SceneObject* fromTop(engine::SceneObject* part, float top) {
    auto& rect = engine::RectTransform::Of(*part);
    const engine::Vec2 at = rect.AnchoredPosition();
    // Anchor and pivot both move to the top centre, so the offset measures from the parent's top
    // edge to the part's own. The old x is kept, the old y is dropped, and `top` is negated
    // because y points up: a row 88 down sits at -88.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({at.x, -top});
    return part;
}

Zavel::Common::UIComponents::UIText::UIText* leftText(engine::SceneObject& parent, const char* name,
                                                      engine::Vec2 at, engine::Vec2 size,
                                                      int fontSize) {
    auto* text = Parts::Text(parent, name, at, size, fontSize);
    text->SetAlignment(engine::Alignment::MiddleLeft);
    return text;
}

// Makes the four blocks that are not tables. Each component sits on the block's own object,
// because the page copies that object and then asks the copy for its Element.
void buildBlocks(engine::SceneObject& content, GachaDetail& popup) {
    auto* image =
        Parts::Panel(content, "ImageElement", {0, 0}, {kBlockWidth, 200}, engine::Color::White());
    popup.image = image->Owner().AddComponent<ImageElement>();
    popup.image->image = image;

    auto* text = Parts::Text(content, "TextElement", {0, 0}, {kBlockWidth, 40}, 22);
    text->SetAlignment(engine::Alignment::UpperLeft);
    // The height of 40 is only a start: the fitter follows the text's preferred height, so long
    // server texts push the blocks below them down.
    text->Owner().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);
    popup.text = text->Owner().AddComponent<TextElement>();
    popup.text->text = text;

    auto* plate = Parts::Panel(content, "HeaderElement", {0, 0}, {kBlockWidth, 56}, kHeaderPlate);
    popup.header = plate->Owner().AddComponent<HeaderElement>();
    popup.header->text = Parts::Text(plate->Owner(), "Text", {0, 0}, {kBlockWidth - 20, 50}, 28);
    popup.header->text->SetColor(engine::Color::White());

    auto* space = Parts::Child(content, "SpaceElement", {0, 0}, {kBlockWidth, 16});
    popup.space = space->AddComponent<SpaceElement>();
    // The same height as the object above, so that the component and its object agree from the
    // start.
    popup.space->Height = 16;
}

GachaRarityTable* buildRarityTable(engine::SceneObject& content) {
    // Rows beyond these are copied from the first when the server lists more rarities; with fewer,
    // the spare ones are hidden.
    constexpr int kTemplateRows = 3;
    // Header and rows together: 44 + 3 * 44 = 176.
    auto* object =
        Parts::Child(content, "RarityTable", {0, 0},
                     {kBlockWidth, kTableHeaderHeight + kTemplateRows * kRarityRowHeight});
    auto* table = object->AddComponent<GachaRarityTable>();
    auto* head = fromTop(
        &Parts::Panel(*object, "Head", {0, 0}, {kBlockWidth, kTableHeaderHeight}, kTableHead)
             ->Owner(),
        0);
    table->headerRarity = leftText(*head, "HeaderRarity", {-120, 0}, {260, 40}, 22);
    table->headerRatio = leftText(*head, "HeaderRatio", {150, 0}, {220, 40}, 22);
    for (int i = 0; i < kTemplateRows; ++i) {
        // The rows start below the header and touch each other, at 44, 88 and 132 from the top.
        auto* rowObject =
            fromTop(Parts::Child(*object, "RarityRow", {0, 0}, {kBlockWidth, kRarityRowHeight}),
                    kTableHeaderHeight + i * kRarityRowHeight);
        auto* row = rowObject->AddComponent<GachaRarityRow>();
        // As wide as five stars, the longest sprite; the table sets the size again when it gives a
        // row its sprite.
        row->starImage =
            Parts::Panel(*rowObject, "Stars", {-120, 0}, {116, 20}, engine::Color::White());
        // The same x and width as HeaderRatio, so the numbers start under their heading.
        row->text = leftText(*rowObject, "Ratio", {150, 0}, {220, 40}, 24);
        table->rarityRows.emplace_back(row);
    }
    // The table looks up a rarity's sprite at rarity - 1, so these must be added in rising order
    // from 1 without a gap.
    for (int rarity = 1; rarity <= 5; ++rarity) {
        table->rarityImages.push_back(starsSprite(rarity));
    }
    return table;
}

// The ratio on the right of a content row.
void buildRatio(engine::SceneObject& row, GachaContentTableRow& cells) {
    cells.ratioHeaderText = Parts::Text(row, "RatioHeader", {210, 18}, {110, 30}, 18);
    cells.ratioText = Parts::Text(row, "Ratio", {210, -18}, {110, 36}, 22);
}

// Builds a content table with a single row of the given kind. That row is the source for all
// further rows, so every cell has to be a child of the row object to be copied along with it.
template <class Row>
GachaContentTable* buildContentTable(engine::SceneObject& content, const char* name) {
    auto* object =
        Parts::Child(content, name, {0, 0}, {kBlockWidth, kTableHeaderHeight + kContentRowHeight});
    auto* table = object->AddComponent<GachaContentTable>();
    auto* head = fromTop(
        &Parts::Panel(*object, "Head", {0, 0}, {kBlockWidth, kTableHeaderHeight}, kTableHead)
             ->Owner(),
        0);
    table->headerText = leftText(*head, "HeaderText", {0, 0}, {kBlockWidth - 20, 40}, 22);
    auto* rowObject =
        fromTop(Parts::Child(*object, "ContentRow", {0, 0}, {kBlockWidth, kContentRowHeight}),
                kTableHeaderHeight);
    auto* row = rowObject->AddComponent<Row>();
    buildRatio(*rowObject, *row);
    // The branch must be settled at compile time, because item rows and card rows have different
    // fields and the wrong half would not compile.
    if constexpr (std::is_same_v<Row, ItemTableRow>) {
        row->itemImage = Parts::Panel(*rowObject, "ItemImage", {-225, 0}, {80, 80}, kIconPlace);
        row->itemNameText = leftText(*rowObject, "ItemName", {-30, 18}, {280, 36}, 22);
        row->itemEffectText = leftText(*rowObject, "ItemEffect", {-30, -20}, {280, 36}, 18);
    } else {
        // Keeps the object and not its image, since the icon is made later and fitted to the image
        // found on this object. It therefore has to be a panel; an empty child would give the icon
        // no size.
        row->iconPos =
            &Parts::Panel(*rowObject, "IconPos", {-225, 0}, {80, 80}, kIconPlace)->Owner();
        row->cardNameText = leftText(*rowObject, "CardName", {-30, 18}, {280, 36}, 22);
        row->cardEffectText = leftText(*rowObject, "CardEffect", {-30, -20}, {280, 36}, 18);
        // Chara card rows inherit the card cells set above and need only the music mark in
        // addition.
        if constexpr (std::is_same_v<Row, CharaCardTableRow>) {
            row->bgmIconImage = Parts::Panel(*rowObject, "BgmIcon", {120, 18}, {56, 28}, kBgmMark);
            Parts::Text(row->bgmIconImage->Owner(), "Label", {0, 0}, {56, 28}, 16)->SetText("BGM");
        }
    }
    // The list must hold at least this row, or the table would have nothing to copy.
    table->contentTableRows.emplace_back(row);
    return table;
}

engine::SceneObject* buildDetail(engine::SceneObject& parent) {
    auto& root = *Parts::Child(parent, "GachaDetail", {0, 0}, {600, 940});
    // Create looks for this component on the root it gets back, so it belongs here and not on a
    // child.
    auto* popup = root.AddComponent<GachaDetail>();
    // On the root, so that hiding the page also hides the frame, header and button and not just
    // the column.
    popup->canvasGroup = root.AddComponent<engine::CanvasGroup>();
    Parts::Panel(root, "Frame", {0, 0}, {600, 940}, Parts::FrameColor);
    popup->frameHeader = Parts::Text(root, "FrameHeader", {0, 430}, {560, 60}, 30);
    // Wider than the blocks by 20, which leaves room beside them.
    engine::SceneObject& content = Parts::ScrollColumn(root, {0, 10}, {kBlockWidth + 20, 760}, 8);
    popup->content = &content;
    buildBlocks(content, *popup);
    popup->rarityTable = buildRarityTable(content);
    popup->sceneCardContentTable = buildContentTable<SceneCardTableRow>(content, "SceneTable");
    popup->charaCardContentTable = buildContentTable<CharaCardTableRow>(content, "CharaTable");
    popup->itemContentTable = buildContentTable<ItemTableRow>(content, "ItemTable");
    popup->closeButton =
        Parts::Button(root, "CloseButton", {0, -420}, {220, 70}, Parts::CancelColor, "閉じる");
    return &root;
}

}  // namespace

void RegisterGachaDetailTemplate(engine::TemplateRegistry& templates) {
    // The path must come from the same asset item that GachaDetail::Create loads, or the page will
    // not be found.
    templates.Register(AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaDetail),
                       buildDetail);
}

}  // namespace Zavel::Scenes::Gacha::Detail
