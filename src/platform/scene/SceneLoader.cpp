/*
 * Builds a Scene from JSON text, gathering error messages with their positions instead of stopping
 * at the first. SceneLoader::load parses the text and passes the root to Build, which creates
 * materials and clips, then the nodes with their components, and only after that fills in
 * component fields. FieldNames finds out which fields a component has, and ApplyFields converts
 * the JSON values and looks up references in the scene. Build keeps pointers into the parsed JSON,
 * so that tree must outlive it. A single error is enough for load to give back no scene.
 */
#include "platform/scene/SceneLoader.h"

#include "platform/audio/InterfaceSounds.h"
#include "platform/audio/synth/GeneratorFactory.h"
#include "platform/audio/synth/ScenePresets.h"
#include "platform/render/AssetNames.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Json.h"
#include "platform/sound/AudioClip.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <span>

namespace nh {
namespace {

// Errors past the fiftieth are dropped. The list is not empty by then, so the load fails all the
// same.
constexpr std::size_t errorLimit = 50;

using Keys = std::initializer_list<std::string_view>;

// A number for a message, short whatever its size: 13, 0.25, 3e+38.
std::string shortNumber(double value) {
    // Six significant digits keep even "-1.23457e+308" to 13 characters, well within the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// A name from the file for a message, quoted, with control characters (an escaped NUL, say)
// spelt out rather than written raw.
std::string quotedName(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string listOf(std::span<const std::string_view> names) {
    std::string out;
    for (auto name : names) {
        // The separator goes in front of a name once out holds something, so the list neither
        // starts nor ends with a comma.
        out += out.empty() ? "" : ", ";
        out += name;
    }
    return out;
}

// Built on the first call and kept for the life of the program. The views do not own their text,
// so the strings behind preset.scene must last as long.
const std::vector<std::string_view>& presetNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& preset : audio::scenePresets()) {
            out.push_back(preset.scene);
        }
        return out;
    }();
    return names;
}

// Holds the state of one load, entered through document. Its methods report a bad piece of JSON,
// skip it and carry on, so one run can show many mistakes. Nothing is undone after an error,
// because the caller throws the scene away as soon as errors is not empty.
class Build {
public:
    Build(Scene& scene, std::string file) : scene_(scene), file_(std::move(file)) {}

    std::vector<std::string> errors;

    void error(const JsonValue& at, const std::string& message) {
        errorAt(at.line, at.column, message);
    }
    // Takes a bare position because a member of a JSON object has a line and column of its own,
    // apart from those of its value.
    void errorAt(int line, int column, const std::string& message) {
        if (errors.size() < errorLimit) {
            errors.push_back(file_ + ":" + std::to_string(line) + ":" + std::to_string(column) +
                             ": " + message);
        }
    }

    // Reports the mismatch itself, so a caller only has to skip the value when this returns false.
    bool expect(const JsonValue& v, JsonValue::Type type, std::string_view what) {
        if (v.type != type) {
            error(v, std::string(what) + " must be " + std::string(describe(type)) + ", not " +
                         std::string(v.describe()));
            return false;
        }
        return true;
    }

    // Only reports and returns nothing: the caller goes on to use the keys it does know, and
    // mistakes in their values show up in the same run.
    void checkKeys(const JsonValue& object, std::string_view what, Keys allowed) {
        for (const auto& m : object.object) {
            bool known = false;
            for (auto k : allowed) {
                known = known || k == m.key;
            }
            if (!known) {
                errorAt(m.line, m.column, std::string(what) + " has no key \"" + m.key + "\"");
            }
        }
    }

    void document(const JsonValue& root);

private:
    friend class ApplyFields;

    // A component whose fields are still to be filled. Neither pointer owns anything: the
    // component belongs to its node and the JSON to the tree held by load, and both must stay in
    // place until fields has run.
    struct PendingComponent {
        Component* component;
        const JsonValue* json;
        std::string where; // "component EnableSeaWaves on /Selectors"
    };
    // A named group of values that components can share through "use". The used set gathers the
    // keys that at least one component took, and document reports the others at the end.
    struct FieldSet {
        const JsonValue* json = nullptr;
        std::set<std::string> used;
    };

