#pragma once

#include "Common/Network/Http/Protocol/IntroductionData.h"
#include "Common/Network/Http/RequestOption.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Introduction/IntroductionBackground.h"
#include "Scenes/Title/TitleAssetBundleDownloder.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Introduction {

// Runs the stage of the introduction that the saved progress names: the cuts, the starter card
// and the tutorial puzzle (20), its result (50), the first content download (80), the opening
// movie and then home (90). Each stage saves the next progress before it goes on, so a restart
// resumes where the player stopped.
class IntroductionController : public engine::Component {
public:
    using IntroductionData = Zavel::Common::Network::Http::Protocol::IntroductionData;

    void Initialize(IntroductionBackground* introductionBackground);
    // Throws std::invalid_argument "invalid progress" for a progress without a stage.
    void StartIntroduction(const IntroductionData& data);

    // The Title scene again, without a pack: its flow re-enters here at the kept progress.
    static void backToTitle();

    engine::Ref<IntroductionBackground> background;
    // The same downloader as the title's: only the actions its caller passes differ.
    engine::Ref<Scenes::Title::TitleAssetBundleDownloder> downloder;

protected:
    void OnCreate() override;

private:
    void doFirstIntroduction(const IntroductionData& data);
    void showIntroPuzzleResult(const IntroductionData& data);
    void doAssetBundleDownload();
    void playOpeningMovie();
    engine::Task coPuzzleStartRequest();
    static Zavel::Common::Network::Http::RequestOption createRequestOptionOnErrorBackToTitle();

    Zavel::Common::Utility::LoadChecker movieChecker;
};

}  // namespace Zavel::Scenes::Introduction
