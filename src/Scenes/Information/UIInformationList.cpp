/*
 * Turns the notices into row models and serves them to the scroll view as its delegate. Counting,
 * lookup and taps work on the same vector, so an index means the same notice in each. Init fills
 * that vector before it hands itself to the scroll view.
 */
#include "Scenes/Information/UIInformationList.h"

#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Scenes/Information/InformationDetailsPopup.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Information {

using Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData;
using Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView;

engine::Task UIInformationList::Init(
    std::vector<Zavel::Common::Network::Http::Protocol::Data::InformationData> list) {
    scrollGridViewController = Owner().GetComponent<UICellRecycleScrollView>();
    informationItemModelList.clear();
    for (auto& data : list) {
        informationItemModelList.emplace_back(std::move(data));
    }
    if (!scrollGridViewController) {
        co_return;
    }
    co_await scrollGridViewController->WaitForReady();
    // Tested again because the scroll view may have been destroyed during the wait.
    if (scrollGridViewController) {
        scrollGridViewController->initWith(this);
    }
}

std::int32_t UIInformationList::CalcDrawGridCount() {
    return static_cast<std::int32_t>(informationItemModelList.size());
}

IRecycleCellData* UIInformationList::FindCellDataAt(std::int32_t index) {
    if (index < 0 || index >= CalcDrawGridCount()) {
        return nullptr;
    }
    // Points into the vector itself, so the pointer holds only until the next Init clears and
    // refills it.
    return &informationItemModelList[static_cast<std::size_t>(index)];
}

void UIInformationList::OnGridViewCellSelected(std::int32_t index) {
    if (index < 0 || index >= CalcDrawGridCount()) {
        engine::Log::Error("UIInformationList.OnGridViewCellSelected: failed index");
        return;
    }
    InformationDetailsPopup::Open(informationItemModelList[static_cast<std::size_t>(index)].Data,
                                  nullptr);
}

}  // namespace Zavel::Scenes::Information
