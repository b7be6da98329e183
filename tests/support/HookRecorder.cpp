/*
 * Registers the recorder as a scene component and holds the journal its instances share.
 */
#include "support/HookRecorder.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh::test {

using nh::test::HookRecorder;
NH_REGISTER_COMPONENT(HookRecorder);

std::vector<std::string>& HookRecorder::journal() {
    static std::vector<std::string> lines;
    return lines;
}

} // namespace nh::test
