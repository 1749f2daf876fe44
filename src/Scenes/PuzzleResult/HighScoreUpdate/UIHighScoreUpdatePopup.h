#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/Data/RankingRankUpdateData.h"
#include "Common/Popup/PopupBase.h"
#include "Common/UIComponents/UINumberTexture/UINumberTexture.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/PuzzleResult/HighScoreUpdate/UIRankingHighScore.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate {

// A new high score: the player's, a new rank in a ranking, or the chara card's. Hidden and
// locked while its pictures and sound load, then it celebrates ("Default", then "Loop") until
// OK, which works at once; the callback runs once, after the popup is gone.
class UIHighScoreUpdatePopup : public Zavel::Common::Popup::PopupBase {
public:
    enum class HighScoreType { Player = 0, Ranking = 1, Fubo = 2 };
    using RankingData = Zavel::Common::Network::Http::Protocol::Data::RankingRankUpdateData;

    // `playVoiceCharaId` empty: no voice. Each throws std::runtime_error when the downloaded
    // assets hold no such popup.
    static UIHighScoreUpdatePopup* OpenPlayerHighScoreView(const std::string& charaCardId,
                                                           std::int64_t score,
                                                           std::function<void()> closePopupCallback,
                                                           const std::string& playVoiceCharaId);
    static UIHighScoreUpdatePopup* OpenRankingHighScoreView(
        const std::string& bgImageId, std::int64_t score, const RankingData& rankingData,
        std::function<void()> closePopupCallback, const std::string& playVoiceCharaId);
    // An empty `charaCardNameId` hides the name line.
    static UIHighScoreUpdatePopup* OpenFuboHighScoreView(const std::string& charaCardId,
                                                         std::int64_t score,
                                                         const std::string& charaCardNameId,
                                                         std::function<void()> closePopupCallback,
                                                         const std::string& playVoiceCharaId);

    // Template.
    engine::Ref<engine::Image> charaCardImage;
    engine::Ref<Zavel::Common::UIComponents::UINumberTexture> scoreTexture;
    engine::Ref<Zavel::Common::UIComponents::UIButton> okBUtton;
    engine::Ref<engine::SceneObject> playerHighScoreRoot;
    engine::Ref<UIFuboHighScore> fuboHighScoreRoot;
    engine::Ref<UIRankingHighScore> rankingHighScoreRoot;
    engine::Ref<Zavel::Common::Animation::AnimationPlayer> animationPlayer;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    static UIHighScoreUpdatePopup* create();
    void commonInit(std::int64_t score, HighScoreType type,
                    std::function<void()> closePopupCallback);
    void loadPicture(const std::string& path);
    engine::Task waitAndShow(std::string playVoiceCharaId);
    engine::Task playAnimation(std::string playVoiceCharaId);
    bool playClip(const char* name);
    void onClickOk();

    std::function<void()> closePopupCallback;
    std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker =
        std::make_shared<Zavel::Common::Utility::LoadChecker>();
};

}  // namespace Zavel::Scenes::PuzzleResult::HighScoreUpdate
