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
from scene_kit import (button, comp, label, light, mesh, node, panel, particles, shape,  # noqa: E402
                       sound)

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
    "Grass": {"shader": "lit", "colors": {"_Color": rgba("#6E9A5B")}},
    "DarkGrass": {"shader": "lit", "colors": {"_Color": rgba("#3F6B3A")}},
    "Meadow": {"shader": "lit", "colors": {"_Color": rgba("#5E8A4E")}, "textures": {"_MainTex": {"texture": "noise", "scale": [6, 6]}}},
    "Snow": {"shader": "lit", "colors": {"_Color": rgba("#EEF2F7")}, "textures": {"_MainTex": {"texture": "noise", "scale": [4, 4]}}},
    "Sand": {"shader": "lit", "colors": {"_Color": rgba("#D9C59A")}, "textures": {"_MainTex": {"texture": "noise", "scale": [8, 8]}}},
    "Rock": {"shader": "lit", "colors": {"_Color": rgba("#7D7F86")}, "textures": {"_MainTex": {"texture": "noise", "scale": [2, 2]}}},
    "Wood": {"shader": "lit", "colors": {"_Color": rgba("#7A5234")}},
    "DarkWood": {"shader": "lit", "colors": {"_Color": rgba("#4A3020")}},
    "Roof": {"shader": "lit", "colors": {"_Color": rgba("#8A3B2E")}},
    "Metal": {"shader": "lit", "colors": {"_Color": rgba("#9AA4AE")}},
    "Stone": {"shader": "lit", "colors": {"_Color": rgba("#8F8B84")}},
    "Pine": {"shader": "lit", "colors": {"_Color": rgba("#2F5A3C")}},
    "Leaves": {"shader": "lit", "colors": {"_Color": rgba("#4E8B3A")}},
    "Autumn": {"shader": "lit", "colors": {"_Color": rgba("#D9822B")}},
    "AutumnRed": {"shader": "lit", "colors": {"_Color": rgba("#B5452B")}},
    "Trunk": {"shader": "lit", "colors": {"_Color": rgba("#5B4030")}},
    "Window": {"shader": "unlit", "colors": {"_Color": rgba("#FFC27A")}},
    "WindowDark": {"shader": "lit", "colors": {"_Color": rgba("#2B3442")}},
    "Flower": {"shader": "lit", "colors": {"_Color": rgba("#E68FB2")}},
    "Bird": {"shader": "lit", "colors": {"_Color": rgba("#4B4B58")}},
    "Frog": {"shader": "lit", "colors": {"_Color": rgba("#5F8F3A")}},
    "Lily": {"shader": "lit", "colors": {"_Color": rgba("#3E7D45")}},
    "Reed": {"shader": "lit", "colors": {"_Color": rgba("#7A8C4A")}},
    "Water": {"shader": "water", "colors": {"_Color": rgba("#3A7CA5", 0.85)},
              "textures": {"_MainTex": {"texture": "ripples", "scale": [3, 3]}, "_MainTex2": {"texture": "noise", "scale": [2, 2]}}},
    "Pool": {"shader": "water", "colors": {"_Color": rgba("#2F6E96", 0.9)},
             "textures": {"_MainTex": {"texture": "ripples", "scale": [2, 2]}, "_MainTex2": {"texture": "ripples", "scale": [5, 5]}}},
    "Falls": {"shader": "water", "colors": {"_Color": rgba("#CFE6F5", 0.85)},
              "textures": {"_MainTex": {"texture": "noise", "scale": [1, 3]}, "_MainTex2": {"texture": "noise", "scale": [2, 5]}}},
    "Sea": {"shader": "water", "colors": {"_Color": rgba("#2E6F95", 0.92)},
            "textures": {"_MainTex": {"texture": "noise", "scale": [4, 4]}, "_MainTex2": {"texture": "ripples", "scale": [6, 6]}}},
    "Foam": {"shader": "unlit", "colors": {"_Color": [0.95, 0.97, 1, 0.55]}},
    "Deep": {"shader": "gradient", "colors": {"_Color1": rgba("#071A33"), "_Color2": rgba("#1F6A93")}},
    "Whale": {"shader": "unlit", "colors": {"_Color": rgba("#0E2238")}},
    "Ray": {"shader": "unlit", "colors": {"_Color": [0.8, 0.95, 1.0, 0.12]}},
    "Shaft": {"shader": "unlit", "colors": {"_Color": [1.0, 0.95, 0.75, 0.12]}},
    "Tent": {"shader": "lit", "colors": {"_Color": rgba("#C98C4B")}},
    "Ember": {"shader": "unlit", "colors": {"_Color": rgba("#FF7A2E")}},
    "Jungle": {"shader": "lit", "colors": {"_Color": rgba("#2F7A3A")}},
    "JungleLight": {"shader": "lit", "colors": {"_Color": rgba("#59A548")}},
    "Vine": {"shader": "lit", "colors": {"_Color": rgba("#3D5E2A")}},
    "Cabin": {"shader": "lit", "colors": {"_Color": rgba("#3A3F4A")}},
    "Frame": {"shader": "lit", "colors": {"_Color": rgba("#262B33")}},
    "Seat": {"shader": "lit", "colors": {"_Color": rgba("#5D3B4A")}},
    "Hill": {"shader": "lit", "colors": {"_Color": rgba("#577F4B")}},
    "FarHill": {"shader": "lit", "colors": {"_Color": rgba("#7C9C8E")}},
    "Pole": {"shader": "lit", "colors": {"_Color": rgba("#4A4036")}},
    "Road": {"shader": "lit", "colors": {"_Color": rgba("#3A3C40")}},
    "Marking": {"shader": "unlit", "colors": {"_Color": rgba("#E8E2C8")}},
    "Lamp": {"shader": "unlit", "colors": {"_Color": rgba("#FFD9A0")}},
    "Cloud": {"shader": "lit", "colors": {"_Color": [0.97, 0.97, 1.0, 1]}},
    "Wing": {"shader": "lit", "colors": {"_Color": rgba("#C5CCD6")}},
    "WhiteNoise": {"shader": "gradient", "colors": {"_Color1": rgba("#8FA3BF"), "_Color2": rgba("#DCE5F0")}},
    "PinkNoise": {"shader": "gradient", "colors": {"_Color1": rgba("#7B5C8F"), "_Color2": rgba("#E8A3B8")}},
    "BrownNoise": {"shader": "gradient", "colors": {"_Color1": rgba("#4A2E1E"), "_Color2": rgba("#C08A4A")}},
    "Desk": {"shader": "lit", "colors": {"_Color": rgba("#8B6A4A")}},
    "Wall": {"shader": "lit", "colors": {"_Color": rgba("#C9C2B5")}},
    "Fan": {"shader": "lit", "colors": {"_Color": rgba("#DADDE2")}},
    "Blade": {"shader": "lit", "colors": {"_Color": [0.85, 0.9, 0.95, 0.8]}},
    "Paper": {"shader": "lit", "colors": {"_Color": rgba("#F4F1E8")}},
    "Globe": {"shader": "lit", "colors": {"_Color": rgba("#3A7CA5")}, "textures": {"_MainTex": {"texture": "noise"}}},
    "Table": {"shader": "lit", "colors": {"_Color": rgba("#6B4A35")}},
    "Cup": {"shader": "lit", "colors": {"_Color": rgba("#F1EDE4")}},
    "Coffee": {"shader": "lit", "colors": {"_Color": rgba("#3B2418")}},
    "CafeWall": {"shader": "lit", "colors": {"_Color": rgba("#7A5A48")}},
    "Glass": {"shader": "unlit", "colors": {"_Color": [0.35, 0.45, 0.6, 0.35]}},
    "Person": {"shader": "unlit", "colors": {"_Color": [0.1, 0.12, 0.16, 0.7]}},
    "Building": {"shader": "lit", "colors": {"_Color": rgba("#3A4150")}},
    "BuildingLight": {"shader": "lit", "colors": {"_Color": rgba("#55607A")}},
    "Lit": {"shader": "unlit", "colors": {"_Color": rgba("#FFD58A")}},
    "Railing": {"shader": "lit", "colors": {"_Color": rgba("#20242C")}},
    "Heart": {"shader": "gradient", "colors": {"_Color1": rgba("#2A0F2E"), "_Color2": rgba("#7A2450")}},
    "Tile": {"shader": "lit", "colors": {"_Color": rgba("#DDE6EA")}, "textures": {"_MainTex": {"texture": "noise", "scale": [8, 8]}}},
    "Chrome": {"shader": "lit", "colors": {"_Color": rgba("#B8C0C8")}},
    "Dial": {"shader": "unlit", "colors": {"_Color": [0.08, 0.1, 0.16, 0.55]}},
    "Hand": {"shader": "unlit", "colors": {"_Color": [0.92, 0.94, 1.0, 0.95]}},
    "SecondHand": {"shader": "unlit", "colors": {"_Color": [1.0, 0.62, 0.42, 0.95]}},
    "Fade": {"shader": "sprite", "colors": {"_Color": [1, 1, 1, 1]}},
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
# The ambience scenes: one small diorama each, around the origin, seen from the main camera.

