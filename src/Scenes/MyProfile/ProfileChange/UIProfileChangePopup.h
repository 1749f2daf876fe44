#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Popup/PopupBase.h"
#include "Scenes/MyProfile/ProfileChange/CharaIdFilterButtonData.h"
#include "Scenes/MyProfile/ProfileChange/ProfileChangeOrder.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"

namespace engine {
class CanvasGroup;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::MyProfile::ProfileChange {

class ProfileChangeSortButton;
class UIOrderButton;
class UIProfileChangeListItem;

// What the icon and title change popups share: a filtered, sorted list of the owned entries
// with one of them (or none) marked as set, and OK sending a changed mark to the server. The
// popup stays invisible and untouchable until its header, footer and sounds have loaded. While
// a change is out, OK and return do nothing: the answer closes the popup, a failure keeps it.
class UIProfileChangePopup : public Zavel::Common::Popup::PopupBase {
public:
    // Empty when no entry is marked.
    const std::string& ChangeSetId() const { return changeSetId; }
    const std::map<std::string, engine::Ref<UIProfileChangeListItem>, std::less<>>& ShownItems()
        const {
        return listItemDictionary;
    }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Zavel::Common::UIComponents::UIButton> buttonFilter;
    std::vector<engine::Ref<ProfileChangeSortButton>> sortButtonList;
    engine::Ref<UIOrderButton> orderButton;
    engine::Ref<engine::SceneObject> scrollContent;
    // A row of `rowItemCount` cells, or none when the cells go straight into the content.
    engine::Ref<engine::SceneObject> scrollRowContainer;
    engine::Ref<UIProfileChangeListItem> cellTemplate;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> noListItemMessageText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    int rowItemCount = 0;

protected:
    struct Texts {
        const char* title;
        const char* noListItem;
        std::vector<std::pair<SortType, const char*>> sortLabels;
    };

    // Loads the popup's template and makes it; `onMade` gets its popup of type T. A template
    // that fails or has no such popup makes nothing and runs `notMade` instead.
    template <class T>
    static void loadPopup(const std::string& path, std::function<void(T&)> onMade,
                          std::function<void()> notMade) {
        loadTemplate(
            path,
            [onMade = std::move(onMade), notMade](engine::SceneObject& made) {
                if (T* popup = made.GetComponent<T>()) {
                    onMade(*popup);
                    return;
                }
                destroyMade(made);
                if (notMade) {
                    notMade();
                }
            },
            notMade);
    }
    static void loadTemplate(const std::string& path,
                             std::function<void(engine::SceneObject&)> onMade,
                             std::function<void()> notMade);
    static void destroyMade(engine::SceneObject& made);

    // `selectedId` counts as set only when it is among the owned entries.
    void setUp(const Texts& texts, const std::string& selectedId, CharaIdFilter filter);
    void OnCloned(const engine::CloneMap& map) override;

    virtual bool owns(std::string_view id) const = 0;
    virtual std::vector<std::string> sortedIds(SortType sortType, OrderType orderType) const = 0;
    // The entry's one character, or none for an entry of several characters or of none.
    virtual std::optional<std::string_view> filterCharaId(std::string_view id) const = 0;
    virtual void setModelIsSet(std::string_view id, bool isSet) = 0;
    virtual void updateContent(UIProfileChangeListItem& cell, std::string_view id) = 0;
    // Exactly one of `onAnswer` and `onFailed` runs, unless the scene goes first.
    virtual void sendChange(const std::string& id, std::function<void()> onAnswer,
                            std::function<void()> onFailed) = 0;
    virtual void reportResult(bool isChange, const std::string& id) = 0;

private:
    void updateListItems();
    void updateSortButtons();
    void onButtonSort(SortType type);
    void selectIconCallback(const std::string& id);
    void onButtonFilter();
    void onButtonOk();
    void onButtonBack();
    void closePopup();
    void loadHeaderAndFooter();
    engine::Task showWhenLoaded();

    std::shared_ptr<Zavel::Common::Utility::LoadChecker> loadChecker;
    std::map<std::string, engine::Ref<UIProfileChangeListItem>, std::less<>> listItemDictionary;
    SortType sortType = SortType::Get;
    CharaIdFilter filterSettingList;
    std::string prevSetId;
    std::string changeSetId;
    bool changeSending = false;
    bool filterDialogOpen = false;
    bool closed = false;
};

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
