#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/fwd.hpp"
#include "stage/route.hpp"
#include "stage/scope.hpp"

namespace slots::stage {

class SceneBase;
template <class Params>
class Scene;

/// Shows one scene at a time and at most one overlay above it.
///
/// Requests are carried out in their order as soon as the running callback has returned (and a running scene
/// change has ended), so no scene is exited or destroyed under its own feet. A change runs: old exit, new
/// create, will-enter, effect, enter; touches are blocked meanwhile.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<SceneBase>()>;

    SceneManager(Stage& stage, Group& parent);
    ~SceneManager();

    /// Registers the scene class `T`, to be constructed from `args`. Lvalues are kept by reference.
    template <class T, class Params, class... Args>
    void add(Route<Params> route, Args&&... args) {
        static_assert(std::is_base_of_v<Scene<Params>, T>, "the scene takes other parameters than its route");
        add(std::string(route.name), [kept = std::tuple<Args...>(std::forward<Args>(args)...)] {
            return std::apply([](auto&... each) { return std::make_unique<T>(each...); }, kept);
        });
    }
    /// Replaces an earlier factory of that name.
    void add(std::string name, Factory factory);
    bool has(std::string_view name) const { return factories_.contains(name); }

    /// Closes any overlay. Going to the current scene exits and enters it again.
    void gotoScene(Destination destination, Transition transition = {});
    template <class Params>
    void gotoScene(Route<Params> route, std::type_identity_t<Params> params, Transition transition = {}) {
        gotoScene(route.with(std::move(params)), transition);
    }

    /// Replaces any other overlay at once, even one that is hiding.
    void showOverlay(Destination destination, OverlayOptions options = {});
    template <class Params>
    void showOverlay(Route<Params> route, std::type_identity_t<Params> params, OverlayOptions options = {}) {
        showOverlay(route.with(std::move(params)), options);
    }
    /// Harmless when there is none or it is hiding already. A hiding overlay takes no touches.
    void hideOverlay(Transition transition = {});

    /// Destroys every scene but the current one. During its exit event the old scene is still the current
    /// one.
    void removeAll();
    /// Destroys one scene; the current one as soon as it has exited.
    void removeScene(std::string_view name);

    /// Empty when there is none.
    std::string_view currentSceneName() const;
    std::string_view overlayName() const;
    SceneBase* currentScene() const;
    SceneBase* overlay() const;
    /// Whether the scene of that name has been created and not destroyed since.
    bool isAlive(std::string_view name) const;
    /// Whether a request is waiting or an effect is running.
    bool isBusy() const;

private:
    friend class Stage;
    struct Entry;

    /// Carries out the waiting requests. The stage calls it between callbacks.
    void settle();
    /// Exits and destroys everything and forgets the waiting requests.
    void close();

    void changeScene(const Destination& destination, Transition transition);
    Task playSceneEffect(Transition transition);
    void swapViews();
    void openOverlay(const Destination& destination, OverlayOptions options);
    void startHidingOverlay(Transition transition);
    void closeOverlay();

    std::unique_ptr<Entry> make(const std::string& name, Group& layer);
    void enterAfter(const Handle& effect, Entry& entry, std::any params);
    void exit(Entry& entry);
    void destroy(std::unique_ptr<Entry> entry);
    void destroyMarked();

    Stage& stage_;
    GroupPtr sceneLayer_;
    RectPtr veil_;
    RectPtr modalBlocker_;
    GroupPtr overlayLayer_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::unique_ptr<Entry>> scenes_;
    Entry* current_ = nullptr;
    std::unique_ptr<Entry> overlay_;
    std::deque<Callback> requests_;
    Scope effects_;
    Handle sceneEffect_;
    Handle overlayEffect_;
    GroupPtr leavingView_;
    bool overlayHiding_ = false;
    bool settling_ = false;
    bool hasMarked_ = false;
};

}  // namespace slots::stage
