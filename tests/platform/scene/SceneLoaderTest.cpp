/*
 * Loads scenes from JSON text and checks both outcomes: components with converted and bound
 * fields, or a list of errors with the scene before left in place. FieldZoo has a field for each
 * kind of conversion, and small helpers wrap its field text in a complete scene, so a case need
 * spell out only the part it is about. A table pairs bad scenes with the error expected, two tests
 * cover field sets shared between components, and the last feeds randomly damaged text straight to
 * the loader. Expected positions count lines and columns in the assembled text.
 */
#include "platform/scene/SceneLoader.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Random.h"
#include "support/HookRecorder.h"

#include <gtest/gtest.h>

namespace nh {

// Declared outside the unnamed namespace, because EnumNames has to be specialised in the namespace
// it belongs to.
enum class Mood { Calm, Stormy };
template <> struct EnumNames<Mood> {
    // The names stand in the order of the enumerators, as the position of a name is its value. A
    // scene may give the name or the number, and the length of this list sets the highest number
    // accepted: with two names, 0 to 1.
    static constexpr std::string_view names[] = {"Calm", "Stormy"};
};

namespace {

// One field of every kind the loader converts.
class FieldZoo final : public ScriptComponent {
public:
    bool flag = false;
    int count = 3;
    float speed = 1.5f;
    Mood mood = Mood::Calm;
    std::string label = "x";
    Vec3 offset;
    Color tint;
    std::vector<Color> palette;
    Ref<SceneNode> target;
    Ref<test::HookRecorder> recorder;
    Ref<Material> material;
    std::vector<Ref<SceneNode>> list;

