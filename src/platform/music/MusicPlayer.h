#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace nh {

// The meditation music player: while enabled it plays an endless playlist of generative tracks;
// disabled, it fades out and stops. Only its enabled flag is switched by the application.
class MusicPlayer final : public Component {
public:
    std::string playlist = "meditation";
    float volume = 0.8f;

    // Defined in the source file, which holds the class's vtable and type information:
    // whoever uses the class links that file in, and with it the class's registration.
    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
