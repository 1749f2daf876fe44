#pragma once

#include "Common/Movies/MovieControllerBase.h"

namespace Zavel::Common::Movies {

// A movie on a UI graphic: always prepared when it starts, its rectangle sized to the movie on
// the first frame, and prepared again at the end of each play so that it can start at once.
class MovieControllerUI : public MovieControllerBase {
protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

}  // namespace Zavel::Common::Movies
