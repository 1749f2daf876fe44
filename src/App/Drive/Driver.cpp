/*
 * Carries out script steps against the live game from a system that the constructor registers in
 * LateUpdate and the destructor removes. Step hands the current step to Perform, which answers
 * false to be called again next frame and true to move on. An action longer than a frame keeps its
 * place in members such as fingerDown, path, framesLeft and chainsLeft, which must be idle again
 * when it answers true. The free functions only read the game's state. Success, timeout and a
 * failed shot all end in Finish.
 */
#include "App/Drive/Driver.h"

#include <algorithm>
#include <string_view>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Json/EnumNames.h"
#include "Common/Network/Http/HttpManagerImplement/RequestThread.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Game/PlaySeed.h"
#include "Scenes/SceneManager.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace Zavel::App::Drive {
namespace {

using Common::Dialog::ButtonReplaceDialog;
using Common::Dialog::Implement::DialogManager::DialogManager;
using Kind = DriveStep::Kind;

constexpr int kFinger = 0;
// Frames a finger takes from one point of a drag to the next, and rests on the last one: the
// board sees every block the finger passes, and a shot on the rest shows the finger's chain.
constexpr int kMoveFrames = 4;
constexpr int kRestFrames = 3;
// Frames after a chain is lifted before the next is looked for, while its blocks start to go.
constexpr int kChainGap = 10;
// The chain finder's seed when the run has no play seed.
constexpr std::uint64_t kChainSeed = 1;

// Splits at each slash into views of `path`, so the string behind it must outlive them. A trailing
// slash adds nothing ("a/b/" gives a and b), and an empty path gives no segments, which EndsWith
// then accepts for every object.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> out;
    while (!path.empty()) {
        const auto slash = path.find('/');
        out.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return out;
}

// Compares from the last segment upwards while climbing the parents: Panel/Ok fits Root/Panel/Ok,
// but not Root/Panel/Box/Ok. A path longer than the chain of parents runs out of nodes and fails.
bool EndsWith(const engine::SceneObject& object, const std::vector<std::string_view>& segments) {
    const engine::SceneObject* node = &object;
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        if (!node || node->Name() != *it) {
            return false;
        }
        node = node->Parent();
    }
    return true;
}

bool Holds(const Zavel::Common::UIComponents::UIText::UIText* text, std::string_view wanted) {
    return text && text->GetViewText().find(wanted) != std::string::npos;
}

// Whether an active text of the object or below it shows `wanted`.
bool ShowsText(const engine::SceneObject& object, std::string_view wanted) {
    const auto texts =
        object.GetComponentsInChildren<Zavel::Common::UIComponents::UIText::UIText>();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const auto* text) { return Holds(text, wanted); });
}

engine::SceneObject* FindUnder(engine::SceneObject& node,
                               const std::vector<std::string_view>& segments,
                               std::string_view holding) {
    // An inactive object hides all below it, so its whole branch is skipped. A node is tested
    // before its children, which makes an outer match win over an inner one.
    if (!node.ActiveInHierarchy()) {
        return nullptr;
    }
    if (EndsWith(node, segments) && (holding.empty() || ShowsText(node, holding))) {
        return &node;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (engine::SceneObject* found = FindUnder(*node.Child(i), segments, holding)) {
            return found;
        }
    }
    return nullptr;
}

// An object that handles taps takes them once a handler is enabled (and, for a button,
// interactable): the game switches them on when it is ready for the tap.
bool TakesTaps(const engine::SceneObject& object) {
    // Tells an object without handlers, which counts as ready, from one whose handlers are all
    // switched off, which does not. One ready handler among several is enough.
    bool handles = false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        engine::Component* component = object.ComponentAt(i);
        if (!dynamic_cast<engine::PointerDownHandler*>(component) &&
            !dynamic_cast<engine::PointerUpHandler*>(component) &&
            !dynamic_cast<engine::PointerClickHandler*>(component)) {
            continue;
        }
        handles = true;
        const auto* selectable = dynamic_cast<const engine::Selectable*>(component);
        if (component->IsActiveAndEnabled() && (!selectable || selectable->IsInteractable())) {
            return true;
        }
    }
    return !handles;
}

