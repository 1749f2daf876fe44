/*
 * Builds the help page's rows from the server's guide and serves them to a recycling list. Create
 * requests the guide and, on a response, loads the page and passes the data to Initialize, which
 * flattens categories and articles into helpMenuItemModels. A task then waits for the list view
 * and registers the page as its delegate. From there rows are fetched by index, and selecting one
 * that has contents opens the tutorial popup.
 */
#include "Scenes/Setting/HelpMenu/HelpMenuController.h"

#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/TutorialGuideRequest.h"
#include "Scenes/Common/Tutorial/TutorialPopup.h"
#include "Scenes/Setting/SettingPage.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Setting::HelpMenu {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData;
using Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView;

void HelpMenuController::Create(Zavel::Common::Utility::LoadChecker* checker,
                                engine::SceneObject* parent, OnViewCreated onCreate,
                                std::function<void()> onBack) {
    Zavel::Common::Network::Http::RequestOption option;
    // Copied, not moved, because the response lambda below hands the same callback to the page and
    // the loader.
    option.ErrorCallback = onBack;
    // Held as a Ref because the reply arrives later; the raw pointer is taken from it only when
    // the page loads.
    engine::Ref<engine::SceneObject> place(parent);
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::TutorialGuideRequest,
                                                           Protocol::TutorialGuideResponse>(
        {},
        [checker, place, onCreate, onBack](const Protocol::TutorialGuideResponse& response) {
            // The setup lambda captures the response by value, so it does not depend on the
            // reference passed to this callback.
            LoadPage<HelpMenuController>(
                Common::Dialog::AssetBundleItem::Scenes__Setting__UITemplates__HelpMenu, checker,
                place.Get(),
                [response, onBack](HelpMenuController& page) { page.Initialize(response, onBack); },
                onCreate, onBack);
        },
        std::move(option));
}

void HelpMenuController::OnCreate() {
    scrollGridViewController = Owner().GetComponent<UICellRecycleScrollView>();
}

void HelpMenuController::Initialize(const Protocol::TutorialGuideResponse& response,
                                    std::function<void()> onBack) {
    onBackAction = std::move(onBack);
    helpMenuItemModels.clear();
    // Flattening keeps the server's order: categories with 2 and 1 articles give five rows, bars
    // at 0 and 3 and titles at 1, 2 and 4. A category without articles still gets its bar.
    for (const auto& category : response.guideCategoryArticles) {
        HelpMenuItemModel bar;
        bar.Type = HelpMenuItemType::category;
        bar.LabelText = category.categoryNameText;
        bar.IsCategory = true;
        helpMenuItemModels.push_back(std::move(bar));
        for (const auto& article : category.articles) {
            HelpMenuItemModel row;
            row.Type = HelpMenuItemType::title;
            row.LabelText = article.titleText;
            row.Contents = article.contents;
            row.IsCategory = false;
            helpMenuItemModels.push_back(std::move(row));
        }
    }
    // Started after the rows are complete, so the count and data the view asks for are already in
    // place.
    StartTask(initialize());
}

engine::Task HelpMenuController::initialize() {
    co_await engine::NextFrame{};
    // Without a scroll view component the task ends here and no list is attached.
    if (!scrollGridViewController) {
        co_return;
    }
    co_await scrollGridViewController->WaitForReady();
    scrollGridViewController->initWith(this);
}

void HelpMenuController::OnBackToPrevious() {
    if (onBackAction) {
        onBackAction();
    }
}

std::int32_t HelpMenuController::CalcDrawGridCount() {
    return static_cast<std::int32_t>(helpMenuItemModels.size());
}

// The result points into the vector and is valid until Initialize rebuilds it. With five rows, 0
// to 4 succeed while -1 and 5 give nullptr; an empty list rejects every index.
IRecycleCellData* HelpMenuController::FindCellDataAt(std::int32_t index) {
    if (index < 0 || index >= CalcDrawGridCount()) {
        return nullptr;
    }
    return &helpMenuItemModels[static_cast<std::size_t>(index)];
}

void HelpMenuController::OnGridViewCellSelected(std::int32_t index) {
    // The downcast holds because the vector stores HelpMenuItemModel objects; a null pointer stays
    // null through it.
    auto* row = static_cast<HelpMenuItemModel*>(FindCellDataAt(index));
    if (!row) {
        engine::Log::Error("HelpMenuController.OnGridViewCellSelected: failed index");
        return;
    }
    // Category bars get no Contents in Initialize, so they open nothing, just like an article
    // without pages.
    if (!row->Contents.empty()) {
        Common::Tutorial::TutorialPopup::Create(row->Contents, false, nullptr);
    }
}

}  // namespace Zavel::Scenes::Setting::HelpMenu