    // The names given here are the keys a scene file may use. A field left out of this list is
    // unknown to the loader.
    void visitFields(FieldVisitor& v) override {
        v("flag", flag);
        v("count", count);
        v("speed", speed);
        v("mood", mood);
        v("label", label);
        v("offset", offset);
        v("tint", tint);
        v("palette", palette);
        v("target", target);
        v("recorder", recorder);
        v("material", material);
        v("list", list);
    }
};
NH_REGISTER_COMPONENT(FieldZoo);

std::string repeated(std::string_view part, std::size_t times) {
    std::string out;
    // Reserving first spares a text of two million characters repeated reallocation.
    out.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        out += part;
    }
    return out;
}

// One node "N" with one component of a class and its fields.
std::string component(const std::string& type, const std::string& fields) {
    // The fields argument is a whole JSON object with its braces, not a list of members.
    return R"({"nodes": [{"name": "N", "components": [{"type": ")" + type + R"(", "fields": )" +
           fields + "}]}]}";
}

std::string sceneWith(const std::string& fields) {
    return R"({"materials": {"Water": {"shader": "water", "colors": {"_Color": [1, 1, 1, 0.5]}}},
  "nodes": [{"name": "A", "components": [{"type": "HookRecorder"}]},
            {"name": "Z", "components": [{"type": "FieldZoo", "fields": )" +
           fields + "}]}]}";
}

TEST(SceneLoader, ConvertsAndBindsEveryKindOfField) {
    HeadlessDriver driver;
    auto errors =
        driver.load(sceneWith(R"({"flag": true, "count": -4, "speed": 0.25, "mood": "Stormy",
        "label": "hi", "offset": [1, 2, 3], "tint": [0.5, 0.5, 0.5], "palette": [[1, 0, 0, 1]],
        "target": "/A", "recorder": "/A", "material": "material:Water", "list": ["/A", null, "/Z"]})"));
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* zoo = driver.scene().findNode("/Z")->getComponent<FieldZoo>();
    SceneNode* a = driver.scene().findNode("/A");
    EXPECT_TRUE(zoo->flag);
    EXPECT_EQ(zoo->count, -4);
    EXPECT_EQ(zoo->speed, 0.25f);
    EXPECT_EQ(zoo->mood, Mood::Stormy);
    EXPECT_EQ(zoo->label, "hi");
    EXPECT_EQ(zoo->offset, (Vec3{1, 2, 3}));
    // Three numbers are enough for a colour: the alpha left out becomes 1.
    EXPECT_EQ(zoo->tint, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(zoo->palette.size(), 1u);
    EXPECT_EQ(zoo->target.get(), a);
    // The same path "/A" binds to the node itself for one field and to a component on that node
    // for the other. The type of the field decides.
    EXPECT_EQ(zoo->recorder.get(), a->getComponent<test::HookRecorder>());
    // The alpha comes from the fourth number of the "_Color" entry in sceneWith.
    EXPECT_EQ(zoo->material->color().a, 0.5f);
    // A null in a list keeps its place as an unbound reference, so the entries after it do not
    // move up.
    ASSERT_EQ(zoo->list.size(), 3u);
    EXPECT_FALSE(zoo->list[1].bound());
}

struct BadScene {
    std::string name;
    std::string text;
    // The position may be left out, and then the fragment alone has to match. The file name is
    // checked separately.
    std::string expected; // "line:column: message fragment"
};

class SceneLoaderErrors : public testing::TestWithParam<BadScene> {};

TEST_P(SceneLoaderErrors, ReportFilePositionAndAPlainSentenceAndLoadNothing) {
    HeadlessDriver driver;
    // A good scene goes in first, so that the test can tell a refused load from one that cleared
    // the scene before failing.
    ASSERT_TRUE(driver.load(R"({"nodes": [{"name": "Old"}]})").empty());
    auto errors = driver.load(GetParam().text, "bad.json");
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(errors.front().starts_with("bad.json:")) << errors.front();
    EXPECT_NE(errors.front().find(GetParam().expected), std::string::npos) << errors.front();
    // Holds only if the new scene is built and checked completely before it takes the place of the
    // old one.
    EXPECT_NE(driver.scene().findNode("/Old"), nullptr); // the old scene stays
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderErrors,
    testing::Values(
        BadScene{"UnknownClass",
                 "{\"nodes\": [{\"name\": \"A\",\n \"components\": [{\"type\": \"Nope\"}]}]}",
                 ":2:26: unknown component class \"Nope\""},
        BadScene{"UnknownField", sceneWith("{\"sped\": 1}"),
                 ":3:74: component FieldZoo on /Z has no field \"sped\""},
        BadScene{"WrongType", sceneWith("{\"speed\": \"fast\"}"),
                 "field \"speed\" takes a number, not a string"},
        BadScene{"FractionalInt", sceneWith("{\"count\": 1.5}"), "takes a whole number"},
        BadScene{"UnknownEnumName", sceneWith("{\"mood\": \"Sunny\"}"), "\"Sunny\" is not a value"},
        BadScene{"PathToNowhere", sceneWith("{\"target\": \"/A/Missing\"}"),
                 "the path \"/A/Missing\" names no node"},
        BadScene{"NodeLacksComponent", sceneWith("{\"recorder\": \"/Z\"}"),
                 "the node \"/Z\" has no HookRecorder component"},
        BadScene{"UnknownMaterial", sceneWith("{\"material\": \"material:Fog\"}"),
                 "no material named \"Fog\""},
        BadScene{"HugeFloat", sceneWith("{\"speed\": 1e300}"), "too large for a 32-bit float"},
        BadScene{"ShortVector", sceneWith("{\"offset\": [1, 2]}"), "an array of 3 numbers"},
        BadScene{"NodeWithoutName", "{\"nodes\": [{\"active\": true}]}",
                 ":1:12: a node needs a \"name\""},
        BadScene{"UnknownNodeKey", "{\"nodes\": [{\"name\": \"A\", \"colour\": 1}]}",
                 ":1:26: a node has no key \"colour\""},
        BadScene{"UnknownFieldSet",
                 "{\"nodes\": [{\"name\": \"A\", \"components\": [{\"type\": "
                 "\"HookRecorder\", \"use\": [\"roster\"]}]}]}",
                 "no field set named \"roster\""},
        BadScene{"Truncated", "{\"nodes\": [{\"name\": \"A\"", ":1:24: unexpected end of file"},
        BadScene{"EnumNumberOutOfRange", sceneWith("{\"mood\": 7}"),
                 "field \"mood\" must be from 0 to 1, not 7"},
        BadScene{"NulInTypeName",
                 "{\"nodes\": [{\"name\": \"A\", \"components\": "
                 "[{\"type\": \"HookRecorder\\u0000x\"}]}]}",
                 "unknown component class \"HookRecorder\\u0000x\""},
        BadScene{"ManyValues", "[" + repeated("0,", 1'000'000) + "0]",
                 ":1:2000000: the document has more than 1000000 values"},
        // Values of the platform's own components that would index past a table, overflow or
        // never finish a frame.
        BadScene{"MonthThirteen", component("Sky", R"({"month": 13})"),
                 "component Sky on /N: field \"month\" must be from 1 to 12, not 13"},
        BadScene{"HugeHour", component("Sky", R"({"hour": 2000000000})"),
                 "field \"hour\" must be from 0 to 23, not 2e+09"},
        BadScene{"NegativeDay", component("Sky", R"({"day": -1})"), "from 1 to 31, not -1"},
        BadScene{"HugeTimeScale", component("Sky", R"({"timeScale": 3e38})"),
                 "field \"timeScale\" must be from -86400 to 86400, not 3e+38"},
        BadScene{"EndlessEmission", component("ParticleSystem", R"({"emissionRate": 2e9})"),
                 "field \"emissionRate\" must be from 0 to 100000, not 2e+09"},
        BadScene{"HugeParticleCount",
                 component("ParticleSystem", R"({"maxParticles": 2000000000})"),
                 "field \"maxParticles\" must be from 0 to 100000"},
        BadScene{"HugeFontSize", component("TextLabel", R"({"fontSize": 2000000000})"),
                 "field \"fontSize\" must be from 1 to 1000, not 2e+09"},
        BadScene{"KeyCodeBeyondTheKeys", component("Button", R"({"keyCode": 512})"),
                 "field \"keyCode\" must be from 0 to 511, not 512"},
        BadScene{"ShapeOutOfRange", component("ParticleSystem", R"({"shape": 3})"),
                 "field \"shape\" must be from 0 to 2, not 3"},
        BadScene{"UnknownParticleTexture", component("ParticleSystem", R"({"texture": "blob"})"),
                 "field \"texture\" takes one of disc, dust, streak"},
        BadScene{"UnknownMesh", component("MeshRenderer", R"({"mesh": "teapot"})"),
                 "field \"mesh\" takes one of plane, cube, sphere, cylinder, cone, quad, terrain, "
                 "pine"},
        BadScene{"UnknownSprite", component("SpriteRenderer", R"({"sprite": "star"})"),
                 "field \"sprite\" takes one of"},
        BadScene{"UnknownShader", R"({"materials": {"M": {"shader": "glass"}}})",
                 ":1:32: material \"M\": field \"shader\" takes one of lit, unlit"},
        BadScene{"UnknownTexture",
                 R"({"materials": {"M": {"textures": {"_MainTex": {"texture": "marble"}}}}})",
                 "texture \"_MainTex\": field \"texture\" takes one of"},
        BadScene{"UnknownGenerator", R"({"clips": {"C": {"generator": "banjo"}}})",
                 "clip \"C\": field \"generator\" takes one of"},
        BadScene{"UnknownPreset", R"({"clips": {"C": {"preset": "drizzle"}}})",
                 "field \"preset\" takes one of"},
        BadScene{"UnknownLayer", R"({"clips": {"C": {"layer": "Rain"}}})",
                 "field \"layer\" takes one of"},
        BadScene{"UnknownSound", R"({"clips": {"C": {"sound": "boom"}}})",
                 "field \"sound\" takes one of click, pop, chime, not \"boom\""},
        BadScene{"HugeGain", R"({"clips": {"C": {"preset": "Drizzle", "gain": 3e38}}})",
                 "field \"gain\" must be from -120 to 24, not 3e+38"}),
    [](const auto& info) { return info.param.name; });

TEST(SceneLoader, FieldSetsServeComponentsOfSeveralClasses) {
    HeadlessDriver driver;
    // FieldZoo has no field called "tag", yet using the set is no error: a key has to fit at least
    // one of the components that use the set, not each of them.
    auto errors = driver.load(R"({"fieldSets": {"common": {"target": "/A", "tag": "shared"}},
      "nodes": [{"name": "A", "components": [{"type": "HookRecorder", "use": ["common"]}]},
                {"name": "Z", "components": [{"type": "FieldZoo", "use": ["common"], "fields": {"count": 9}}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(driver.scene().findNode("/A")->getComponent<test::HookRecorder>()->tag, "shared");
    auto* zoo = driver.scene().findNode("/Z")->getComponent<FieldZoo>();
    EXPECT_EQ(zoo->target.get(), driver.scene().findNode("/A"));
    // The component's own fields are applied together with those of the set.
    EXPECT_EQ(zoo->count, 9);
}

TEST(SceneLoader, AFieldSetKeyNoUserHasIsAnError) {
    HeadlessDriver driver;
    // The misspelt key fits no user of the set. It is reported once, for the set.
    auto errors = driver.load(R"({"fieldSets": {"common": {"tagg": "x"}},
      "nodes": [{"name": "A", "components": [{"type": "HookRecorder", "use": ["common"]}]}]})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("which no component that uses it has"), std::string::npos);
}

// Mangled versions of a valid scene must never crash or hang the loader: each either loads or
// reports errors. Run under the sanitizers in CI.
TEST(SceneLoader, SurvivesMangledFiles) {
    // Enough kinds of values to damage: an enum given by number, a vector, a nested list and
    // references by path. The text is valid to begin with, so a few edits often leave the parser
    // content and reach the conversion and binding behind it.
    const std::string valid =
        sceneWith(R"({"flag": true, "count": 2, "mood": 1, "offset": [1, 2, 3],
        "palette": [[1, 0, 0, 1]], "target": "/A", "recorder": "/A", "list": ["/A", "/Z"]})");
    HeadlessDriver driver;
    // A fixed seed gives the same 3000 texts in each run, so a failure can be repeated.
    Random random(7);
    // JSON's punctuation, digits and the letters of null, true and false. Characters with a
    // meaning to the parser get further into it than arbitrary bytes would.
    const std::string alphabet = "{}[]\":,0123456789.eE-+/#nultrefas \\\n";
    for (int i = 0; i < 3000; ++i) {
        std::string text = valid;
        int edits = random.range(1, 6);
        for (int e = 0; e < edits; ++e) {
            // Drawn again for each edit from the current length, because erase and insert throw if
            // the position lies beyond the end, and an earlier edit may have shortened the text.
            auto pos = static_cast<std::size_t>(random.range(0, static_cast<int>(text.size())));
            switch (random.range(0, 3)) {
            case 0:
                // A count that runs past the end is cut off there by erase, so it needs no check.
                text.erase(pos, static_cast<std::size_t>(random.range(1, 20)));
                break;
            case 1:
                text.insert(pos, 1,
                            alphabet[static_cast<std::size_t>(
                                random.range(0, static_cast<int>(alphabet.size())))]);
                break;
            default:
                // Drops everything from this position on, like a file that was only partly
                // written.
                text.resize(pos);
                break;
            }
        }
        // Calls the loader directly, so the result can be examined without making the scene the
        // driver's current one.
        SceneLoadResult result = SceneLoader(driver.engine()).load({"fuzz.json", text});
        // Some damage is harmless, such as an added space, so either outcome will do. What must
        // not happen is a missing scene with no error to explain it.
        EXPECT_TRUE(result.scene != nullptr || !result.errors.empty());
    }
    // Deep nesting and huge numbers everywhere.
    for (const std::string& text :
         {std::string(100000, '['), "{\"nodes\": [" + std::string(2000, '{'),
          sceneWith("{\"count\": 1e308, \"speed\": -1e39}")}) {
        // These have to fail, each in its own way: the brackets by depth, the braces because an
        // object must begin with a key, and the numbers because 1e308 does not fit an int, nor
        // -1e39 a 32-bit float, whose limit is about 3.4e38.
        EXPECT_FALSE(SceneLoader(driver.engine()).load({"fuzz.json", text}).errors.empty());
    }
}

} // namespace
} // namespace nh
