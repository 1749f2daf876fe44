/*
 * Fills the table of rarities and their chances from the server's body; the attribute and the load
 * checker are not used, as the star sprites come with the template. Only the first inner list of
 * the body is shown, sorted with the highest rarity on top. Rows are reused by index, copied from
 * the first when they run out, and hidden when there is nothing to show in them.
 */
#include "Scenes/Gacha/Detail/GachaRarityTable.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Gacha/Detail/ElementBodies.h"
#include "Scenes/Gacha/Detail/TableRowCopy.h"
#include "engine/core/scene_object.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Gacha::Detail {

namespace {

// The share as the server wrote it: the float's shortest decimal, so 0.0145 rounds as 1.45
// and not as the float's 1.4499….
std::string ratioText(float ratio) {
    // One byte is kept back for the terminator that strtod needs. Should the conversion fail, the
    // end pointer is that last byte, so writing there stays in bounds.
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof(digits) - 1, ratio);
    *end = '\0';
    const double written = error == std::errc{} ? std::strtod(digits, nullptr) : ratio;
    return engine::FormatNumber(written, "0.0%");
}

}  // namespace

void GachaRarityRow::OnCloned(const engine::CloneMap& map) {
    starImage = map.Remap(starImage);
    text = map.Remap(text);
}

void GachaRarityTable::ParseJsonAndSetupElement(const std::string& bodyStr, const std::string&,
                                                Zavel::Common::Utility::LoadChecker*) {
    // An empty body becomes {"rarityList":}, which is not valid JSON, so the table is left as its
    // template has it.
    const auto body = TryParseJson<RarityListBody>("{\"rarityList\":" + bodyStr + "}");
    if (!body || body->rarityList.empty()) {
        return;
    }
    // A copy, because the parsed body is const and the rows are sorted in place.
    std::vector<Data::GachaRarityData> rows = body->rarityList.front();
    headerRarity->SetTextFromMessageMasterId("G_gacha_detail_rarity_head_rarity");
    headerRatio->SetTextFromMessageMasterId("G_gacha_detail_rarity_head_ratio");
    // Highest first, so 3, 5, 4 becomes 5, 4, 3; entries of equal rarity keep the server's order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.rarity > b.rarity; });
    const std::size_t templateRows = rarityRows.size();
    for (std::size_t index = 0; index < std::max(rows.size(), templateRows); ++index) {
        if (index >= rows.size()) {
            rarityRows[index]->Owner().SetActive(false);
            continue;
        }
        GachaRarityRow* row = index < rarityRows.size() ? rarityRows[index].Get() : copyFirstRow();
        if (!row) {
            return;
        }
        const Data::GachaRarityData& rarity = rows[index];
        // The lower bound is tested before the cast, so a negative rarity cannot turn into a huge
        // index. With five sprites, 1 to 5 pass while 0 and 6 hide their row.
        const bool hasStars = rarity.rarity >= 1 &&
                              static_cast<std::size_t>(rarity.rarity) <= rarityImages.size() &&
                              rarityImages[static_cast<std::size_t>(rarity.rarity) - 1];
        if (!hasStars) {
            row->Owner().SetActive(false);
            continue;
        }
        row->text->SetText(ratioText(rarity.ratio));
        row->starImage->SetSprite(rarityImages[static_cast<std::size_t>(rarity.rarity) - 1]);
        // Sprites differ in width with the number of stars, so without this a new one would be
        // stretched to the size of the last.
        row->starImage->SetNativeSize();
        row->Owner().SetActive(true);
    }
}

GachaRarityRow* GachaRarityTable::copyFirstRow() {
    if (rarityRows.empty() || !rarityRows.front() || !rarityRows.back()) {
        return nullptr;
    }
    engine::SceneObject& copy =
        AppendRowCopy(Owner(), rarityRows.front()->Owner(), rarityRows.back()->Owner());
    auto* row = copy.GetComponent<GachaRarityRow>();
    // Added at the end so that the next copy is placed below this one.
    rarityRows.emplace_back(row);
    return row;
}

void GachaRarityTable::OnCloned(const engine::CloneMap& map) {
    headerRarity = map.Remap(headerRarity);
    headerRatio = map.Remap(headerRatio);
    // Each row reference must move to the copied table's own row, or filling the copy would change
    // the template.
    for (auto& row : rarityRows) {
        row = map.Remap(row);
    }
}

}  // namespace Zavel::Scenes::Gacha::Detail