// A dialog is known by its object's name or by a piece of its title or body.
bool DialogOpen(std::string_view wanted) {
    for (const auto& entry : DialogManager::Instance().Dialogs()) {
        const Common::Dialog::DialogBase* dialog = entry.Dialog.Get();
        if (!dialog || !dialog->Owner().ActiveInHierarchy()) {
            continue;
        }
        if (dialog->Owner().Name() == wanted) {
            return true;
        }
        if (const auto* general = dynamic_cast<const ButtonReplaceDialog*>(dialog);
            general &&
            (Holds(general->textTitle.Get(), wanted) || Holds(general->textBody.Get(), wanted))) {
            return true;
        }
    }
    return false;
}

// A person waits while the game waits on the server; so does a tap, or it would land before
// the answer it depends on whenever frames run faster than the network.
bool RequestOut() {
    using Zavel::Common::Network::Http::HttpManagerImplement::RequestThread;
    for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
        for (const RequestThread* request : root->GetComponentsInChildren<RequestThread>()) {
            if (request->GetStatus() == RequestThread::Status::WaitResponse) {
                return true;
            }
        }
    }
    return false;
}

bool SceneOpen(std::string_view name) {
    auto* scenes = engine::SceneObject::FindFirstActive<Scenes::SceneManager>();
    return scenes && !scenes->IsSceneLoading() &&
           Zavel::Common::Json::EnumToName(scenes->ActiveScene()) == name;
}

}  // namespace

Driver::Driver(engine::Runtime& runtime, std::vector<DriveStep> steps,
               std::function<void(const std::string&)> report, Options options)
    : runtime(runtime),
      steps(std::move(steps)),
      report(std::move(report)),
      options(options),
      chainFinder(Scenes::Game::PlaySeed::Get().value_or(kChainSeed)) {
    // The callback holds `this`, so the driver must stay at one address and take the system out
    // before it goes.
    systemId = runtime.AddSystem(engine::FramePhase::LateUpdate, [this] { Step(); });
}

Driver::~Driver() {
    runtime.RemoveSystem(systemId);
}

engine::Vec2 Driver::ScreenPoint(engine::SceneObject& object) {
    if (auto* canvas = object.GetComponentInParent<engine::Canvas>()) {
        const auto corners = engine::RectTransform::Of(object).WorldCorners();
        // Corners 0 and 2 are taken as opposite ones, so half their sum is the centre: (100, 40)
        // and (300, 100) give (200, 70).
        const engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        return canvas->WorldToScreen(centre);
    }
    const engine::Vec3 at = object.GetTransform().Position();
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        return {at.x, at.y};
    }
    const engine::Vec3 screen = camera->WorldToScreenPoint(at);
    return {screen.x, screen.y};
}

engine::SceneObject* Driver::FindActive(const std::string& path, std::string_view holding) {
    const auto segments = Segments(path);
    for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
        if (engine::SceneObject* found = FindUnder(*root, segments, holding)) {
            return found;
        }
    }
    return nullptr;
}

void Driver::Step() {
    if (done) {
        return;
    }
    if (next == steps.size()) {
        Finish(false, "drive: done");
        return;
    }
    const DriveStep& step = steps[next];
    if (!Perform(step)) {
        // Unfinished frames of a drag or a frame count add to the wait as well. Unscaled time
        // keeps the clock going when game time is slowed or stopped.
        waited += engine::Time::UnscaledDeltaTime();
        // A step's own seconds win when above 0: with a default of 60, a step with 0 waits 60 s
        // and one with 180 waits 180 s.
        const double bound = step.seconds > 0 ? step.seconds : options.timeoutSeconds;
        if (waited > bound) {
            Finish(true, "drive: line " + std::to_string(step.line) + " (" + step.argument +
                             ") still waiting after " + std::to_string(static_cast<int>(bound)) +
                             " s");
        }
        return;
    }
    waited = 0;
    ++next;
}

