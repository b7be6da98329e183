#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/scene/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace nh {
namespace {

// The number fields of a component, by kind.
class NumberFields final : public PartialFieldVisitor {
public:
    std::set<std::string> ints, floats, vectors;

protected:
    void visitInt(std::string_view n, int&, const EnumInfo* names) override {
        if (!names) {
            ints.emplace(n);
        }
    }
    void visitFloat(std::string_view n, float&) override { floats.emplace(n); }
    void visitVec2(std::string_view n, Vec2&) override { vectors.emplace(std::string(n) + ":2"); }
    void visitVec3(std::string_view n, Vec3&) override { vectors.emplace(std::string(n) + ":3"); }
};

std::string vectorOf(const std::string& value, int size) {
    std::string out = "[" + value;
    for (int i = 1; i < size; ++i) {
        out += ", " + value;
    }
    return out + "]";
}

// Whatever the loader accepts must run: every number field of every class, one at a time, at
// the ends of its type. Each either loads and runs a few frames, or is refused; none crashes,
// hangs or (in the sanitizer build) overflows.
TEST(HostileScenes, EveryNumberFieldAtTheEndsOfItsTypeLoadsAndRunsOrIsRefused) {
    const std::vector<std::string> intValues = {"2147483647", "-2147483648", "0"};
    const std::vector<std::string> floatValues = {"3.4e38", "-3.4e38", "1e-45", "0"};
    int loaded = 0, refused = 0;
    for (std::string_view type : ComponentRegistry::instance().names()) {
        if (type == "HookRecorder") {
            continue; // the tests' own, counting without bounds
        }
        NumberFields fields;
        ComponentRegistry::instance().create(type)->visitFields(fields);
        std::vector<std::pair<std::string, std::string>> cases; // field, JSON value
        for (const auto& name : fields.ints) {
            for (const auto& value : intValues) {
                cases.emplace_back(name, value);
            }
        }
        for (const auto& name : fields.floats) {
            for (const auto& value : floatValues) {
                cases.emplace_back(name, value);
            }
        }
        for (const auto& entry : fields.vectors) {
            const auto colon = entry.find(':');
            for (const auto& value : floatValues) {
                cases.emplace_back(entry.substr(0, colon),
                                   vectorOf(value, std::stoi(entry.substr(colon + 1))));
            }
        }
        for (const auto& [field, value] : cases) {
            SCOPED_TRACE(std::string(type) + "." + field + " = " + value);
            HeadlessDriver driver;
            const auto errors = driver.load(
                R"({"nodes": [{"name": "N", "components": [{"type": ")" + std::string(type) +
                R"(", "fields": {")" + field + "\": " + value + "}}]}]}");
            if (errors.empty()) {
                driver.run(3);
                ++loaded;
            } else {
                ++refused;
            }
        }
    }
    EXPECT_GT(loaded, 100);
    EXPECT_GT(refused, 10);
}

// A spawner in a template that copies its own template: each copy spawns copies of itself, as
// fast as a frame allows. The copies stop at the caps, the log says so once, frames go on.
TEST(HostileScenes, ASelfCopyingTemplateStopsAtTheCopyCaps) {
    HeadlessDriver driver;
    ASSERT_TRUE(driver
                    .load(R"({"templates": [{"name": "T", "components": [{"type": "Spawner",
                        "fields": {"spawnTime": 0.0001, "spawnDelay": 0, "enemies": ["#T"]}}]}],
                      "nodes": [{"name": "Seed", "components": [{"type": "Spawner",
                        "fields": {"spawnTime": 0.0001, "spawnDelay": 0, "enemies": ["#T"]}}]}]})")
                    .empty());
    driver.run(40);
    EXPECT_LE(driver.scene().roots().size(), Scene::maxClonedNodes + 1);
    EXPECT_GT(driver.scene().roots().size(), Scene::maxClonedNodes / 2);
    const auto& lines = driver.engine().log().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.starts_with("too many copies of \"T\"");
                            }),
              1);
}

} // namespace
} // namespace nh
