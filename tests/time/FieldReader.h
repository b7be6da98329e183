#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace nh::test {

// Reads one float field of a component by its scene name, private state included.
inline std::optional<float> floatField(Component& c, std::string_view name) {
    class Reader final : public PartialFieldVisitor {
    public:
        explicit Reader(std::string_view n) : name(n) {}
        std::string_view name;
        std::optional<float> value;

    protected:
        void visitFloat(std::string_view n, float& v) override {
            if (n == name) {
                value = v;
            }
        }
    } reader(name);
    c.visitFields(reader);
    return reader.value;
}

} // namespace nh::test
