#pragma once

#include "engine/core/component.h"

namespace Zavel::Scenes::MyProfile::Contents {

// A page of the profile frame: the frame shows its title while it is the current page.
class UIProfilePage : public engine::Component {
public:
    virtual const char* GetTitleMessageId() const = 0;
};

}  // namespace Zavel::Scenes::MyProfile::Contents
