#pragma once

#include "engine/core/component.h"

namespace Zavel::Common::Loading {

// The loading screens' own animation: the object's child images light up one after another.
class LoadingDotsAnimation : public engine::Component {
public:
    static constexpr double StepSeconds = 0.2;

protected:
    void OnUpdate() override;
};

}  // namespace Zavel::Common::Loading
