/*
 * Fills the play data page from the parts of the profile answer. Init wires the button, hands the
 * score and deck to initHighScore, then copies the hidden row pattern for each caption and pairs
 * it with the value RowValues gives at the same index. Missing play data or a missing deck is
 * replaced by a default-built one, so the later code needs no test for absence. Pictures are
 * requested here and set when they arrive, with the caller's checker passed along.
 */
#include "Scenes/MyProfile/Contents/PlayData/UIPlayData.h"

#include <array>
#include <memory>

#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/ProfileHighScoreInfoRequest.h"
#include "Common/Network/Http/Protocol/ProfileHighScoreInfoResponse.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/Loader/CardFrameLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/PlayResultDetails/UIPropItem.h"
#include "Scenes/Common/PlayResultDetails/UISceneCard.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/MyProfile/Contents/PlayData/UIPlayDataListItem.h"
#include "Scenes/PlayResultDetails/UIPlayResultDetailsPopup.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/text/format_arg.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::MyProfile::Contents::PlayData {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::Loader::CharaCardFrameLoader;
using Zavel::Scenes::Common::ChromeLoads;
using Zavel::Scenes::Common::SetSpriteOnArrival;
using Zavel::Scenes::Common::Utility::DateUtility;
using Zavel::Scenes::Common::Utility::MessageText;

// LL makes the product 64-bit from its first factor; it comes to 86,400,000.
constexpr std::int64_t kDayMilliseconds = 24LL * 60 * 60 * 1000;
// When the server's date format text is missing.
constexpr const char* kFallbackDateFormat = "yyyy/MM/dd";

// The order is a contract with RowValues: caption i labels value i, so a row is added, moved or
// removed in both places, and the 9 changed with them.
constexpr std::array<const char*, 9> kCaptions{
    "G_profile_main_008", "G_profile_main_009", "G_profile_main_010",
    "G_profile_main_044", "G_profile_main_011", "G_profile_main_012",
    "G_profile_main_013", "G_profile_main_014", "G_profile_main_015"};

std::string Grouped(std::int64_t value) {
    return engine::FormatNumber(value, "#,0");
}

// Takes the value as finished text, so the caller decides whether its digits are grouped.
std::string WithOne(const char* formatId, const std::string& value) {
    const engine::FormatArg args[] = {engine::FormatArg(value)};
    return MessageText(formatId, args);
}

std::string RegisteredOn(const std::optional<Zavel::Common::Utility::DateTime>& registdt) {
    if (!registdt) {
        return {};
    }
    // The server's text is used as a pattern that copies what it does not know, so no text
    // can make it fail.
    std::string format =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText("G_profile_main_047");
    if (format.empty()) {
        format = kFallbackDateFormat;
    }
    return DateUtility::Format(*registdt, format);
}

// Counts whole spans of 24 hours, not calendar dates: 36 hours give 1. A date ahead of the clock,
// or none at all, gives 0.
std::int64_t DaysSince(const std::optional<Zavel::Common::Utility::DateTime>& registdt) {
    if (!registdt) {
        return 0;
    }
    const std::int64_t elapsed =
        DateUtility::Now().UnixMilliseconds() - registdt->UnixMilliseconds();
    return elapsed > 0 ? elapsed / kDayMilliseconds : 0;
}

}  // namespace

std::vector<std::string> UIPlayData::RowValues(const Response::PlayData& play) {
    // For 3725 seconds this gives 1 hour, then 125 left over for 2 minutes, and 5 seconds; the
    // pattern pads them to 01, 02 and 05. Hours don't roll over into days.
    const std::int64_t seconds = play.totalPlayTime;
    const std::string hours = engine::FormatNumber(seconds / 3600, "#,00");
    const std::string minutes = engine::FormatNumber(seconds % 3600 / 60, "#,00");
    const std::string rest = engine::FormatNumber(seconds % 60, "#,00");
    const engine::FormatArg time[] = {engine::FormatArg(hours), engine::FormatArg(minutes),
                                      engine::FormatArg(rest)};
    // Has to give a value for each entry of kCaptions, since Init indexes this list by caption.
    // totalEraseFubo and totalChest share one format message, so a change to its text shows in
    // both rows.
    return {RegisteredOn(play.registdt),
            WithOne("G_profile_main_048", std::to_string(DaysSince(play.registdt))),
            WithOne("G_profile_main_049", Grouped(play.totalEraseFubo)),
            WithOne("G_profile_main_050", Grouped(play.totalCoin)),
            WithOne("G_profile_main_051", std::to_string(play.maxFuboSize)),
            WithOne("G_profile_main_052", std::to_string(play.maxCombo)),
            MessageText("G_profile_main_053", time),
            WithOne("G_profile_main_054", Grouped(play.totalPlay)),
            WithOne("G_profile_main_049", Grouped(play.totalChest))};
}

