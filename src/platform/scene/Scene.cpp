/*
 * Runs a scene's life: it finds nodes by path, switches components on and off, steps routines and
 * timers, clones trees and destroys them. Changes of activity go through refresh(), which walks a
 * tree and hands each component to reconcile(), where the create, activate and deactivate hooks
 * fire and first starts are queued for runStartHooks(). Hooks may start routines, clone nodes or
 * ask for destruction in the middle of a pass, so the passes work on indexes, snapshots, swapped
 * batches or handles instead of live iterators. destroy() only queues; runEndOfFrame() frees
 * nodes, after their component pointers have been struck from the scene's lists.
 */
#include "platform/scene/Scene.h"

#include "platform/render/Material.h"
#include "platform/render/Overlay.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/sound/AudioClip.h"

#include <algorithm>
#include <unordered_set>

namespace nh {
namespace {

// A wait ends on the first frame at or after its deadline; the tolerance absorbs rounding in
// the frame clock so that a 4.5 s wait at 60 fps ends on frame 270, not 271.
constexpr double waitTolerance = 1e-6;

// The parts are views into the caller's text and must not outlive it. "A/B" gives A and B, "A/"
// gives only A because the loop ends on an empty rest, and "A//B" gives an empty middle part.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        auto slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Descends one level per part and takes the first sibling with a matching name. It never
// backtracks: if two siblings are called A and only the second has a child B, "A/B" finds nothing.
SceneNode* findIn(const std::vector<std::unique_ptr<SceneNode>>& nodes,
                  const std::vector<std::string_view>& parts) {
    if (parts.empty()) {
        return nullptr;
    }
    const std::vector<std::unique_ptr<SceneNode>>* level = &nodes;
    SceneNode* found = nullptr;
    for (auto part : parts) {
        found = nullptr;
        for (const auto& n : *level) {
            if (n->name() == part) {
                found = n.get();
                break;
            }
        }
        if (!found) {
            return nullptr;
        }
        level = &found->children();
    }
    return found;
}

} // namespace

Scene::Scene(Engine& engine, std::string name)
    : engine_(&engine), keys_(&engine.keys()), name_(std::move(name)) {}

// startRoutine() released these frames from their Routine objects, so the scene is their only
// owner. The body runs before the members are destroyed, so the frames go while the components
// they may refer to still exist.
Scene::~Scene() {
    for (auto& r : routines_) {
        if (r.handle) {
            r.handle.destroy();
        }
    }
}

// The node sits behind a unique_ptr, so the returned reference stays good when roots_ grows.
SceneNode& Scene::createRoot(std::string name) {
    roots_.push_back(std::make_unique<SceneNode>(*this, std::move(name)));
    return *roots_.back();
}

SceneNode& Scene::createTemplate(std::string name) {
    templates_.push_back(std::make_unique<SceneNode>(*this, std::move(name)));
    // With this flag refresh() treats the parentless node as having an inactive parent, so a
    // template and its children stay inactive and their hooks do not run.
    templates_.back()->template_ = true;
    return *templates_.back();
}

Material& Scene::addMaterial(std::unique_ptr<Material> material) {
    materials_.push_back(std::move(material));
    return *materials_.back();
}

AudioClip& Scene::addClip(std::unique_ptr<AudioClip> clip) {
    clips_.push_back(std::move(clip));
    return *clips_.back();
}

// The first character picks the list to search and is cut off before splitting. A path with
// neither prefix gives null, and so does a bare "/" or "#", which leaves no parts.
SceneNode* Scene::findNode(std::string_view path) const {
    if (path.starts_with('/')) {
        return findIn(roots_, splitPath(path.substr(1)));
    }
    if (path.starts_with('#')) {
        return findIn(templates_, splitPath(path.substr(1)));
    }
    return nullptr;
}

Material* Scene::findMaterial(std::string_view name) const {
    for (const auto& m : materials_) {
        if (m->name == name) {
            return m.get();
        }
    }
    return nullptr;
}

AudioClip* Scene::findClip(std::string_view name) const {
    for (const auto& c : clips_) {
        if (c->name == name) {
            return c.get();
        }
    }
    return nullptr;
}

void Scene::attach(Component& component) {
    components_.push_back(&component);
    // The index is built over components_, so a change to that list has to be followed by an
    // invalidation; forgetComponents() does the same after removing.
    index_.invalidate();
}

void Scene::activateAll() {
    // Counted by index because activation hooks may clone nodes, which appends to roots_. A root
    // appended that way is reached too, but instantiate() has already refreshed it, so the visit
    // changes nothing.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        refresh(*roots_[i]);
    }
}