def ground(material="Meadow", size=40, y=0.0):
    return node("Ground", components=[mesh("terrain", material)], position=(0, y, -6),
                scale=(size, 3, size))


def hut(x=0.0, z=-3.0):
    return node("Hut",
                shape("Walls", "cube", "Wood", position=(0, 0.8, 0), scale=(2.2, 1.6, 1.8)),
                shape("Roof", "cone", "Roof", position=(0, 2.05, 0), scale=(3.0, 0.9, 2.6)),
                shape("Door", "cube", "DarkWood", position=(-0.45, 0.55, 0.91), scale=(0.5, 1.1, 0.02)),
                node("Window", components=[mesh("quad", "Window"), comp("RenderAtNight")],
                     position=(0.45, 0.95, 0.92), scale=(0.5, 0.4, 1)),
                node("Glow", components=[light(1.6, rgba("#FFC27A"), 6), comp("LightAtNight", fadeTime=3)],
                     position=(0.45, 1.0, 1.6)),
                position=(x, 0, z))


def puddle():
    return node("Puddle", components=[mesh("plane", "Pool"), comp("WaterScroll", scrollSpeed=0.02, scrollSpeedY=0.03,
                                                                   scrollSpeed2=-0.03, scrollSpeedY2=0.01)],
                position=(2.2, 0.05, 0.5), scale=(2.4, 1, 1.4))


def storm_sky(kind="Storm"):
    # A sky of the scene's own: while the scene is on, it is the current sky, so the day/night
    # members below follow it and the renderer darkens for the storm.
    return node("StormSky", components=[comp("Sky", latitude=50, weather=kind), comp("DeviceTime")])


def lightning(every):
    return node("Lightning", components=[comp("Spawner", spawnTime=every, spawnDelay=every * 0.6,
                                              enemies=["#LightningFlash"])])


def rain_scene(name, strength):
    rate = [500, 1500, 3800][strength]
    slant = [0.0, -1.0, -4.0][strength]
    kids = [storm_sky(["", "Fog", "Storm"][strength])] if strength else []
    kids += [
        ground(), hut(), puddle(),
        node("Rain", components=[particles(rate, "streak", [0.05, 0.06, 0.07][strength], 1.2,
                                           speed=0.0, gravity=(slant, -14 - 4 * strength, 0),
                                           shape_size=(24, 0.5, 16), color=(0.78, 0.85, 0.95, 0.55),
                                           max_particles=5000)],
             position=(2, 9, -2)),
        node("Splashes", components=[particles(40 + 60 * strength, "ring", 0.18, 0.5, speed=0.2,
                                               shape_size=(2.2, 0.02, 1.2), color=(0.85, 0.9, 1, 0.5))],
             position=(2.2, 0.08, 0.5)),
        node("Sound", components=[sound(name)]),
    ]
    if strength == 2:
        kids.append(lightning(9))
        kids.append(node("StormClouds", components=[mesh("sphere", "Cloud"), comp("RenderAtWeather", type="Storm")],
                         position=(0, 9, -20), scale=(40, 4, 10)))
    return kids


def pine(x, z, s=1.0, snowy=True):
    return node("Pine",
                shape("Trunk", "cylinder", "Trunk", position=(0, 0.4 * s, 0), scale=(0.25 * s, 0.8 * s, 0.25 * s)),
                shape("Crown", "cone", "Pine", position=(0, 1.6 * s, 0), scale=(1.5 * s, 2.2 * s, 1.5 * s)),
                shape("Cap", "cone", "Snow", position=(0, 2.35 * s, 0), scale=(0.8 * s, 0.9 * s, 0.8 * s)) if snowy else None,
                position=(x, 0, z))


def snow_scene(name, strength):
    rate = [150, 500, 2500][strength]
    wind = [0.3, 1.0, 7.0][strength]
    kids = [storm_sky(["", "Fog", "Storm"][strength])] if strength else []
    kids += [
        ground("Snow"), pine(-4, -4, 1.2), pine(-2.5, -7, 1.6), pine(4.5, -5, 1.4), pine(6, -9, 2.0),
        node("Cabin",
             shape("Walls", "cube", "DarkWood", position=(0, 0.8, 0), scale=(2.4, 1.6, 2)),
             shape("Roof", "cone", "Snow", position=(0, 2.05, 0), scale=(3.2, 0.9, 2.8)),
             node("Window", components=[mesh("quad", "Window"), comp("RenderAtNight")],
                  position=(0.3, 0.9, 1.01), scale=(0.6, 0.45, 1)),
             node("Glow", components=[light(1.8, rgba("#FFC27A"), 7), comp("LightAtNight", fadeTime=3)],
                  position=(0.3, 1.0, 1.8)),
             position=(1, 0, -3)),
        node("Snowfall", components=[particles(rate, "flake", 0.12 - 0.02 * strength, 6 - 2 * strength,
                                               gravity=(wind, -0.8 - 0.6 * strength, 0),
                                               shape_size=(26, 0.5, 16), color=(1, 1, 1, 0.85),
                                               max_particles=4500)],
             position=(-3 - wind, 7, -3)),
        node("Sound", components=[sound(name)]),
    ]
    return kids


