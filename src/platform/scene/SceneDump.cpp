/*
 * Streams one JSON object through a single JsonWriter, so the order of calls is the order of the
 * output and each begin call must meet its end call. writeSceneDump writes the scene's nodes
 * first, then the log and the device state. For each component, node opens a "fields" object and
 * lets visitFields call back into DumpFields, which writes one key and one value per field.
 * References are written as short text and never followed, so objects that refer to each other
 * cannot cause endless recursion.
 */
#include "platform/scene/SceneDump.h"

#include "platform/render/Material.h"
#include "platform/scene/Engine.h"
#include "platform/scene/JsonWriter.h"
#include "platform/sound/AudioClip.h"

namespace nh {
namespace {

// The text has the form that the scene loader accepts for references. A component is written as
// the path of its node, so two components on one node look alike here. An unset reference gives
// null, because dynamic_cast on a null pointer yields null in each branch, and so does an object
// of some other kind.
void refValue(JsonWriter& w, const AnyRef& ref) {
    const Object* o = ref.object();
    if (auto* node = dynamic_cast<const SceneNode*>(o)) {
        w.value(node->path());
    } else if (auto* c = dynamic_cast<const Component*>(o)) {
        w.value(c->node().path());
    } else if (auto* m = dynamic_cast<const Material*>(o)) {
        w.value("material:" + m->name);
    } else if (auto* clip = dynamic_cast<const AudioClip*>(o)) {
        w.value("clip:" + clip->name);
    } else {
        w.null();
    }
}

void colorValue(JsonWriter& w, const Color& c) {
    w.beginArray();
    w.value(c.r);
    w.value(c.g);
    w.value(c.b);
    w.value(c.a);
    w.endArray();
}

class DumpFields final : public FieldVisitor {
public:
    explicit DumpFields(JsonWriter& w) : w_(w) {}

protected:
    void visitBool(std::string_view n, bool& v) override {
        w_.key(n);
        w_.value(v);
    }
    void visitInt(std::string_view n, int& v, const EnumInfo*) override {
        w_.key(n);
        w_.value(v);
    }
    void visitFloat(std::string_view n, float& v) override {
        w_.key(n);
        w_.value(v);
    }
    void visitString(std::string_view n, std::string& v) override {
        w_.key(n);
        w_.value(v);
    }
    void visitVec2(std::string_view n, Vec2& v) override {
        w_.key(n);
        w_.beginArray();
        w_.value(v.x);
        w_.value(v.y);
        w_.endArray();
    }
    void visitVec3(std::string_view n, Vec3& v) override {
        w_.key(n);
        w_.beginArray();
        w_.value(v.x);
        w_.value(v.y);
        w_.value(v.z);
        w_.endArray();
    }
    void visitColor(std::string_view n, Color& v) override {
        w_.key(n);
        colorValue(w_, v);
    }
    void visitColorList(std::string_view n, std::vector<Color>& v) override {
        w_.key(n);
        w_.beginArray();
        for (const auto& c : v) {
            colorValue(w_, c);
        }
        w_.endArray();
    }
    void visitRef(std::string_view n, AnyRef& ref, const RefTarget&) override {
        w_.key(n);
        refValue(w_, ref);
    }
    void visitRefList(std::string_view n, RefListAccess& list) override {
        w_.key(n);
        w_.beginArray();
        // Unset entries are written as null rather than skipped, so an index in the output is the
        // index in the list.
        for (std::size_t i = 0; i < list.size(); ++i) {
            refValue(w_, list.at(i));
        }
        w_.endArray();
    }

private:
    JsonWriter& w_;
};

void vec3(JsonWriter& w, Vec3 v) {
    w.beginArray();
    w.value(v.x);
    w.value(v.y);
    w.value(v.z);
    w.endArray();
}

// The path comes from the caller instead of n.path(), so each level only appends its own name:
// "/Scenes" and a child "Drizzle" give "/Scenes/Drizzle".
void node(JsonWriter& w, const SceneNode& n, const std::string& path) {
    w.beginObject();
    w.key("path");
    w.value(path);
    w.key("self");
    w.value(n.activeSelf());
    w.key("hierarchy");
    w.value(n.activeInHierarchy());
    w.key("clone");
    w.value(n.isClone());
    w.key("position");
    vec3(w, n.worldPosition());
    w.key("rotation");
    vec3(w, n.localEuler());
    w.key("components");
    w.beginArray();
    for (const auto& c : n.components()) {
        w.beginObject();
        w.key("type");
        w.value(c->typeName());
        w.key("enabled");
        w.value(c->enabled());
        w.key("fields");
        w.beginObject();
        // The visitor writes bare key and value pairs, so it may run only while the "fields"
        // object opened above is still open.
        DumpFields fields(w);
        c->visitFields(fields);
        w.endObject();
        w.endObject();
    }
    w.endArray();
    w.endObject();
    // The node's own object is closed by now, so children follow it as further entries of the same
    // flat "nodes" array. The hierarchy can be read from the paths alone.
    for (const auto& child : n.children()) {
        node(w, *child, path + "/" + child->name());
    }
}

} // namespace

void writeSceneDump(std::ostream& out, Engine& engine, const RecordingDevice& device) {
    JsonWriter w(out);
    w.beginObject();
    w.key("frame");
    w.value(static_cast<long long>(engine.frameIndex()));
    w.key("time");
    w.value(engine.gameTime());
    w.key("scene");
    // Without a scene the name is an empty string and "nodes" an empty array, so readers find the
    // same keys either way.
    w.value(engine.scene() ? engine.scene()->name() : std::string());
    w.key("nodes");
    w.beginArray();
    if (engine.scene()) {
        for (const auto& root : engine.scene()->roots()) {
            node(w, *root, "/" + root->name());
        }
    }
    w.endArray();
    w.key("log");
    w.beginArray();
    for (const auto& line : engine.log().lines()) {
        w.value(line);
    }
    w.endArray();
    w.key("device");
    w.beginObject();
    w.key("masterVolume");
    w.value(engine.audio().masterVolume);
    w.key("paused");
    w.value(engine.audio().paused);
    w.key("outputFade");
    // The fade is evaluated at the same game time that is written as "time" above, so the two
    // values belong together.
    w.value(engine.audio().fade.level(engine.gameTime()));
    w.key("sleepTimeout");
    w.value(device.sleepTimeout);
    w.key("openedUris");
    w.beginArray();
    for (const auto& uri : device.openedUris) {
        w.value(uri);
    }
    w.endArray();
    w.key("screenshots");
    w.value(device.screenshots.size());
    w.key("quit");
    w.value(device.quitRequested);
    w.key("loadedScenes");
    w.beginArray();
    for (const auto& s : engine.requestedScenes()) {
        w.value(s);
    }
    w.endArray();
    w.endObject();
    w.endObject();
    // Ends the record, so that dumps written one after another to a stream can be split by line.
    out << '\n';
}

} // namespace nh
