/*
 * Declares a page that is both a settings view and the data source of its own list. Create leads
 * to Initialize, which stores the rows, and the list then reads them through the delegate methods.
 * The page must therefore stay alive while the list uses it as its delegate.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/TutorialGuideResponse.h"
#include "Common/UIComponents/UICellRecycleScrollView/ICellRecycleScrollViewDelegate.h"
#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Setting/HelpMenu/HelpMenuItemModel.h"
#include "Scenes/Setting/SettingViewControllerBase.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Setting::HelpMenu {

// The help page: the guide's categories with their articles in one list; an article opens its
// pages in the tutorial popup.
class HelpMenuController
    : public SettingViewControllerBase,
      public Zavel::Common::UIComponents::UICellRecycleScrollView::ICellRecycleScrollViewDelegate {
public:
    // Asks the server first; a failed request opens nothing and calls `onBack`.
    static void Create(Zavel::Common::Utility::LoadChecker* checker, engine::SceneObject* parent,
                       OnViewCreated onCreate, std::function<void()> onBack);

    // Replaces any earlier rows and callback, then attaches the list in a task that first waits a
    // frame.
    void Initialize(const Zavel::Common::Network::Http::Protocol::TutorialGuideResponse& response,
                    std::function<void()> onBack);

    std::string GetTitleTextMsgId() const override { return "G_setting_title_003"; }
    SettingViewType GetViewType() const override { return SettingViewType::HelpMenu; }
    void OnBackToPrevious() override;

    // Counts category bars as well as articles, since both occupy an index.
    std::int32_t CalcDrawGridCount() override;
    Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* FindCellDataAt(
        std::int32_t index) override;
    void OnGridViewCellSelected(std::int32_t index) override;

    const std::vector<HelpMenuItemModel>& Models() const { return helpMenuItemModels; }

protected:
    void OnCreate() override;

private:
    engine::Task initialize();

    // Owns the row data. FindCellDataAt hands out addresses of these elements, so adding or
    // removing rows invalidates them.
    std::vector<HelpMenuItemModel> helpMenuItemModels;
    // Looked up in OnCreate on the page's own object, so OnCreate has to run before the attaching
    // task needs it.
    engine::Ref<Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView>
        scrollGridViewController;
    // May be empty, in which case stepping back does nothing here.
    std::function<void()> onBackAction;
};

}  // namespace Zavel::Scenes::Setting::HelpMenu
