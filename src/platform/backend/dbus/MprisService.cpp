/*
 * Puts the program on the user's session bus as a media player, through sd-bus. connect() opens
 * the bus, registers two interface tables on one object and claims a name; after that, incoming
 * calls are handled inside sd_bus_process, which process() drives. Data crosses the service object
 * in both directions: bus calls leave commands and a wished volume there for takeCommands() and
 * takeVolume() to collect, while publish() stores the state that the property getters read. A
 * request therefore changes no published property until the owner acts on it and publishes the
 * result.
 */
#include "platform/backend/dbus/MprisService.h"

#include <systemd/sd-bus.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace nh {
namespace {

constexpr const char* objectPath = "/org/mpris/MediaPlayer2";
constexpr const char* rootInterface = "org.mpris.MediaPlayer2";
constexpr const char* playerInterface = "org.mpris.MediaPlayer2.Player";
constexpr const char* trackPrefix = "/io/nighthush/NightHush/scene/";

// The pointer is the one connect() registered with both tables, so the cast holds only for
// callbacks reached through them.
MprisService& self(void* userdata) {
    return *static_cast<MprisService*>(userdata);
}

// The command is a template argument because a table row takes a plain function and userdata
// already carries the service.
template <MprisService::Command command>
int onCommand(sd_bus_message* call, void* userdata, sd_bus_error*) {
    // The command is only queued, so the caller has its reply before the frame loop acts on it.
    self(userdata).request(command);
    return sd_bus_reply_method_return(call, "");
}

// Seeking and opening files mean nothing for endless live sound: accepted and ignored.
int onIgnored(sd_bus_message* call, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(call, "");
}

template <bool value>
int constantBool(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                 sd_bus_error*) {
    // sd-bus reads a 'b' value through a pointer to int; a pointer to a bool would make it read
    // past the single byte.
    const int b = value;
    return sd_bus_message_append_basic(reply, 'b', &b);
}

int constantDouble(sd_bus*, const char*, const char*, const char* property, sd_bus_message* reply,
                   void*, sd_bus_error*) {
    const double one = 1.0;
    const double zero = 0.0;
    return sd_bus_message_append_basic(reply, 'd',
                                       std::strcmp(property, "Position") ? &one : &zero);
}

int position(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
             sd_bus_error*) {
    // The type 'x' is a 64-bit integer, so the variable behind the pointer must be exactly that
    // wide.
    const std::int64_t zero = 0;
    return sd_bus_message_append_basic(reply, 'x', &zero);
}

int identity(sd_bus*, const char*, const char*, const char* property, sd_bus_message* reply, void*,
             sd_bus_error*) {
    return sd_bus_message_append(
        reply, "s", std::strcmp(property, "Identity") ? "io.nighthush.NightHush" : "NightHush");
}

int noStrings(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
              sd_bus_error*) {
    // The 0 is the element count of the array, so no strings follow it and the reply is an empty
    // list.
    return sd_bus_message_append(reply, "as", 0);
}

int playbackStatus(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
                   void* userdata, sd_bus_error*) {
    // State knows only playing or not, so a stopped player is reported as paused too.
    return sd_bus_message_append(reply, "s", self(userdata).state().playing ? "Playing" : "Paused");
}

int getVolume(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata,
              sd_bus_error*) {
    const double v = self(userdata).state().volume;
    return sd_bus_message_append_basic(reply, 'd', &v);
}

int setVolume(sd_bus*, const char*, const char*, const char*, sd_bus_message* value, void* userdata,
              sd_bus_error* error) {
    double v = 0;
    const int r = sd_bus_message_read(value, "d", &v);
    // A negative result handed back to sd-bus becomes an error reply to the client.
    if (r < 0) {
        return r;
    }
    // This has to come before the clamp: comparisons with NaN are false, so std::clamp would pass
    // it through unchanged.
    if (!std::isfinite(v)) {
        return sd_bus_error_set(error, SD_BUS_ERROR_INVALID_ARGS, "The volume is not a number");
    }
    // Finite values out of range move to the nearer end: 1.5 becomes 1.0 and -0.2 becomes 0.0.
    // getVolume keeps giving the old value until publish() stores a new one.
    self(userdata).requestVolume(std::clamp(v, 0.0, 1.0));
    return 0;
}

// Appends one key with a text value to the a{sv} map the caller has open. The value travels as a
// char pointer, so type must be a text type such as 's' or 'o'; with a number type sd-bus would
// read the characters as a number. After the first failure the remaining steps are skipped and
// containers stay open, so the caller must abandon the reply.
int entry(sd_bus_message* reply, const char* key, char type, const char* value) {
    const char signature[2] = {type, 0};
    int r = sd_bus_message_open_container(reply, 'e', "sv");
    if (r >= 0) {
        r = sd_bus_message_append(reply, "s", key);
    }
    if (r >= 0) {
        r = sd_bus_message_open_container(reply, 'v', signature);
    }
    if (r >= 0) {
        r = sd_bus_message_append_basic(reply, type, value);
    }
    if (r >= 0) {
        r = sd_bus_message_close_container(reply);
    }
    if (r >= 0) {
        r = sd_bus_message_close_container(reply);
    }
    return r;
}

// The artist is a list of strings, which entry() cannot write as it handles a single text value.
int artists(sd_bus_message* reply) {
    int r = sd_bus_message_open_container(reply, 'e', "sv");
    if (r >= 0) {
        r = sd_bus_message_append(reply, "s", "xesam:artist");
    }
    if (r >= 0) {
        // Reads as a variant, the signature of its content, then one array element and its text.
        r = sd_bus_message_append(reply, "v", "as", 1, "NightHush");
    }
    if (r >= 0) {
        r = sd_bus_message_close_container(reply);
    }
    return r;
}

int metadata(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata,
             sd_bus_error*) {
    const MprisService::State& s = self(userdata).state();
    int r = sd_bus_message_open_container(reply, 'a', "{sv}");
    // With no scene showing, the array is closed straight away and clients get an empty map
    // instead of an error.
    if (r < 0 || s.sceneSlot.empty()) {
        return r < 0 ? r : sd_bus_message_close_container(reply);
    }
    // A slot "rain" gives "/io/nighthush/NightHush/scene/rain". The id is sent as type 'o', so a
    // slot with characters that an object path forbids, such as a space or a hyphen, makes the
    // whole property fail.
    const std::string track = trackPrefix + s.sceneSlot;
    r = entry(reply, "mpris:trackid", 'o', track.c_str());
    if (r >= 0) {
        r = entry(reply, "xesam:title", 's', s.title.c_str());
    }
    if (r >= 0) {
        r = artists(reply);
    }
    // Without a picture the key is left out, not sent as an empty address.
    if (r >= 0 && !s.artUrl.empty()) {
        r = entry(reply, "mpris:artUrl", 's', s.artUrl.c_str());
    }
    return r < 0 ? r : sd_bus_message_close_container(reply);
}

using C = MprisService::Command;
// Tells clients that the value stays the same while the object exists, so they may cache it.
constexpr auto constant = SD_BUS_VTABLE_PROPERTY_CONST;
constexpr auto changes = SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE;

// Raise is answered but does nothing (CanRaise is false): desktops refuse to let a program
// push its own window to the front.
const sd_bus_vtable rootTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Raise", "", "", onIgnored, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Quit", "", "", onCommand<C::Quit>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_PROPERTY("CanQuit", "b", constantBool<true>, 0, constant),
    SD_BUS_PROPERTY("CanRaise", "b", constantBool<false>, 0, constant),
    SD_BUS_PROPERTY("HasTrackList", "b", constantBool<false>, 0, constant),
    SD_BUS_PROPERTY("Identity", "s", identity, 0, constant),
    SD_BUS_PROPERTY("DesktopEntry", "s", identity, 0, constant),
    SD_BUS_PROPERTY("SupportedUriSchemes", "as", noStrings, 0, constant),
    SD_BUS_PROPERTY("SupportedMimeTypes", "as", noStrings, 0, constant),
    SD_BUS_VTABLE_END};