bool Driver::Perform(const DriveStep& step) {
    switch (step.kind) {
        case Kind::Tap:
            // Down on one frame, up on the next, as the engine sees a quick tap.
            if (fingerDown) {
                // Lifts at the stored point without looking the object up again, so the tap still
                // ends if the press hid or moved it. This comes before the request check, or a
                // request started by the press would hold the finger down.
                engine::Input::InjectTouch(kFinger, engine::TouchPhase::Ended, fingerAt);
                fingerDown = false;
                return true;
            }
            if (RequestOut()) {
                return false;
            }
            if (engine::SceneObject* object = FindActive(step.argument, step.holding);
                object && TakesTaps(*object)) {
                fingerAt = ScreenPoint(*object);
                engine::Input::InjectTouch(kFinger, engine::TouchPhase::Began, fingerAt);
                fingerDown = true;
            }
            return false;
        case Kind::Type:
            engine::Keyboard::InjectText(step.argument);
            return true;
        case Kind::Scene:
            return SceneOpen(step.argument);
        case Kind::Dialog:
            return DialogOpen(step.argument);
        case Kind::Frames:
            // Zero means the count has not begun. With 3 frames the calls leave 2, 1 and 0, and
            // the third answers true; `frames` must be at least 1 for that.
            if (framesLeft == 0) {
                framesLeft = step.frames;
            }
            return --framesLeft == 0;
        case Kind::Shot:
            return Shoot(step.line, step.argument);
        case Kind::Drag:
            // An empty path marks a drag not yet begun; walkFinger empties it again on lifting.
            // Requests are checked only here, so one that starts mid-drag does not stop the
            // finger. The step needs at least one point.
            if (path.empty()) {
                if (RequestOut()) {
                    return false;
                }
                path = step.points;
            }
            return walkFinger(step.line, {});
        case Kind::Chain:
            return chainStep(step);
    }
    return true;
}

bool Driver::chainStep(const DriveStep& step) {
    if (chainsLeft == 0) {
        chainsLeft = step.frames;
    }
    // The pause set after a step's last chain is left standing, so a Chain step that follows
    // serves it before its first search.
    if (restFrames > 0) {
        --restFrames;
        return false;
    }
    if (path.empty()) {
        std::optional<std::vector<engine::Vec2>> found;
        // The finder is not asked while a request is out, and a found path is kept until the
        // finger is lifted, so no search runs during a walk.
        if (RequestOut() || !(found = chainFinder.Find())) {
            return false;
        }
        path = std::move(*found);
    }
    if (!walkFinger(step.line, chainsLeft == step.frames ? step.shotName : std::string())) {
        return false;
    }
    // Each chain is progress: the wait that times out is for the next one alone.
    waited = 0;
    restFrames = kChainGap;
    return --chainsLeft == 0;
}

// One call is one frame. Two points take nine: one to press, four moves, three of rest and one to
// lift; a single point skips the moves and takes five.
bool Driver::walkFinger(int line, const std::string& shotName) {
    if (!fingerDown) {
        fingerAt = path.front();
        engine::Input::InjectTouch(kFinger, engine::TouchPhase::Began, fingerAt);
        fingerDown = true;
        pathAt = 1;
        moveFrame = 0;
        return false;
    }
    if (pathAt < path.size()) {
        const engine::Vec2 from = path[pathAt - 1];
        const engine::Vec2 to = path[pathAt];
        // Counting up first makes the parts 0.25, 0.5, 0.75 and 1, so going from x 100 to 180
        // touches 120, 140, 160 and 180.
        const float t = static_cast<float>(++moveFrame) / kMoveFrames;
        fingerAt = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        engine::Input::InjectTouch(kFinger, engine::TouchPhase::Moved, fingerAt);
        if (moveFrame == kMoveFrames) {
            // The same counter times the rest after the last point, so it has to be back at zero
            // here.
            moveFrame = 0;
            ++pathAt;
        }
        return false;
    }
    if (moveFrame < kRestFrames) {
        ++moveFrame;
        return false;
    }
    if (!shotName.empty() && !Shoot(line, shotName)) {
        return false;
    }
    engine::Input::InjectTouch(kFinger, engine::TouchPhase::Ended, fingerAt);
    fingerDown = false;
    path.clear();
    return true;
}

bool Driver::Shoot(int line, const std::string& name) {
    const std::string where = "drive: line " + std::to_string(line) + " (shot " + name + ")";
    if (!shoot) {
        Finish(true, where + ": no software screen to shoot");
        return false;
    }
    // A std::exception from the callback becomes a failed drive with its message instead of
    // escaping into the frame loop.
    try {
        shoot(name);
    } catch (const std::exception& e) {
        Finish(true, where + ": " + e.what());
        return false;
    }
    report("drive: wrote " + name);
    return true;
}

void Driver::Finish(bool withFailure, const std::string& line) {
    // Set before `report` runs, so a callback that asks Finished or Failed gets the final answer.
    done = true;
    failed = withFailure;
    report(line);
    if (options.quitWhenDone) {
        runtime.Quit();
    }
}

}  // namespace Zavel::App::Drive