    // Borrows the wording of JsonValue by describing an empty value of the type, so that the
    // expected and the found type in a message are named by the same function.
    static std::string_view describe(JsonValue::Type t) {
        JsonValue v;
        v.type = t;
        return v.describe();
    }

    void materials(const JsonValue& v);
    void clips(const JsonValue& v);
    void node(const JsonValue& v, SceneNode* parent, bool isTemplate);
    void transform(const JsonValue& v, SceneNode& node);
    bool vector3(const JsonValue& v, Vec3& out, std::string_view what);
    void components(const JsonValue& list, SceneNode& node);
    void fields(const PendingComponent& p);

    Scene& scene_;
    std::string file_;
    std::vector<PendingComponent> pending_;
    std::map<std::string, FieldSet, std::less<>> fieldSets_;
};

// Checks and converts one JSON value into a field of the field's type.
class ApplyFields final : public FieldVisitor {
public:
    // Serves component fields as well as materials and clips, which fill values by hand before
    // they visit. Since where is kept by reference, the string passed in must outlive this object,
    // and a temporary will not do.
    ApplyFields(Build& build, Scene& scene, const std::string& where)
        : build_(build), scene_(scene), where_(where) {}

    // The value to apply to each field name; fields without one keep their defaults.
    std::map<std::string, const JsonValue*, std::less<>> values;

protected:
    // Null means that the field has no limits. The pointer is kept, not the limits, so they must
    // last through the visit that reads them.
    void setLimits(const FieldLimits* limits) override { limits_ = limits; }

    void visitBool(std::string_view name, bool& out) override {
        if (auto* v = take(name)) {
            if (v->isBool()) {
                out = v->boolean;
            } else {
                wrong(*v, name, "true or false");
            }
        }
    }
    void visitInt(std::string_view name, int& out, const EnumInfo* names) override {
        auto* v = take(name);
        if (!v) {
            return;
        }
        // An enumeration may be given by name, which is stored as its position: the third name
        // becomes 2. The comparison is exact, including case.
        if (names && v->isString()) {
            for (std::size_t i = 0; i < names->names.size(); ++i) {
                if (names->names[i] == v->string) {
                    out = static_cast<int>(i);
                    return;
                }
            }
            build_.error(*v, where_ + ": " + quotedName(v->string) + " is not a value of field \"" +
                                 std::string(name) + "\" (" + listOf(names->names) + ")");
            return;
        }
        if (!v->isNumber() || !v->integral) {
            wrong(*v, name, names ? "a value name or a whole number" : "a whole number");
            return;
        }
        // An enumeration's numbers are the positions of its names.
        const double low = names ? 0.0 : std::numeric_limits<int>::min();
        // With three names the range is 0 to 2. Without names it is the range of int, which a
        // double holds exactly, so the cast below cannot overflow.
        const double high =
            names ? static_cast<double>(names->names.size()) - 1 : std::numeric_limits<int>::max();
        if (!inRange(*v, name, low, high)) {
            return;
        }
        out = static_cast<int>(v->number);
    }
    void visitFloat(std::string_view name, float& out) override {
        if (auto* v = take(name)) {
            floatValue(*v, name, out);
        }
    }
    void visitString(std::string_view name, std::string& out) override {
        auto* v = take(name);
        if (!v) {
            return;
        }
        if (!v->isString()) {
            wrong(*v, name, "a string");
            return;
        }
        // An empty list of names places no restriction on the string, so only fields with a list
        // are checked against it.
        if (limits_ && !limits_->names.empty()) {
            bool known = false;
            for (auto allowed : limits_->names) {
                known = known || allowed == v->string;
            }
            if (!known) {
                build_.error(*v, where_ + ": field \"" + std::string(name) + "\" takes one of " +
                                     listOf(limits_->names) + ", not " + quotedName(v->string));
                return;
            }
        }
        out = v->string;
    }
    void visitVec2(std::string_view name, Vec2& out) override {
        if (auto* v = take(name)) {
            // The numbers are read into a local array first, so a bad second number leaves the
            // field as it was instead of half changed.
            float xy[2];
            if (numbers(*v, name, xy, 2, 2)) {
                out = {xy[0], xy[1]};
            }
        }
    }
    void visitVec3(std::string_view name, Vec3& out) override {
        if (auto* v = take(name)) {
            float xyz[3];
            if (numbers(*v, name, xyz, 3, 3)) {
                out = {xyz[0], xyz[1], xyz[2]};
            }
        }
    }
    void visitColor(std::string_view name, Color& out) override {
        if (auto* v = take(name)) {
            colorValue(*v, name, out);
        }
    }
    void visitColorList(std::string_view name, std::vector<Color>& out) override {
        if (auto* v = take(name)) {
            if (!v->isArray()) {
                wrong(*v, name, "an array of colours");
                return;
            }
            // The given list replaces the default one whole instead of being merged into it. A bad
            // entry stays at Color{} and the loop goes on, so each bad colour is reported.
            out.assign(v->array.size(), Color{});
            for (std::size_t i = 0; i < v->array.size(); ++i) {
                colorValue(v->array[i], name, out[i]);
            }
        }
    }
    void visitRef(std::string_view name, AnyRef& ref, const RefTarget& target) override {
        if (auto* v = take(name)) {
            bind(*v, name, ref, target);
        }
    }
    void visitRefList(std::string_view name, RefListAccess& list) override {
        if (auto* v = take(name)) {
            if (!v->isArray()) {
                wrong(*v, name, "an array of references");
                return;
            }
            list.resize(v->array.size());
            for (std::size_t i = 0; i < v->array.size(); ++i) {
                // Entries that were there before the resize may still hold a default reference,
                // and bind leaves a reference alone when it fails. Resetting first keeps an old
                // target from remaining under a new index.
                list.at(i).reset();
                bind(v->array[i], name, list.at(i), list.target());
            }
        }
    }

private:
    // Null means that the file gives no value for this field, and the visit methods then return
    // without touching it. The entry stays in the map.
    const JsonValue* take(std::string_view name) {
        auto it = values.find(name);
        return it == values.end() ? nullptr : it->second;
    }

