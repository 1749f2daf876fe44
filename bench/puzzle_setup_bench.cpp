// Opening the puzzle setup popup with 10 decks, 6 items and 3 stars from bundles the cache
// already holds: its build, its loads and its first layout, until it is drawn, with the frames
// it takes; and a frame of the open popup while its star preview runs, with its allocations.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/Data/StageMapPuzzleSetupData.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/PuzzleSetup/PuzzleSetupPopup.h"
#include "allocation_counter.h"
#include "engine/ui/canvas_group.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/engine/sound/sound_fixtures.h"
#include "tests/support/bundle_shelf.h"

namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;
using Zavel::Common::Master::Data::StageChallengeMaster;
using Zavel::Scenes::PuzzleSetup::PuzzleSetupPopup;

constexpr int kDecks = 10;

StageChallengeMaster::ChallengeType Kind(int no) {
    return no == 0 ? StageChallengeMaster::ChallengeType::clear
                   : StageChallengeMaster::ChallengeType::star;
}

Data::StageMapPuzzleSetupData SetupData() {
    Data::StageMapPuzzleSetupData data;
    data.stagemapId = "stagemap_001";
    data.stagemapName = "stagemap_name_001";
    data.stageData.emplace();
    auto& master = data.stageData->stageMaster.emplace();
    master.stagemapId = "stagemap_001";
    master.stageId = "stage_001_01";
    master.stageNameMsgId = "stage_name_001_01";
    // The clear condition and three stars.
    auto& challenges = data.stageData->challengeList.emplace();
    for (int no = 0; no < 4; ++no) {
        auto& challenge = challenges.emplace_back();
        auto& condition = challenge.stageChallengeMaster.emplace();
        condition.challengeType = Kind(no);
        condition.conditionType = StageChallengeMaster::ConditionType::score;
        condition.conditionData = std::to_string((no + 1) * 1000);
    }
    auto& decks = data.deckList.emplace();
    for (int no = 1; no <= kDecks; ++no) {
        auto& deck = decks.emplace_back();
        deck.deckNo = no;
        deck.deckName = "deck " + std::to_string(no);
        auto& card = deck.characterData.emplace();
        card.charaCardId = "chara_card_00" + std::to_string(no % 4 + 1) + "_01";
        card.score = 1000 + no;
        card.bgColorCode = "#A0C8FF";
    }
    auto& items = data.puzzleItemList.emplace();
    using PuzzleItem = Data::StageInfoPuzzleItem::PuzzleItem;
    for (const PuzzleItem id : {PuzzleItem::puzzle_item_score, PuzzleItem::puzzle_item_combo,
                                PuzzleItem::puzzle_item_time, PuzzleItem::puzzle_item_chest,
                                PuzzleItem::puzzle_item_intimacy, PuzzleItem::puzzle_item_kind}) {
        auto& item = items.emplace_back();
        item.itemId = id;
        item.moneyItemType = Data::ItemType::coin;
        item.moneyItemId = "coin";
        item.moneyQty = 100;
        item.itemQty = 1;
        item.isUnlocked = true;
    }
    data.currentDeckNo = 1;
    data.isUnlockedSceneCard1 = true;
    data.isUnlockedProp1 = true;
    data.isUnlockedSupport = true;
    data.freeSupport = 1;
    return data;
}

// The app booted into a bare scene, with the popup's template and its sound sheets shelved.
struct OpenedApp : chrome_test::ChromeFixture {
    void TestBody() override {}

    OpenedApp() {
        namespace Dialog = Zavel::Scenes::Common::Dialog;
        ShelveTemplate(shelf,
                       Dialog::AssetPath(
                           Dialog::AssetBundleItem::Scenes__PuzzleSetup__UITemplates__PuzzleSetup));
        for (const std::string cue : {"zvl_se_menu_scene_set", "zvl_se_menu_scene_release"}) {
            const std::string sheet = "Sounds/" + cue;
            shelf.Add(sheet,
                      {{"Assets/_Zavel/AssetBundle/" + sheet + ".sheet", engine::AssetType::Audio,
                        sound_fixtures::Sheet({{cue, sound_fixtures::WavOfSeconds(0.2), false}})}});
        }
    }

    // Opens the popup and steps frames until it is drawn; returns the frames it took. The
    // popup is destroyed without a way out, so its sound sheets stay registered.
    int OpenUntilDrawn(const Data::StageMapPuzzleSetupData& data) {
        PuzzleSetupPopup* popup = PuzzleSetupPopup::Open(data, std::nullopt, nullptr, nullptr);
        int frames = 0;
        while (popup->canvasGroup->Alpha() != 1) {
            h.StepFrames(1);
            ++frames;
        }
        engine::SceneObject::Destroy(&popup->Owner());
        h.StepFrames(1);
        return frames;
    }

    Zavel::TestSupport::BundleShelf shelf;
};

void BM_OpenPuzzleSetupPopupFromCachedBundles(benchmark::State& state) {
    OpenedApp app;
    const Data::StageMapPuzzleSetupData data = SetupData();
    app.OpenUntilDrawn(data);  // opens the bundles once
    int frames = 0;
    for (auto _ : state) {
        frames = app.OpenUntilDrawn(data);
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_OpenPuzzleSetupPopupFromCachedBundles)->Unit(benchmark::kMillisecond);

void BM_OpenPuzzleSetupPopupFrame(benchmark::State& state) {
    OpenedApp app;
    PuzzleSetupPopup* popup = PuzzleSetupPopup::Open(SetupData(), std::nullopt, nullptr, nullptr);
    while (!popup->IsOpen()) {
        app.h.StepFrames(1);
    }
    // Past the first star jumps, into the preview's steady round.
    app.h.StepFrames(600);
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            app.h.StepFrames(1);
        }
    }
}
BENCHMARK(BM_OpenPuzzleSetupPopupFrame);

}  // namespace
