#pragma once

#include <any>

#include "stage/group.hpp"
#include "stage/route.hpp"
#include "stage/scope.hpp"

namespace slots::stage {

/// What the scene manager knows of a scene or overlay. Screens derive from `Scene<Params>`.
class SceneBase {
public:
    explicit SceneBase(Stage& stage) : scope(stage), lifetime(stage) {}
    virtual ~SceneBase() = default;

    const GroupPtr view = std::make_shared<Group>();
    /// Cancelled right after every exit.
    Scope scope;
    /// Cancelled only when the scene is destroyed.
    Scope lifetime;

    virtual void create(const std::any& params) = 0;
    virtual void willEnter(const std::any& params) = 0;
    virtual void enter(const std::any& params) = 0;
    virtual void exit() = 0;
    virtual void destroy() = 0;
};

/// A scene is created once and then entered and exited any number of times, keeping its state in between.
/// The parameters belong to one entry: copy what must last. An overlay is a scene that is created for each
/// showing; it is entered when its show effect ends, and exited and destroyed when its hide effect ends. One
/// that is hidden or replaced before it was entered is destroyed without an exit.
template <class Params = NoParams>
class Scene : public SceneBase {
public:
    using SceneBase::SceneBase;

protected:
    virtual void createScene(const Params& /*params*/) {}
    /// Before the effect of every entry.
    virtual void willEnterScene(const Params& /*params*/) {}
    /// After the effect.
    virtual void enterScene(const Params& /*params*/) {}
    virtual void exitScene() {}
    virtual void destroyScene() {}

    void create(const std::any& params) override { createScene(std::any_cast<const Params&>(params)); }
    void willEnter(const std::any& params) override { willEnterScene(std::any_cast<const Params&>(params)); }
    void enter(const std::any& params) override { enterScene(std::any_cast<const Params&>(params)); }
    void exit() override { exitScene(); }
    void destroy() override { destroyScene(); }
};

}  // namespace slots::stage
