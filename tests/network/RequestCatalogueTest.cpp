/*
 * Checks in one table-driven test that each listed request record reports the right path. The
 * table default-constructs a record, asks it for GetUrl() and stores the answer beside the literal
 * path written in the same row, and a loop afterwards compares the two strings of each pair.
 * Nothing is sent and no payload is filled in, so the test covers the path text alone. The table
 * is kept by hand: a new record is covered only once its header is included and a row is added.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/AreaMapFuboTapRequest.h"
#include "Common/Network/Http/Protocol/AreaMapInfoRequest.h"
#include "Common/Network/Http/Protocol/ChallengeBoostRequest.h"
#include "Common/Network/Http/Protocol/CharaCardChangePropsRequest.h"
#include "Common/Network/Http/Protocol/CharaCardDetailRequest.h"
#include "Common/Network/Http/Protocol/CharaCardUnlockLevelRequestData.h"
#include "Common/Network/Http/Protocol/CollectionCharaCardListRequest.h"
#include "Common/Network/Http/Protocol/CollectionMenuInfoRequest.h"
#include "Common/Network/Http/Protocol/CollectionReceiveSceneCardRewardRequest.h"
#include "Common/Network/Http/Protocol/CollectionSceneCardListRequest.h"
#include "Common/Network/Http/Protocol/CollectionStoreDisplayedCollectionIdsRequest.h"
#include "Common/Network/Http/Protocol/DeckEditCharaCardUseItemExpRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditCharaCardUseItemSkillExpRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeCharaCardRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeDefaultRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeNameRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangePropItemRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditDeckChangeSceneCardRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditNoticedSceneCardSlotUnlockedRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneCardUseItemSkillExpRequestData.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadRequestData.h"
#include "Common/Network/Http/Protocol/ErrorLogRequest.h"
#include "Common/Network/Http/Protocol/ExchangeCycleGoodsExchangeRequest.h"
#include "Common/Network/Http/Protocol/ExchangeLimitedGoodsExchangeRequest.h"
#include "Common/Network/Http/Protocol/ExchangeStoreRequest.h"
#include "Common/Network/Http/Protocol/FriendApplyRequest.h"
#include "Common/Network/Http/Protocol/FriendCancelRequestRequest.h"
#include "Common/Network/Http/Protocol/FriendListInfoRequest.h"
#include "Common/Network/Http/Protocol/FriendListRequest.h"
#include "Common/Network/Http/Protocol/FriendRecommendedUserListRequest.h"
#include "Common/Network/Http/Protocol/FriendRemoveRequest.h"
#include "Common/Network/Http/Protocol/FriendReplyBatchRequest.h"
#include "Common/Network/Http/Protocol/FriendReplyRequest.h"
#include "Common/Network/Http/Protocol/FriendRequestedListRequest.h"
#include "Common/Network/Http/Protocol/FriendRequestingListRequest.h"
#include "Common/Network/Http/Protocol/FriendSearchRequest.h"
#include "Common/Network/Http/Protocol/FriendSendStaminaRequest.h"
#include "Common/Network/Http/Protocol/GachaBannerListRequest.h"
#include "Common/Network/Http/Protocol/GachaDetailRequest.h"
#include "Common/Network/Http/Protocol/GachaHistoryRequest.h"
#include "Common/Network/Http/Protocol/GachaListRequest.h"
#include "Common/Network/Http/Protocol/GachaLotteryRequest.h"
#include "Common/Network/Http/Protocol/GemShopCancelRequest.h"
#include "Common/Network/Http/Protocol/GemShopCheckRequest.h"
#include "Common/Network/Http/Protocol/GemShopComplateRequest.h"
#include "Common/Network/Http/Protocol/GemShopFailedRequest.h"
#include "Common/Network/Http/Protocol/GemShopListRequest.h"
#include "Common/Network/Http/Protocol/InformationListRequest.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/IntroductionRequest.h"
#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"
#include "Common/Network/Http/Protocol/LicenceAgreeRequest.h"
#include "Common/Network/Http/Protocol/LicenseAgreeRequest.h"
#include "Common/Network/Http/Protocol/LicenseInfoRequest.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/MissionListAllRequest.h"
#include "Common/Network/Http/Protocol/MissionListCategoryRequest.h"
#include "Common/Network/Http/Protocol/MissionReceiveRewardAllRequest.h"
#include "Common/Network/Http/Protocol/MissionReceiveRewardRequest.h"
#include "Common/Network/Http/Protocol/MultiEndBonusTimeRequest.h"
#include "Common/Network/Http/Protocol/MultiEntryRequest.h"
#include "Common/Network/Http/Protocol/MultiStartBonusTimeRequest.h"
#include "Common/Network/Http/Protocol/PresentBoxHistoryListRequest.h"
#include "Common/Network/Http/Protocol/PresentBoxListRequest.h"
#include "Common/Network/Http/Protocol/PresentBoxReceivePresentAllRequest.h"
#include "Common/Network/Http/Protocol/PresentBoxReceivePresentRequest.h"
#include "Common/Network/Http/Protocol/ProfileHighScoreInfoRequest.h"
#include "Common/Network/Http/Protocol/ProfileInfoRequest.h"
#include "Common/Network/Http/Protocol/ProfileNickNameChangeRequest.h"
#include "Common/Network/Http/Protocol/ProfileProfileIconChangeRequest.h"
#include "Common/Network/Http/Protocol/ProfileProfileIconList.h"
#include "Common/Network/Http/Protocol/ProfileProfileTitleChangeRequest.h"
#include "Common/Network/Http/Protocol/ProfileProfileTitleListRequest.h"
#include "Common/Network/Http/Protocol/ProfileSupportCardChangeRequest.h"
#include "Common/Network/Http/Protocol/PropChangeFavoriteRequest.h"
#include "Common/Network/Http/Protocol/PropEnhanceRequest.h"
#include "Common/Network/Http/Protocol/PropExtendQtyLimitRequest.h"
#include "Common/Network/Http/Protocol/PropListRequest.h"
#include "Common/Network/Http/Protocol/PropSellRequest.h"
#include "Common/Network/Http/Protocol/PuzzleContinueGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleRetireGameRequest.h"
#include "Common/Network/Http/Protocol/PuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/RankingCharaHistoryRequest.h"
#include "Common/Network/Http/Protocol/RankingDetailRequest.h"
#include "Common/Network/Http/Protocol/RankingHistoryRequest.h"
#include "Common/Network/Http/Protocol/RankingJoinRequest.h"
#include "Common/Network/Http/Protocol/RankingListAllRequest.h"
#include "Common/Network/Http/Protocol/RankingPlayResultRequest.h"
#include "Common/Network/Http/Protocol/RankingRewardListRequest.h"
#include "Common/Network/Http/Protocol/SceneCardFavoriteRequest.h"
#include "Common/Network/Http/Protocol/SettingInfoRequest.h"
#include "Common/Network/Http/Protocol/SettingMigrationExeRequest.h"
#include "Common/Network/Http/Protocol/SettingMigrationIssueRequest.h"
#include "Common/Network/Http/Protocol/SettingMigrationResetRequest.h"
#include "Common/Network/Http/Protocol/ShopBuyRequest.h"
#include "Common/Network/Http/Protocol/ShopListRequest.h"
#include "Common/Network/Http/Protocol/StageInfoRequest.h"
#include "Common/Network/Http/Protocol/StageMapInfoPopupRequest.h"
#include "Common/Network/Http/Protocol/StageMapInfoRequest.h"
#include "Common/Network/Http/Protocol/StageMapTextEffectRequest.h"
#include "Common/Network/Http/Protocol/StagecharaEasyRequest.h"
#include "Common/Network/Http/Protocol/StagecharaFinishMassAnimationRequest.h"
#include "Common/Network/Http/Protocol/StagecharaLoadCharaSelectRequest.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageRequest.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleContinueGameRequest.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/StagecharaStageInfoRequest.h"
#include "Common/Network/Http/Protocol/SupportListRequest.h"
#include "Common/Network/Http/Protocol/TitleInfoRequest.h"
#include "Common/Network/Http/Protocol/TutorialAdviceRequest.h"
#include "Common/Network/Http/Protocol/TutorialGuideRequest.h"
#include "Common/Network/Http/Protocol/UserFirstRequest.h"
#include "Common/Network/Http/Protocol/UserRegistrationRequest.h"

namespace Zavel::Common::Network::Http::Protocol {
namespace {

// Every request record of the game API with the path its server expects,
// letter for letter: a wrong path is a call the server never answers.
TEST(RequestCatalogue, EveryRecordNamesItsPath) {
    // Rows run in order of path, ignoring letter case and a leading slash, so
    // "stagechara/startGame" comes before "stageMap/info" and "/gemshop/list" sits between the
    // gacha and information rows. The slash itself is part of the expected text: the gemshop and
    // setting/migration rows have one, "setting/info" has none, and the stagechara rows are mixed,
    // with "stagechara/finishGame" directly above "/stagechara/finishMassAnimation". Evening these
    // out, or correcting a spelling such as "complate", changes what the test demands. A path
    // can't be worked out from the type name either: StagecharaStageInfoRequest expects
    // "/stagechara/puzzleSetup".
    const std::vector<std::pair<std::string, std::string>> paths = {
        {AreaMapFuboTapRequest().GetUrl(), "areaMap/fuboEvent"},
        {AreaMapInfoRequest().GetUrl(), "areaMap/info"},
        {CharaCardChangePropsRequest().GetUrl(), "charaCard/changeProps"},
        {CharaCardDetailRequest().GetUrl(), "charaCard/detail/one"},
        {CharaCardUnlockLevelRequestData().GetUrl(), "charaCard/unlockLevel"},
        {ErrorLogRequest().GetUrl(), "client/error/log"},
        {CollectionCharaCardListRequest().GetUrl(), "collection/charaCardList"},
        {CollectionMenuInfoRequest().GetUrl(), "collection/menuInfo"},
        {CollectionReceiveSceneCardRewardRequest().GetUrl(),
         "collection/receiveSceneCardCollectionReward"},
        {CollectionSceneCardListRequest().GetUrl(), "collection/sceneCardList"},
        {CollectionStoreDisplayedCollectionIdsRequest().GetUrl(),
         "collection/storeDisplayedCollectionIds"},
        {DeckEditCharaCardUseItemExpRequestData().GetUrl(), "deckEdit/charaCard/useItemExp"},
        {DeckEditCharaCardUseItemSkillExpRequestData().GetUrl(),
         "deckEdit/charaCard/useItemSkillExp"},
        {DeckEditDeckChangeCharaCardRequestData().GetUrl(), "deckEdit/deck/changeCharaCard"},
        {DeckEditDeckChangeDefaultRequestData().GetUrl(), "deckEdit/deck/changeDefault"},
        {DeckEditDeckChangeNameRequestData().GetUrl(), "deckEdit/deck/changeName"},
        {DeckEditDeckChangePropItemRequestData().GetUrl(), "deckEdit/deck/changePropItem"},
        {DeckEditDeckChangeSceneCardRequestData().GetUrl(), "deckEdit/deck/changeSceneCard"},
        {DeckEditNoticedSceneCardSlotUnlockedRequestData().GetUrl(),
         "deckEdit/deck/noticedSceneCardSlotUnlocked"},
        {DeckEditSceneLoadRequestData().GetUrl(), "deckEdit/loadScene"},
        {DeckEditSceneCardUseItemSkillExpRequestData().GetUrl(),
         "deckEdit/sceneCard/useItemSkillExp"},
        {ExchangeCycleGoodsExchangeRequest().GetUrl(), "exchange/cycle/goods/exchange"},
        {ExchangeLimitedGoodsExchangeRequest().GetUrl(), "exchange/limited/goods/exchange"},
        {ExchangeStoreRequest().GetUrl(), "exchange/load"},
        {FriendApplyRequest().GetUrl(), "friend/apply"},
        {FriendCancelRequestRequest().GetUrl(), "friend/cancelRequest"},
        {FriendListInfoRequest().GetUrl(), "friend/info"},
        {FriendListRequest().GetUrl(), "friend/list"},
        {FriendRecommendedUserListRequest().GetUrl(), "friend/recommendedUserList"},
        {FriendRemoveRequest().GetUrl(), "friend/remove"},
        {FriendReplyRequest().GetUrl(), "friend/reply"},
        {FriendReplyBatchRequest().GetUrl(), "friend/replyBatch"},
        {FriendRequestedListRequest().GetUrl(), "friend/requestedList"},
        {FriendRequestingListRequest().GetUrl(), "friend/requestingList"},
        {FriendSearchRequest().GetUrl(), "friend/search"},
        {FriendSendStaminaRequest().GetUrl(), "friend/sendStamina"},
        {GachaBannerListRequest().GetUrl(), "gacha/bannerList"},
        {GachaDetailRequest().GetUrl(), "gacha/detailElement"},
        {GachaHistoryRequest().GetUrl(), "gacha/history"},
        {GachaListRequest().GetUrl(), "gacha/list"},
        {GachaLotteryRequest().GetUrl(), "gacha/lottery"},
        {GemShopCancelRequest().GetUrl(), "/gemshop/cancel"},
        {GemShopCheckRequest().GetUrl(), "/gemshop/check"},
        {GemShopComplateRequest().GetUrl(), "/gemshop/complate"},
        {GemShopFailedRequest().GetUrl(), "/gemshop/failed"},
        {GemShopListRequest().GetUrl(), "/gemshop/list"},
        {InformationListRequest().GetUrl(), "information/list"},
        {IntroductionRequest().GetUrl(), "introduction/data"},
        {IntroductionSaveRequest().GetUrl(), "introduction/save"},
        {LicenceAgreeRequest().GetUrl(), "license/agree"},
        {LicenseAgreeRequest().GetUrl(), "license/agree"},
        {LicenseInfoRequest().GetUrl(), "license/info"},
        {MissionListAllRequest().GetUrl(), "mission/listAll"},
        {MissionListCategoryRequest().GetUrl(), "mission/listCategory"},
        {MissionReceiveRewardRequest().GetUrl(), "mission/receiveReward"},
        {MissionReceiveRewardAllRequest().GetUrl(), "mission/receiveRewardAll"},
        {MultiEndBonusTimeRequest().GetUrl(), "multi/endBonusTime"},
        {MultiEntryRequest().GetUrl(), "multi/entry"},
        {MultiStartBonusTimeRequest().GetUrl(), "multi/startBonusTime"},
        {PresentBoxHistoryListRequest().GetUrl(), "presentBox/history"},
        {PresentBoxListRequest().GetUrl(), "presentBox/list"},
        {PresentBoxReceivePresentRequest().GetUrl(), "presentBox/receivePresent"},
        {PresentBoxReceivePresentAllRequest().GetUrl(), "presentBox/receivePresentAll"},
        {ProfileHighScoreInfoRequest().GetUrl(), "profile/highScore/info"},
        {ProfileInfoRequest().GetUrl(), "profile/info"},
        {ProfileNickNameChangeRequest().GetUrl(), "profile/nickName/change"},
        {ProfileProfileIconChangeRequest().GetUrl(), "profile/profileIcon/change"},
        {ProfileProfileIconList().GetUrl(), "profile/profileIcon/list"},
        {ProfileProfileTitleChangeRequest().GetUrl(), "profile/profileTitle/change"},
        {ProfileProfileTitleListRequest().GetUrl(), "profile/profileTitle/list"},
        {ProfileSupportCardChangeRequest().GetUrl(), "profile/supportCard/change"},
        {PropChangeFavoriteRequest().GetUrl(), "prop/changeFavorite"},
        {PropEnhanceRequest().GetUrl(), "prop/enhance"},
        {PropExtendQtyLimitRequest().GetUrl(), "prop/extendPropQty"},
        {PropListRequest().GetUrl(), "prop/list"},
        {PropSellRequest().GetUrl(), "prop/sell"},
        {PuzzleContinueGameRequest().GetUrl(), "puzzle/continueGame"},
        {PuzzleFinishGameRequest().GetUrl(), "puzzle/finishGame"},
        {IntroductionPuzzleStartGameRequest().GetUrl(), "puzzle/introduction/startGame"},
        {PuzzleRetireGameRequest().GetUrl(), "puzzle/retireGame"},
        {PuzzleStartGameRequest().GetUrl(), "puzzle/startGame"},
        {RankingListAllRequest().GetUrl(), "ranking/listAll"},
        {RankingPlayResultRequest().GetUrl(), "ranking/playResult"},
        {RankingCharaHistoryRequest().GetUrl(), "ranking/rankingCharaHistory"},
        {RankingDetailRequest().GetUrl(), "ranking/rankingDetail"},
        {RankingHistoryRequest().GetUrl(), "ranking/rankingHistory"},
        {RankingJoinRequest().GetUrl(), "ranking/rankingJoin"},
        {RankingRewardListRequest().GetUrl(), "ranking/rewardList"},
        {SceneCardFavoriteRequest().GetUrl(), "sceneCard/changeFavorite"},
        {SettingInfoRequest().GetUrl(), "setting/info"},
        {SettingMigrationExeRequest().GetUrl(), "/setting/migration/exe"},
        {SettingMigrationIssueRequest().GetUrl(), "/setting/migration/issue"},
        {SettingMigrationResetRequest().GetUrl(), "/setting/migration/reset"},
        {ShopBuyRequest().GetUrl(), "shop/buy"},
        {ShopListRequest().GetUrl(), "shop/list"},
        {ChallengeBoostRequest().GetUrl(), "stage/challenge/boost"},
        {StageInfoRequest().GetUrl(), "stage/info"},
        {StagecharaPuzzleContinueGameRequest().GetUrl(), "stagechara/continueGame"},
        {StagecharaPuzzleFinishGameRequest().GetUrl(), "stagechara/finishGame"},
        {StagecharaFinishMassAnimationRequest().GetUrl(), "/stagechara/finishMassAnimation"},
        {StagecharaLoadCharaSelectRequest().GetUrl(), "/stagechara/loadSelectStage"},
        {StagecharaLoadStageRequest().GetUrl(), "/stagechara/loadStage"},
        {StagecharaEasyRequest().GetUrl(), "/stagechara/massEasy"},
        {StagecharaStageInfoRequest().GetUrl(), "/stagechara/puzzleSetup"},
        {StagecharaPuzzleStartGameRequest().GetUrl(), "stagechara/startGame"},
        {StageMapInfoRequest().GetUrl(), "stageMap/info"},
        {StageMapInfoPopupRequest().GetUrl(), "stageMap/infoPopup"},
        {StageMapTextEffectRequest().GetUrl(), "stageMap/textEffect"},
        {SupportListRequest().GetUrl(), "support/list"},
        {TitleInfoRequest().GetUrl(), "title/info"},
        {TutorialAdviceRequest().GetUrl(), "tutorial/advice"},
        {TutorialGuideRequest().GetUrl(), "tutorial/guide"},
        {UserFirstRequest().GetUrl(), "user/first"},
        {LoginRequest().GetUrl(), "user/login"},
        {UserRegistrationRequest().GetUrl(), "user/registration"},
    };
    // A vector of pairs keeps repeated paths, which this table has: LicenceAgreeRequest and
    // LicenseAgreeRequest are separate types that both expect "license/agree". Keyed by path in a
    // map, the two rows would collapse into one and one of the types would go unchecked. Each pair
    // owns its strings, so they stay valid here although the temporary records that supplied them
    // were destroyed when the table's initialisation ended. The loop binds by const reference and
    // copies nothing.
    for (const auto& [url, expected] : paths) {
        // The comparison is exact, so letter case, a leading slash and an empty result all count:
        // "/shop/list" or "Shop/list" would fail against "shop/list". EXPECT_EQ lets the loop go
        // on after a mismatch, so one run reports each wrong row instead of stopping at the first.
        // The failure message shows the two strings but not the record's type; the expected path
        // is what leads back to the row, and for "license/agree" it fits two of them.
        EXPECT_EQ(url, expected);
    }
}

}  // namespace
}  // namespace Zavel::Common::Network::Http::Protocol