void UIPlayData::Init(const Response::ProfileData& profileData,
                      const std::optional<Response::PlayData>& playData,
                      const std::optional<Protocol::Data::PlayDataDeck>& highScoreDeckData,
                      Zavel::Common::Utility::LoadChecker* checker) {
    // The button is optional in the template. Each tap sends a new request, and the popup opens
    // only from the response callback.
    if (showPlayResultButton) {
        showPlayResultButton->SetOnClickAction([] {
            Zavel::Common::Network::Http::HttpManager::SendRequest<
                Protocol::ProfileHighScoreInfoRequest, Protocol::ProfileHighScoreInfoResponse>(
                {}, [](const Protocol::ProfileHighScoreInfoResponse& response) {
                    // The response comes in as const, so Open gets a changeable copy.
                    auto answer = response;
                    Scenes::PlayResultDetails::UIPlayResultDetailsPopup::Open(
                        answer, Scenes::PlayResultDetails::UIPlayResultDetailsPopup::OpenType::
                                    HighScoreResult);
                });
        });
    }
    // Done before the row pattern is tested, so a template without one still shows the high score.
    initHighScore(profileData, highScoreDeckData.value_or(Protocol::Data::PlayDataDeck{}), checker);
    if (!uiListItem) {
        return;
    }
    // Hidden first, so that the pattern doesn't show as an extra row; each copy is switched on
    // only after SetData.
    uiListItem->Owner().SetActive(false);
    // A default PlayData still gives nine texts, so the captions appear even without data.
    const std::vector<std::string> values = RowValues(playData.value_or(Response::PlayData{}));
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        engine::SceneObject* copy = engine::SceneObject::Instantiate(
            uiListItem->Owner(), uiListItem->Owner().Parent(), false);
        auto* row = copy->GetComponent<UIPlayDataListItem>();
        row->SetData(kCaptions[i], values[i]);
        copy->SetActive(true);
        uiPlayDataList.emplace_back(row);
    }
}

void UIPlayData::initHighScore(const Response::ProfileData& profileData,
                               const Protocol::Data::PlayDataDeck& deck,
                               Zavel::Common::Utility::LoadChecker* checker) {
    highScoreTitleText->SetTextFromMessageMasterId("G_profile_main_003");
    highScoreText->SetText(Grouped(profileData.highScore));
    // This puzzle type has one fixed stage name; the others build theirs from the map's name and
    // the stage's, in that order.
    if (profileData.highScorePuzzleType == Protocol::Data::PuzzleType::stagechara) {
        highScoreStageNameText->SetTextFromMessageMasterId("G_Cstage_Stagename_0001");
    } else {
        highScoreStageNameText->SetTextFromMessageMasterIdFormat(
            "G_profile_main_043",
            Scenes::Common::Utility::MessageTextOrEmpty(profileData.highScoreStagemapNameMsgId),
            Scenes::Common::Utility::MessageTextOrEmpty(profileData.highScoreStageNameMsgId));
    }
    ChromeLoads& loads = ChromeLoads::Current();
    // Without a card id there is nothing to build the three asset names from, so these images keep
    // what the template gave them.
    if (!deck.charaCardId.empty()) {
        loads.Sprite(CharaCardIdLoader::GetCardLargeName(deck.charaCardId), checker,
                     SetSpriteOnArrival(charaCardImage));
        loads.Sprite(CharaCardFrameLoader::GetCharaCardFrameName(
                         CharaCardFrameLoader::FrameType::PlayData, deck.frameType),
                     checker, SetSpriteOnArrival(charaCardFrameImage));
        loads.Sprite(CharaCardIdLoader::GetBlockBaseName(deck.charaCardId), checker,
                     SetSpriteOnArrival(fuboImage));
    }
    // Called even for a default deck, so dealing with empty ids and props is left to these
    // components.
    sceneCard1->SetSceneCard(deck.sceneCardId1, deck.sceneCardRarity1, checker);
    sceneCard2->SetSceneCard(deck.sceneCardId2, deck.sceneCardRarity2, checker);
    propItem1->SetPropItemImage(deck.prop1, checker);
    propItem2->SetPropItemImage(deck.prop2, checker);
    propItem3->SetPropItemImage(deck.prop3, checker);
}

// Each template reference has to be remapped here; one left out would still point at the original
// page's widget, and filling the clone would change the original.
void UIPlayData::OnCloned(const engine::CloneMap& map) {
    UIProfilePage::OnCloned(map);
    showPlayResultButton = map.Remap(showPlayResultButton);
    highScoreTitleText = map.Remap(highScoreTitleText);
    highScoreText = map.Remap(highScoreText);
    highScoreStageNameText = map.Remap(highScoreStageNameText);
    charaCardImage = map.Remap(charaCardImage);
    charaCardFrameImage = map.Remap(charaCardFrameImage);
    fuboImage = map.Remap(fuboImage);
    sceneCard1 = map.Remap(sceneCard1);
    sceneCard2 = map.Remap(sceneCard2);
    propItem1 = map.Remap(propItem1);
    propItem2 = map.Remap(propItem2);
    propItem3 = map.Remap(propItem3);
    uiListItem = map.Remap(uiListItem);
}

}  // namespace Zavel::Scenes::MyProfile::Contents::PlayData
