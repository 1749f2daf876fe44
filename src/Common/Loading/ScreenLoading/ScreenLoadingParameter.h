#pragma once

#include <optional>

#include "Common/Loading/ScreenLoading/ScreenLoadingPattern.h"
#include "Common/Network/Http/Protocol/Data/TipsData.h"

namespace Zavel::Common::Loading::ScreenLoading {

// Which loading screen a scene change shows: the normal one unless the caller asks otherwise;
// the puzzle's changes carry the tip the server chose.
class ScreenLoadingParameter {
public:
    using TipsData = Network::Http::Protocol::Data::TipsData;

    ScreenLoadingParameter() = default;
    explicit ScreenLoadingParameter(Pattern pattern) : screenLoadingPattern(pattern) {}
    explicit ScreenLoadingParameter(TipsData tips)
        : screenLoadingPattern(Pattern::Tips), tipsData(std::move(tips)) {}

    Pattern ScreenLoadingPattern() const { return screenLoadingPattern; }
    const std::optional<TipsData>& GetTipsData() const { return tipsData; }

private:
    Pattern screenLoadingPattern = Pattern::Normal;
    std::optional<TipsData> tipsData;
};

}  // namespace Zavel::Common::Loading::ScreenLoading