    void wrong(const JsonValue& v, std::string_view name, std::string_view expected) {
        build_.error(v, where_ + ": field \"" + std::string(name) + "\" takes " +
                            std::string(expected) + ", not " + std::string(v.describe()));
    }

    bool floatValue(const JsonValue& v, std::string_view name, float& out) {
        if (!v.isNumber()) {
            wrong(v, name, "a number");
            return false;
        }
        // Converting a double beyond the range of float is undefined, so the size is checked
        // before the cast: 3e38 passes, 1e39 is refused.
        if (std::abs(v.number) > std::numeric_limits<float>::max()) {
            build_.error(v, where_ + ": field \"" + std::string(name) +
                                "\" is too large for a 32-bit float");
            return false;
        }
        // A float has no further bounds of its own here, so the infinities leave only the field's
        // limits to apply.
        if (!inRange(v, name, -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::infinity())) {
            return false;
        }
        out = static_cast<float>(v.number);
        return true;
    }

    // Within [low, high] and within the field's own limits, if it has any.
    bool inRange(const JsonValue& v, std::string_view name, double low, double high) {
        if (limits_) {
            // The stricter bound wins on each side. For a clip's "gain", infinite bounds shrink to
            // -120 and 24, so 30 is refused with "must be from -120 to 24, not 30".
            low = std::max(low, limits_->min);
            high = std::min(high, limits_->max);
        }
        if (v.number >= low && v.number <= high) {
            return true;
        }
        std::string range;
        // A finite number can only have failed against a finite bound, so when one end is infinite
        // the other is worth naming by itself.
        if (std::isinf(high)) {
            range = "at least " + shortNumber(low);
        } else if (std::isinf(low)) {
            range = "at most " + shortNumber(high);
        } else {
            range = "from " + shortNumber(low) + " to " + shortNumber(high);
        }
        build_.error(v, where_ + ": field \"" + std::string(name) + "\" must be " + range +
                            ", not " + shortNumber(v.number));
        return false;
    }

