#!/usr/bin/env python3
"""Writes scenes/Main.json, the main scene: the sky, the camera, the 34 ambience scenes, the
special modes, the menus, the overlays and every component that wires them together.

Run it after changing anything here:  python3 scenes/tools/generate_main.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scene_kit import button, comp, label, mesh, node, panel, shape, sound  # noqa: E402
from scene_worlds import SCENE_MATERIALS, scene_contents, scene_templates  # noqa: E402

# The roster, in its fixed order, with each scene's selector key code and the button text.
WEATHER = [("Drizzle", 256, "Drizzle"), ("ModerateRain", 265, "Rain"), ("RainStorm", 264, "Rain storm"),
           ("SnowFlurry", 263, "Snow flurry"), ("ModerateSnow", 262, "Snow"), ("Blizzard", 261, "Blizzard"),
           ("GentleBreeze", 260, "Breeze"), ("ModerateWind", 259, "Wind"), ("StrongGale", 258, "Gale"),
           ("Hail", 257, "Hail"), ("ModerateHail", 112, "Heavy hail"), ("HailStorm", 111, "Hail storm")]
NATURE = [("Waterfall", 114, "Waterfall"), ("RapidStream", 108, "Stream"), ("SeaWaves", 107, "Sea waves"),
          ("BirdChirping", 117, "Birds"), ("CroakingFrog", 116, "Frogs"), ("WhaleCall", 119, "Whales"),
          ("AutumnLeaves", 105, "Autumn leaves"), ("SunShaft", 106, "Forest light"),
          ("NightCrickets", 113, "Crickets"), ("CampFire", 121, "Camp fire"), ("Jungle", 101, "Jungle")]
OTHER = [("TrainJourney", 284, "Train"), ("CarJourney", 100, "Car"), ("PlaneJourney", 286, "Plane"),
         ("WhiteNoise", 102, "White noise"), ("PinkNoise", 283, "Pink noise"), ("BrownNoise", 104, "Brown noise"),
         ("DeskFan", 97, "Desk fan"), ("Cafe", 103, "Cafe"), ("City", 115, "City"),
         ("Heartbeat", 282, "Heartbeat"), ("Shower", 285, "Shower")]
ROSTER = WEATHER + NATURE + OTHER
SELECTOR_CLASS = {name: "Enable" + name for name, _, _ in ROSTER}
SELECTOR_CLASS["RainStorm"] = "EnableRainstorm"

KEY = {"Home": 278, "Backspace": 8, "Z": 122, "X": 120, "C": 99, "V": 118, "B": 98, "N": 110, "F6": 287, "F7": 288,
       "F8": 289, "F9": 290, "F10": 291, "F11": 292, "F12": 293, "F13": 294, "F14": 295,
       "KpPeriod": 266, "KpDivide": 267, "KpMultiply": 268, "Menu": 319}

SCENES = "/Scenes/"


def rgba(hex_, a=1.0):
    h = hex_.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [a]


MATERIALS = {
    **SCENE_MATERIALS,
    "Dial": {"shader": "unlit", "colors": {"_Color": [0.08, 0.1, 0.16, 0.55]}},
    "Hand": {"shader": "unlit", "colors": {"_Color": [0.92, 0.94, 1.0, 0.95]}},
    "SecondHand": {"shader": "unlit", "colors": {"_Color": [1.0, 0.62, 0.42, 0.95]}},
    "Fade": {"shader": "sprite", "colors": {"_Color": [1, 1, 1, 1]}},
    # The scene change: the picture before it gives way to the new scene, never to black.
    "Crossfade": {"shader": "crossfade", "colors": {"_Color": [1, 1, 1, 1]}},
}

CLIPS = {name: {"preset": name} for name, _, _ in ROSTER}
CLIPS.update({
    "Click": {"sound": "click"}, "Pop": {"sound": "pop"}, "Chime": {"sound": "chime"},
    "CricketsNight": {"generator": "crickets", "intensity": 0.5, "gain": -8},
    "BirdsDay": {"generator": "birds", "intensity": 0.6, "gain": -10},
})
MIXER_LAYERS = [("rain", "Rain"), ("wind", "Wind"), ("thunder", "Thunder"), ("birds", "Birds"),
                ("fire", "Fire"), ("waves", "Waves"), ("crickets", "Crickets"), ("cafe", "Cafe")]
for kind, _ in MIXER_LAYERS:
    CLIPS["Layer" + kind.capitalize()] = {"layer": kind}


# ---------------------------------------------------------------------------------------------
# The ambience scenes: one diorama each (scene_worlds.py).

FIRST_SCENE = "Drizzle"


def scenes():
    return node("Scenes", *[node(name, *scene_contents(name), active=name == FIRST_SCENE) for name, _, _ in ROSTER])


# ---------------------------------------------------------------------------------------------
# Special modes.

def meditation():
    guide = "/Special/MeditateButton/Guide"
    def phase(name, diameter, text):
        # The phase's word sits in its circle.
        return node(name, components=[panel((0.5, 0.55), (diameter, diameter), color=(0.75, 0.85, 1.0, 0.28),
                                            radius=diameter / 2, softness=40),
                                      label(text, (0.5, 0.55), (diameter - 30, 40), font=26)], active=False)
    return node("MeditateButton",
                node("Dim", components=[comp("SpriteRenderer", screenSpace=True, color=[0.02, 0.03, 0.08, 0.55])]),
                # The guide's loop runs on /Loops (see loops()), so every session breathes.
                # The guide stays on screen when the menu fades away, and keeps the night's
                # dimming away: it is watched, not used.
                node("Guide", phase("BreathIn", 300, "Breathe in"), phase("BreathHold", 300, "Hold"),
                     phase("BreathOut", 190, "Breathe out"), components=[comp("StaysShown", keepsLit=True)]),
                components=[comp("MusicPlayer", enabled=False, playlist="meditation", volume=0.8)],
                active=False)


# Saved mixes, kept by the desktop program: its buttons send codes no physical key has; the
# program names the six slot buttons after the mixes saved (M recalls the next one in turn).
MIX_SAVE, MIX_DELETE, MIX_SLOTS = 400, 401, [402 + i for i in range(6)]


# The mixer stands between its hint above the home bar and the notice band below the top strip,
# and at 16:9 clear of the clock's corner.
MIXER_WIDTH, MIXER_SHIFT = 760, -41


def saved_mixes():
    top = (0.5, 0.5)
    return node("SavedMixes", components=[
        panel(top, (MIXER_WIDTH, 90), offset=(0, MIXER_SHIFT + 252)),
        button(MIX_SAVE, "Save mix", top, (-300, MIXER_SHIFT + 272), (140, 32), 15),
        button(MIX_DELETE, "Delete mix", top, (-150, MIXER_SHIFT + 272), (140, 32), 15),
        label("Saved mixes: click one, or Page Down for the next", top, (420, 32), (160, MIXER_SHIFT + 272), 15),
        *[button(code, "Empty", top, (-310 + i * 124, MIXER_SHIFT + 232), (118, 32), 13)
          for i, code in enumerate(MIX_SLOTS)]])


def mixer():
    layers = []
    for i, (kind, title) in enumerate(MIXER_LAYERS):
        path = f"/Special/MixerButton/{title}"
        layers.append(node(title, components=[
            comp("Slider", value=0.0 if kind in ("thunder", "cafe") else 0.35, minValue=0, maxValue=1, label=title,
                 anchor=[0.5, 0.5], offset=[-315 + i * 90, MIXER_SHIFT + 20], size=[36, 260]),
            sound("Layer" + kind.capitalize(), 0.35),
            comp("VolumeSlider", volumeSlider=path)]))
    return node("MixerButton",
                node("Backdrop", components=[panel((0.5, 0.5), (MIXER_WIDTH, 350), offset=(0, MIXER_SHIFT + 25)),
                                             label("Mixer: drag each layer to taste", (0.5, 0.5),
                                                   offset=(0, MIXER_SHIFT + 170), font=22),
                                             button(KEY["Backspace"], "Stop mixer", (0.5, 0.5), (290, MIXER_SHIFT + 170),
                                                    (150, 36), 16)]),
                *layers, saved_mixes(), active=False)


def special():
    return node("Special", meditation(), mixer())


# A breathing loop starts once, in its start hook, and ends for good when its node is first
# switched off. Loops whose phase nodes lie in a mode or a scene therefore run on /Loops, a node
# that is never switched off: the phases they switch stay in place, and every session (and every
# return to a noise colour) finds its loop running.
LOOP_TYPES = ("BreatheSpriteLoop", "BreatheSpriteLoop1")


def hoist_loops(tree, into):
    """Moves the loop components found anywhere in `tree` onto the node `into`."""
    kept = []
    for c in tree.get("components", []):
        (into["components"] if c["type"] in LOOP_TYPES else kept).append(c)
    if "components" in tree:
        tree["components"] = kept
    for child in tree.get("children", []):
        hoist_loops(child, into)


def loops(*trees):
    guide = "/Special/MeditateButton/Guide"
    out = node("Loops", components=[comp("BreatheSpriteLoop1", BreathIn=guide + "/BreathIn",
                                         BreathHold=guide + "/BreathHold", BreathOut=guide + "/BreathOut")])
    for tree in trees:
        hoist_loops(tree, out)
    return out


# ---------------------------------------------------------------------------------------------
# The menu.

def ui_sound(clip="Click"):
    return [comp("AudioSource", playOnActivate=False, loop=False, volume=0.6), comp("UISound", Sound="clip:" + clip)]


def scene_buttons(entries, columns, anchor, spacing=(170, 52), size=(160, 44)):
    rows = (len(entries) + columns - 1) // columns
    out = []
    for i, (name, code, text) in enumerate(entries):
        r, c = divmod(i, columns)
        x = (c - (columns - 1) / 2) * spacing[0]
        y = ((rows - 1) / 2 - r) * spacing[1]
        out.append(button(code, text, anchor, (x, y), size))
    return out


# The screen as laid out, in reference units (1280x720; controls scale with the smaller ratio
# of the real screen to it, so what fits here fits every window). From the bottom: the home bar
# (21-65), the panels above it (from 72), the scene list (180-660), and a strip along the top
# (668-712) for the hint, the mixer note, the volume level and the timer note.
PANEL_BOTTOM = 80  # above the home bar's top at 65


def option_panel(name, entries, columns, title):
    rows = (len(entries) + columns - 1) // columns
    height = rows * 52 + 70
    centre = PANEL_BOTTOM + height / 2
    buttons = scene_buttons(entries, columns, (0.5, 0.0), size=(160, 44))
    for b in buttons:  # the grid sits in the panel, below its title
        b["fields"]["offset"][1] += centre - 14
    return node(name, components=[panel((0.5, 0.0), (columns * 170 + 40, height), offset=(0, centre)),
                                  label(title, (0.5, 0.0), offset=(0, PANEL_BOTTOM + height - 24), font=20),
                                  *buttons, *ui_sound()],
                active=False)


def settings_panel():
    items = [(KEY["F6"], "Sleep in 30 min"), (KEY["F7"], "Sleep in 60 min"), (KEY["F8"], "Cancel timer"),
             (KEY["F11"], "Clock"), (KEY["F9"], "Sepia"), (KEY["F10"], "Black and white"),
             (KEY["KpDivide"], "Volume -"), (KEY["KpMultiply"], "Volume +"), (KEY["KpPeriod"], "Mute"),
             (KEY["F12"], "Credits"), (KEY["F13"], "Rate"), (KEY["F14"], "Remove ads")]
    entries = [("", code, text) for code, text in items]
    return option_panel("Settings", entries, 4, "Settings")


LIST_CENTRE = 400  # the scene list's box: 960x432 around this height, below the notice band


def scene_list():
    pages = [("Page1", WEATHER[:6], "Rain and snow"), ("Page2", WEATHER[6:], "Wind and hail"),
             ("Page3", NATURE, "Nature"), ("Page4", OTHER, "Journeys, noise and more")]
    at = (0.5, 0.0)
    # The four pages share one place; the tabs page between them (PageGroup keeps one showing).
    kids = []
    for i, (page, entries, title) in enumerate(pages):
        comps = [label(title, at, (400, 30), (0, LIST_CENTRE + 152), 18)]
        columns = (len(entries) + 5) // 6
        for j, (name, code, text) in enumerate(entries):
            column, row = divmod(j, 6)
            x = (column - (columns - 1) / 2) * 320
            comps.append(button(code, text, at, (x, LIST_CENTRE + 110 - row * 42), (300, 36), 16))
        kids.append(node(page, components=comps, active=i == 0))
    tabs = [button(330 + i, title, at, ((i - 1.5) * 225, LIST_CENTRE - 176), (215, 40), 15)
            for i, (_, _, title) in enumerate(pages)]
    # Closed at start: Home opens the list.
    scroll = node("Scroll", *kids, components=[panel(at, (960, 432), offset=(0, LIST_CENTRE)),
                                               label("Choose a scene", at, (400, 36), (0, LIST_CENTRE + 190), 24),
                                               *tabs], active=False)
    return node("SceneList", scroll)


def home_bar():
    items = [(KEY["Z"], "Weather"), (KEY["C"], "Nature"), (KEY["V"], "Other"), (KEY["B"], "Meditate"),
             (KEY["N"], "Mixer"), (KEY["X"], "Settings"), (KEY["Home"], "Hide menu")]
    buttons = [button(code, text, (0.5, 0.0), ((i - 3) * 165, 43), (150, 44)) for i, (code, text) in enumerate(items)]
    return node("Home", components=buttons)


# What steps aside while something is opened over it (GiveWay): a mode's controls and hint under
# the option panels, the credits and the remote's overlay (its sound plays on); the option panels
# and the list under the remote's overlay; and last the clock, under anything on screen.
OPTION_PANELS = ["/Menu/" + p for p in ("WeatherOptions", "NatureOptions", "Other", "Settings")]


def give_way():
    over_modes = OPTION_PANELS + ["/Overlays/CreditsCard", "/TV/Overlay"]
    # The mixer's controls show with its panel (N opens and closes it; the layers play on).
    return [comp("GiveWay", Own=["/Special/MixerButton", "/Menu/Mixer"], To=over_modes, Panel="/Menu/Mixer"),
            comp("GiveWay", Own=["/Special/MeditateButton/Guide", "/Menu/Meditate"], To=over_modes),
            comp("GiveWay", Own=OPTION_PANELS + ["/Menu/SceneList"], To=["/TV/Overlay"]),
            # The dial's radius: the unit cylinder scaled by 1.5 on the clock's 0.85.
            comp("GiveWay", Own=["/Overlays/Clock"], radius=0.64)]


def menu():
    return node("Menu",
                node("Background", components=[panel((0.5, 0.0), (1200, 60), offset=(0, 43))]),
                # The home bar sits inside the hint's node: the credits close the hint (and with
                # it the bar) along with the list and the backdrop, so the next Home shows all
                # four together again (docs/main-scene.md).
                node("Previous", home_bar(),
                     components=[label("Home shows and hides the menu", (0.0, 1.0), (300, 30), (160, -24), 15,
                                       (0.85, 0.9, 1, 0.7))]),
                scene_list(),
                option_panel("WeatherOptions", WEATHER, 4, "Weather"),
                option_panel("NatureOptions", NATURE, 4, "Nature"),
                option_panel("Other", OTHER, 4, "Other"),
                settings_panel(),
                node("Meditate", components=[panel((0.5, 0.0), (520, 90), offset=(0, PANEL_BOTTOM + 45)),
                                             label("Meditation: breathe with the circle", (0.5, 0.0), (480, 34),
                                                   (0, PANEL_BOTTOM + 62), 20),
                                             label("B again ends the session; a scene key too", (0.5, 0.0), (480, 30),
                                                   (0, PANEL_BOTTOM + 26), 16),
                                             *ui_sound("Chime")], active=False),
                node("Mixer", components=[panel((0.5, 0.0), (620, 56), offset=(0, PANEL_BOTTOM + 28)),
                                          label("N closes this panel, Backspace stops the layers", (0.5, 0.0), (560, 40),
                                                (0, PANEL_BOTTOM + 28), 18),
                                          *ui_sound()], active=False),
                # While the home bar is hidden (Hide menu, the credits), a small control in the
                # corner brings the whole menu back.
                node("Return", components=[button(KEY["Home"], "Menu", (1.0, 0.0), (-62, 30), (96, 36), 15)], active=False),
                # The larger panels, the modes and the remote's overlay take the scene list's place
                # on screen: opening one closes the list.
                node("Exclusive", components=[comp("CloseOnOpen", Panels=["/Menu/" + p for p in
                                                                          ("WeatherOptions", "NatureOptions", "Other",
                                                                           "Settings")]
                                                   + ["/Special/MixerButton", "/Special/MeditateButton",
                                                      "/TV/Overlay/Background"],
                                                   Close="/Menu/SceneList/Scroll"),
                                              comp("PageGroup", **{f"Page{i}": f"/Menu/SceneList/Scroll/Page{i}"
                                                                   for i in range(1, 5)}),
                                              comp("ShowWhenHidden", Watched="/Menu/Previous/Home", Shown="/Menu/Return"),
                                              *give_way()]))


# ---------------------------------------------------------------------------------------------
# Overlays: clock, filters, credits, sleep screen and timers.

def clock():
    face = "/Overlays/Clock/Face"
    def hand(name, length, width, material):
        return node(name, shape("Blade", "cube", material, position=(0, 0, length / 2), scale=(width, 0.02, length)))
    return node("Clock",
                shape("Dial", "cylinder", "Dial", rotation=(90, 0, 0), scale=(1.5, 0.04, 1.5)),
                *[shape("Tick", "cube", "Hand", position=(0.62 * math.sin(i * math.pi / 6), 0.62 * math.cos(i * math.pi / 6), 0.03),
                        rotation=(0, 0, -30 * i), scale=(0.03, 0.12, 0.01)) for i in range(12)],
                # Each hand turns about the face's local Y axis, which points away from the viewer,
                # so growing angles turn the hands clockwise; local Z points to twelve o'clock.
                node("Face", hand("Hours", 0.38, 0.05, "Hand"), hand("Minutes", 0.58, 0.035, "Hand"),
                     hand("Seconds", 0.62, 0.015, "SecondHand"), rotation=(-90, 0, 0), position=(0, 0, 0.05)),
                components=[comp("Clock", hoursTransform=face + "/Hours", minutesTransform=face + "/Minutes",
                                 secondsTransform=face + "/Seconds", continuous=True),
                            # Near the top right corner at any window shape; the position is
                            # where that is in a 16:9 window.
                            comp("CornerAnchor", corner=[1, 1], inset=[0.24, 0.21], depth=5.33)],
                position=(3.6, 3.05, 3.5), scale=0.85, active=False)


# Everything the user started falls silent with the timer: the scene (the sleep screen's
# SleepTimer), the mixer layers and the meditation music (two further delayed switches on the
# sleep screen, which act a moment after it shows). The output glides to silence over the last
# minute first; the fader lives under the timer node, so cancelling the timer (F8) abandons it
# and the level comes back.
SLEEP_FADE_SECONDS = 60
SILENCED_BY_TIMER = ["/Special/MixerButton", "/Special/MeditateButton"]


def sleep_timer(name, seconds):
    path = "/Overlays/" + name
    screen = "/Overlays/SleepScreen"
    note = node("Note", components=[label("", (1.0, 1.0), (280, 30), (-150, -30), 16, (0.85, 0.9, 1, 0.85)),
                                    comp("SleepCountdown", Seconds=seconds), comp("StaysShown")])
    fade = node("Fade", node("Fader", components=[comp("OutputFader", fadeSeconds=SLEEP_FADE_SECONDS)], active=False),
                components=[comp("SleepActivate", objectToActivate=path + "/Fade/Fader",
                                 objectToDeactivate=path + "/Fade/Fader",
                                 SecondsActivate=seconds - SLEEP_FADE_SECONDS,
                                 SecondsDeactivate=SLEEP_FADE_SECONDS + 1)])
    # A sleep screen still showing from an earlier night would swallow this timer's expiry, so
    # choosing a timer closes it first.
    return node(name, note, fade,
                components=[comp("SleepActivate", objectToActivate=screen, objectToDeactivate=path,
                                 SecondsActivate=seconds, SecondsDeactivate=1),
                            comp("SleepActivate", objectToActivate=path + "/Note", objectToDeactivate=screen,
                                 SecondsActivate=0, SecondsDeactivate=0)],
                active=False)


def overlays():
    # The words sit in the middle of the window, where the remote's overlay opens: they give
    # way to it while it shows and come back when it closes; the dimming stays.
    words = node("Words", components=[label("Good night", (0.5, 0.55), font=40),
                                       label("The sleep timer has ended the sound. F8 or Home closes this.",
                                             (0.5, 0.45), (700, 30), font=16, color=(0.8, 0.85, 0.95, 0.8))])
    sleep_screen = node("SleepScreen",
                        node("Card", words, components=[comp("SpriteRenderer", screenSpace=True, color=[0.0, 0.0, 0.02, 0.7]),
                                                        comp("StaysShown")]),
                        components=[comp("SleepTimer", use=["roster"]),
                                    comp("ShowWhenHidden", Watched="/TV/Overlay/Background",
                                         Shown="/Overlays/SleepScreen/Card/Words"),
                                    *[comp("SleepActivate", objectToActivate="/Overlays/SleepScreen", objectToDeactivate=target,
                                           SecondsActivate=0, SecondsDeactivate=0) for target in SILENCED_BY_TIMER]],
                        active=False)
    timers = [sleep_timer(name, seconds) for name, seconds in (("Sleep30min", 1800), ("Sleep60min", 3600))]
    credits = node("CreditsCard", components=[
        panel((0.5, 0.55), (620, 300)),
        label("NightHush", (0.5, 0.55), offset=(0, 100), font=36),
        label("Relaxation and sleep sounds, synthesised live", (0.5, 0.55), (560, 30), (0, 50), 18),
        label("Every sound and picture is made by the program itself.", (0.5, 0.55), (560, 30), (0, 0), 16),
        label("F12 closes the credits", (0.5, 0.55), (560, 30), (0, -70), 15, (0.8, 0.85, 0.95, 0.7)),
        button(KEY["F12"], "Close", (0.5, 0.55), (0, -115), (140, 40), 16), comp("StaysShown")], active=False)
    volume = node("Volume", node("Level", components=[panel((0.5, 1.0), (220, 44), offset=(180, -30)),
                                                       label("", (0.5, 1.0), (200, 36), (180, -30), 20)], active=False),
                  components=[comp("VolumeDisplay", Level="/Overlays/Volume/Level", Text="/Overlays/Volume/Level"),
                              comp("StaysShown")])
    # While the mixer's layers play under a scene (ModeIndicator), a note says so with a way out.
    mixer_playing = node("MixerPlaying", components=[
        panel((0.5, 1.0), (360, 44), offset=(-130, -30)),
        label("Mixer layers playing", (0.5, 1.0), (200, 30), (-200, -30), 15, (0.85, 0.9, 1, 0.85)),
        button(KEY["Backspace"], "Stop mixer", (0.5, 1.0), (-17, -30), (120, 34), 15), comp("StaysShown")],
                         active=False)
    # A page that nothing could open (or another failed request of the device) is said here.
    # It has a band of its own just below the top strip, which no panel reaches.
    notice = node("Notice", node("Card", components=[panel((0.5, 1.0), (560, 36), offset=(0, -78)),
                                                      label("", (0.5, 1.0), (540, 30), (0, -78), 16)],
                                 active=False),
                  components=[comp("DeviceNotice", Shown="/Overlays/Notice/Card", Text="/Overlays/Notice/Card"),
                              comp("StaysShown")])
    # What a person reads rather than operates stays on screen when the idle menu fades away
    # (StaysShown): the volume while it changes, the time a timer has left, what plays under a
    # scene, the device's notices, the credits and the sleep screen. The clock is part of the
    # picture and never fades.
    return node("Overlays", clock(), volume, mixer_playing, notice,
                node("Sepia", components=[comp("SpriteRenderer", screenSpace=True, color=[0.44, 0.3, 0.12, 0.38])], active=False),
                node("BlackWhite", components=[comp("PostProcessFilter", enabled=False)]),
                credits, sleep_screen, *timers, title_card())


def title_card():
    # The program's title over the first moment of the main scene, whose sound already plays;
    # it closes itself.
    return node("TitleCard", components=[
        panel((0.5, 0.5), (4000, 2000), color=rgba("#0B1A2E"), radius=0),
        *TITLE_LABELS,
        comp("SleepActivate", objectToActivate="/Overlays/TitleCard", objectToDeactivate="/Overlays/TitleCard",
             SecondsActivate=0, SecondsDeactivate=1.2)])


# ---------------------------------------------------------------------------------------------
# The TV remote mode: the overlay of 34 selection cards, the carousel and the start-up node.

# Each card of the remote's overlay wears its scene's colour, dark enough for white text.
CARD_COLOURS = {
    "rain": "#28405E", "snow": "#3C4E66", "wind": "#2A5653", "hail": "#46435E",
    "water": "#1F4E6E", "land": "#2F5330", "fire": "#6A3A1E", "journey": "#4A3A5C",
    "noise": "#4E4452", "home": "#5A4430",
}
CARD_KIND = {**{n: k for k, names in (("rain", WEATHER[0:3]), ("snow", WEATHER[3:6]), ("wind", WEATHER[6:9]),
                                      ("hail", WEATHER[9:12])) for n, _, _ in names},
             **{n: "water" for n in ("Waterfall", "RapidStream", "SeaWaves", "WhaleCall", "CroakingFrog")},
             **{n: "land" for n in ("BirdChirping", "AutumnLeaves", "SunShaft", "NightCrickets", "Jungle")},
             "CampFire": "fire",
             **{n: "journey" for n in ("TrainJourney", "CarJourney", "PlaneJourney")},
             **{n: "noise" for n in ("WhiteNoise", "PinkNoise", "BrownNoise", "DeskFan")},
             **{n: "home" for n in ("Cafe", "City", "Heartbeat", "Shower")}}


def card_layout(i):
    # Selection1 is shown only once the overlay is opened by key, so it takes the last place
    # of the grid rather than leaving a gap at its start.
    r, c = divmod((i - 1) % 34, 9)
    return ((c - 4) * 132, 150 - r * 56), (124, 46)


def tv():
    cards = []
    for i, (name, code, text) in enumerate(ROSTER):
        offset, size = card_layout(i)
        comps = [button(code, text, (0.5, 0.5), offset, size, 15)]
        comps[0]["fields"]["color"] = rgba(CARD_COLOURS[CARD_KIND[name]], 0.92)
        if i == 0:
            comps.append(comp("SpriteRenderer", enabled=False, screenSpace=False, sprite="disc", color=[1, 1, 1, 0]))
        cards.append(node(f"Selection{i + 1}", components=comps, active=False))
    selections = {f"Selection{i + 1}": f"/TV/Overlay/Selection{i + 1}" for i in range(34)}
    overlay_fields = dict(selections, Background="/TV/Overlay/Background")
    # The featured scene that Left and Right step through wears a focus ring around its card
    # (not Selection1's: the start-up picker leaves that card hidden).
    slot_index = {name: i for i, (name, _, _) in enumerate(ROSTER)}

    def focus_ring(slot):
        offset, (w, h) = card_layout(slot_index[slot])
        return node("Ring", components=[panel((0.5, 0.5), (w + 10, h + 10), offset=offset, color=(1.0, 0.86, 0.55, 0.95),
                                              radius=12, outline=3)])
    featured = [node(f"Model{i}", focus_ring(slot), components=[label(text, (0.5, 0.5), (400, 34), (0, 228), 26)],
                     active=False)
                for i, (slot, text) in enumerate([("ModerateRain", "Rain at the hut"), ("SeaWaves", "Sea at night"),
                                                  ("CampFire", "Camp fire"), ("TrainJourney", "Train journey"),
                                                  ("SnowFlurry", "Snow flurry")])]
    background = node("Background", *featured, components=[
        # Below the notice band and above the home bar.
        panel((0.5, 0.5), (1240, 528), offset=(0, -16), color=(0.04, 0.05, 0.1, 0.5)),
        label("Left and Right: featured scenes", (0.5, 0.5), (500, 28), (0, 195), 15, (0.8, 0.85, 0.95, 0.8)),
        button(KEY["Menu"], "Close (Menu)", (0.5, 0.5), (0, -230), (200, 44)),
        comp("TVSelection", models=[f"/TV/Overlay/Background/Model{i}" for i in range(5)])], active=False)
    return node("TV",
                node("Overlay", background, *cards),
                node("Opener", components=[comp("UIControllerTVActivate", **overlay_fields, Activate="/TV/Closer",
                                                Deactivate="/TV/Opener")]),
                node("Closer", components=[comp("UIControllerTVDeactivate", enabled=False, **overlay_fields,
                                                Activate="/TV/Closer", Deactivate="/TV/Opener"),
                                           comp("TVCardPick", **overlay_fields, Activate="/TV/Closer",
                                                Deactivate="/TV/Opener")]),
                # The remote's opening phase runs only in living-room mode (StartUpMode): it ends
                # 1.5 s after it starts with the picker of scene cards shown.
                node("StartUp", components=[comp("DestroyObjectTimed", Seconds=1.5),
                                            comp("TVScriptActive", Clock="/Controllers", Image="/Controllers",
                                                 Deactivate="/TV/Closer"),
                                            comp("UIControllerTVEnable", **overlay_fields)], active=False),
                node("Mode", components=[comp("StartUpMode", TVStartUp="/TV/StartUp", Clock="/Controllers",
                                              Image="/Controllers")]))


# ---------------------------------------------------------------------------------------------
# The components that react to keys, all on one node.

def controllers():
    selectors = [comp(SELECTOR_CLASS[name], use=["roster"]) for name, _, _ in ROSTER]
    slots = {name: SCENES + name for name, _, _ in ROSTER}
    menu_fields = {"Home": "/Menu/Previous/Home", "Previous": "/Menu/Previous", "Simulations": "/Menu/SceneList",
                   "Background": "/Menu/Background", "WeatherOptions": "/Menu/WeatherOptions",
                   "NatureOptions": "/Menu/NatureOptions", "Other": "/Menu/Other", "Settings": "/Menu/Settings",
                   "Meditate": "/Menu/Meditate", "Mixer": "/Menu/Mixer", "MeditateButton": "/Special/MeditateButton",
                   "MixerButton": "/Special/MixerButton", "SleepActivate": "/Overlays/SleepScreen",
                   "Credits": "/Overlays/CreditsCard", "MusicPlayerScript": "/Special/MeditateButton"}
    credits = dict(slots, Meditate="/Menu/Meditate", ScrollArea="/Menu/SceneList/Scroll", CreditObject="/Overlays/CreditsCard",
                   Colour="#TransitionEffect", Simulations="/Menu/SceneList", Weather="/Menu/WeatherOptions",
                   Nature="/Menu/NatureOptions", Other="/Menu/Other", Settings="/Menu/Settings", Previous="/Menu/Previous",
                   Menu="/Menu", Background="/Menu/Background", Clock="/Overlays/Clock", Timer1="/Overlays/Sleep30min",
                   Timer2="/Overlays/Sleep60min")
    return node("Controllers", components=[
        *selectors,
        comp("EnableMeditate", **slots, MeditateButton="/Special/MeditateButton", Colour="#TransitionEffect"),
        comp("EnableMixer", **slots, MixerButton="/Special/MixerButton", Colour="#TransitionEffect"),
        comp("Credits", **credits),
        # The scene list's own toggle runs before the menu's, so Home shows and hides the whole
        # menu together (docs/main-scene.md).
        comp("SimulationsControl", Simulations="/Menu/SceneList/Scroll", Page1="/Menu/SceneList/Scroll/Page1",
             Page2="/Menu/SceneList/Scroll/Page2", Page3="/Menu/SceneList/Scroll/Page3", Page4="/Menu/SceneList/Scroll/Page4"),
        comp("MenuUIControl", **menu_fields),
        # Around the writes above: a session of meditation is left cleanly, and the mixer's
        # layers can be stopped and are shown while they play under a scene.
        comp("MeditationSession", MeditateButton="/Special/MeditateButton", MusicPlayerScript="/Special/MeditateButton",
             Scenes="/Scenes", MixerButton="/Special/MixerButton"),
        comp("StopMixer", MixerButton="/Special/MixerButton", Mixer="/Menu/Mixer"),
        comp("ModeIndicator", Mode="/Special/MixerButton", Scenes="/Scenes", Indicator="/Overlays/MixerPlaying",
             Panel="/Menu/Mixer"),
        comp("CloseWithMode", Mode="/Special/MeditateButton", Panel="/Menu/Meditate"),
        comp("CloseWithMode", Mode="/Special/MixerButton", Panel="/Menu/Mixer"),
        comp("SleepControl", Sleep30min="/Overlays/Sleep30min", Sleep60min="/Overlays/Sleep60min",
             SleepActivate="/Overlays/SleepScreen"),
        # Whatever starts a sound once a timer has ended (a scene, the mixer, a session of
        # meditation, by key, button or card) closes the sleep screen, so the picture never says
        # the sound has ended while it plays. The screen's SleepTimer is then ready for the next
        # timer's expiry.
        comp("CloseOnOpen", Panels=[SCENES + name for name, _, _ in ROSTER] + ["/Special/MixerButton",
                                                                              "/Special/MeditateButton"],
             Close="/Overlays/SleepScreen"),
        comp("ClockController", Clock="/Overlays/Clock"),
        comp("ClockControllerTV", enabled=False, Clock="/Overlays/Clock"),
        comp("ImageEffectController", Sepia="/Overlays/Sepia", BlackWhite="/Overlays/BlackWhite",
             PostProcessScript="/Overlays/BlackWhite"),
        comp("ImageEffectControllerTV", enabled=False, BlackWhite="/Overlays/BlackWhite", PostProcessScript="/Overlays/BlackWhite"),
        comp("VolumeControl"), comp("ToggleMute"), comp("RateLink"), comp("RemoveAds"),
        comp("ExitApp"), comp("ScreenshotTaker"), comp("SleepTimeOutNever"),
    ])


def templates():
    fade = node("TransitionEffect", components=[
        comp("SpriteRenderer", screenSpace=True, color=[0.01, 0.015, 0.04, 1], material="material:Crossfade"),
        comp("FadeOutObject", lifetime=0.3)])
    return [fade]


# Day/night members bind, when their `sky` is empty, the current sky at their activation. A scene
# switch activates the new scene before the old one goes off, so a scene entered from a stormy one
# would bind the storm's own sky, which stops with it. Every member and DeviceTime in a scene is
# therefore bound here to the sky that keeps running while its scene plays: the scene's own sky
# where it has one, the main /Sky otherwise.
SKY_MEMBERS = {kind + "At" + cond for kind in ("Light", "Particle", "Audio", "Render")
               for cond in ("Day", "Night", "DayOrTwilight", "NightOrTwilight", "Weather")} | {"DeviceTime"}


def find_sky(tree, path):
    if any(c["type"] == "Sky" for c in tree.get("components", [])):
        return path
    for child in tree.get("children", []):
        found = find_sky(child, path + "/" + child["name"])
        if found:
            return found
    return None


def bind_members(tree, sky):
    for c in tree.get("components", []):
        if c["type"] in SKY_MEMBERS and "sky" not in c.get("fields", {}):
            c.setdefault("fields", {})["sky"] = sky
    for child in tree.get("children", []):
        bind_members(child, sky)


def bind_skies(scenes_node):
    for slot in scenes_node["children"]:
        bind_members(slot, find_sky(slot, SCENES + slot["name"]) or "/Sky")
    return scenes_node


def with_loops(*trees):
    return [*trees, loops(*trees)]


def main_scene():
    roster = {name: SCENES + name for name, _, _ in ROSTER}
    roster.update({"Meditate": "/Menu/Meditate", "ScrollArea": "/Menu/SceneList/Scroll", "Colour": "#TransitionEffect"})
    return {
        "name": "Main",
        "fieldSets": {"roster": roster},
        "materials": MATERIALS,
        "clips": CLIPS,
        "nodes": [
            node("Sky", components=[comp("Sky", latitude=50, weather="Clear"), comp("DeviceTime")]),
            node("Camera", components=[comp("Camera", fieldOfView=55)], position=(0, 2.2, 9), rotation=(8, 180, 0)),
            *with_loops(bind_skies(scenes()), special()), menu(), overlays(), tv(), controllers(),
        ],
        "templates": templates() + scene_templates(),
    }


TITLE_LABELS = [label("NightHush", (0.5, 0.55), (600, 80), font=64),
                label("relaxation and sleep sounds", (0.5, 0.45), (600, 40), font=22, color=(0.8, 0.86, 0.95, 0.85))]


def launch_scene():
    return {
        "name": "Launch",
        "materials": {"Title": {"shader": "gradient", "colors": {"_Color1": rgba("#0B1A2E"), "_Color2": rgba("#1E2F4A")}}},
        "nodes": [
            node("Camera", components=[comp("Camera", fieldOfView=55)], position=(0, 0, 5), rotation=(0, 180, 0)),
            node("Backdrop", components=[mesh("quad", "Title")], scale=(20, 12, 1)),
            node("Title", components=TITLE_LABELS),
            node("Shell", components=[comp("SleepTimeOutNever"), comp("ExitApp"), comp("ScreenshotTaker")]),
            # The main scene takes its place at once, so that its sound starts with the program; the
            # main scene shows the title for a moment.
            node("Hold", node("Go", components=[comp("LoadMain")], active=False),
                 components=[comp("SleepActivate", objectToActivate="/Hold/Go", objectToDeactivate="/Hold/Go",
                                  SecondsActivate=0, SecondsDeactivate=0)]),
        ],
    }


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    write(os.path.join(here, "Main.json"), main_scene())
    write(os.path.join(here, "Launch.json"), launch_scene())