def grass_tuft(x, z, s, sway):
    return node("Tuft", components=[mesh("cone", "Grass"), comp("KunaiRotation", xSpeed=0, ySpeed=sway, zSpeed=0)],
                position=(x, 0.3 * s, z), scale=(0.3 * s, 0.9 * s, 0.3 * s))


def wind_scene(name, strength):
    kids = [storm_sky(["", "Dust", "Storm"][strength])] if strength else []
    kids += [
        ground("Meadow"),
        node("Hill", components=[mesh("sphere", "Hill")], position=(0, -6, -14), scale=(30, 10, 16)),
        node("Tree",
             shape("Trunk", "cylinder", "Trunk", position=(0, 1.2, 0), scale=(0.35, 2.4, 0.35)),
             node("Crown", components=[mesh("sphere", "Leaves"),
                                       comp("SgtRotate", DegreesPerSecond=[0, 10 + 25 * strength, 0])],
                  position=(0, 3.0, 0), scale=(2.6, 2.0, 2.6)),
             position=(3, 0, -5)),
        *[grass_tuft(-5 + i * 1.1, -1 - (i % 3), 1 + 0.1 * (i % 4), 20 + 40 * strength) for i in range(9)],
        node("Blown", components=[particles([15, 50, 160][strength], "leaf" if strength < 2 else "disc",
                                            0.12, 4, speed=0.3, gravity=((2, 5, 12)[strength], -0.2, 0),
                                            shape_size=(2, 4, 10), color=(0.55, 0.7, 0.35, 0.8))],
             position=(-10, 1.5, -3)),
        node("Sound", components=[sound(name)]),
    ]
    if strength == 2:
        kids.append(node("Clouds", components=[mesh("sphere", "Cloud"), comp("TranslateObject")],
                         position=(0, 10, -25), scale=(12, 2.5, 4)))
    return kids


def hail_scene(name, strength):
    kids = [storm_sky()] if strength >= 1 else []
    kids += [
        ground("DarkGrass"),
        node("Shed",
             shape("Walls", "cube", "Stone", position=(0, 0.7, 0), scale=(2.6, 1.4, 2)),
             shape("Roof", "cube", "Metal", position=(0, 1.5, 0.2), scale=(3.0, 0.08, 2.6), rotation=(-8, 0, 0)),
             position=(-2, 0, -3)),
        *[shape("Stone", "sphere", "Rock", position=(1 + i * 0.8, 0.15, -1 - (i % 2)), scale=(0.5, 0.3, 0.4))
          for i in range(4)],
        node("Hailstones", components=[particles([120, 400, 1100][strength], "hail", 0.09, 1.0,
                                                 gravity=(0, -18, 0), shape_size=(20, 0.5, 14),
                                                 color=(0.95, 0.97, 1, 0.95), max_particles=2500)],
             position=(0, 9, -2)),
        node("Bounces", components=[particles([30, 90, 220][strength], "hail", 0.06, 0.35, speed=2.5,
                                              gravity=(0, -12, 0), shape_size=(10, 0.05, 6), cone=40,
                                              shape_kind="cone", color=(0.95, 0.97, 1, 0.9))],
             position=(0, 0.05, -1)),
        node("Sound", components=[sound(name)]),
    ]
    if strength == 2:
        kids.append(lightning(12))
    return kids


def waterfall_scene():
    return [
        ground("DarkGrass"),
        shape("CliffLeft", "cube", "Rock", position=(-4, 3, -7), scale=(5, 7, 3)),
        shape("CliffRight", "cube", "Rock", position=(4, 3, -7), scale=(5, 7, 3)),
        node("Falls", components=[mesh("quad", "Falls"),
                                  comp("WaterScroll", scrollSpeed=0.0, scrollSpeedY=0.9, scrollSpeed2=0.0, scrollSpeedY2=1.4,
                                       TilingOnlyY=True, amplitudeY=1.2, amplitudeY2=0.8)],
             position=(0, 3, -5.4), scale=(3, 6.5, 1)),
        node("Pool", components=[mesh("plane", "Pool"), comp("WaterScroll", scrollSpeed=0.05, scrollSpeedY=0.08)],
             position=(0, 0.05, -2.5), scale=(8, 1, 5)),
        node("Mist", components=[particles(60, "disc", 0.9, 3, speed=0.6, gravity=(0, 0.2, 0.1),
                                           shape_size=(3, 0.3, 1), color=(0.9, 0.95, 1, 0.18))],
             position=(0, 0.3, -4.8)),
        node("Sound", components=[sound("Waterfall")]),
    ]


def firefly_swarm(rate=12, at=(0, 1.2, -2), size=(10, 2, 6)):
    return node("Fireflies", components=[particles(rate, "firefly", 0.12, 4, speed=0.15, gravity=(0, 0.05, 0),
                                                  shape_size=size, shape_kind="box", color=(1.0, 0.92, 0.5, 1)),
                                        comp("ParticleAtNight", fadeTime=4)],
                position=at)


def stream_scene():
    return [
        ground("DarkGrass"),
        node("Stream", components=[mesh("plane", "Water"), comp("WaterScroll", scrollSpeed=0.35, scrollSpeedY=0.02,
                                                                 scrollSpeed2=0.55, scrollSpeedY2=-0.03)],
             position=(0, 0.06, -2), scale=(30, 1, 3)),
        *[shape("Rock", "sphere", "Rock", position=(-6 + i * 2.7, 0.2, -2 + (0.9 if i % 2 else -0.8)),
                scale=(0.9, 0.5, 0.7)) for i in range(5)],
        node("Foam", components=[particles(60, "bubble", 0.1, 1.5, speed=0.2, gravity=(1.5, 0, 0),
                                           shape_size=(12, 0.05, 2), color=(1, 1, 1, 0.6))],
             position=(-2, 0.1, -2)),
        firefly_swarm(),
        node("Sound", components=[sound("RapidStream")]),
    ]


def sea_scene():
    return [
        node("Beach", components=[mesh("terrain", "Sand")], position=(0, 0, 2), scale=(40, 1, 12)),
        node("Sea", components=[mesh("plane", "Sea"), comp("WaterScroll", scrollSpeed=0.02, scrollSpeedY=0.05,
                                                           scrollSpeed2=-0.015, scrollSpeedY2=0.03, Tiling=True,
                                                           TilingX=3, amplitudeY=0.5, amplitudeY2=0.35)],
             position=(0, 0.02, -20), scale=(80, 1, 40)),
        node("Swell", components=[mesh("cube", "Foam"), comp("TranslateObject")],
             position=(0, 0.05, -3.5), scale=(6, 0.02, 0.25)),
        node("Spray", components=[particles(40, "disc", 0.3, 2, speed=0.5, gravity=(0, -0.3, 0),
                                            shape_size=(20, 0.1, 0.5), color=(1, 1, 1, 0.3))],
             position=(0, 0.2, -3.2)),
        node("Sound", components=[sound("SeaWaves")]),
    ]


def bird(i):
    x, y = -3 + 1.6 * i, 1.6 + 0.3 * (i % 2)
    return node("Bird", components=[mesh("sphere", "Bird"), comp("RenderAtDay"),
                                   comp("SgtMove", Speed=[0.0, 0.0, 0.0])],
                position=(x, y, -2.5 - (i % 3)), scale=(0.25, 0.18, 0.35))


