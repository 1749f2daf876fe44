// Deck edit opened on a player who owns 500 chara cards, from the scene's pack to its first
// open frame: the repository, the card models, the sort, the select voice sheet of every card
// and the deck view with its pages; with the frames it takes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Network/Http/Protocol/DeckEditSceneLoadResponseData.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Voice/VoiceManager.h"
#include "Scenes/DeckEdit/DeckEditScene.h"
#include "Scenes/DeckEdit/DeckEditSceneDataPack.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckSettingViewController.h"
#include "Scenes/SceneManager.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/deckedit/ManyCharaCards.h"
#include "tests/framework/SoundFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/wait_until.h"

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Scenes::SceneBuildIndex;
using Zavel::Scenes::SceneManager;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

constexpr int kOwnedCards = 500;
constexpr double kWaitSeconds = 30;

// The app in a bare scene with deck edit's templates shelved and a select voice for each card.
struct ManyCardsDeckEdit : framework_test::SoundSetUp, chrome_test::ChromeFixture {
    void TestBody() override {}

    ManyCardsDeckEdit() {
        Zavel::Scenes::DeckEdit::DeckEditScene::Register(h.GetRuntime().Scenes());
        for (AssetBundleItem item :
             {AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer,
              AssetBundleItem::Scenes__Common__Header__UITemplates__Header,
              AssetBundleItem::Scenes__DeckEdit__UITemplates__DeckSettingView,
              AssetBundleItem::Scenes__Common__DeckEdit__UITemplates__UIDeckEditBackground,
              AssetBundleItem::
                  Scenes__DeckEdit__ExtraFooterButton__UITemplates__UIDeckEditExtraFooterButton,
              AssetBundleItem::Scenes__DeckEdit__UITemplates__UISceneCardThumbnail}) {
            ShelveTemplate(shelf, AssetPath(item));
        }
        auto answer = std::make_shared<Protocol::DeckEditSceneLoadResponseData>();
        answer->userData = Zavel::TestSupport::ManyCharaCardsUserData(kOwnedCards);
        using Zavel::Scenes::Common::Voice::VoiceManager;
        for (int i = 0; i < kOwnedCards; ++i) {
            const std::string id = "chara_card_" + std::to_string(i);
            const std::string sheet = VoiceManager::VoiceCueSheetName(id, "cardselect");
            sheets->inBuild[sheet] =
                framework_test::OneCueSheet(VoiceManager::VoiceCueName("cardselect", id, 1), 0.05);
            sheets->downloaded[sheet] = sheets->inBuild[sheet];
        }
        loadAnswer = std::move(answer);
    }

    static void Change(SceneBuildIndex scene,
                       std::shared_ptr<Zavel::Scenes::SceneDataPack> pack = nullptr) {
        SceneManager::Instance()->LoadScene(
            scene, std::move(pack), Zavel::Common::Transition::Pattern::None,
            Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter(
                Zavel::Common::Loading::ScreenLoading::Pattern::None));
    }
    // From the pack until the scene is open with its deck view; the frames it took, or -1. The
    // bound is of real time, as its pictures and templates come in on other threads.
    int Open() {
        Change(SceneBuildIndex::DeckEdit,
               std::make_shared<Zavel::Scenes::DeckEdit::DeckEditSceneDataPack>(
                   loadAnswer, [](const auto&) {}, std::nullopt));
        int frames = 0;
        const bool open = engine::loopback::WaitUntil(
            [&] {
                h.StepFrames(1);
                ++frames;
                auto* scenes = SceneManager::Instance();
                return scenes->ActiveScene() == SceneBuildIndex::DeckEdit &&
                       !scenes->IsSceneLoading() &&
                       engine::SceneObject::FindFirstActive<
                           Zavel::Scenes::DeckEdit::DeckSettingViewController>();
            },
            kWaitSeconds);
        return open ? frames : -1;
    }
    // Back to the bare scene, deck edit gone.
    bool Leave() {
        Change(SceneBuildIndex::Splash);
        return engine::loopback::WaitUntil(
            [&] {
                h.StepFrames(1);
                return !SceneManager::Instance()->IsSceneLoading() &&
                       SceneManager::Instance()->ActiveScene() == SceneBuildIndex::Splash;
            },
            kWaitSeconds);
    }

    // The cards whose select voice sheet is registered.
    static int RegisteredVoiceSheets() {
        int count = 0;
        for (int i = 0; i < kOwnedCards; ++i) {
            count += IsRegistered(Zavel::Scenes::Common::Voice::VoiceManager::VoiceCueSheetName(
                         "chara_card_" + std::to_string(i), "cardselect"))
                         ? 1
                         : 0;
        }
        return count;
    }

    Zavel::TestSupport::BundleShelf shelf;
    std::shared_ptr<Protocol::DeckEditSceneLoadResponseData> loadAnswer;
};

void BM_DeckEditOpenWithManyCards(benchmark::State& state) {
    ManyCardsDeckEdit app;
    // The bundles opened once, as a player who has been in deck edit before has them.
    if (app.Open() < 0 || !app.Leave()) {
        state.SkipWithError("deck edit did not open");
        return;
    }
    int frames = 0;
    int sheets = 0;
    for (auto _ : state) {
        frames = app.Open();
        state.PauseTiming();
        // The scene change after it releases them again, so that each open loads them all.
        sheets = ManyCardsDeckEdit::RegisteredVoiceSheets();
        if (frames < 0 || !app.Leave()) {
            state.SkipWithError("deck edit did not open and close");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["voice_sheets"] = sheets;
}
BENCHMARK(BM_DeckEditOpenWithManyCards)->Unit(benchmark::kMillisecond);

}  // namespace
