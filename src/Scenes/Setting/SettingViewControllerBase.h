#pragma once

#include <functional>
#include <string>

#include "Scenes/Setting/SettingViewType.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Setting {

// Base of every view of the settings scene's content area.
class SettingViewControllerBase : public engine::Component {
public:
    // The message id of the scene's title while this view is current.
    virtual std::string GetTitleTextMsgId() const = 0;
    virtual SettingViewType GetViewType() const = 0;
    // The player leaves this view with back, before it is destroyed.
    virtual void OnBackToPrevious() = 0;

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
};

// What a page's creation hands over: the new view, for the scene to make current.
using OnViewCreated = std::function<void(SettingViewControllerBase*)>;

}  // namespace Zavel::Scenes::Setting