def birds_scene():
    return [
        ground("Meadow"),
        *[node("Bush", components=[mesh("sphere", "Leaves")], position=(-4 + i * 2.8, 0.6, -4 - (i % 2) * 1.5),
               scale=(2, 1.4, 1.6)) for i in range(4)],
        *[shape("Flower", "sphere", "Flower", position=(-3.5 + i * 1.7, 0.3, -1.5 - (i % 2)), scale=0.25)
          for i in range(5)],
        *[bird(i) for i in range(5)],
        node("Petals", components=[particles(12, "leaf", 0.08, 5, gravity=(0.3, -0.25, 0),
                                             shape_size=(10, 0.5, 4), color=(1, 0.75, 0.85, 0.9))],
             position=(0, 3, -3)),
        node("Sound", components=[sound("BirdChirping")]),
        node("DawnChorus", components=[sound("BirdsDay", 0.6), comp("AudioAtDay", fadeTime=20)]),
    ]


def frogs_scene():
    return [
        ground("DarkGrass"),
        node("Pond", components=[mesh("plane", "Pool"), comp("WaterScroll", scrollSpeed=0.01, scrollSpeedY=0.015,
                                                              scrollSpeed2=-0.012, scrollSpeedY2=0.01)],
             position=(0, 0.05, -3), scale=(12, 1, 7)),
        *[shape("Lily", "cylinder", "Lily", position=(-3 + i * 1.4, 0.07, -2 - (i % 3) * 1.2), scale=(0.8, 0.02, 0.8))
          for i in range(5)],
        *[node("Frog", components=[mesh("sphere", "Frog")], position=(-1.6 + i * 2.6, 0.18, -2.2 - (i % 2) * 1.2),
               scale=(0.35, 0.22, 0.3)) for i in range(3)],
        *[shape("Reed", "cylinder", "Reed", position=(-5.5 + i * 0.35, 0.7, -5.5), scale=(0.06, 1.4 + 0.2 * (i % 3), 0.06))
          for i in range(12)],
        node("Jetty",
             shape("Boards", "cube", "Wood", position=(0, 0.2, 0), scale=(1.2, 0.08, 4)),
             shape("Post", "cylinder", "DarkWood", position=(0.5, 0.8, 1.8), scale=(0.1, 1.4, 0.1)),
             node("Lamp", components=[mesh("sphere", "Lamp"), comp("RenderAtNight")], position=(0.5, 1.55, 1.8), scale=0.2),
             node("LampLight", components=[light(1.5, rgba("#FFC27A"), 6), comp("LightAtNight", fadeTime=3)],
                  position=(0.5, 1.6, 1.8)),
             position=(4, 0, -3)),
        node("Ripples", components=[particles(6, "ring", 0.5, 2.5, shape_size=(10, 0.01, 6), color=(0.8, 0.9, 1, 0.35))],
             position=(0, 0.08, -3)),
        node("Sound", components=[sound("CroakingFrog")]),
    ]


def whale_scene():
    return [
        node("Deep", components=[mesh("quad", "Deep")], position=(0, 2, -30), scale=(120, 60, 1)),
        node("Seabed", components=[mesh("terrain", "Sand")], position=(0, -3, -10), scale=(60, 2, 40)),
        node("Whale",
             shape("Body", "sphere", "Whale", scale=(4.5, 1.2, 1.4)),
             shape("Tail", "cone", "Whale", position=(2.9, 0.1, 0), rotation=(0, 0, -90), scale=(1.4, 1.6, 0.3)),
             components=[comp("TranslateObject")], position=(0, 1.5, -12)),
        *[node("Ray", components=[mesh("quad", "Ray"), comp("RenderAtDay")], position=(-6 + i * 4, 6, -14),
               rotation=(0, 0, 12 - i * 6), scale=(1.2, 16, 1)) for i in range(4)],
        node("Bubbles", components=[particles(25, "bubble", 0.15, 6, speed=0.2, gravity=(0, 0.6, 0),
                                              shape_size=(12, 0.2, 6), color=(0.8, 0.95, 1, 0.6))],
             position=(0, -2.5, -5)),
        node("Sound", components=[sound("WhaleCall")]),
    ]


def tree(x, z, material, s=1.0):
    return node("Tree",
                shape("Trunk", "cylinder", "Trunk", position=(0, 1.0 * s, 0), scale=(0.3 * s, 2 * s, 0.3 * s)),
                shape("Crown", "sphere", material, position=(0, 2.6 * s, 0), scale=(2.2 * s, 2 * s, 2.2 * s)),
                position=(x, 0, z))


def leaves_scene():
    return [
        ground("Meadow"),
        node("Path", components=[mesh("plane", "Sand")], position=(0, 0.03, -2), scale=(2.2, 1, 20), rotation=(0, 25, 0)),
        tree(-3.5, -3, "Autumn"), tree(3.8, -4, "AutumnRed", 1.2), tree(-6, -8, "Autumn", 1.4), tree(6.5, -9, "Autumn", 1.5),
        node("Falling", components=[particles(40, "leaf", 0.22, 7, gravity=(0.4, -0.5, 0),
                                              shape_size=(14, 1, 8), color=rgba("#E08A35", 0.95))],
             position=(0, 4.5, -4)),
        node("Tumbling", components=[mesh("quad", "Autumn"), comp("KunaiRotation", xSpeed=40, ySpeed=70, zSpeed=25)],
             position=(0.8, 1.8, 1.5), scale=0.25),
        node("Sound", components=[sound("AutumnLeaves")]),
    ]


def sunshaft_scene():
    return [
        ground("DarkGrass"),
        *[tree(-6 + i * 3, -6 - (i % 2) * 2, "Pine", 1.4) for i in range(5)],
        *[node("Shaft", components=[mesh("quad", "Shaft"), comp("RenderAtDay")],
               position=(-2 + i * 1.8, 3, -3), rotation=(0, 0, 18), scale=(0.9, 8, 1)) for i in range(3)],
        node("ShaftLight", components=[light(1.2, rgba("#FFE9B0"), 9), comp("LightAtDay", fadeTime=5)], position=(0, 4, -1)),
        node("Motes", components=[particles(30, "disc", 0.05, 8, speed=0.05, gravity=(0.02, 0.01, 0),
                                            shape_size=(6, 4, 3), color=(1, 0.95, 0.8, 0.6)),
                                  comp("ParticleAtDay", fadeTime=5)],
             position=(0, 2.5, -3)),
        firefly_swarm(10, (0, 1.0, -3)),
        node("Sound", components=[sound("SunShaft")]),
    ]


def crickets_scene():
    return [
        ground("DarkGrass"),
        *[grass_tuft(-6 + i * 0.8, -1 - (i % 4) * 0.9, 1.3 + 0.15 * (i % 3), 12) for i in range(16)],
        firefly_swarm(20, (0, 1.0, -3), (12, 2, 6)),
        node("Sound", components=[sound("NightCrickets")]),
        node("NightChorus", components=[sound("CricketsNight", 0.7), comp("AudioAtNight", fadeTime=20)]),
    ]


