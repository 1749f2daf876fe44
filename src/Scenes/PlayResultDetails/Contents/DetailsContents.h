#pragma once

#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/HighScorePlayData.h"
#include "Common/Network/Http/Protocol/Data/SizeData.h"
#include "Common/Utility/DateTime.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/PlayResultDetails/Common/UIAccordionPanel.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

// The sections of the play result details, each filling the section clone it sits on.
namespace Zavel::Scenes::PlayResultDetails::Contents {

using HighScorePlayData = Zavel::Common::Network::Http::Protocol::Data::HighScorePlayData;
using SizeData = Zavel::Common::Network::Http::Protocol::Data::SizeData;
using Zavel::Common::Utility::LoadChecker;

// Base of the sections: the panel it fills.
class UIDetailsContent : public engine::Component {
public:
    engine::Ref<Common::UIAccordionPanel> uiAccordionPanel;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

// Score, level, date, stage, combo, experience, coins, fevers, skills and chains.
class UIBasicInfo : public UIDetailsContent {
public:
    void Init(Common::UIAccordionPanel* panel, const HighScorePlayData& data);
};

// The base score and the three bonuses with their rates.
class UIScoreDetails : public UIDetailsContent {
public:
    void Init(Common::UIAccordionPanel* panel, const HighScorePlayData& data);
};

// How many erases there were of each size.
class UIEraseFuboSizeDetails : public UIDetailsContent {
public:
    void Init(Common::UIAccordionPanel* panel, const std::vector<SizeData>& eraseSizeList,
              LoadChecker* imageLoadChecker);
};

// How many chains there were of each length.
class UIConnectionFuboDetails : public UIDetailsContent {
public:
    void Init(Common::UIAccordionPanel* panel, const std::vector<SizeData>& chainList,
              LoadChecker* imageLoadChecker);
};

// Totals over the characters, then each character's count, score and sizes.
class UIFuboDetails : public UIDetailsContent {
public:
    void Init(Common::UIAccordionPanel* panel,
              const std::vector<HighScorePlayData::EraseFuboData>& eraseFuboList,
              LoadChecker* imageLoadChecker);
};

}  // namespace Zavel::Scenes::PlayResultDetails::Contents