    // out must have room for max floats. Places beyond the length of the array keep what the
    // caller put there, which colorValue relies on for alpha. After a failure out may be partly
    // written, so callers pass a local array and copy it only on success.
    bool numbers(const JsonValue& v, std::string_view name, float* out, std::size_t min,
                 std::size_t max) {
        if (!v.isArray() || v.array.size() < min || v.array.size() > max) {
            wrong(v, name,
                  min == max ? "an array of " + std::to_string(min) + " numbers"
                             : "an array of " + std::to_string(min) + " to " + std::to_string(max) +
                                   " numbers");
            return false;
        }
        for (std::size_t i = 0; i < v.array.size(); ++i) {
            if (!floatValue(v.array[i], name, out[i])) {
                return false;
            }
        }
        return true;
    }

    void colorValue(const JsonValue& v, std::string_view name, Color& out) {
        // Alpha starts at 1 and stays so when only three numbers are given: [1, 0.5, 0] becomes
        // {1, 0.5, 0, 1}.
        float c[4] = {0, 0, 0, 1};
        if (numbers(v, name, c, 3, 4)) {
            out = {c[0], c[1], c[2], c[3]};
        }
    }

    // Turns the text of a reference into a pointer to an object already in the scene, with
    // target.kind deciding which form the text must have. JSON null clears the reference, while an
    // error leaves it as it was. Whatever it may name must exist beforehand, which is why document
    // fills component fields last.
    void bind(const JsonValue& v, std::string_view name, AnyRef& ref, const RefTarget& target) {
        if (v.isNull()) {
            ref.reset();
            return;
        }
        if (!v.isString()) {
            wrong(v, name, "a reference (a string or null)");
            return;
        }
        const std::string& text = v.string;
        std::string field = where_ + ": field \"" + std::string(name) + "\"";
        switch (target.kind) {
        case RefKind::Material: {
            // The prefix has nine characters, so substr(9) leaves the bare name: "material:Sea"
            // looks up "Sea". Clips below do the same with the five characters of "clip:".
            if (!text.starts_with("material:")) {
                build_.error(v, field + " takes \"material:NAME\"");
            } else if (auto* m = scene_.findMaterial(std::string_view(text).substr(9))) {
                ref.bindObject(m);
            } else {
                build_.error(v, field + ": no material named \"" + text.substr(9) + "\"");
            }
            return;
        }
        case RefKind::Clip: {
            if (!text.starts_with("clip:")) {
                build_.error(v, field + " takes \"clip:NAME\"");
            } else if (auto* c = scene_.findClip(std::string_view(text).substr(5))) {
                ref.bindObject(c);
            } else {
                build_.error(v, field + ": no clip named \"" + text.substr(5) + "\"");
            }
            return;
        }
        case RefKind::Node:
        case RefKind::Component:
            break;
        }
        // The leading '/' or '#' is only checked here, not removed: findNode receives the whole
        // text and needs the mark to tell a scene path from a template.
        if (!text.starts_with('/') && !text.starts_with('#')) {
            build_.error(v, field + " takes a node path such as \"/Scenes/Drizzle\" or a "
                                    "template such as \"#TransitionEffect\"");
            return;
        }
        SceneNode* node = scene_.findNode(text);
        if (!node) {
            build_.error(v, field + ": the path \"" + text + "\" names no node");
            return;
        }
        if (target.kind == RefKind::Node) {
            ref.bindObject(node);
            return;
        }
        // A component is named by its node alone, and its class follows from the field. The first
        // one that fits wins, so if a node carries two of that class, the later one cannot be
        // reached from a file.
        for (const auto& c : node->components()) {
            if (target.accepts(c.get())) {
                ref.bindObject(c.get());
                return;
            }
        }
        build_.error(v, field + ": the node \"" + text + "\" has no " +
                            std::string(ComponentRegistry::instance().nameOf(target.type)) +
                            " component");
    }

