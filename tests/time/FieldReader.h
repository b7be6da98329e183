#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace nh::test {

// Reads one float field of a component by its scene name, private state included.
inline std::optional<float> floatField(Component& c, std::string_view name) {
    class Reader final : public FieldVisitor {
    public:
        explicit Reader(std::string_view n) : name(n) {}
        std::string_view name;
        std::optional<float> value;

    protected:
        void visitBool(std::string_view, bool&) override {}
        void visitInt(std::string_view, int&, const EnumInfo*) override {}
        void visitFloat(std::string_view n, float& v) override {
            if (n == name) {
                value = v;
            }
        }
        void visitString(std::string_view, std::string&) override {}
        void visitVec2(std::string_view, Vec2&) override {}
        void visitVec3(std::string_view, Vec3&) override {}
        void visitColor(std::string_view, Color&) override {}
        void visitColorList(std::string_view, std::vector<Color>&) override {}
        void visitRef(std::string_view, AnyRef&, const RefTarget&) override {}
        void visitRefList(std::string_view, RefListAccess&) override {}
    } reader(name);
    c.visitFields(reader);
    return reader.value;
}

} // namespace nh::test
