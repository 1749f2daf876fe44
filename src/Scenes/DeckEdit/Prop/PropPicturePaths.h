#pragma once

#include <string>

#include "Common/Network/Http/Protocol/Data/PropFrameGrade.h"

namespace Zavel::Scenes::DeckEdit::Prop {

// The asset paths of a prop's pictures in the list's slot look, each formatted once: the grid's
// cells ask for them on every bind while a fling runs.
class PropPicturePaths {
public:
    using PropFrameGrade = Zavel::Common::Network::Http::Protocol::Data::PropFrameGrade;

    // The medium icon of the kind.
    static const std::string& Icon(const std::string& propKind);
    static const std::string& Frame(PropFrameGrade grade);
    static const std::string& RankBase(PropFrameGrade grade);
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