    Build& build_;
    Scene& scene_;
    const std::string& where_;
    const FieldLimits* limits_ = nullptr;
};

// Collects the names of a component's fields without touching them.
class FieldNames final : public FieldVisitor {
public:
    // Needed because ApplyFields is asked only about fields that exist and would never notice a
    // misspelt key. Build::fields compares the keys in the file with this set before it applies
    // anything.
    std::set<std::string, std::less<>> names;

protected:
    void visitBool(std::string_view n, bool&) override { names.emplace(n); }
    void visitInt(std::string_view n, int&, const EnumInfo*) override { names.emplace(n); }
    void visitFloat(std::string_view n, float&) override { names.emplace(n); }
    void visitString(std::string_view n, std::string&) override { names.emplace(n); }
    void visitVec2(std::string_view n, Vec2&) override { names.emplace(n); }
    void visitVec3(std::string_view n, Vec3&) override { names.emplace(n); }
    void visitColor(std::string_view n, Color&) override { names.emplace(n); }
    void visitColorList(std::string_view n, std::vector<Color>&) override { names.emplace(n); }
    void visitRef(std::string_view n, AnyRef&, const RefTarget&) override { names.emplace(n); }
    void visitRefList(std::string_view n, RefListAccess&) override { names.emplace(n); }
};

// The order of the stages matters. Materials and clips must be in the scene before component
// fields refer to them, and the check for unused field set keys must wait until the last component
// has taken its values.
void Build::document(const JsonValue& root) {
    if (!expect(root, JsonValue::Type::Object, "a scene file")) {
        return;
    }
    checkKeys(root, "a scene file",
              {"name", "fieldSets", "materials", "clips", "nodes", "templates"});
    if (auto* sets = root.find("fieldSets");
        sets && expect(*sets, JsonValue::Type::Object, "\"fieldSets\"")) {
        for (const auto& m : sets->object) {
            // Only a pointer to the set is stored. Its values are not checked until a component
            // applies them, as their types depend on that component's fields.
            if (expect(m.value, JsonValue::Type::Object, "field set \"" + m.key + "\"")) {
                fieldSets_[m.key].json = &m.value;
            }
        }
    }
    if (auto* v = root.find("materials")) {
        materials(*v);
    }
    if (auto* v = root.find("clips")) {
        clips(*v);
    }
    // Every node first, so that references may name any node, earlier or later in the file.
    if (auto* list = root.find("templates");
        list && expect(*list, JsonValue::Type::Array, "\"templates\"")) {
        for (const auto& t : list->array) {
            node(t, nullptr, true);
        }
    }
    if (auto* list = root.find("nodes");
        list && expect(*list, JsonValue::Type::Array, "\"nodes\"")) {
        for (const auto& n : list->array) {
            node(n, nullptr, false);
        }
    }
    for (const auto& p : pending_) {
        fields(p);
    }
    // A key is reported when no component took it. If a set holds "speed" and "color" and its only
    // user has just a speed, "color" is an error. In a set that no component uses, this goes for
    // each key.
    for (const auto& [name, set] : fieldSets_) {
        if (!set.json) {
            continue;
        }
        for (const auto& m : set.json->object) {
            if (!set.used.contains(m.key)) {
                errorAt(m.line, m.column,
                        "field set \"" + name + "\" sets \"" + m.key +
                            "\", which no component that uses it has");
            }
        }
    }
}

void Build::materials(const JsonValue& v) {
    if (!expect(v, JsonValue::Type::Object, "\"materials\"")) {
        return;
    }
    for (const auto& m : v.object) {
        std::string what = "material \"" + m.key + "\"";
        if (!expect(m.value, JsonValue::Type::Object, what)) {
            continue;
        }
        checkKeys(m.value, what, {"shader", "colors", "textures", "numbers"});
        // "lit" remains the shader when the file names none.
        auto material = std::make_unique<Material>(m.key, "lit");
        // One visitor serves the whole material. Before each call values is replaced by a single
        // pair whose key equals the name passed in, since take finds the value by that name.
        ApplyFields colours(*this, scene_, what);
        if (auto* s = m.value.find("shader")) {
            colours.values = {{"shader", s}};
            colours("shader", material->shader, FieldLimits::oneOf(AssetNames::shaders));
        }
        if (auto* c = m.value.find("colors");
            c && expect(*c, JsonValue::Type::Object, what + ": \"colors\"")) {
            for (const auto& entry : c->object) {
                Color color;
                colours.values = {{entry.key, &entry.value}};
                colours(entry.key, color);
                // The entry is stored even if its value was refused. That does no harm, because
                // the recorded error already keeps the scene from being returned.
                material->colors[entry.key] = color;
            }
        }
        if (auto* n = m.value.find("numbers");
            n && expect(*n, JsonValue::Type::Object, what + ": \"numbers\"")) {
            for (const auto& entry : n->object) {
                float f = 0;
                colours.values = {{entry.key, &entry.value}};
                colours(entry.key, f);
                material->numbers[entry.key] = f;
            }
        }
        if (auto* t = m.value.find("textures");
            t && expect(*t, JsonValue::Type::Object, what + ": \"textures\"")) {
            for (const auto& entry : t->object) {
                std::string tw = what + ": texture \"" + entry.key + "\"";
                if (!expect(entry.value, JsonValue::Type::Object, tw)) {
                    continue;
                }
                checkKeys(entry.value, tw, {"texture", "offset", "scale"});
                TextureProperty prop;
                // Textures get a visitor of their own so that messages name the texture as well as
                // the material.
                ApplyFields tex(*this, scene_, tw);
                // Unknown keys land in the map too, but nothing asks for them, and checkKeys has
                // already reported them.
                for (const auto& f : entry.value.object) {
                    tex.values[f.key] = &f.value;
                }
                tex("texture", prop.texture, FieldLimits::oneOf(AssetNames::textures));
                tex("offset", prop.offset);
                tex("scale", prop.scale);
                material->textures[entry.key] = prop;
            }
        }
        // The material is added even when parts of it were refused, so that references to it still
        // resolve and one mistake does not bring a trail of others.
        scene_.addMaterial(std::move(material));
    }
}

void Build::clips(const JsonValue& v) {
    if (!expect(v, JsonValue::Type::Object, "\"clips\"")) {
        return;
    }
    for (const auto& m : v.object) {
        std::string what = "clip \"" + m.key + "\"";
        if (!expect(m.value, JsonValue::Type::Object, what)) {
            continue;
        }
        checkKeys(m.value, what, {"generator", "intensity", "gain", "preset", "layer", "sound"});
        auto clip = std::make_unique<AudioClip>();
        clip->name = m.key;
        ApplyFields f(*this, scene_, what);
        for (const auto& entry : m.value.object) {
            f.values[entry.key] = &entry.value;
        }
        f("generator", clip->generator, FieldLimits::oneOf(audio::generatorKinds()));
        f("intensity", clip->intensity, FieldLimits::range(0, 4));
        f("gain", clip->gainDb, FieldLimits::range(-120, 24)); // decibels
        f("preset", clip->preset, FieldLimits::oneOf(presetNames()));
        f("layer", clip->layer, FieldLimits::oneOf(audio::mixerLayerKinds()));
        f("sound", clip->sound, FieldLimits::oneOf(audio::InterfaceSounds::names));
        // Each test counts as 0 or 1. A clip with both "preset" and "layer" gives 2 and one with
        // only "gain" gives 0, and both are refused.
        int sources = !clip->generator.empty() + !clip->preset.empty() + !clip->layer.empty() +
                      !clip->sound.empty();
        if (sources != 1) {
            error(m.value, what + " needs exactly one of \"preset\", \"layer\", \"generator\" "
                                  "or \"sound\"");
        }
        scene_.addClip(std::move(clip));
    }
}

// Serves the node transform, which is set through the node's own methods and not through a field
// visitor, so no field limits apply. out is written only when all three numbers are good.
bool Build::vector3(const JsonValue& v, Vec3& out, std::string_view what) {
    if (!v.isArray() || v.array.size() != 3) {
        error(v, std::string(what) + " must be an array of 3 numbers");
        return false;
    }
    float xyz[3];
    for (int i = 0; i < 3; ++i) {
        const JsonValue& n = v.array[static_cast<std::size_t>(i)];
        if (!n.isNumber() || std::abs(n.number) > std::numeric_limits<float>::max()) {
            error(n, std::string(what) + " must hold 32-bit float numbers");
            return false;
        }
        xyz[i] = static_cast<float>(n.number);
    }
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
}

// Keys that are absent leave the node's own defaults in place. The vector p is shared by the three
// parts, which works because each setter runs only after vector3 has just filled it.
void Build::transform(const JsonValue& v, SceneNode& node) {
    std::string what = "node " + node.path();
    Vec3 p;
    if (auto* pos = v.find("position"); pos && vector3(*pos, p, what + ": \"position\"")) {
        node.setLocalPosition(p);
    }
    if (auto* rot = v.find("rotation"); rot && vector3(*rot, p, what + ": \"rotation\"")) {
        node.setLocalEuler(p);
    }
    if (auto* scale = v.find("scale")) {
        // A single number scales all axes alike: 2 becomes {2, 2, 2}. Otherwise the value must be
        // an array of three.
        if (scale->isNumber() && std::abs(scale->number) <= std::numeric_limits<float>::max()) {
            auto s = static_cast<float>(scale->number);
            node.setLocalScale({s, s, s});
        } else if (vector3(*scale, p, what + ": \"scale\"")) {
            node.setLocalScale(p);
        }
    }
}

// Creates one node and then, by recursion, its children. If the node has no usable name, it is
// skipped with everything below it, as there is nothing to attach the children to. Component
// fields are not filled here but only queued in pending_.
void Build::node(const JsonValue& v, SceneNode* parent, bool isTemplate) {
    if (!expect(v, JsonValue::Type::Object, "a node")) {
        return;
    }
    checkKeys(v, "a node",
              {"name", "active", "position", "rotation", "scale", "components", "children"});
    const JsonValue* name = v.find("name");
    if (!name) {
        error(v, "a node needs a \"name\"");
        return;
    }
    if (!expect(*name, JsonValue::Type::String, "a node's \"name\"")) {
        return;
    }
    // Paths join names with '/', so a name that contained one, or an empty name, could not be told
    // apart in the path of a reference.
    if (name->string.empty() || name->string.find('/') != std::string::npos) {
        error(*name, "a node's name must be non-empty and may not contain '/'");
        return;
    }
    SceneNode* n;
    // The parent is tested first, so isTemplate matters only at the top level. Nodes below a
    // template become ordinary children of it.
    if (parent) {
        n = &parent->addChild(std::make_unique<SceneNode>(scene_, name->string));
    } else if (isTemplate) {
        n = &scene_.createTemplate(name->string);
    } else {
        n = &scene_.createRoot(name->string);
    }
    if (auto* active = v.find("active");
        active && expect(*active, JsonValue::Type::Bool, "\"active\"")) {
        n->setActiveSelfQuietly(active->boolean);
    }
    // Runs after the node has joined its parent, because transform and components put node.path()
    // into their messages.
    transform(v, *n);
    if (auto* list = v.find("components");
        list && expect(*list, JsonValue::Type::Array, "\"components\"")) {
        components(*list, *n);
    }
    if (auto* list = v.find("children");
        list && expect(*list, JsonValue::Type::Array, "\"children\"")) {
        for (const auto& child : list->array) {
            node(child, n, isTemplate);
        }
    }
}

// A bad entry is skipped and the rest of the list is still built. The type is looked up in the
// registry by its exact text, and an unknown one is an error at the position of the type string.
void Build::components(const JsonValue& list, SceneNode& node) {
    for (const auto& c : list.array) {
        if (!expect(c, JsonValue::Type::Object, "a component")) {
            continue;
        }
        checkKeys(c, "a component", {"type", "enabled", "fields", "use"});
        const JsonValue* type = c.find("type");
        if (!type) {
            error(c, "a component on " + node.path() + " needs a \"type\"");
            continue;
        }
        if (!expect(*type, JsonValue::Type::String, "a component's \"type\"")) {
            continue;
        }
        auto component = ComponentRegistry::instance().create(type->string);
        if (!component) {
            error(*type, "unknown component class " + quotedName(type->string));
            continue;
        }
        if (auto* enabled = c.find("enabled");
            enabled && expect(*enabled, JsonValue::Type::Bool, "\"enabled\"")) {
            component->setEnabled(enabled->boolean);
        }
        // The node owns the component from here on, and pending_ keeps its address. Code that runs
        // before the fields are filled must therefore not remove or replace components.
        Component& attached = node.addComponent(std::move(component));
        pending_.push_back({&attached, &c, "component " + type->string + " on " + node.path()});
    }
}

// Works in three steps: learn the field names, gather one JSON value per field, then apply them
// all in one visit. Later sources overwrite earlier ones, with the sets in the order of "use"
// first and the component's own "fields" last. If set A gives a speed of 1, set B gives 2 and
// "fields" gives 3, the speed is 3.
void Build::fields(const PendingComponent& p) {
    FieldNames names;
    p.component->visitFields(names);
    ApplyFields apply(*this, scene_, p.where);
    if (auto* use = p.json->find("use")) {
        if (expect(*use, JsonValue::Type::Array, "\"use\"")) {
            for (const auto& setName : use->array) {
                if (!expect(setName, JsonValue::Type::String, "an entry of \"use\"")) {
                    continue;
                }
                auto it = fieldSets_.find(setName.string);
                if (it == fieldSets_.end() || !it->second.json) {
                    error(setName, p.where + ": no field set named \"" + setName.string + "\"");
                    continue;
                }
                // A set may serve components of several classes: each takes the fields it has.
                for (const auto& m : it->second.json->object) {
                    // A key this class lacks is passed over without an error, as another user of
                    // the set may have it. Marking the taken keys lets document report those that
                    // nobody had.
                    if (names.names.contains(m.key)) {
                        apply.values[m.key] = &m.value;
                        it->second.used.insert(m.key);
                    }
                }
            }
        }
    }
    if (auto* f = p.json->find("fields"); f && expect(*f, JsonValue::Type::Object, "\"fields\"")) {
        for (const auto& m : f->object) {
            // Unlike a shared set, "fields" belongs to this component alone, so an unknown key is
            // an error at once.
            if (!names.names.contains(m.key)) {
                errorAt(m.line, m.column, p.where + " has no field \"" + m.key + "\"");
                continue;
            }
            apply.values[m.key] = &m.value;
        }
    }
    // Only the value that won for each field is converted and checked. A set's value that was
    // overwritten above is not looked at for this component.
    p.component->visitFields(apply);
}

} // namespace

