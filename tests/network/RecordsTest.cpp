#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "Common/Json/JsonConverter.h"
#include "Common/Network/Http/Protocol/ChallengeBoostRequest.h"
#include "Common/Network/Http/Protocol/CharaCardChangePropsRequest.h"
#include "Common/Network/Http/Protocol/DeckEditCharaCardUseItemExpRequestData.h"
#include "Common/Network/Http/Protocol/ErrorLogRequest.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"
#include "Common/Network/Http/Protocol/IntroductionSaveResponse.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/Network/Http/Protocol/TitleInfoResponse.h"
#include "Common/Network/Http/Protocol/TutorialGuideResponse.h"
#include "Common/Network/Http/Protocol/UserFirstRequest.h"

namespace Zavel::Common::Network::Http::Protocol {
namespace {

using Json::JsonConverter;

struct WrittenCase {
    const char* name;
    std::function<std::string()> write;
    std::string json;
};
void PrintTo(const WrittenCase& c, std::ostream* os) {
    *os << c.name;
}

class RequestJsonTest : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(RequestJsonTest, WritesItsKeysInOrder) {
    EXPECT_EQ(GetParam().write(), GetParam().json);
}

const WrittenCase writtenCases[] = {
    {"NoKeys", [] { return JsonConverter::ToJson(UserFirstRequest()); }, "{}"},
    {"IntroductionPuzzleDefaults",
     [] { return JsonConverter::ToJson(IntroductionPuzzleStartGameRequest()); },
     R"({"deckNo":0,"puzzleItemList":null,"supportUserNo":0})"},
    {"ErrorLogByNames",
     [] {
         return JsonConverter::ToJson(ErrorLogRequest(
             ErrorLogRequest::ErrorType::Error, ErrorLogRequest::Tag::SavePrefsDecryptError, "m"));
     },
     R"({"errorType":"Error","tag":"SavePrefsDecryptError","message":"m"})"},
    {"IntroductionSave",
     [] {
         return JsonConverter::ToJson(
             IntroductionSaveRequest(Data::IntroductionProgress::name_inputed, "ふぼ", 0));
     },
     R"({"saveProgress":"name_inputed","playerName":"ふぼ","puzzleResultScore":0})"},
    {"ChallengeBoost",
     [] { return JsonConverter::ToJson(ChallengeBoostRequest("m1", "s2", 3, 40)); },
     R"({"stagemapId":"m1","stageId":"s2","boostRate":3,"gemQty":40})"},
    {"EmptyPropSlot",
     [] {
         CharaCardChangePropsRequest request;
         request.charaCardId = "c";
         request.propSeqs = {5, CharaCardChangePropsRequest::NotEquipPropSeq};
         return JsonConverter::ToJson(request);
     },
     R"({"charaCardId":"c","propSeqs":[5,-1]})"},
    {"TextKeyedMap",
     [] {
         DeckEditCharaCardUseItemExpRequestData request;
         request.charaCardId = "c";
         request.itemQty.Set("item_b", 2);
         request.itemQty.Set("item_a", 1);
         return JsonConverter::ToJson(request);
     },
     R"({"charaCardId":"c","itemQty":{"item_b":2,"item_a":1}})"},
};
INSTANTIATE_TEST_SUITE_P(Requests, RequestJsonTest, ::testing::ValuesIn(writtenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartupRecords, TitleInfoKeepsAbsentPartsAbsent) {
    const auto bare = JsonConverter::FromJson<TitleInfoResponse>(
        R"({"userData":{"userNo":null,"customerId":"c"},"unknownKey":1})");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->msgMast);
    EXPECT_FALSE(bare->commonItemDefinition);
    EXPECT_FALSE(bare->maintenanceInfo);
    ASSERT_TRUE(bare->userData);
    EXPECT_FALSE(bare->userData->userNo);

    const auto full = JsonConverter::FromJson<TitleInfoResponse>(
        R"({"msgMast":{"a":"b"},"userData":{"userNo":12,"customerId":"c"},)"
        R"("clientVersionData":{"isApplicationReviewVersion":true,"latestAssetBundleVersion":3,)"
        R"("latestAssetBundleHash":"h"},"productIdList":["p1"]})");
    ASSERT_TRUE(full && full->clientVersionData && full->msgMast);
    EXPECT_EQ(full->userData->userNo, 12);
    EXPECT_TRUE(full->clientVersionData->isApplicationReviewVersion);
    EXPECT_EQ(full->clientVersionData->latestAssetBundleHash, "h");
    EXPECT_EQ(full->productIdList, std::vector<std::string>{"p1"});
}

TEST(StartupRecords, NestedAnswersRead) {
    const auto login = JsonConverter::FromJson<LoginResponse>(
        R"({"requiredToAgreeLicense":{"content":"規約","version":4},)"
        R"("hasAgreedLicenseVersion":true,"puzzleCleanupType":"CONSUMED"})");
    ASSERT_TRUE(login && login->requiredToAgreeLicense);
    EXPECT_EQ(login->requiredToAgreeLicense->version, 4);
    EXPECT_EQ(login->puzzleCleanupType, LoginResponse::PuzzleCleanupType::CONSUMED);
    EXPECT_ANY_THROW(JsonConverter::FromJson<LoginResponse>(R"({"puzzleCleanupType":"LATER"})"));

    const auto save = JsonConverter::FromJson<IntroductionSaveResponse>(
        R"({"introductionData":{"currentProgress":"puzzle_cleared","clearScore":1000},)"
        R"("changeNameResult":{"success":false,"containsNgWord":true}})");
    ASSERT_TRUE(save && save->introductionData && save->changeNameResult);
    EXPECT_EQ(save->introductionData->currentProgress, Data::IntroductionProgress::puzzle_cleared);
    EXPECT_TRUE(save->changeNameResult->containsNgWord);

    const auto guide = JsonConverter::FromJson<TutorialGuideResponse>(
        R"({"guideCategoryArticles":[{"categoryNameText":"基本","articles":[{"articleId":"a1",)"
        R"("contents":[{"tutorialContentsId":"t1","isImageExists":true}]}]}]})");
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->guideCategoryArticles.at(0).articles.at(0).contents.at(0).isImageExists);
}

}  // namespace
}  // namespace Zavel::Common::Network::Http::Protocol