def campfire_scene():
    return [
        ground("DarkGrass"),
        node("Fire",
             *[shape("Log", "cylinder", "DarkWood", position=(0, 0.12, 0), rotation=(90, i * 60, 0), scale=(0.18, 1.2, 0.18))
               for i in range(3)],
             *[shape("Stone", "sphere", "Stone", position=(0.8 * math.cos(i * 0.785), 0.1, 0.8 * math.sin(i * 0.785)),
                     scale=(0.3, 0.2, 0.3)) for i in range(8)],
             node("Embers", components=[mesh("sphere", "Ember")], position=(0, 0.1, 0), scale=(0.6, 0.15, 0.6)),
             node("Flames", components=[particles(90, "spark", 0.35, 0.8, speed=1.2, gravity=(0, 0.8, 0),
                                                  shape_kind="cone", shape_size=(0.6, 1, 1), cone=10,
                                                  color=(1.0, 0.55, 0.2, 0.85))],
                  position=(0, 0.2, 0)),
             node("Sparks", components=[particles(12, "spark", 0.06, 2.5, speed=1.8, gravity=(0.1, 0.6, 0),
                                                  shape_kind="cone", shape_size=(0.4, 1, 1), cone=20,
                                                  color=(1, 0.75, 0.3, 1))],
                  position=(0, 0.3, 0)),
             node("Smoke", components=[particles(6, "disc", 0.8, 5, speed=0.5, gravity=(0.15, 0.2, 0),
                                                 shape_kind="cone", shape_size=(0.4, 1, 1),
                                                 color=(0.5, 0.5, 0.55, 0.15))],
                  position=(0, 1.2, 0)),
             node("FireLight", components=[light(0.4, rgba("#FF9A4A"), 8),
                                           comp("FireLightScript", minIntensity=1.2, maxIntensity=2.2, fireLight="/Scenes/CampFire/Fire/FireLight")],
                  position=(0, 0.8, 0)),
             position=(0, 0, -1.5)),
        node("Tent", components=[mesh("cone", "Tent")], position=(-3.5, 1, -4.5), scale=(3, 2, 3)),
        node("Sound", components=[sound("CampFire")]),
    ]


def jungle_scene():
    return [
        ground("Jungle"),
        *[node("Leaf", components=[mesh("sphere", "Jungle" if i % 2 else "JungleLight")],
               position=(-7 + i * 1.8, 1 + (i % 3) * 1.2, -4 - (i % 4)), scale=(2.6, 1.0, 1.4), rotation=(0, i * 40, 15 - 10 * (i % 3)))
          for i in range(9)],
        shape("Vine", "cylinder", "Vine", position=(1.5, 3.5, -2), scale=(0.08, 5, 0.08), rotation=(0, 0, 8)),
        node("Mist", components=[particles(15, "disc", 1.6, 8, speed=0.05, gravity=(0.08, 0.01, 0),
                                           shape_size=(14, 1.5, 6), color=(0.85, 0.95, 0.85, 0.12))],
             position=(0, 0.8, -4)),
        node("Drips", components=[particles(20, "streak", 0.04, 0.8, gravity=(0, -9, 0), shape_size=(10, 0.2, 5),
                                            color=(0.8, 0.95, 1, 0.6))],
             position=(0, 4.5, -3)),
        firefly_swarm(14, (0, 1.2, -3)),
        node("Sound", components=[sound("Jungle")]),
    ]


def window_frame(material="Frame", inner=(6.0, 3.4), y=2.1, z=3.0):
    w, h = inner
    return node("WindowFrame",
                shape("Top", "cube", material, position=(0, y + h / 2 + 1.5, z), scale=(w + 8, 3, 0.2)),
                shape("Bottom", "cube", material, position=(0, y - h / 2 - 1.5, z), scale=(w + 8, 3, 0.2)),
                shape("Left", "cube", material, position=(-w / 2 - 2.5, y, z), scale=(5, h + 6, 0.2)),
                shape("Right", "cube", material, position=(w / 2 + 2.5, y, z), scale=(5, h + 6, 0.2)))


def wall_with_window(material, inner, y, z, border=16.0):
    """A wall as wide as the view with a window hole of `inner` size centred at height y."""
    w, h = inner
    return node("Wall",
                shape("Above", "cube", material, position=(0, y + h / 2 + border / 2, z), scale=(w + 2 * border, border, 0.2)),
                shape("Below", "cube", material, position=(0, y - h / 2 - border / 2, z), scale=(w + 2 * border, border, 0.2)),
                shape("Left", "cube", material, position=(-w / 2 - border / 2, y, z), scale=(border, h, 0.2)),
                shape("Right", "cube", material, position=(w / 2 + border / 2, y, z), scale=(border, h, 0.2)))


def train_scene():
    poles = [node("Pole", shape("Post", "cylinder", "Pole", position=(0, 1.8, 0), scale=(0.12, 3.6, 0.12)),
                  shape("Arm", "cube", "Pole", position=(0, 3.5, 0), scale=(0.8, 0.08, 0.08)),
                  position=(-25 + i * 12.5, 0, -4)) for i in range(4)]
    hills = [node("FarHill", components=[mesh("sphere", "FarHill")], position=(-75 + i * 37.5, -2, -40),
                  scale=(30, 12 + 3 * (i % 3), 10)) for i in range(4)]
    return [
        ground("Meadow"),
        node("Poles", *poles),
        node("Hills", *hills),
        node("Loops", components=[comp("EndlessLoop", RoadPieces=[f"/Scenes/TrainJourney/Poles/Pole" for _ in range(0)]),
                                  ]),
        window_frame("Cabin"),
        node("CabinLamp", components=[light(1.0, rgba("#FFD9A0"), 5), comp("LightAtNight", fadeTime=3)], position=(0, 3.5, 4.5)),
        node("Sound", components=[sound("TrainJourney")]),
    ]


def journey_loops(scene, group, count, loop_class):
    """An EndlessLoop component moving every child of a group node."""
    return comp(loop_class, RoadPieces=[f"/Scenes/{scene}/{group}/{i}" for i in range(count)])


def numbered(items):
    for i, n in enumerate(items):
        n["name"] = str(i)
    return items


def train_scene2():
    poles = numbered([node("Pole", shape("Post", "cylinder", "Pole", position=(0, 1.8, 0), scale=(0.12, 3.6, 0.12)),
                           shape("Arm", "cube", "Pole", position=(0, 3.5, 0), scale=(0.9, 0.08, 0.08)),
                           position=(-25 + i * 12.5, 0, -3)) for i in range(4)])
    hills = numbered([node("Hill", components=[mesh("sphere", "FarHill")], position=(-75 + i * 37.5, -3, -40),
                           scale=(34, 12 + 4 * (i % 3), 10)) for i in range(4)])
    return [
        ground("Meadow"),
        node("Poles", *poles, components=[journey_loops("TrainJourney", "Poles", 4, "EndlessLoop")]),
        node("Hills", *hills, components=[journey_loops("TrainJourney", "Hills", 4, "EndlessLoop1")]),
        window_frame("Cabin"),
        node("CabinLamp", components=[light(1.0, rgba("#FFD9A0"), 5), comp("LightAtNight", fadeTime=3)], position=(0, 3.5, 4.5)),
        node("Sound", components=[sound("TrainJourney")]),
    ]