// The one walk for both directions. Activation runs parent first, deactivation children
// first. Each component is reconciled against the state of the tree at the moment it is
// reached, so hooks that switch other nodes (or this one) during the walk are seen at once.
void Scene::refresh(SceneNode& node) {
    // A root has no parent to ask and counts as being under an active one unless it is a template.
    bool parentActive = node.parent_ ? node.parent_->activeInHierarchy_ : !node.template_;
    bool active = parentActive && node.activeSelf_ && !node.destroying_;
    // An unchanged state ends the walk here, and the subtree is not visited. Switching a node
    // under an inactive parent therefore fires no hooks.
    if (active == node.activeInHierarchy_) {
        return;
    }
    // Set before any hook runs: the children read this flag from their parent, and a hook that
    // calls back into refresh() must see the new state or the same change would be handled twice.
    node.activeInHierarchy_ = active;
    if (active) {
        for (std::size_t i = 0; i < node.components_.size(); ++i) {
            reconcile(*node.components_[i]);
        }
        for (std::size_t i = 0; i < node.children_.size(); ++i) {
            refresh(*node.children_[i]);
        }
    } else {
        for (std::size_t i = 0; i < node.children_.size(); ++i) {
            refresh(*node.children_[i]);
        }
        for (std::size_t i = 0; i < node.components_.size(); ++i) {
            reconcile(*node.components_[i]);
        }
        // Comes after the deactivation hooks. A routine those hooks try to start on this node is
        // refused by startRoutine(), since the node already reads as inactive.
        endRoutinesOf(node);
    }
}

void Scene::reconcile(Component& c) {
    SceneNode& node = *c.node_;
    // Creation depends on the node alone, so a disabled component still gets onCreate() the first
    // time its node becomes active, and only that once.
    if (node.activeInHierarchy_ && !c.created_) {
        c.created_ = true;
        guard([&] { c.onCreate(); });
    }
    // Worked out after onCreate(), because that hook may have disabled the component or switched
    // its node off.
    bool shouldRun = c.enabled_ && node.activeInHierarchy_;
    if (shouldRun && !c.activated_) {
        c.activated_ = true;
        // The queued flag keeps a component that is switched off and on again before the start
        // phase from entering the list twice; the started flag keeps onStart() to one call in its
        // life.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStarts_.push_back(&c);
        }
        guard([&] { c.onActivate(); });
    } else if (!shouldRun && c.activated_) {
        c.activated_ = false;
        guard([&] { c.onDeactivate(); });
    }
}

void Scene::endRoutinesOf(SceneNode& node) {
    // Repeating timers are not ended: they skip their calls while the node is inactive.
    for (auto& c : node.components_) {
        stopRoutines(*c);
    }
}

void Scene::startRoutine(Component& owner, Routine routine) {
    // On this early return the Routine parameter still owns the coroutine and destroys it without
    // running a step.
    if (!routine || !owner.node_->activeInHierarchy_) {
        return; // a routine runs only while its node is active in the hierarchy
    }
    Routine::Handle h = routine.release();
    h.promise().scene = this;
    // Entered as running before the first step, so that a stopRoutines() call from inside that
    // step only marks the routine. The entry is found again by index afterwards, as the step may
    // start other routines and move the vector's storage.
    routines_.push_back({h, &owner, true});
    std::size_t index = routines_.size() - 1;
    h.resume(); // the first step runs inside the starting call
    RoutineEntry& entry = routines_[index];
    entry.running = false;
    if (entry.handle && (entry.handle.done() || entry.handle.promise().cancelled)) {
        destroyHandle(entry);
    }
}

void Scene::stopRoutines(const Component& owner) {
    for (auto& r : routines_) {
        if (r.handle && r.owner == &owner) {
            r.handle.promise().cancelled = true;
            // A coroutine may be destroyed only while suspended. One that stops itself is just
            // marked here, and whoever resumed it destroys the frame when control comes back.
            if (!r.running) {
                destroyHandle(r);
            }
        }
    }
}

// Leaves the emptied entry in the vector so that indexes held by a running pass stay right;
// runRoutines() removes such entries at its end.
void Scene::destroyHandle(RoutineEntry& entry) {
    entry.handle.destroy();
    entry.handle = {};
}

// An interval of zero or less makes a single call after firstDelay, which runTimers() then drops.
void Scene::startRepeating(Component& owner, std::function<void()> call, float firstDelay,
                           float interval) {
    timers_.push_back({&owner, std::move(call), engine_->gameTime() + firstDelay, interval});
}

