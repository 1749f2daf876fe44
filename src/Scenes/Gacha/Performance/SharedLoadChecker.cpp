#include "Scenes/Gacha/Performance/SharedLoadChecker.h"

#include "Common/Utility/LoadChecker.h"

namespace Zavel::Scenes::Gacha::Performance {

using Zavel::Common::Utility::LoadChecker;

void CountOnShared(LoadChecker* outer,
                   const std::function<void(const std::shared_ptr<LoadChecker>&)>& start) {
    auto shared = std::make_shared<LoadChecker>();
    if (outer) {
        outer->LoadStart();
        shared->SetOnAllFinish([watch = outer->Watched()] {
            if (LoadChecker* alive = watch.Get()) {
                alive->LoadFinish();
            }
        });
    }
    // Held for the call, so that loads that end at once count down only after it.
    shared->LoadStart();
    start(shared);
    shared->LoadFinish();
}

}  // namespace Zavel::Scenes::Gacha::Performance
