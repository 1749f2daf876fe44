/*
 * Boots the app through the scene-change fixture and checks that the controller leaves one of each
 * manager, in a fixed order, also after a second controller appears and after a scene change. The
 * managers are found by their components on the loaded root objects, and positions in that list
 * stand for creation order. The last test follows the sound manager from its resource entry to the
 * sources on its object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "App/ZavelAppController.h"
#include "Common/AndroidBackKey/AndroidBackKeyManager.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/Popup/Implement/PopupManager.h"
#include "Common/Resource/ResourceItem.h"
#include "Common/Resource/ResourceLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Touch/TouchEffectManager.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/sound/sound_source.h"
#include "tests/framework/SceneChangeFixture.h"

namespace {

using AppController = framework_test::SceneChangeFixture;
namespace C = Zavel::Common;

// Where each root carrying a T stands among the roots (creation order), one entry per root.
template <class T>
std::vector<int> RootsWith() {
    std::vector<int> at;
    std::vector<engine::SceneObject*> roots = engine::SceneObject::LoadedRoots();
    for (int i = 0; i < static_cast<int>(roots.size()); ++i) {
        // A root already marked for destruction is still listed, so it is skipped here; otherwise
        // a duplicate on its way out would count as a second manager.
        if (roots[i]->GetComponent<T>() && !roots[i]->IsDestroyRequested()) {
            at.push_back(i);
        }
    }
    return at;
}

// The managers in the order the controller makes them.
std::vector<std::vector<int>> ManagerRoots() {
    return {RootsWith<Zavel::App::ZavelAppController>(),
            RootsWith<C::Popup::Implement::PopupManager>(),
            RootsWith<C::Touch::TouchStopper>(),
            RootsWith<C::Transition::TransitionAnimator>(),
            RootsWith<framework_test::SceneManager>(),
            RootsWith<C::Sounds::SoundManager>(),
            RootsWith<C::Loading::LoadingManager>(),
            RootsWith<C::Touch::TouchEffectManager>(),
            RootsWith<Zavel::Scenes::Common::Notice::NoticeManager>(),
            RootsWith<C::AndroidBackKey::AndroidBackKeyManager>()};
}

// Takes the managers in their expected order and requires one root for each, at a strictly rising
// index. Other roots may stand between them: positions 0, 2, 3 pass, while 0, 3, 2 fail.
void ExpectOneEachInOrder() {
    int previous = -1;
    for (const std::vector<int>& at : ManagerRoots()) {
        // Leaves this helper before at[0] is read from an empty list. It does not end the calling
        // test.
        ASSERT_EQ(at.size(), 1u);
        EXPECT_GT(at[0], previous);
        previous = at[0];
    }
}

TEST_F(AppController, TheFirstSceneMakesEveryManagerOnceInOrderAndTurnsTheLogOff) {
    Boot();
    ExpectOneEachInOrder();
    EXPECT_FALSE(engine::Log::IsEnabled());
    EXPECT_EQ(engine::Time::TargetFrameRate(), Zavel::App::ZavelAppController::FrameRate);
    for (const std::vector<int>& at : ManagerRoots()) {
        EXPECT_TRUE(engine::SceneObject::LoadedRoots()[at[0]]->IsKeptAcrossScenes());
    }
}

TEST_F(AppController, ASecondCopyOfTheControllerLeavesOneOfEachAcrossAChange) {
    Boot();
    // Puts a second controller next to the booted one, then gives it a frame to step aside.
    h.GetRuntime().Templates().Instantiate(Zavel::Scenes::SceneBase::AppControllerTemplate);
    h.StepFrames(1);
    ExpectOneEachInOrder();
    Manager().LoadScene(framework_test::SceneBuildIndex::AreaMap);
    FinishChange();
    ExpectOneEachInOrder();
    // The change itself must also have run once: a second set of managers could create the scene
    // again.
    EXPECT_EQ(sceneTrace.Count("AreaMap.OnCreate"), 1);
}

// The sound manager is made from the in-build template the controller names, which hands it
// its three sources on its own object.
TEST_F(AppController, TheSoundManagerComesFromItsInBuildTemplateWithItsSources) {
    Boot();
    const auto* controller = engine::SceneObject::FindFirstActive<Zavel::App::ZavelAppController>();
    ASSERT_NE(controller, nullptr);
    const auto named = C::Resource::ResourceLoader::LoadTemplate(
        C::Resource::ResourceItem::Common__Sounds__SoundManager);
    ASSERT_TRUE(named) << "the in-build bundle holds the template";
    // The resource entry and the controller name the template separately, so this catches one
    // being changed without the other.
    EXPECT_EQ(named->templatePath, controller->soundManagerTemplate);
    ASSERT_TRUE(h.GetRuntime().Templates().Has(controller->soundManagerTemplate));

    C::Sounds::SoundManager* sound = C::Sounds::SoundManager::Instance();
    const std::vector<engine::SoundSource*> sources =
        sound->Owner().GetComponents<engine::SoundSource>();
    ASSERT_EQ(sources.size(), 3u) << "the template's sources, none added beside them";
    // The roles follow component order on the template: effects source first, then music, then
    // character. Reordering the components there would swap them.
    EXPECT_EQ(sound->seSource.Get(), sources[0]);
    EXPECT_EQ(sound->bgmSource.Get(), sources[1]);
    EXPECT_EQ(sound->charaSource.Get(), sources[2]);
}

}  // namespace