def car_scene():
    marks = numbered([shape("Mark", "cube", "Marking", position=(-75 + i * 15, 0.03, -2), scale=(3, 0.02, 0.15))
                      for i in range(10)])
    lamps = numbered([node("Lamp", shape("Post", "cylinder", "Pole", position=(0, 2, 0), scale=(0.1, 4, 0.1)),
                           node("Bulb", components=[mesh("sphere", "Lamp")], position=(0, 4, 0.4), scale=0.25),
                           position=(-75 + i * 30, 0, -5)) for i in range(5)])
    return [
        ground("DarkGrass"),
        shape("Road", "plane", "Road", position=(0, 0.02, -2), scale=(200, 1, 5)),
        node("Marks", *marks, components=[journey_loops("CarJourney", "Marks", 10, "EndlessLoop1")]),
        node("Lamps", *lamps, components=[journey_loops("CarJourney", "Lamps", 5, "EndlessLoop1")]),
        window_frame("Frame", (8, 3.0), 2.0, 3.5),
        node("Headlights", components=[light(2.0, rgba("#FFF1D0"), 14), comp("LightAtNight", fadeTime=2)], position=(0, 1, 0)),
        node("Sound", components=[sound("CarJourney")]),
    ]


def plane_scene():
    clouds = numbered([node("Cloud", components=[mesh("sphere", "Cloud")], position=(-75 + i * 25, -2 - (i % 2), -8 - 4 * (i % 3)),
                            scale=(9, 2.2, 5)) for i in range(6)])
    return [
        node("Clouds", *clouds, components=[journey_loops("PlaneJourney", "Clouds", 6, "EndlessLoop1")]),
        node("Wing", components=[mesh("cube", "Wing")], position=(4, 0.2, -4), rotation=(0, 20, -4), scale=(9, 0.15, 2)),
        node("WingLight", components=[mesh("sphere", "SecondHand"), comp("RenderAtNight")], position=(8.2, 0.25, -5.5), scale=0.2),
        node("WingGlow", components=[light(1.0, (1, 0.3, 0.3, 1), 4), comp("LightAtNight")], position=(8.2, 0.4, -5.5)),
        window_frame("Wing", (4.5, 3.2), 2.1, 3.0),
        node("Sound", components=[sound("PlaneJourney")]),
    ]


NOISE_COLOURS = {
    "WhiteNoise": ([rgba("#8FA3BF"), rgba("#DCE5F0")], [rgba("#A7B4C9"), rgba("#F2F5FA")]),
    "PinkNoise": ([rgba("#7B5C8F"), rgba("#E8A3B8")], [rgba("#8E6A9E"), rgba("#F0B7C3")]),
    "BrownNoise": ([rgba("#4A2E1E"), rgba("#C08A4A")], [rgba("#5C3A24"), rgba("#A8743C")]),
}


def noise_scene(name):
    (a_bottom, a_top), (b_bottom, b_top) = NOISE_COLOURS[name]
    base = f"/Scenes/{name}/Drift"
    return [
        node("Backdrop", components=[mesh("quad", name)], position=(0, 1.5, -6), scale=(44, 28, 1)),
        # Two colour targets shown in turn by a slow two-phase loop; each drives the shared
        # gradient toward its own colours while it is on.
        node("Drift",
             node("Warm", components=[comp("ColourChange", m_Material="material:" + name, fadeSpeed=0.12,
                                           BottomColor=a_bottom, TopColor=a_top)]),
             node("Cool", active=False, components=[comp("ColourChange", m_Material="material:" + name, fadeSpeed=0.12,
                                                         BottomColor=b_bottom, TopColor=b_top)]),
             components=[comp("BreatheSpriteLoop", BreathIn=base + "/Warm", BreathOut=base + "/Cool")]),
        node("Specks", components=[particles(8, "disc", 0.08, 10, speed=0.05, gravity=(0.02, 0.02, 0),
                                             shape_size=(10, 6, 3), color=(1, 1, 1, 0.35))],
             position=(0, 1.5, -3)),
        node("Sound", components=[sound(name)]),
    ]


def fan_scene():
    return [
        shape("Wall", "cube", "Wall", position=(0, 4, -4), scale=(44, 16, 0.2)),
        shape("Floor", "cube", "DarkWood", position=(0, -0.05, 2), scale=(44, 0.1, 14)),
        shape("Desk", "cube", "Desk", position=(0, 0.9, -1.5), scale=(6, 0.15, 2.6)),
        *[shape("Leg", "cube", "DarkWood", position=(x, 0.42, z), scale=(0.12, 0.84, 0.12))
          for x in (-2.8, 2.8) for z in (-2.6, -0.4)],
        node("Fan",
             shape("Base", "cylinder", "Fan", position=(0, 0.05, 0), scale=(0.8, 0.1, 0.8)),
             shape("Stem", "cylinder", "Fan", position=(0, 0.55, 0), scale=(0.1, 1, 0.1)),
             node("Head",
                  shape("Motor", "sphere", "Fan", scale=(0.35, 0.35, 0.45)),
                  node("Blades",
                       *[shape("Blade", "cube", "Blade", position=(0.35 * math.cos(i * 2.094), 0, 0.35 * math.sin(i * 2.094)) if False else (0, 0, 0),
                               rotation=(0, i * 120, 0), scale=(0.18, 0.02, 0.8)) for i in range(3)],
                       components=[comp("SgtRotate", DegreesPerSecond=[0, 600, 0])],
                       position=(0, 0, 0.3), rotation=(90, 0, 0)),
                  position=(0, 1.1, 0)),
             position=(-1.2, 0.98, -1.5)),
        node("Globe", components=[mesh("sphere", "Globe"), comp("RotateObject")], position=(1.6, 1.35, -1.6), scale=0.6),
        shape("Paper", "cube", "Paper", position=(0.4, 0.99, -1.1), rotation=(0, 12, 0), scale=(0.6, 0.01, 0.8)),
        node("DeskLamp", components=[light(1.4, rgba("#FFD9A0"), 5), comp("LightAtNight", fadeTime=3)], position=(2.2, 2.2, -1)),
        node("Sound", components=[sound("DeskFan")]),
    ]


def cafe_scene():
    people = numbered([node("Person", components=[mesh("cube", "Person")], position=(-75 + i * 37.5, 1.2, -7),
                            scale=(0.6, 2.2, 0.4)) for i in range(4)])
    return [
        wall_with_window("CafeWall", (9, 3.6), 2.6, -4.1),
        shape("Floor", "cube", "DarkWood", position=(0, -0.05, 1), scale=(44, 0.1, 12)),
        node("Street", components=[mesh("plane", "Road")], position=(0, 0, -8), scale=(40, 1, 6)),
        node("People", *people, components=[journey_loops("Cafe", "People", 4, "EndlessLoop1")]),
        node("RainOutside", components=[particles(500, "streak", 0.04, 1.0, gravity=(0, -12, 0), shape_size=(16, 0.5, 3),
                                                  color=(0.8, 0.85, 0.95, 0.45), max_particles=1000)],
             position=(0, 7, -6)),
        shape("Glass", "quad", "Glass", position=(0, 2.6, -4.05), scale=(9, 3.6, 1)),
        shape("Table", "cylinder", "Table", position=(0, 0.9, -1.5), scale=(2.4, 0.08, 2.4)),
        shape("Cup", "cylinder", "Cup", position=(0.2, 1.12, -1.3), scale=(0.35, 0.35, 0.35)),
        shape("Coffee", "cylinder", "Coffee", position=(0.2, 1.29, -1.3), scale=(0.3, 0.01, 0.3)),
        node("Steam", components=[particles(6, "disc", 0.25, 3, speed=0.25, gravity=(0.03, 0.1, 0),
                                            shape_size=(0.15, 0.05, 0.15), color=(1, 1, 1, 0.2))],
             position=(0.2, 1.35, -1.3)),
        node("Warm", components=[light(1.6, rgba("#FFC88A"), 9)], position=(-1, 3, 0)),
        node("Sound", components=[sound("Cafe")]),
    ]