// The properties marked with changes are the three that publish() announces. Another changing
// property needs both the flag here and a comparison there, or clients keep showing an old value.
const sd_bus_vtable playerTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Next", "", "", onCommand<C::Next>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Previous", "", "", onCommand<C::Previous>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Pause", "", "", onCommand<C::Pause>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("PlayPause", "", "", onCommand<C::PlayPause>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Stop", "", "", onCommand<C::Stop>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Play", "", "", onCommand<C::Play>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Seek", "x", "", onIgnored, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("SetPosition", "ox", "", onIgnored, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("OpenUri", "s", "", onIgnored, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_SIGNAL("Seeked", "x", 0),
    SD_BUS_PROPERTY("PlaybackStatus", "s", playbackStatus, 0, changes),
    SD_BUS_PROPERTY("Rate", "d", constantDouble, 0, constant),
    SD_BUS_PROPERTY("MinimumRate", "d", constantDouble, 0, constant),
    SD_BUS_PROPERTY("MaximumRate", "d", constantDouble, 0, constant),
    SD_BUS_PROPERTY("Metadata", "a{sv}", metadata, 0, changes),
    SD_BUS_WRITABLE_PROPERTY("Volume", "d", getVolume, setVolume, 0,
                             changes | SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_PROPERTY("Position", "x", position, 0, 0),
    SD_BUS_PROPERTY("CanGoNext", "b", constantBool<true>, 0, constant),
    SD_BUS_PROPERTY("CanGoPrevious", "b", constantBool<true>, 0, constant),
    SD_BUS_PROPERTY("CanPlay", "b", constantBool<true>, 0, constant),
    SD_BUS_PROPERTY("CanPause", "b", constantBool<true>, 0, constant),
    SD_BUS_PROPERTY("CanSeek", "b", constantBool<false>, 0, constant),
    SD_BUS_PROPERTY("CanControl", "b", constantBool<true>, 0, constant),
    SD_BUS_VTABLE_END};

// sd-bus reports faults as negative errno values, while strerror expects the positive number.
std::string sentence(int error) {
    return std::strerror(-error);
}

} // namespace

std::unique_ptr<MprisService> MprisService::connect(std::string& why) {
    sd_bus* bus = nullptr;
    if (int r = sd_bus_open_user(&bus); r < 0) {
        why = "no D-Bus session bus (" + sentence(r) + "): the media controls cannot reach it";
        return nullptr;
    }
    std::unique_ptr<MprisService> service(new MprisService(bus));
    // This address stays valid when the unique_ptr is returned, because moving the pointer does
    // not move the object.
    void* userdata = service.get();
    // The tables go in before the name is requested, so a client that sees the name appear finds
    // the object in place. With no slot asked for, the registrations live as long as the bus
    // connection.
    int r = sd_bus_add_object_vtable(bus, nullptr, objectPath, rootInterface, rootTable, userdata);
    if (r >= 0) {
        r = sd_bus_add_object_vtable(bus, nullptr, objectPath, playerInterface, playerTable,
                                     userdata);
    }
    if (r < 0) {
        why = "cannot offer the media controls on D-Bus: " + sentence(r);
        // From here on the service owns the bus, so dropping it on a failure also closes the
        // connection.
        return nullptr;
    }
    // A second copy of the program takes a name of its own, as media players do.
    std::string name = busName;
    r = sd_bus_request_name(bus, name.c_str(), 0);
    // The name belongs to another connection. Process 1234 would then ask for
    // "org.mpris.MediaPlayer2.nighthush.instance1234"; other errors go straight to the check
    // below.
    if (r == -EEXIST) {
        name += ".instance" + std::to_string(::getpid());
        r = sd_bus_request_name(bus, name.c_str(), 0);
    }
    if (r < 0) {
        why = "cannot take the name " + name + " on D-Bus: " + sentence(r);
        return nullptr;
    }
    service->name_ = name;
    return service;
}

// Flushing first sends messages still queued, and may wait for the bus to take them.
MprisService::~MprisService() {
    sd_bus_flush_close_unref(bus_);
}

void MprisService::process() {
    // Each call handles at most one message; a storm of calls waits for the next frame.
    for (int i = 0; i < 64 && sd_bus_process(bus_, nullptr) > 0; ++i) {
    }
}

// Compares with the last published state, so calling it with an unchanged state sends nothing.
void MprisService::publish(const State& state) {
    const bool status = state.playing != state_.playing;
    const bool volume = state.volume != state_.volume;
    // Slot, title and picture are all parts of the one Metadata property, so a change in one of
    // them announces the whole map.
    const bool track = state.sceneSlot != state_.sceneSlot || state.title != state_.title ||
                       state.artUrl != state_.artUrl;
    // Must come before the signals: sd-bus calls the getters to put the new values into them, and
    // those read state_.
    state_ = state;
    if (status) {
        sd_bus_emit_properties_changed(bus_, objectPath, playerInterface, "PlaybackStatus",
                                       nullptr);
    }
    if (volume) {
        sd_bus_emit_properties_changed(bus_, objectPath, playerInterface, "Volume", nullptr);
    }
    if (track) {
        sd_bus_emit_properties_changed(bus_, objectPath, playerInterface, "Metadata", nullptr);
    }
    if (status || volume || track) {
        // This also handles waiting calls, so new commands may be queued during a publish.
        process(); // sends what was queued
    }
}

// Hands over the commands in order of arrival and leaves the queue empty, so each is acted on
// once.
std::vector<MprisService::Command> MprisService::takeCommands() {
    return std::exchange(commands_, {});
}

// Only the latest wish is kept: 0.3 followed by 0.6 before this call gives 0.6.
std::optional<double> MprisService::takeVolume() {
    return std::exchange(volume_, std::nullopt);
}

} // namespace nh