// Gives back either a scene or a list of errors. Parsing stops at its first error, so a syntax
// error comes alone, while mistakes in the content are collected over the whole file.
SceneLoadResult SceneLoader::load(const SceneSource& source) {
    SceneLoadResult result;
    const std::string& file = source.fileName;
    auto parsed = parseJson(source.text);
    if (auto* e = std::get_if<JsonError>(&parsed)) {
        result.errors.push_back(file + ":" + std::to_string(e->line) + ":" +
                                std::to_string(e->column) + ": " + e->message);
        return result;
    }
    const JsonValue& root = std::get<JsonValue>(parsed);
    // The fallback name is the file name without folder and extension: "scenes/Main.json" gives
    // "Main". A string under "name" in the file replaces it.
    std::string name = std::filesystem::path(source.fileName).stem().string();
    if (root.isObject()) {
        if (auto* n = root.find("name"); n && n->isString()) {
            name = n->string;
        }
    }
    auto scene = std::make_unique<Scene>(engine_, name);
    Build build(*scene, file);
    // The scene needs its name before there is a Build to take errors, so a name of the wrong type
    // is reported only now. A root that is not an object is left for document to report, since
    // there is no key to look up in it.
    if (auto* n = root.isObject() ? root.find("name") : nullptr; n && !n->isString()) {
        build.error(*n, "the scene's \"name\" must be a string");
    }
    build.document(root);
    if (!build.errors.empty()) {
        result.errors = std::move(build.errors);
        return result; // the half-built scene is discarded without running any hook
    }
    // Ownership passes to the result. Build still refers to the scene object, which the move
    // leaves at the same address, but it is not used again.
    result.scene = std::move(scene);
    return result;
}

} // namespace nh