def city_scene():
    buildings = []
    for i in range(9):
        h = 4 + (i * 7 % 5) * 1.8
        buildings.append(node("Building",
                              shape("Block", "cube", "Building" if i % 2 else "BuildingLight", position=(0, h / 2, 0), scale=(2.2, h, 2)),
                              *[node("Window", components=[mesh("quad", "Lit"), comp("RenderAtNight")],
                                     position=(-0.5 + (j % 2), 1 + 1.2 * (j // 2), 1.01), scale=(0.35, 0.4, 1))
                                for j in range(int(h // 1.2) * 2 - 2) if (i + j) % 3],
                              position=(-10 + i * 2.6, -2, -12 - (i % 3) * 2)))
    cars = numbered([node("Car", components=[mesh("sphere", "Lamp")], position=(-75 + i * 30, -1.8, -6), scale=(0.3, 0.15, 0.3))
                     for i in range(5)])
    return [
        node("Ground", components=[mesh("plane", "Road")], position=(0, -2, -8), scale=(60, 1, 30)),
        node("Skyline", *buildings),
        node("Traffic", *cars, components=[journey_loops("City", "Traffic", 5, "EndlessLoop1")]),
        shape("Balcony", "cube", "Railing", position=(0, 0.5, 2), scale=(14, 0.1, 0.3)),
        *[shape("Bar", "cube", "Railing", position=(-6 + i, 0, 2), scale=(0.05, 1, 0.05)) for i in range(13)],
        node("Sound", components=[sound("City")]),
    ]


def heartbeat_scene():
    return [
        node("Glow", components=[mesh("quad", "Heart")], position=(0, 1.5, -6), scale=(44, 28, 1)),
        node("Beat", components=[comp("Spawner", spawnTime=1.0, spawnDelay=0.2, enemies=["#HeartPulse"])],
             position=(0, 2.2, -2)),
        node("Sound", components=[sound("Heartbeat")]),
    ]


def shower_scene():
    return [
        shape("Wall", "cube", "Tile", position=(0, 4, -3.5), scale=(44, 16, 0.2)),
        shape("Floor", "cube", "Tile", position=(0, -0.1, 2), scale=(44, 0.2, 14)),
        node("ShowerHead", shape("Pipe", "cylinder", "Chrome", position=(0, -0.6, 0), scale=(0.06, 1.2, 0.06)),
             shape("Head", "cylinder", "Chrome", scale=(0.5, 0.08, 0.5)),
             position=(0, 4.2, -2.4)),
        node("Water", components=[particles(900, "streak", 0.05, 0.6, speed=1, gravity=(0, -14, 0), shape_kind="cone",
                                            shape_size=(0.45, 1, 1), cone=8, color=(0.85, 0.92, 1, 0.55),
                                            max_particles=1500)],
             position=(0, 4.1, -2.4), rotation=(180, 0, 0)),
        node("Steam", components=[particles(10, "disc", 1.5, 6, speed=0.1, gravity=(0.02, 0.08, 0), shape_size=(4, 1, 2),
                                            color=(1, 1, 1, 0.12))],
             position=(0, 0.5, -2)),
        node("BathroomLight", components=[light(1.4, rgba("#F5F7FF"), 10)], position=(0, 5, 0)),
        node("Sound", components=[sound("Shower")]),
    ]


def scene_contents(name):
    for group, builder in ((["Drizzle", "ModerateRain", "RainStorm"], rain_scene),
                           (["SnowFlurry", "ModerateSnow", "Blizzard"], snow_scene),
                           (["GentleBreeze", "ModerateWind", "StrongGale"], wind_scene),
                           (["Hail", "ModerateHail", "HailStorm"], hail_scene)):
        if name in group:
            return builder(name, group.index(name))
    return {"Waterfall": waterfall_scene, "RapidStream": stream_scene, "SeaWaves": sea_scene,
            "BirdChirping": birds_scene, "CroakingFrog": frogs_scene, "WhaleCall": whale_scene,
            "AutumnLeaves": leaves_scene, "SunShaft": sunshaft_scene, "NightCrickets": crickets_scene,
            "CampFire": campfire_scene, "Jungle": jungle_scene, "TrainJourney": train_scene2,
            "CarJourney": car_scene, "PlaneJourney": plane_scene, "DeskFan": fan_scene, "Cafe": cafe_scene,
            "City": city_scene, "Heartbeat": heartbeat_scene, "Shower": shower_scene,
            }.get(name, lambda: noise_scene(name))()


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
                node("Guide", phase("BreathIn", 300, "Breathe in"), phase("BreathHold", 300, "Hold"),
                     phase("BreathOut", 190, "Breathe out")),
                components=[comp("MusicPlayer", enabled=False, playlist="meditation", volume=0.8)],
                active=False)


def mixer():
    layers = []
    for i, (kind, title) in enumerate(MIXER_LAYERS):
        path = f"/Special/MixerButton/{title}"
        layers.append(node(title, components=[
            comp("Slider", value=0.0 if kind in ("thunder", "cafe") else 0.35, minValue=0, maxValue=1, label=title,
                 anchor=[0.5, 0.5], offset=[-315 + i * 90, 20], size=[36, 260]),
            sound("Layer" + kind.capitalize(), 0.35),
            comp("VolumeSlider", volumeSlider=path)]))
    return node("MixerButton",
                node("Backdrop", components=[panel((0.5, 0.5), (800, 380), offset=(0, 10)),
                                             label("Mixer: drag each layer to taste", (0.5, 0.5), offset=(0, 170), font=22),
                                             button(KEY["Backspace"], "Stop mixer", (0.5, 0.5), (300, 170), (150, 36), 16)]),
                *layers, active=False)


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


LIST_CENTRE = 420  # the scene list's box: 960x480 around this height


def scene_list():
    pages = [("Page1", WEATHER[:6], "Rain and snow"), ("Page2", WEATHER[6:], "Wind and hail"),
             ("Page3", NATURE, "Nature"), ("Page4", OTHER, "Journeys, noise and more")]
    at = (0.5, 0.0)
    # The four pages share one place; the tabs page between them (PageGroup keeps one showing).
    kids = []
    for i, (page, entries, title) in enumerate(pages):
        comps = [label(title, at, (400, 30), (0, LIST_CENTRE + 165), 18)]
        columns = (len(entries) + 5) // 6
        for j, (name, code, text) in enumerate(entries):
            column, row = divmod(j, 6)
            x = (column - (columns - 1) / 2) * 320
            comps.append(button(code, text, at, (x, LIST_CENTRE + 120 - row * 42), (300, 36), 16))
        kids.append(node(page, components=comps, active=i == 0))
    tabs = [button(330 + i, title, at, ((i - 1.5) * 225, LIST_CENTRE - 200), (215, 40), 15)
            for i, (_, _, title) in enumerate(pages)]
    # Closed at start: Home opens the list.
    scroll = node("Scroll", *kids, components=[panel(at, (960, 480), offset=(0, LIST_CENTRE)),
                                               label("Choose a scene", at, (400, 36), (0, LIST_CENTRE + 205), 24),
                                               *tabs], active=False)
    return node("SceneList", scroll)


def home_bar():
    items = [(KEY["Z"], "Weather"), (KEY["C"], "Nature"), (KEY["V"], "Other"), (KEY["B"], "Meditate"),
             (KEY["N"], "Mixer"), (KEY["X"], "Settings"), (KEY["Home"], "Hide menu")]
    buttons = [button(code, text, (0.5, 0.0), ((i - 3) * 165, 43), (150, 44)) for i, (code, text) in enumerate(items)]
    return node("Home", components=buttons)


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
                                              comp("ShowWhenHidden", Watched="/Menu/Previous/Home", Shown="/Menu/Return")]))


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
                                 secondsTransform=face + "/Seconds", continuous=True)],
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
                                    comp("SleepCountdown", Seconds=seconds)])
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
    sleep_screen = node("SleepScreen",
                        node("Card", components=[comp("SpriteRenderer", screenSpace=True, color=[0.0, 0.0, 0.02, 0.7]),
                                                 label("Good night", (0.5, 0.55), font=40),
                                                 label("The sleep timer has ended the sound. F8 or Home closes this.",
                                                       (0.5, 0.45), (700, 30), font=16, color=(0.8, 0.85, 0.95, 0.8))]),
                        components=[comp("SleepTimer", use=["roster"]),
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
        button(KEY["F12"], "Close", (0.5, 0.55), (0, -115), (140, 40), 16)], active=False)
    volume = node("Volume", node("Level", components=[panel((0.5, 1.0), (220, 44), offset=(180, -30)),
                                                       label("", (0.5, 1.0), (200, 36), (180, -30), 20)], active=False),
                  components=[comp("VolumeDisplay", Level="/Overlays/Volume/Level", Text="/Overlays/Volume/Level")])
    # While the mixer's layers play under a scene (ModeIndicator), a note says so with a way out.
    mixer_playing = node("MixerPlaying", components=[
        panel((0.5, 1.0), (360, 44), offset=(-130, -30)),
        label("Mixer layers playing", (0.5, 1.0), (200, 30), (-200, -30), 15, (0.85, 0.9, 1, 0.85)),
        button(KEY["Backspace"], "Stop mixer", (0.5, 1.0), (-17, -30), (120, 34), 15)], active=False)
    # A page that nothing could open (or another failed request of the device) is said here.
    notice = node("Notice", node("Card", components=[panel((0.5, 0.0), (760, 44), offset=(0, 690 - 30 - 44)),
                                                      label("", (0.5, 0.0), (740, 36), (0, 690 - 30 - 44), 16)],
                                 active=False),
                  components=[comp("DeviceNotice", Shown="/Overlays/Notice/Card", Text="/Overlays/Notice/Card")])
    return node("Overlays", clock(), volume, mixer_playing, notice,
                node("Sepia", components=[comp("SpriteRenderer", screenSpace=True, color=[0.44, 0.3, 0.12, 0.38])], active=False),
                node("BlackWhite", components=[comp("PostProcessFilter", enabled=False)]),
                credits, sleep_screen, *timers)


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
    featured = [node(f"Model{i}", focus_ring(slot), components=[label(text, (0.5, 0.5), (400, 40), (0, 245), 26)],
                     active=False)
                for i, (slot, text) in enumerate([("ModerateRain", "Rain at the hut"), ("SeaWaves", "Sea at night"),
                                                  ("CampFire", "Camp fire"), ("TrainJourney", "Train journey"),
                                                  ("SnowFlurry", "Snow flurry")])]
    background = node("Background", *featured, components=[
        panel((0.5, 0.5), (1240, 560), color=(0.04, 0.05, 0.1, 0.5)),
        label("Left and Right: featured scenes", (0.5, 0.5), (500, 28), (0, 205), 15, (0.8, 0.85, 0.95, 0.8)),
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
        comp("ModeIndicator", Mode="/Special/MixerButton", Scenes="/Scenes", Indicator="/Overlays/MixerPlaying"),
        comp("SleepControl", Sleep30min="/Overlays/Sleep30min", Sleep60min="/Overlays/Sleep60min",
             SleepActivate="/Overlays/SleepScreen"),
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
        comp("SpriteRenderer", screenSpace=True, color=[0.01, 0.015, 0.04, 1], material="material:Fade"),
        comp("FadeOutObject", lifetime=0.3)])
    flash = node("LightningFlash", components=[
        comp("SpriteRenderer", screenSpace=True, color=[0.85, 0.9, 1.0, 0.35], material="material:Fade"),
        comp("FadeOutObject", lifetime=0.08)])
    pulse = node("HeartPulse", components=[
        comp("Panel", anchor=[0.5, 0.55], size=[360, 360], color=[1.0, 0.35, 0.5, 0.35], cornerRadius=180, softness=60),
        comp("DestroyObjectTimed", Seconds=0.35)])
    return [fade, flash, pulse]