void Scene::runStartHooks() {
    clonedThisFrame_ = 0; // the first phase of a frame
    // Components activated by a start hook start in the same pass.
    while (!pendingStarts_.empty()) {
        // Swapping the list out lets start hooks queue more components without disturbing this
        // loop; the outer loop picks those up.
        std::vector<Component*> batch;
        batch.swap(pendingStarts_);
        for (Component* c : batch) {
            // Cleared even when the start is skipped below. A component that was deactivated while
            // waiting can then be queued again at its next activation.
            c->startQueued_ = false;
            if (c->activated_ && !c->started_) {
                c->started_ = true;
                guard([&] { c->onStart(); });
            }
        }
    }
}

void Scene::runFrameHooks() {
    // Hooks may clone nodes and so grow components_, hence the copy; newcomers wait for the next
    // frame. The snapshot holds plain pointers and is read again by runOverlay(), so that phase
    // has to come before runEndOfFrame() frees nodes.
    snapshot_.clear();
    for (Component* c : components_) {
        if (c->activated_ && c->started_) {
            snapshot_.push_back(c);
        }
    }
    for (Component* c : snapshot_) {
        // Checked again because an earlier hook in this pass may have switched the component off.
        if (c->activated_) {
            guard([&] { c->onFrame(); });
        }
    }
}

void Scene::runRoutines() {
    const double now = engine_->gameTime() + waitTolerance;
    const std::uint64_t frame = engine_->frameIndex();
    const std::size_t count = routines_.size(); // routines started during the pass wait
    for (std::size_t i = 0; i < count; ++i) {
        if (!routines_[i].handle) {
            continue;
        }
        auto& p = routines_[i].handle.promise();
        // Both conditions must hold. A very short wait may already be past its deadline, and it is
        // the frame number that holds it back until a later frame.
        if (p.cancelled || p.wakeFrame > frame || p.wakeTime > now) {
            continue;
        }
        routines_[i].running = true;
        routines_[i].handle.resume();
        RoutineEntry& entry = routines_[i]; // the vector may have grown
        entry.running = false;
        if (entry.handle.done() || entry.handle.promise().cancelled) {
            destroyHandle(entry);
        }
    }
    // Removal waits until the loop is over, since steps can start and stop other routines while it
    // counts by index.
    std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
}

void Scene::runTimers() {
    const double now = engine_->gameTime() + waitTolerance;
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (timers_[i].cancelled || timers_[i].due > now) {
            continue;
        }
        // Add the interval to the due time rather than resetting to now, so the timer never
        // drifts; a timer whose node is inactive skips its calls.
        timers_[i].due += timers_[i].interval > 0 ? timers_[i].interval : 0;
        bool oneShot = timers_[i].interval <= 0;
        // A one-shot timer that falls due while its node is inactive is used up without its call
        // being made.
        if (timers_[i].owner->node_->activeInHierarchy_) {
            auto call = timers_[i].call; // the call may start timers and grow the vector
            guard(call);
        }
        if (oneShot) {
            timers_[i].cancelled = true;
        }
    }
    std::erase_if(timers_, [](const TimerEntry& t) { return t.cancelled; });
}

void Scene::runOverlay(Overlay& overlay) {
    // The frame pass's snapshot: components that joined since draw from the next frame.
    for (Component* c : snapshot_) {
        if (c->activated_) {
            guard([&] { c->onOverlay(overlay); });
        }
    }
}

void Scene::destroy(SceneNode& node, float delaySeconds) {
    // Stored as a handle, so asking twice for the same node, or for a node whose ancestor goes
    // first, does no harm. A negative delay counts as zero.
    pendingDestroys_.push_back({node.id(), engine_->gameTime() + std::max(0.0f, delaySeconds)});
}

void Scene::runEndOfFrame() {
    const double now = engine_->gameTime() + waitTolerance;
    // The due handles are collected before anything is destroyed, because destruction hooks may
    // call destroy() and grow the pending list. Such requests wait for the next end of frame.
    std::vector<ObjectId> due;
    std::erase_if(pendingDestroys_, [&](const PendingDestroy& p) {
        if (p.due <= now) {
            due.push_back(p.node);
            return true;
        }
        return false;
    });
    // Each handle is looked up again: a node may already have gone with an ancestor.
    for (ObjectId id : due) {
        if (auto* node = dynamic_cast<SceneNode*>(Object::lookup(id))) {
            destroyNow(*node);
        }
    }
}

