// The audio callback's render path makes no system call: it runs in a child process under the
// kernel's strict secure-computing mode, which kills a process at its first system call other
// than read, write and exit.

#include "platform/audio/AudioMixer.h"
#include "platform/audio/InterfaceSounds.h"

#include <gtest/gtest.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace nh::audio {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true; // the sanitizer's own bookkeeping makes system calls
#else
constexpr bool sanitized = false;
#endif

TEST(SystemCallTest, TheMixerRendersWithoutASystemCall) {
    if (sanitized) {
        GTEST_SKIP() << "not under the address sanitizer";
    }
    // Everything the main thread would do is queued before the child locks itself down:
    // clip switches cross-fade, volumes ramp, one-shots play out, voices fade away.
    AudioMixer mixer;
    const InterfaceSounds sounds;
    std::vector<AudioMixer::VoiceId> voices;
    for (const char* scene : {"RainStorm", "CampFire", "Cafe", "SeaWaves", "NightCrickets"}) {
        voices.push_back(mixer.createVoice());
        mixer.setClip(voices.back(), AudioClip::scene(scene));
        mixer.setLoop(voices.back(), true);
        mixer.play(voices.back());
    }
    mixer.setClip(voices[0], AudioClip::scene("Drizzle"));
    mixer.setVolume(voices[1], 0.2f);
    mixer.playOneShot(voices[2], sounds.clip("click"), 1.0f);
    mixer.stop(voices[3]);
    mixer.removeVoice(voices[4]);
    mixer.setMasterVolume(0.5f);
    std::vector<float> block(2 * 1024);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (prctl(PR_SET_SECCOMP, SECCOMP_MODE_STRICT) != 0) {
            _exit(2);
        }
        for (int callback = 0; callback < 200; ++callback) {
            mixer.render(block.data(), 1024);
        }
        syscall(SYS_exit, 0); // exit_group, which _exit uses, is not allowed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status))
        << "killed by signal " << WTERMSIG(status) << ": the render path made a system call";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace nh::audio
