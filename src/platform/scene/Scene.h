#pragma once

#include "platform/input/KeyState.h"
#include "platform/math/Quat.h"
#include "platform/scene/ComponentIndex.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneNode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nh {

class Engine;
class Material;
class AudioClip;
class Overlay;

// One loaded scene: its live node tree, its templates and assets, and the lifecycle machinery
// (hook order, timed routines, repeating timers, end-of-frame destruction). Every hook runs
// through guard(), so a setting error ends just that hook or routine step.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    // The keys of the current frame; read on every poll, so kept one hop away.
    const KeyState& keyState() const { return *keys_; }

    // Building (the loader). Nodes start outside the hierarchy until activateAll().
    SceneNode& createRoot(std::string name);
    SceneNode& createTemplate(std::string name);
    Material& addMaterial(std::unique_ptr<Material> material);
    AudioClip& addClip(std::unique_ptr<AudioClip> clip);
    // Run the activation walk over every live root, in order.
    void activateAll();

    const std::vector<std::unique_ptr<SceneNode>>& roots() const { return roots_; }
    const std::vector<std::unique_ptr<SceneNode>>& templates() const { return templates_; }
    const std::vector<std::unique_ptr<Material>>& materials() const { return materials_; }
    const std::vector<std::unique_ptr<AudioClip>>& clips() const { return clips_; }
    // "/A/B" names a live node, "#Template" or "#Template/B" a template or a node inside one.
    SceneNode* findNode(std::string_view path) const;
    Material* findMaterial(std::string_view name) const;
    AudioClip* findClip(std::string_view name) const;
    // Every component on a live node, in the order they came into the scene.
    const std::vector<Component*>& components() const { return components_; }
    // Those of them that are a T (or any of several types), in the same order; kept between
    // ticks (see ComponentIndex).
    template <class... Ts> const auto& componentsOf() const { return index_.of<Ts...>(); }
    // Those whose class has this name in scene files.
    const std::vector<Component*>& componentsNamed(std::string_view typeName) const {
        return index_.named(typeName);
    }

    // Copies a frame may make and that may live at once, counted in nodes (the built-in scenes
    // keep a handful); beyond them a copy is refused (the calling hook ends, as on a setting
    // error) and the log says so once.
    static constexpr std::size_t maxClonedNodesPerFrame = 1'000;
    static constexpr std::size_t maxClonedNodes = 10'000;

    // A copy of source and all its children at the root of the scene, at a world position and
    // rotation, keeping the source's scale. References inside the copied tree point into the copy.
    SceneNode& instantiate(const SceneNode& source, Vec3 position, Quat rotation);
    // The node goes at the end of the frame in which the delay has passed.
    void destroy(SceneNode& node, float delaySeconds = 0);
    // Destroy every node, running their hooks, one root after another.
    void teardown();

    // Timed routines and repeating timers, owned by a component.
    void startRoutine(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    void startRepeating(Component& owner, std::function<void()> call, float firstDelay,
                        float interval);

    // Frame phases, in the order the engine calls them.
    void runStartHooks();
    void runFrameHooks();
    void runRoutines();
    void runTimers();
    void runOverlay(Overlay& overlay);
    void runEndOfFrame();

    // Run a hook; a setting error ends it quietly.
    template <class F> static void guard(F&& hook) {
        try {
            hook();
        } catch (const SettingError&) {
        }
    }

private:
    friend class SceneNode;
    friend class Component;

    struct RoutineEntry {
        Routine::Handle handle;
        const Component* owner;
        bool running = false;
    };
    struct TimerEntry {
        const Component* owner;
        std::function<void()> call;
        double due;
        double interval;
        bool cancelled = false;
    };
    struct PendingDestroy {
        ObjectId node;
        double due;
    };

    void attach(Component& component);
    void refresh(SceneNode& node);
    void reconcile(Component& component);
    void endRoutinesOf(SceneNode& node);
    void destroyNow(SceneNode& node);
    void runDestroyHooks(SceneNode& node);
    void forgetComponents(const std::vector<SceneNode*>& trees);
    void forgetClone(const SceneNode& node);
    void destroyHandle(RoutineEntry& entry);
    std::unique_ptr<SceneNode> copyTree(const SceneNode& source, SceneNode* parent,
                                        std::vector<std::pair<const Object*, Object*>>& map);

    Engine* engine_;
    const KeyState* keys_;
    std::string name_;
    std::vector<std::unique_ptr<SceneNode>> roots_;
    std::vector<std::unique_ptr<SceneNode>> templates_;
    std::vector<std::unique_ptr<Material>> materials_;
    std::vector<std::unique_ptr<AudioClip>> clips_;
    std::vector<Component*> components_;
    mutable ComponentIndex index_{components_};
    std::vector<Component*> snapshot_;
    std::vector<Component*> pendingStarts_;
    std::vector<RoutineEntry> routines_;
    std::vector<TimerEntry> timers_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::unordered_map<const SceneNode*, std::size_t> cloneSizes_; // live clone roots → nodes
    std::size_t clonedNodes_ = 0;                                  // live, by cloneSizes_
    std::size_t clonedThisFrame_ = 0;
    bool cloneCapLogged_ = false;
};

} // namespace nh