void Scene::runDestroyHooks(SceneNode& node) {
    for (std::size_t i = 0; i < node.children_.size(); ++i) {
        runDestroyHooks(*node.children_[i]);
    }
    for (std::size_t i = 0; i < node.components_.size(); ++i) {
        Component& c = *node.components_[i];
        // onDestroy() pairs with onCreate(): a component whose node was never active gets neither.
        if (c.created_) {
            guard([&] { c.onDestroy(); });
        }
    }
}

// Must run while the trees are still alive: it walks them to collect their components, and the
// lists it sweeps hold plain pointers that would dangle once the nodes are freed.
void Scene::forgetComponents(const std::vector<SceneNode*>& trees) {
    // One sweep over each list for all the trees at once, so that forgetting n trees stays
    // linear in the size of the scene.
    std::unordered_set<const Component*> gone;
    std::vector<SceneNode*> stack(trees.begin(), trees.end());
    while (!stack.empty()) {
        SceneNode* n = stack.back();
        stack.pop_back();
        for (auto& c : n->components_) {
            gone.insert(c.get());
        }
        for (auto& child : n->children_) {
            stack.push_back(child.get());
        }
    }
    if (gone.empty()) {
        return;
    }
    for (auto& r : routines_) {
        if (r.handle && gone.contains(r.owner)) {
            r.handle.promise().cancelled = true;
            if (!r.running) {
                destroyHandle(r);
            }
        }
    }
    std::erase_if(components_, [&](Component* c) { return gone.contains(c); });
    index_.invalidate();
    std::erase_if(pendingStarts_, [&](Component* c) { return gone.contains(c); });
    std::erase_if(timers_,
                  [&](const TimerEntry& t) { return t.cancelled || gone.contains(t.owner); });
}

// Returns a clone's nodes to the live budget. Sizes are kept by clone root, so a clone of 5 nodes
// counts as 5 until its root goes, even if a child was destroyed earlier.
void Scene::forgetClone(const SceneNode& node) {
    if (auto it = cloneSizes_.find(&node); it != cloneSizes_.end()) {
        clonedNodes_ -= it->second;
        cloneSizes_.erase(it);
    }
}

void Scene::destroyNow(SceneNode& node) {
    if (node.destroying_) {
        return;
    }
    // Deactivation hooks first (children first), then destruction hooks, then the memory.
    node.destroying_ = true;
    refresh(node);
    runDestroyHooks(node);
    forgetComponents({&node});
    forgetClone(node);
    auto& siblings = node.parent_ ? node.parent_->children_ : roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& n) { return n.get() == &node; });
    if (it != siblings.end()) {
        // Taken out of the list first, so the node is freed at the end of this block, when its
        // siblings' list no longer contains it.
        std::unique_ptr<SceneNode> owned = std::move(*it);
        siblings.erase(it);
    }
}

void Scene::teardown() {
    // Root after root, the hooks run as destroyNow runs them; the memory then goes in one sweep,
    // so that tearing down many roots costs no more than their hooks. Destruction hooks may
    // clone new roots; those get a few more passes, then go quietly.
    for (int pass = 0; pass < 4 && !roots_.empty(); ++pass) {
        // Handles are gathered first because hooks may append to roots_ during the pass. Roots
        // added that way are not marked as destroying, so they survive the sweep and are met by
        // the next pass.
        std::vector<ObjectId> ids;
        for (const auto& root : roots_) {
            ids.push_back(root->id());
        }
        for (ObjectId id : ids) {
            auto* node = dynamic_cast<SceneNode*>(Object::lookup(id));
            if (node && !node->destroying_) {
                node->destroying_ = true;
                refresh(*node);
                runDestroyHooks(*node);
            }
        }
        std::vector<SceneNode*> gone;
        for (const auto& root : roots_) {
            if (root->destroying_) {
                gone.push_back(root.get());
            }
        }
        forgetComponents(gone);
        std::erase_if(roots_, [](const auto& root) { return root->destroying_; });
    }
    std::vector<SceneNode*> rest;
    for (auto& root : roots_) {
        rest.push_back(root.get());
    }
    forgetComponents(rest);
    roots_.clear();
    pendingDestroys_.clear();
    cloneSizes_.clear();
    clonedNodes_ = 0;
}

// Copies nodes only and records each source with its copy; instantiate() adds the components
// afterwards. Neither the template flag nor the active-in-hierarchy state is carried over, so a
// copied template can come alive.
std::unique_ptr<SceneNode> Scene::copyTree(const SceneNode& source, SceneNode* parent,
                                           std::vector<std::pair<const Object*, Object*>>& map) {
    auto copy = std::make_unique<SceneNode>(*this, source.name_);
    copy->parent_ = parent;
    copy->activeSelf_ = source.activeSelf_;
    copy->localPosition_ = source.localPosition_;
    copy->localRotation_ = source.localRotation_;
    copy->eulerHint_ = source.eulerHint_;
    copy->localScale_ = source.localScale_;
    map.emplace_back(&source, copy.get());
    for (const auto& child : source.children_) {
        copy->children_.push_back(copyTree(*child, copy.get(), map));
    }
    return copy;
}