# Day/night members bind, when their `sky` is empty, the current sky at their activation. A scene
# switch activates the new scene before the old one goes off, so a scene entered from a stormy one
# would bind the storm's own sky, which stops with it. Every member and DeviceTime in a scene is
# therefore bound here to the sky that keeps running while its scene plays: the scene's own sky
# where it has one, the main /Sky otherwise.
SKY_MEMBERS = {kind + "At" + cond for kind in ("Light", "Particle", "Audio", "Render")
               for cond in ("Day", "Night", "Weather")} | {"DeviceTime"}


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
        "templates": templates(),
    }


def launch_scene():
    return {
        "name": "Launch",
        "materials": {"Title": {"shader": "gradient", "colors": {"_Color1": rgba("#0B1A2E"), "_Color2": rgba("#1E2F4A")}}},
        "nodes": [
            node("Camera", components=[comp("Camera", fieldOfView=55)], position=(0, 0, 5), rotation=(0, 180, 0)),
            node("Backdrop", components=[mesh("quad", "Title")], scale=(20, 12, 1)),
            node("Title", components=[label("NightHush", (0.5, 0.55), (600, 80), font=64),
                                      label("relaxation and sleep sounds", (0.5, 0.45), (600, 40), font=22,
                                            color=(0.8, 0.86, 0.95, 0.85))]),
            node("Shell", components=[comp("SleepTimeOutNever"), comp("ExitApp"), comp("ScreenshotTaker")]),
            # The title stays a moment, then the main scene takes its place.
            node("Hold", node("Go", components=[comp("LoadMain")], active=False),
                 components=[comp("SleepActivate", objectToActivate="/Hold/Go", objectToDeactivate="/Hold/Go",
                                  SecondsActivate=1.2, SecondsDeactivate=0)]),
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
