/*
 * Fills a table of gacha contents: the attribute gives the item type, which picks the header and
 * filters the entries, and the body gives the entries themselves. Each matching entry goes to the
 * row of its index, or to a new copy of the first row once the template's rows run out. The rows
 * fill their own cells and report their icon loads to the checker passed through.
 */
#include "Scenes/Gacha/Detail/GachaContentTable.h"

#include <algorithm>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Gacha/Detail/ElementBodies.h"
#include "Scenes/Gacha/Detail/GachaContentTableRow.h"
#include "Scenes/Gacha/Detail/TableRowCopy.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Gacha::Detail {

namespace {

using Zavel::Common::Network::Http::Protocol::Data::ItemType;

const char* headerMessageId(ItemType type) {
    switch (type) {
        case ItemType::chara_card:
            return "G_gacha_detail_content_header_cc";
        case ItemType::scene_card:
            return "G_gacha_detail_content_header_sc";
        default:
            return "G_gacha_detail_content_header_item";
    }
}

}  // namespace

void GachaContentTable::ParseJsonAndSetupElement(const std::string& bodyStr,
                                                 const std::string& attrStr,
                                                 Zavel::Common::Utility::LoadChecker* loadChecker) {
    // Read first, because the header and the filter both need the item type. Without it the table
    // keeps its template look.
    const auto attribute = TryParseJson<ContentTableAttribute>(attrStr);
    if (!attribute) {
        return;
    }
    // An unreadable body lists nothing: the header shows over hidden rows.
    const auto body = TryParseJson<ContentListBody>("{\"contentList\":" + bodyStr + "}");
    const std::vector<Data::GachaContentData> entries =
        body ? body->contentList : std::vector<Data::GachaContentData>{};
    headerText->SetTextFromMessageMasterId(headerMessageId(attribute->itemType));
    // Taken before the loop, since copyFirstRow lengthens the vector. With one template row, three
    // entries fill it and two copies, while no entries run the loop once, to hide it.
    const std::size_t templateRows = contentTableRows.size();
    for (std::size_t index = 0; index < std::max(entries.size(), templateRows); ++index) {
        if (index >= entries.size()) {
            contentTableRows[index]->Owner().SetActive(false);
            continue;
        }
        if (entries[index].item.itemType != attribute->itemType) {
            continue;
        }
        GachaContentTableRow* row =
            index < contentTableRows.size() ? contentTableRows[index].Get() : copyFirstRow();
        // No row to copy from means that later entries would fail too, so the table ends here.
        if (!row) {
            return;
        }
        row->Initialize(entries[index], loadChecker);
        row->Owner().SetActive(true);
    }
}

GachaContentTableRow* GachaContentTable::copyFirstRow() {
    if (contentTableRows.empty() || !contentTableRows.front() || !contentTableRows.back()) {
        return nullptr;
    }
    engine::SceneObject& copy =
        AppendRowCopy(Owner(), contentTableRows.front()->Owner(), contentTableRows.back()->Owner());
    auto* row = copy.GetComponent<GachaContentTableRow>();
    // Being last in the list, this copy is what the next one is placed below.
    contentTableRows.emplace_back(row);
    return row;
}

void GachaContentTable::OnCloned(const engine::CloneMap& map) {
    headerText = map.Remap(headerText);
    for (auto& row : contentTableRows) {
        row = map.Remap(row);
    }
}

}  // namespace Zavel::Scenes::Gacha::Detail