namespace {

// Points references that name something inside the copied tree at the copy.
class RemapVisitor final : public PartialFieldVisitor {
public:
    explicit RemapVisitor(const std::vector<std::pair<const Object*, Object*>>& map) : map_(map) {}

protected:
    void visitRef(std::string_view, AnyRef& ref, const RefTarget&) override { remap(ref); }
    void visitRefList(std::string_view, RefListAccess& list) override {
        for (std::size_t i = 0; i < list.size(); ++i) {
            remap(list.at(i));
        }
    }

private:
    // A reference to something outside the copied tree is not in the map and keeps its target, so
    // the clone shares it with the source. An empty reference stays empty.
    void remap(AnyRef& ref) {
        const Object* target = ref.object();
        if (!target) {
            return;
        }
        for (const auto& [from, to] : map_) {
            if (from == target) {
                ref.bindObject(to);
                return;
            }
        }
    }
    const std::vector<std::pair<const Object*, Object*>>& map_;
};

} // namespace

SceneNode& Scene::instantiate(const SceneNode& source, Vec3 position, Quat rotation) {
    // The tree is counted before anything is built, so a refused copy leaves nothing behind to
    // undo.
    std::size_t size = 0;
    for (std::vector<const SceneNode*> stack{&source}; !stack.empty();) {
        const SceneNode* n = stack.back();
        stack.pop_back();
        ++size;
        for (const auto& child : n->children_) {
            stack.push_back(child.get());
        }
    }
    // With 998 nodes copied this frame, a source of 2 reaches exactly 1,000 and passes, while a
    // source of 3 would make 1,001 and is refused.
    if (clonedThisFrame_ + size > maxClonedNodesPerFrame || clonedNodes_ + size > maxClonedNodes) {
        if (!cloneCapLogged_) {
            cloneCapLogged_ = true;
            engine_->log().write("too many copies of \"" + source.name() + "\": a frame may copy " +
                                 std::to_string(maxClonedNodesPerFrame) + " nodes and " +
                                 std::to_string(maxClonedNodes) +
                                 " copied nodes may live at once; further copies are skipped");
        }
        settingError();
    }
    clonedThisFrame_ += size;
    clonedNodes_ += size;
    std::vector<std::pair<const Object*, Object*>> map;
    std::unique_ptr<SceneNode> root = copyTree(source, nullptr, map);
    root->clone_ = true;
    // The clone's root has no parent, so its local position and rotation are its world ones.
    root->localPosition_ = position;
    root->localRotation_ = rotation.normalized();
    root->eulerHint_.reset();
    root->localScale_ = source.localScale_;

    // Components: copy each, then point internal references at the copies.
    const std::size_t nodeCount = map.size();
    std::vector<Component*> copies;
    // The map grows as components are added, so the bound was fixed beforehand: only the first
    // nodeCount pairs are nodes, and the casts rely on that.
    for (std::size_t i = 0; i < nodeCount; ++i) {
        auto* from = static_cast<const SceneNode*>(map[i].first);
        auto* to = static_cast<SceneNode*>(map[i].second);
        for (const auto& c : from->components_) {
            auto copy = ComponentRegistry::instance().clone(*c);
            copy->node_ = to;
            // The copy starts its life afresh whatever state its source was in; with the flags
            // left set, reconcile() would skip its creation and activation hooks.
            copy->created_ = copy->activated_ = copy->started_ = copy->startQueued_ = false;
            map.emplace_back(c.get(), copy.get());
            copies.push_back(copy.get());
            to->components_.push_back(std::move(copy));
        }
    }
    // Done in a second pass, once the map holds every copied component, because a reference may
    // name a component that is copied later than its holder.
    RemapVisitor remap(map);
    for (Component* c : copies) {
        c->visitFields(remap);
        attach(*c);
    }
    cloneSizes_[root.get()] = size;
    roots_.push_back(std::move(root));
    SceneNode& clone = *roots_.back();
    // The clone is already among the roots, so its own hooks can find it by path. Its create and
    // activate hooks run before this call returns, while onStart() waits for runStartHooks().
    refresh(clone);
    return clone;
}

} // namespace nh
