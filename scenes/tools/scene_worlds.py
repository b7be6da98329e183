"""The 34 ambience dioramas of the main scene: their nodes, materials, particles and lights.

Every scene stands around the origin and is seen from the main camera at (0, 2.2, 9), looking
down -Z and 8 degrees down: at z = -3 the view is about 22 wide and 12 high, and the horizon
sits a third of the way down. Depth comes from layers: a lit subject near the middle, darker
silhouettes behind it and pale far hills that the fog melts into the sky.

Models ("pine", "frog", "cloud" ...) are built by the program itself (src/platform/render/
models); a node's scale is the model's size in metres.
"""
import math

from scene_kit import comp, light, mesh, node, particles, shape, sound


def rgba(hex_, a=1.0):
    h = hex_.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [a]


def lit(hex_, a=1.0, texture=None, scale=(1, 1)):
    m = {"shader": "lit", "colors": {"_Color": rgba(hex_, a)}}
    if texture:
        m["textures"] = {"_MainTex": {"texture": texture, "scale": list(scale)}}
    return m


def glow(hex_, a=1.0, emission=1.0):
    """Unlit and emissive: lamps, windows, embers, the moon's path."""
    return {"shader": "unlit", "colors": {"_Color": rgba(hex_, a)}, "numbers": {"emission": emission}}


def gradient(bottom, top):
    return {"shader": "gradient", "colors": {"_Color1": rgba(bottom), "_Color2": rgba(top)}}


def water(hex_, a, tex1, scale1, tex2, scale2, glint=None):
    """`glint` sharpens the sun's and moon's glints: a still pool under the moon is dark with
    sparkles on its ripples, where the broad default would light it as one pale sheet."""
    m = {"shader": "water", "colors": {"_Color": rgba(hex_, a)},
         "textures": {"_MainTex": {"texture": tex1, "scale": list(scale1)},
                      "_MainTex2": {"texture": tex2, "scale": list(scale2)}}}
    if glint:
        m["numbers"] = {"glint": glint}
    return m


# The noise colours' gradients as the day shows them, bottom to top, each a light shade of its
# name (silver-blue, rose, amber), and the tints that warm them by day, glow them with the
# evening's apricot and mauve while the sun is low, and sink them into a deep dim shade of the
# same hue at night: a dark room sees only the night one. Each is (day, dusk, night).
NOISE_HEX = {"WhiteNoise": ("#525C70", "#939BA8"), "PinkNoise": ("#7E4E64", "#B07E96"),
             "BrownNoise": ("#5A3A22", "#94704C")}
NOISE_TINTS = {"WhiteNoise": ((1.0, 0.98, 0.95), (0.92, 0.72, 0.7), (0.4, 0.41, 0.46)),
               "PinkNoise": ((1.0, 0.97, 0.97), (0.94, 0.66, 0.7), (0.42, 0.3, 0.34)),
               "BrownNoise": ((1.0, 0.97, 0.92), (0.96, 0.66, 0.5), (0.44, 0.36, 0.29))}
# How much of the tint the dusk one takes at the height of the evening.
NOISE_DUSK_SHARE = 0.85

SOFT = {"textures": {"_MainTex": {"texture": "softdisc", "scale": [1, 1]}}}

SCENE_MATERIALS = {
    # Ground and stone.
    "Grass": lit("#6E9A5B"),
    "DarkGrass": lit("#3F6B3A"),
    "Meadow": lit("#5E8A4E", texture="noise", scale=(6, 6)),
    "Lawn": lit("#4E7A40", texture="noise", scale=(6, 6)),
    "Snow": lit("#98A3B4"),
    "SnowDrift": lit("#CCD5E0"),
    "WetLawn": lit("#3C6236", texture="noise", scale=(6, 6)),
    "WetMeadow": lit("#44683A", texture="noise", scale=(6, 6)),
    # Snow that has only dusted the grass.
    "Dusted": lit("#A7B8A4", texture="noise", scale=(5, 5)),
    "Sand": lit("#D9C59A", texture="noise", scale=(8, 8)),
    "WetSand": lit("#A8956E"),
    # Blue-green, so the rose light of dusk leaves it a cool grey rather than brown mud.
    "Seabed": lit("#5A7C7E", texture="noise", scale=(6, 6)),
    "Rock": lit("#7D7F86"),
    "DarkRock": lit("#5A5D66"),
    "MossRock": lit("#66735A"),
    "Stone": lit("#8F8B84"),
    "Gravel": lit("#8A8175", texture="noise", scale=(10, 10)),
    "Path": lit("#8C7A5E"),
    # A lawn under a scatter of fallen leaves: olive and brown, not bare mud.
    "FallenLeaves": lit("#7A7436", texture="noise", scale=(6, 6)),
    # Plants.
    "Pine": lit("#2F5A3C"),
    "DarkPine": lit("#244A33"),
    "SnowPine": lit("#3C5E4E"),
    "Leaves": lit("#4E8B3A"),
    "Bush": lit("#3F7A36"),
    "Blossom": lit("#E8A0BC"),
    "Autumn": lit("#D9822B"),
    "AutumnRed": lit("#B5452B"),
    "AutumnGold": lit("#E0A938"),
    "Trunk": lit("#5B4030"),
    "Birch": lit("#D8D2C4"),
    "Flower": lit("#E68FB2"),
    "FlowerYellow": lit("#F0CF5A"),
    "FlowerEye": lit("#D9A33A"),
    "Stem": lit("#4A7A36"),
    "Reed": lit("#7A8C4A"),
    "Hay": lit("#D4B56A"),
    # The crickets' field: late-summer grass, dry and golden.
    "DryMeadow": lit("#8C8A44", texture="noise", scale=(6, 6)),
    "DryGrass": lit("#7E7A3A"),
    "Straw": lit("#A89A52"),
    "Cattail": lit("#5A3A22"),
    "Lily": lit("#3E7D45"),
    "LilyFlower": lit("#F3D6E4"),
    "Jungle": lit("#2F7A3A"),
    "JungleLight": lit("#59A548"),
    "JungleDark": lit("#1F5A30"),
    "JungleTrunk": lit("#4A3B2A"),
    "JungleFloor": lit("#2F5A2A", texture="noise", scale=(5, 5)),
    "ForestFloor": lit("#5A8646", texture="noise", scale=(6, 6)),
    "Vine": lit("#3D5E2A"),
    "Fern": lit("#3F7F3A"),
    "Kelp": lit("#2E5A45"),
    "FarHill": lit("#7C9C8E"),
    "MidHill": lit("#5F8063"),
    "Hill": lit("#577F4B"),
    "SnowHill": lit("#C9D3DE"),
    # Buildings and things.
    "Wood": lit("#7A5234"),
    "DarkWood": lit("#4A3020"),
    "Plank": lit("#8F6A45"),
    "Roof": lit("#8A3B2E"),
    "Shingle": lit("#5E3A2C"),
    "Metal": lit("#9AA4AE"),
    "Rust": lit("#8C6A52"),
    "Chimney": lit("#7A6A60"),
    "Window": glow("#FFC27A"),
    "WindowDark": lit("#2B3442"),
    "Curtain": glow("#FFB870", emission=0.9),
    "Lamp": glow("#FFD9A0"),
    "LampOff": lit("#C8C2B4"),
    "Ember": glow("#FF7A2E"),
    "FlameOuter": glow("#F5802F", 0.85, 0.9),
    # A deep gold, not white-hot: the fire's heart must not glare in a dark room.
    "FlameInner": glow("#FFB860", 0.85, 0.85),
    # Green canvas: the fire warms it without lighting it up as an orange lamp.
    "Tent": lit("#5E6A4A"),
    "TentDark": lit("#404A32"),
    "Rope": lit("#D8CDB4"),
    "Bench": lit("#6B4A35"),
    # Weathered bark: a dull brown that the fire warms without turning it orange.
    "Bark": lit("#5C4A3E"),
    "Cricket": lit("#3A2E20"),
    "Overcast": lit("#B4BCC6"),
    "CricketWing": lit("#5A4A30"),
    # Creatures.
    "Bird": lit("#6B5A4A"),
    "BirdBlue": lit("#4F6F9A"),
    "BirdBreast": lit("#D9774A"),
    "Frog": lit("#5F8F3A"),
    "FrogDark": lit("#47702C"),
    "Whale": lit("#2A3E52"),
    "WhaleBelly": lit("#8A9AA6"),
    "Fish": lit("#7894A3"),
    # Water.
    # Opaque, so the white water blended over it is drawn after it wherever it lies.
    "Water": water("#3A7CA5", 1.0, "ripples", (3, 3), "noise", (2, 2), glint=200),
    # Large still waters are opaque: nothing shows through them, and blending them would shade
    # their whole area twice.
    "Pool": water("#2F6E96", 1.0, "ripples", (2, 2), "ripples", (5, 5), glint=300),
    "Puddle": water("#3F6F8F", 0.9, "ripples", (3, 2), "ripples", (5, 4)),
    # Sharper than the pool's, so the moon's sparkles on the pond are fewer and smaller.
    "Pond": water("#2E5F6E", 1.0, "ripples", (3, 2), "noise", (2, 2), glint=520),
    # A little light of its own: the fall is white against the shaded cliff by day and still a
    # pale ribbon under the moon.
    # Its noise is stretched down the fall, so the sheet is streaked in strands, not mottled
    # like a flat pane. (A second layer of water before it cost a third of the scene's frame.)
    "Falls": {**water("#CFE6F5", 0.85, "noise", (4, 0.8), "noise", (7, 1.4)), "numbers": {"emission": 0.1}},
    # White water churning at the fall's foot, lit, so it sinks with the light at night.
    "Churn": lit("#EEF4F7", 0.9, texture="softdisc"),
    # Sharp enough that the moon's path breaks into sparkles rather than lying on it as a sheet.
    "Sea": water("#2E6F95", 1.0, "noise", (4, 4), "noise", (7, 5), glint=420),
    "Foam": {"shader": "unlit", "colors": {"_Color": [0.95, 0.97, 1, 0.55]}},
    # The sea's crests, breakers and the foam on the sand are lit, so they sink with the light
    # instead of glowing as hard white lines at night.
    "ShoreFoam": lit("#E4ECEF", 0.45, texture="softdisc"),
    "Crest": lit("#A4CADC", 0.5, texture="softdisc"),
    "Breaker": lit("#E8F0F4", 0.5, texture="softdisc"),
    "Deep": gradient("#041226", "#1B5E86"),
    # Shafts of light fade out softly at their sides and ends, so none stops at a hard edge
    # where the ground or the seabed cuts it.
    "Ray": {"shader": "unlit", "colors": {"_Color": [0.8, 0.95, 1.0, 0.17]}, **SOFT},
    "Shaft": {"shader": "unlit", "colors": {"_Color": [1.0, 0.86, 0.52, 0.42]}, **SOFT},
    "Moonbeam": {"shader": "unlit", "colors": {"_Color": [0.55, 0.68, 0.95, 0.2]}, **SOFT},
    # Where the moonbeams reach the forest floor.
    "MoonPool": {"shader": "unlit", "colors": {"_Color": [0.5, 0.62, 0.85, 0.12]}, **SOFT},
    # Under the sea by night the moon's shaft is fainter still: the deep around it is darker.
    "DeepMoonbeam": {"shader": "unlit", "colors": {"_Color": [0.5, 0.64, 0.9, 0.08]}, **SOFT},
    # Sky things.
    "Cloud": lit("#F4F6FA"),
    "GreyCloud": lit("#AEB5C0"),
    "StormCloud": lit("#5E6672"),
    "PaleCloud": lit("#C8CDD4"),
    "ThunderCloud": lit("#434952"),
    # Journeys.
    "Cabin": lit("#3A3F4A"),
    "CabinPanel": lit("#C9C6BE"),
    # A shade deeper than the cabin's: the carriage lamp at night must not light a pale wall.
    "CarriagePanel": lit("#A8A292"),
    "Frame": lit("#262B33"),
    "Seat": lit("#5D3B4A"),
    "SeatDark": lit("#4A2E3B"),
    "Headrest": lit("#C4BDB1"),
    "Carpet": lit("#33384A"),
    "Pole": lit("#4A4036"),
    "Wire": lit("#2A2A2A"),
    "Road": lit("#3A3C40", texture="noise", scale=(8, 30)),
    "Verge": lit("#3C5A34"),
    "Dashes": {"shader": "unlit", "colors": {"_Color": rgba("#E8E2C8", 0.9)},
               "textures": {"_MainTex": {"texture": "streak", "scale": [1, 14]}}},
    # Lit, so that at night the road's edge shows only where the headlights reach it.
    "Marking": lit("#D8D2BA"),
    "Dashboard": lit("#2A2D34"),
    "CarPaint": lit("#44536A"),
    "Wheel": lit("#3A3F48"),
    # Dim enough to stay under the glow: a lit ring by the wheel, not a halo in a dark room.
    "Gauge": glow("#4A86A8", 0.9, 0.8),
    "Beam": {"shader": "unlit", "colors": {"_Color": [1.0, 0.95, 0.8, 0.1]}},
    "Wing": lit("#A4ADBA"),
    "CloudDeck": lit("#D5DCE6", texture="noise", scale=(6, 3)),
    # Abstract fields; the noise colours' are tinted by the hour (noise_scene).
    **{name: gradient(*colours) for name, colours in NOISE_HEX.items()},
    # A soft plum by day; the hour sinks it to a deep red-violet at night (heartbeat_scene).
    "Heart": gradient("#3A1A30", "#7A3A5A"),
    "HeartGlow": {"shader": "sprite", "colors": {"_Color": rgba("#E0506E")}},
    # Rooms.
    "Desk": lit("#8B6A4A"),
    "Wall": lit("#C2B39C"),
    "Skirting": lit("#8E877B"),
    "Floor": lit("#5A4332"),
    # A mid grey, not white: in the dark room the fan must not be the brightest thing.
    "Fan": lit("#A9AEB6"),
    "FanBlade": lit("#9EABB8"),
    "Paper": lit("#F4F1E8"),
    "Book": lit("#6A3A3A"),
    "BookBlue": lit("#3A4E6A"),
    "LampShade": lit("#2F3A46"),
    "Table": lit("#6B4A35"),
    "Cup": lit("#F1EDE4"),
    "Coffee": lit("#3B2418"),
    "CafeWall": lit("#7A5A48"),
    "CafeFloor": lit("#7E7064", texture="noise", scale=(8, 3)),
    "Rug": lit("#7A3A34", texture="noise", scale=(3, 3)),
    "Glass": {"shader": "unlit", "colors": {"_Color": [0.35, 0.45, 0.6, 0.25]}},
    "RainGlass": {"shader": "unlit", "colors": {"_Color": [0.65, 0.75, 0.9, 0.6]},
                  "textures": {"_MainTex": {"texture": "streak", "scale": [11, 2]}}},
    "Street": lit("#2E3036"),
    "Person": {"shader": "unlit", "colors": {"_Color": [0.08, 0.09, 0.12, 0.85]}},
    "Umbrella": lit("#3A3550"),
    # Light enough to read as concrete and glass by day, when the sun is behind them.
    "Building": lit("#56606F"),
    "BuildingLight": lit("#737F96"),
    "FarBuilding": lit("#2E3442"),
    # The houses across the street from the cafe: plaster and brick, pale enough to read as day.
    "Shopfront": lit("#8C7B6C"),
    "ShopfrontFar": lit("#77737A"),
    "Lit": glow("#FFD58A"),
    "CityGlass": lit("#7890AE"),
    "Railing": lit("#20242C"),
    "Parapet": lit("#CDBBA6", texture="noise", scale=(5, 1)),
    "Pot": lit("#8A5A40"),
    "Tile": lit("#8E9EA6"),
    "Grout": lit("#66737A"),
    "FloorTile": lit("#83939A"),
    "Chrome": lit("#B8C0C8"),
}


# ---------------------------------------------------------------------------------------------
# Shared pieces.

# The members of the parts that belong to one side of the day. Twilight is neither day nor
# night, so lamps are lit from sunset on and the day's own light lasts until night has fallen:
# at dusk a scene keeps both its subject and its evening lamps.
AFTER_SUNSET = "RenderAtNightOrTwilight"
BEFORE_NIGHT = "RenderAtDayOrTwilight"


def lamp_bulb(position, s, name="Lamp"):
    """A lamp's bulb: pale glass by day, glowing from sunset on (the lit one is a little larger
    and hides the pale one)."""
    return node(name, model("Off", "sphere", "LampOff", scale=0.94),
                node("Lit", components=[mesh("sphere", "Lamp"), comp(AFTER_SUNSET)]),
                position=position, scale=s)

def spin(x=0.0, y=0.0, z=0.0):
    return comp("KunaiRotation", xSpeed=x, ySpeed=y, zSpeed=z)


def swaying(name, child, position, speed, tilt, axis="y"):
    """A child that leans by `tilt` degrees and swings its lean round `axis` at `speed` degrees
    a second, without turning itself: the tip traces a small circle, which reads as sway."""
    turn = {"y": spin(y=speed), "x": spin(x=speed)}[axis]
    back = {"y": spin(y=-speed), "x": spin(x=-speed)}[axis]
    lean = (0, 0, tilt)
    return node(name, node("Lean", node("Steady", child, components=[back]), rotation=lean),
                components=[turn], position=position)


def model(name, kind, material, position=(0, 0, 0), scale=(1, 1, 1), rotation=None, extra=()):
    return shape(name, kind, material, position=position, scale=scale, rotation=rotation, extra=extra)


def ground(material="Meadow", size=44, y=0.0, z=-6):
    return node("Ground", components=[mesh("terrain", material)], position=(0, y, z), scale=(size, 3, size))


def far_hills(near="MidHill", far="FarHill", z=-30):
    """Two ranks of hills behind the scene: the far one paler, melting into the sky."""
    return node("Hills",
                model("Near", "ridge", near, position=(0, -0.6, z), scale=(110, 5.5, 12)),
                model("Far", "ridge", far, position=(0, -0.8, z - 14), rotation=(0, 180, 0), scale=(150, 9, 14)))


def treeline(material="DarkPine", z=-18, count=11, s=2.8, x0=-26, step=5.0, snow=False):
    """A row of dark pines: the silhouette between the subject and the hills. Their trunks
    would hardly show at that distance, so each is one draw of needles."""
    def far_pine(i):
        x, size = x0 + step * i + (0.8 if i % 2 else -0.5), s * (0.8 + 0.25 * ((i * 7) % 4) / 3)
        return model("Pine", "pine", "SnowPine" if snow else material, position=(x, -0.1 * size, z - 1.5 * (i % 3)),
                     rotation=(0, 37 * i, 0), scale=(size * 0.9, size * 1.7, size * 0.9))
    return node("Treeline", *[far_pine(i) for i in range(count)])


def pine(x, z, s=1.0, material="Pine", snow=False, sway=None):
    tree = node("Pine",
                model("Trunk", "cylinder", "Trunk", position=(0, 0.25 * s, 0), scale=(0.12 * s, 0.5 * s, 0.12 * s)),
                model("Needles", "pine", material, position=(0, 0, 0), scale=(s * 0.9, s * 1.6, s * 0.9)),
                model("Snow", "pine", "SnowDrift", position=(0, 0.62 * s, 0), scale=(s * 0.42, s * 0.75, s * 0.42))
                if snow else None)
    if sway:
        return swaying("Pine", tree, (x, 0, z), *sway)
    tree["position"] = [x, 0, z]
    return tree


def broadleaf(x, z, s=1.0, material="Leaves", sway=None, trunk="Trunk"):
    tree = node("Tree",
                model("Trunk", "cylinder", trunk, position=(0, 0.9 * s, 0), scale=(0.22 * s, 1.8 * s, 0.22 * s)),
                model("Branch", "cylinder", trunk, position=(0.3 * s, 1.7 * s, 0), rotation=(0, 0, -40),
                      scale=(0.1 * s, 0.9 * s, 0.1 * s)),
                model("Crown", "crown", material, position=(0, 1.4 * s, 0), scale=(2.6 * s, 2.4 * s, 2.4 * s)))
    if sway:
        return swaying("Tree", tree, (x, 0, z), *sway)
    tree["position"] = [x, 0, z]
    return tree


def grass_field(count, x0, x1, z0, z1, s=0.6, material="Grass", sway=None, seed=1, bend=0, kind="grass"):
    """Clumps of grass spread over a rectangle; every other one sways on its own. `bend` leans
    every clump that many degrees towards +x, as a steady wind does. A `kind` combed one way
    (`windgrass`) is only turned a little, so that all its clumps stay combed downwind."""
    clumps = []
    for i in range(count):
        u = ((i * 0.618 + seed * 0.37) % 1.0)
        v = ((i * 0.414 + seed * 0.21) % 1.0)
        x, z = x0 + (x1 - x0) * u, z0 + (z1 - z0) * v
        size = s * (0.8 + 0.4 * ((i * 5) % 7) / 6)
        turn = (i * 47) % 360 if kind == "grass" else (i * 13) % 40 - 20
        clump = model("Clump", kind, material, rotation=(0, turn, 0), scale=(size, size * 1.3, size))
        if bend:
            clump = node("Bent", clump, rotation=(0, 0, -bend))
        if sway and i % 2 == 0:
            speed, tilt = sway
            clumps.append(swaying("Clump", clump, (x, 0, z), speed * (0.85 + 0.1 * (i % 3)), tilt))
        else:
            clump["position"] = [x, 0, z]
            clumps.append(clump)
    return node("Grass", *clumps)


def rock(x, z, s=1.0, material="Rock", turn=0, y=0.0):
    return model("Rock", "rock", material, position=(x, y, z), rotation=(0, turn, 0), scale=(s, s * 0.8, s * 0.9))


def clouds(name, material, count, y, z, size, loop=None, scene=None, spread=150.0):
    """A rank of clouds; with `loop` they drift past (the loop wraps them over `spread`)."""
    kids = [model(str(i) if loop else "Cloud", "cloud", material,
                  position=(-spread / 2 + (i + 0.5) * spread / count, y + 1.2 * (i % 3), z - 4 * (i % 2)),
                  rotation=(0, 180 * (i % 2), 0), scale=(size * (0.8 + 0.2 * (i % 3)), size * 0.55, size * 0.5))
            for i in range(count)]
    loops = [comp(loop, RoadPieces=[f"/Scenes/{scene}/{name}/{i}" for i in range(count)])] if loop else []
    return node(name, *kids, components=loops)


def storm_sky(kind="Storm", lightning=False):
    # A sky of the scene's own: while the scene is on, it is the current sky, so the day/night
    # members below follow it and the renderer darkens for the storm. With lightning, soft
    # strokes light its clouds at random, 8-40 s apart.
    sky = {"latitude": 50, "weather": kind}
    if lightning:
        sky["lightning"] = True
    return node("StormSky", components=[comp("Sky", **sky), comp("DeviceTime")])


def lit_window(name, position, size, material="Window", dark="WindowDark"):
    """A window: warm and glowing from sunset to sunrise, dark glass by day (the glass is always
    there, behind the glow)."""
    return node(name,
                node("Night", components=[mesh("quad", material), comp(AFTER_SUNSET)], scale=(size[0], size[1], 1)),
                node("Day", components=[mesh("quad", dark)], position=(0, 0, -0.005), scale=(size[0], size[1], 1)),
                node("Bars", model("V", "cube", "DarkWood", scale=(0.05, size[1], 0.03)),
                     model("H", "cube", "DarkWood", scale=(size[0], 0.05, 0.03))),
                position=position)


def room_window(name, position, size, frame="DarkWood"):
    """The frame and glazing bars of a window seen from inside a room: the opening behind them
    is left open, so the real sky shows through it at every hour, dusk included."""
    w, h = size
    return node(name,
                model("V", "cube", frame, scale=(0.05, h, 0.03)),
                model("H", "cube", frame, scale=(w, 0.05, 0.03)),
                *[model("Jamb", "cube", frame, position=(side * (w / 2 + 0.04), 0, 0), scale=(0.08, h + 0.16, 0.12))
                  for side in (-1, 1)],
                *[model("Rail", "cube", frame, position=(0, side * (h / 2 + 0.04), 0), scale=(w, 0.08, 0.12))
                  for side in (-1, 1)],
                position=position)


def night_light(position, intensity, range_, colour="#FFC27A", fade=3):
    return node("Glow", components=[light(intensity, rgba(colour), range_), comp("LightAtNightOrTwilight", fadeTime=fade)],
                position=position)


def fireflies(rate=12, at=(0, 1.2, -2), size=(10, 2, 6)):
    return node("Fireflies", components=[particles(rate, "firefly", 0.12, 4, speed=0.15, gravity=(0, 0.05, 0),
                                                  shape_size=size, color=(1.0, 0.92, 0.5, 1)),
                                        comp("ParticleAtNightOrTwilight", fadeTime=4)],
                position=at)


def numbered(items):
    for i, n in enumerate(items):
        n["name"] = str(i)
    return items


def passing(scene, group, items, loop="EndlessLoop1"):
    """A group whose numbered children are carried past by a journey loop."""
    items = numbered(items)
    return node(group, *items, components=[comp(loop, RoadPieces=[f"/Scenes/{scene}/{group}/{i}"
                                                                  for i in range(len(items))])])


# ---------------------------------------------------------------------------------------------
# Weather.

def hut(x=0.0, z=-3.0, roof="Shingle"):
    """A wooden hut with a porch, a chimney and a window lit at night."""
    return node("Hut",
                model("Walls", "cube", "Wood", position=(0, 0.9, 0), scale=(2.6, 1.8, 2.0)),
                model("Roof", "prism", roof, position=(0, 1.8, 0), scale=(3.2, 1.1, 2.6)),
                model("Chimney", "cube", "Chimney", position=(0.8, 2.5, -0.3), scale=(0.35, 0.9, 0.35)),
                model("Door", "cube", "DarkWood", position=(-0.6, 0.6, 1.01), scale=(0.55, 1.2, 0.04)),
                lit_window("Window", (0.55, 1.0, 1.02), (0.6, 0.5)),
                model("Porch", "cube", "Plank", position=(0, 0.08, 1.6), scale=(3.0, 0.16, 1.2)),
                *[model("Post", "cube", "DarkWood", position=(x_, 0.75, 2.1), scale=(0.1, 1.35, 0.1)) for x_ in (-1.4, 1.4)],
                # The porch roof starts under the main roof's eave, whose underside hides the
                # seam, and runs down onto the posts: one roof line, not two floating slabs.
                model("PorchRoof", "cube", roof, position=(0, 1.57, 1.7), rotation=(17.6, 0, 0), scale=(3.2, 0.08, 1.26)),
                model("Gutter", "cylinder", "DarkWood", position=(0, 1.35, 2.33), rotation=(0, 0, 90),
                      scale=(0.08, 3.2, 0.08)),
                # A porch lamp's soft pool, not a floodlight: it dies out within a couple of
                # metres, so at night the lit window carries the hut and the wall stays dark.
                night_light((0.55, 1.3, 1.9), 0.6, 2.8),
                position=(x, 0, z), rotation=(0, -12, 0))


def day_and_night(name, position, day, night, fade=4, dark_from_sunset=False, rotation=None, **emitter):
    """One emitter for the day and its twin for the night; twilight goes with the day unless
    `dark_from_sunset`. Particles are unlit, so what must read against a bright sky and stay
    dark in a dark bedroom needs a colour for each; the two cross-fade as the sky turns."""
    def twin(node_name, colour, member):
        return node(node_name, components=[particles(color=colour, **emitter), comp(member, fadeTime=fade)],
                    position=position, rotation=rotation)
    if dark_from_sunset:
        return [twin(name, day, "ParticleAtDay"), twin("Night" + name, night, "ParticleAtNightOrTwilight")]
    return [twin(name, day, "ParticleAtDayOrTwilight"), twin("Night" + name, night, "ParticleAtNight")]


def sky_tinted(day, night):
    """Colours an emitter's particles by the hour: one emitter, at full strength from the start."""
    return comp("ParticleSkyTint", DayColor=list(day), NightColor=list(night))


def tinted(name, position, day, night, **emitter):
    """An emitter whose particles are `day` coloured by day and `night` at night: unlike a pair
    of day and night twins, a scene chosen at night shows all of it from its first frame."""
    return node(name, components=[particles(color=day, **emitter), sky_tinted(day, night)], position=position)


# Each rain strength, so that one picture names it: the streaks (a second, how many of them stay
# pale by day, fall speed, slant to -x the way the clouds drift, width, opacity by day and at
# night), rings on the puddle and splashes a second, the drip off the porch gutter, the pine's
# sway (degrees a second, degrees) and lean away from the wind, and how fast the puddle's
# surface moves. Drizzle is fine, slow and faint, a mist of drops over a still puddle; rain
# falls in steady streaks that ring the puddle and drip from the gutter; the storm drives long
# slanting streaks, bends the pine and sends water running off the roof, but sways little harder
# than the rain, so that it stays calm.
RAIN_STRENGTHS = (
    dict(rate=560, glints=280, fall=4.0, slant=-0.3, size=0.04, day=0.8, night=0.6, rings=3, splashes=0, drip=0,
         sway=(16, 1), lean=0, puddle=0.05),
    dict(rate=2000, glints=660, fall=16.0, slant=-4.0, size=0.05, day=0.85, night=0.42, rings=12, splashes=90, drip=60,
         sway=(30, 2.5), lean=3, puddle=0.15),
    dict(rate=2200, glints=700, fall=24.0, slant=-11.0, size=0.06, day=0.7, night=0.32, rings=30, splashes=160,
         drip=120, sway=(40, 3), lean=14, puddle=0.4),
)
# Where the puddle lies: far enough in from the right edge of the picture that all of its rim
# shows.
PUDDLE_AT = (1.5, 0.0, 0.3)

SCENE_MATERIALS.update({
    # The puddle is opaque: its margin's soft rim blends over the ground round it instead.
    # Sharp glints: under the hidden moon the broad ones would light it as a pale slab.
    "Puddle": water("#3D6A86", 1.0, "ripples", (3, 2), "ripples", (5, 4), glint=300),
    # Drizzle hardly stirs it: a smooth sheen, not rings.
    "StillPuddle": water("#3D6A86", 1.0, "noise", (2, 1), "noise", (3, 2), glint=300),
    # Lit, not water: a thin strand of water would catch the hidden moon as a pale ribbon.
    "Runnel": lit("#5D8AA2", texture="ripples", scale=(1, 3)),
    # Wet earth round the puddle: a band whose inner half lies under the water and whose outer
    # half fades into the grass, so the water does not end in a cut line. (A touch under full
    # opacity, so that it is blended and the band's edge fades.)
    "PuddleMargin": lit("#34432E", 0.99, texture="ring"),
})


def gutter_drip(rate, fall):
    """Water running off the porch gutter in a row of drips."""
    return node("Drip", components=[particles(rate, "streak", 0.04, math.sqrt(2 * 1.3 / fall), speed=0.0,
                                              gravity=(0, -fall, 0), shape_size=(3.0, 0.02, 0.05),
                                              color=(0.85, 0.9, 1.0, 0.9), max_particles=200)],
                position=(0, 1.3, 2.36))


def gutter_spout(rate=90, speed=0.6):
    """Water pouring from the gutter's end: a trickle in steady rain, a stream in the storm."""
    return node("Spout", components=[particles(rate, "streak", 0.05, math.sqrt(2 * 1.3 / 9.0), speed=speed,
                                               gravity=(0, -9.0, 0), shape_size=(0.06, 0.02, 0.06),
                                               color=(0.8, 0.86, 0.95, 0.9), max_particles=120)],
                position=(1.62, 1.32, 2.33), rotation=(0, 0, -80))


def puddle(strength):
    """The puddle on its soft wet margin; in the storm a runnel feeds it from the spout."""
    scroll = RAIN_STRENGTHS[strength]["puddle"]
    kids = [
        # Raised clear of the rolling ground's bumps, which would cut the rim off in a line.
        model("Margin", "plane", "PuddleMargin", position=(0, 0.07, 0), scale=(3.7, 1, 2.0)),
        model("Water", "cylinder", "StillPuddle" if strength == 0 else "Puddle", position=(0, 0.08, 0),
              scale=(2.8, 0.005, 1.5),
              extra=[comp("WaterScroll", scrollSpeed=0.0, scrollSpeedY=scroll, scrollSpeed2=0.0,
                          scrollSpeedY2=-scroll)]),
    ]
    if strength == 2:
        # A meandering runnel of three overlapping strands from the foot of the spout, widening
        # as it nears the puddle (placed in the meadow's frame, under the water's level).
        px, _, pz = PUDDLE_AT
        kids += [model("Runnel", "cylinder", "Runnel", position=(x - px, 0.075, z - pz), rotation=(0, turn, 0),
                       scale=(width, 0.005, length), extra=[comp("WaterScroll", scrollSpeed=0.0, scrollSpeedY=1.6,
                                                                scrollSpeed2=0.0, scrollSpeedY2=1.1)])
                 for x, z, turn, width, length in ((-0.1, -0.32, 76, 0.16, 0.7), (0.3, -0.2, 62, 0.22, 0.6))]
    return node("Puddle", *kids, position=PUDDLE_AT)


def bent_pine(x, z, s, lean, sway):
    """A pine bowed by the wind: the crown leans further than the trunk, so it bends rather
    than tilting whole."""
    top = 0.55
    tree = node("Pine",
                model("Trunk", "cylinder", "Trunk", position=(0, 0.25 * s, 0), scale=(0.12 * s, 0.5 * s, 0.12 * s)),
                model("Needles", "pine", "Pine", scale=(s * 0.9, s * 1.6 * top, s * 0.9)),
                node("Crown", model("Needles", "pine", "Pine", scale=(s * 0.62, s * 1.6 * (1 - top) * 1.25, s * 0.62)),
                     position=(0, s * 1.6 * top * 0.72, 0), rotation=(0, 0, lean)))
    return node("Bent", swaying("Pine", tree, (0, 0, 0), *sway), position=(x, 0, z), rotation=(0, 0, lean * 0.5))


def rain_scene(name, strength):
    st = RAIN_STRENGTHS[strength]
    rate, fall, slant, size = st["rate"], st["fall"], st["slant"], st["size"]
    life = math.sqrt(2 * 10.5 / fall)
    # Streaks are drawn at most 3 pixels wide and fade as they widen past that, so larger drops
    # would only be fainter: strength shows in their number, length and slant instead.
    pale = (0.84, 0.9, 1.0, st["day"])
    # At night the streaks are a little dimmer than by day, the storm's most: its many would
    # hatch the dark picture in white instead of a soft grey wash.
    night = (0.8, 0.86, 0.96, st["night"])

    def rain(drops, width=26, depth=16):
        return {"rate": drops, "texture": "streak", "size": size, "lifetime": life, "gravity": (slant, -fall, 0),
                "shape_size": (width, 0.5, depth), "max_particles": 3600}
    # Three skies, so that each strength is known alone: drizzle under a pale soft overcast
    # (its fog the mist), rain under a low dark deck, the storm under churning thunderheads
    # with lightning, hung low enough that little pale sky is left to edge them. Clouds hide
    # the moon.
    kids = [storm_sky(("Fog", "Storm", "Storm")[strength], lightning=strength == 2)]
    hut_ = hut(-1.5, -3)
    if st["drip"]:
        hut_["children"].append(gutter_drip(st["drip"], 9.0))
    if strength:
        hut_["children"].append(gutter_spout(*((30, 0.3), (90, 0.6))[strength - 1]))
    if strength == 2:
        tree = bent_pine(6.5, -5, 2.2, st["lean"], st["sway"])
    else:
        # A steady breeze leans the pine a little as well as swinging it.
        tree = node("Bent", pine(0, 0, 2.2, sway=st["sway"]), position=(6.5, 0, -5), rotation=(0, 0, st["lean"]))
    kids += [
        ground(("Meadow", "Meadow", "WetMeadow")[strength]), far_hills(), treeline(z=-16),
        clouds("Clouds", ("PaleCloud", "StormCloud", "ThunderCloud")[strength], (10, 10, 12)[strength],
               (10, 8.5, 6.2)[strength], (-30, -30, -26)[strength], (20, 20, 24)[strength],
               loop="EndlessLoop1" if strength == 2 else None, scene=name),
        hut_,
        puddle(strength),
        # Rings spreading on the puddle ("ripple" particles lie flat where the renderer has them).
        tinted("Ripples", (PUDDLE_AT[0], 0.1, PUDDLE_AT[2]), (0.7, 0.78, 0.9, 0.3), (0.45, 0.52, 0.62, 0.22),
               rate=st["rings"], texture="ripple", size=0.45, lifetime=1.2, shape_size=(2.1, 0.01, 1.0)),
        rock(4.9, -2.2, 0.7), rock(-5.5, 0.5, 0.9, "MossRock", 40),
        grass_field(18, -9, 9, -1, 3, 0.55, "Grass", ((40, 50, 70)[strength], (3, 4, 6)[strength]),
                    bend=-(0, 4, 14)[strength]),
        tree,
        # By day most streaks turn slate grey, to read against the pale sky, and the glints
        # stay pale, to read against the grass, the trees and the hut (half of the drizzle's,
        # whose fine drops would be lost on the ground); at night all are pale, as a thin
        # streak over the dark sky needs its light.
        tinted("Rain", (2, 10, -2), (0.26, 0.3, 0.38, st["day"]), night, **rain(rate - st["glints"])),
        tinted("Glints", (2, 10, -2), pale, night, **rain(st["glints"])),
        node("Sound", components=[sound(name)]),
    ]
    if st["splashes"]:
        # Drops bursting on the wet ground: small and dim at night, so they are not mistaken
        # for fireflies.
        kids.append(tinted("Splashes", (0, 0.05, 0), (0.86, 0.9, 0.96, 0.55), (0.36, 0.4, 0.48, 0.45),
                           rate=st["splashes"], texture="disc", size=0.05, lifetime=0.22, speed=0.9,
                           gravity=(0, -7, 0), shape_size=(16, 0.02, 8)))
    return kids


SCENE_MATERIALS.update({
    # Lying snow with a faint grain, so a white field still shows its rolls and hollows.
    "SnowField": lit("#F2F6FC", texture="noise", scale=(3, 3)),
    # Pines half lost in the blizzard's white-out, the far rank almost gone.
    "HazedPine": lit("#7A8C8C"),
    "LostPine": lit("#B0BAC6"),
    # A flurry's frost on the grass: pale and cool, with the grass's green still in it.
    "Frost": lit("#EEF4F2", texture="noise", scale=(6, 6)),
    "FrostGrass": lit("#7F9A84"),
})

# Each snow strength, so that one picture names it: flakes a second (round ones, and of the
# blizzard's also streaks driven past), flake size and life, fall speed, the wind (m/s^2 along
# +x), the flakes' colour by day and at night (dim at night: pale flakes near the lens glare
# as blobs in a dark room), the ground, drifts and clouds. A flurry is a few big slow flakes
# on frosted grass under broken grey cloud; steady snow has whitened everything; the blizzard
# drives the snow sideways through a white-out that hides the far trees.
SNOW_STRENGTHS = (
    dict(flakes=90, streaks=0, size=0.22, life=6.0, fall=1.0, wind=0.3, day=(0.9, 0.93, 1, 0.8),
         night=(0.56, 0.6, 0.7, 0.6), ground="Frost", drifts=0, clouds=("GreyCloud", 12, 20)),
    dict(flakes=650, streaks=0, size=0.18, life=4.0, fall=2.6, wind=1.2, day=(0.9, 0.93, 1, 0.65),
         night=(0.55, 0.59, 0.68, 0.55), ground="SnowField", drifts=4, clouds=("StormCloud", 9, 22)),
    dict(flakes=800, streaks=450, size=0.15, life=2.0, fall=3.8, wind=9.0, day=(0.86, 0.89, 0.95, 0.7),
         night=(0.5, 0.54, 0.62, 0.5), ground="SnowField", drifts=4, clouds=None),
)


def cabin(x, z, wind=0.15, drift=1.0):
    """A log cabin with a snowy roof and a drift of `drift` by the door; its smoke drifts off
    on the `wind` (m/s^2 along +x)."""
    return node("Cabin",
                model("Walls", "cube", "DarkWood", position=(0, 0.9, 0), scale=(2.6, 1.8, 2.2)),
                model("Roof", "prism", "SnowDrift", position=(0, 1.75, 0), scale=(3.3, 1.2, 2.9)),
                model("Eaves", "prism", "Shingle", position=(0, 1.7, 0), scale=(3.25, 1.14, 2.95)),
                model("Chimney", "cube", "Chimney", position=(-0.8, 2.6, 0.2), scale=(0.35, 1.0, 0.35)),
                lit_window("Window", (0.4, 1.0, 1.12), (0.7, 0.55)),
                model("Door", "cube", "Wood", position=(-0.6, 0.6, 1.11), scale=(0.55, 1.2, 0.04)),
                # Grained like the snow it lies on, so the window's light on it is no bright heap.
                model("Drift", "mound", "SnowField", position=(1.3, 0, 1.1), scale=(1.6 * drift, 0.35 * drift, 1.0 * drift)),
                # The window's glow on the snow before it: a faint warmth, since lit snow
                # would shine back across a dark room.
                night_light((0.4, 1.0, 1.7), 0.32, 3),
                node("Smoke", components=[particles(3, "disc", 0.6, 5, speed=0.3, gravity=(wind, 0.1, 0),
                                                    shape_size=(0.2, 0.1, 0.2), color=(0.8, 0.82, 0.86, 0.18))],
                     position=(-0.8, 3.2, 0.2)),
                position=(x, 0, z), rotation=(0, 10, 0))


def buried_fence(x, z, posts, turn):
    """A field fence sunk to its top rail in snow, each post capped white: deep snow at a
    glance."""
    return node("Fence",
                *[node("Post", model("Wood", "cube", "DarkWood", position=(0, 0.22, 0), scale=(0.1, 0.44, 0.1)),
                       model("Cap", "cube", "SnowDrift", position=(0, 0.46, 0), scale=(0.15, 0.06, 0.15)),
                       position=(1.1 * i, 0, 0)) for i in range(posts)],
                model("Rail", "cube", "DarkWood", position=(0.55 * (posts - 1), 0.34, 0),
                      scale=(1.1 * (posts - 1) + 0.2, 0.06, 0.04)),
                model("RailSnow", "cube", "SnowDrift", position=(0.55 * (posts - 1), 0.385, 0),
                      scale=(1.1 * (posts - 1) + 0.2, 0.03, 0.07)),
                position=(x, 0, z), rotation=(0, turn, 0))


# The blizzard's white-out pane by day and at night (colour and opacity).
WHITE_OUT = ((0.88, 0.9, 0.94, 0.62), (0.3, 0.33, 0.4, 0.06))
SCENE_MATERIALS["WhiteOut"] = {"shader": "unlit", "colors": {"_Color": list(WHITE_OUT[0])}}


def snow_scene(name, strength):
    st = SNOW_STRENGTHS[strength]
    wind = st["wind"]
    cloud, cloud_count, cloud_size = st["clouds"] or (None, 0, 0)
    far_pine = "HazedPine" if strength == 2 else "SnowPine"
    # The blizzard is a white-out by day (its fog the snow in the air), not a dark storm.
    kids = [storm_sky("Fog")] if strength else []
    # A flurry has frosted the grass, which still shows through, and banked a little snow at
    # the foot of the trees; steady snow has whitened the ground and drifted across it.
    kids += [
        ground(st["ground"]),
        treeline("LostPine" if strength == 2 else "SnowPine", z=-15),
        cabin(0.5, -3.5, (0.15, 0.3, 1.6)[strength], (0.6, 1.0, 1.0)[strength]),
        pine(-4.5, -3, 2.0, "SnowPine", True), pine(-7, -6, 2.8, far_pine, True),
        pine(5.5, -4, 2.4, "SnowPine", True), pine(8, -8, 3.0, far_pine, True),
        pine(-2.8, -7.5, 2.2, far_pine, True),
        # Drifts of the ground's own snow, which show by their soft humps, not as white pools.
        *[model("Drift", "mound", "SnowField", position=(-9 + 6 * i, -0.05, -5 - (i % 2) * 2),
                scale=(4.5, 0.3 + 0.1 * (i % 3), 2.5))
          for i in range(st["drifts"])],
        # Small or pointed flakes pass for stars at night: these are large soft round ones, slow
        # beside the hail's hard fast stones.
        node("Snowfall", components=[particles(st["flakes"], "disc", st["size"], st["life"], speed=0.0,
                                               gravity=(wind * 0.6, -st["fall"], 0), shape_size=(30, 6, 16),
                                               color=st["day"], max_particles=2800),
                                     sky_tinted(st["day"], st["night"])],
             position=(-2 - wind, 5, -3)),
        node("Sound", components=[sound(name)]),
    ]
    if strength == 0:
        # Snow banked on the shaded side of the trees and the cabin, and frosted grass.
        kids += [model("Bank", "mound", "SnowDrift", position=(x, -0.02, z), scale=(w, 0.28, w * 0.55))
                 for x, z, w in ((-4.1, -2.4, 1.5), (5.9, -3.4, 1.7), (-6.5, -5.4, 1.8), (2.2, -2.6, 1.2))]
        kids.append(grass_field(30, -9, 9, -2, 3, 0.4, "FrostGrass", seed=3))
    else:
        kids.append(buried_fence(-4.2, -0.6, 4, -8))
    if strength < 2:
        # In the blizzard's white-out the hills and the clouds are lost.
        kids += [far_hills("SnowHill", "SnowHill"), clouds("Clouds", cloud, cloud_count, 10.5 - (strength == 0), -30,
                                                             cloud_size)]
    if strength == 2:
        # Some of the blizzard's snow is driven past in streaks, near-horizontal on the wind:
        # slate grey against the white-out of the day, dim at night; few enough that they
        # read as wind, not as a hatching over the picture.
        kids.append(node("Driven", components=[particles(st["streaks"], "streak", 0.05, 1.6, speed=0.0,
                                                         gravity=(wind, -2.0, 0), shape_size=(30, 6, 16),
                                                         color=(0.4, 0.45, 0.53, 0.85), max_particles=900),
                                               sky_tinted((0.4, 0.45, 0.53, 0.85), (0.52, 0.56, 0.64, 0.42))],
                         position=(-2 - wind, 4, -3)))
        # Snow lifted off the ground and blown flat across it.
        kids.append(node("Spindrift", components=[particles(160, "streak", 0.05, 1.4, speed=0.0, gravity=(10, 0.2, 0),
                                                            shape_size=(30, 0.5, 10), color=(0.9, 0.92, 0.97, 0.6),
                                                            max_particles=300),
                                                  sky_tinted((0.9, 0.92, 0.97, 0.6), (0.5, 0.54, 0.62, 0.35))],
                         position=(-12, 0.35, -3)))
        # The white-out itself: a pale pane across the view behind the cabin and the near pines,
        # so the far pines, the land and the sky are lost in the snow by day. At night only a
        # shadow of it, as a pale pane would glow in the dark.
        kids.append(node("WhiteOut", components=[mesh("quad", "WhiteOut"),
                                                 comp("SkyTint", m_Material="material:WhiteOut",
                                                      DayColor=list(WHITE_OUT[0]), NightColor=list(WHITE_OUT[1]))],
                         position=(0, 3, -9), scale=(60, 24, 1)))
        # Gusts of fine snow that grey the view by day; at night a faint shadow of that, as a
        # pale veil would glow in the dark.
        kids.append(node("Veil", components=[particles(4, "disc", 5.0, 3, speed=0, gravity=(9, 0, 0),
                                                       shape_size=(4, 5, 10), color=(0.88, 0.9, 0.94, 0.22),
                                                       max_particles=30),
                                             sky_tinted((0.88, 0.9, 0.94, 0.22), (0.42, 0.45, 0.52, 0.07))],
                         position=(-14, 2.5, -2)))
    return kids


def blown_leaves(rate, size, lifetime, position, day=(0.3, 0.21, 0.11, 0.9), name="Blown",
                 night=(0.035, 0.04, 0.05, 0.92), **emitter):
    """Leaves on the wind: coloured by day; from sunset on dark shapes against the sky, as a
    leaf lit by nothing is (pale ones would glow like embers or a swarm of insects)."""
    return day_and_night(name, position, day, night, fade=5, dark_from_sunset=True, rate=rate,
                         texture="leaf", size=size, lifetime=lifetime, **emitter)


# The gale's racing cloud: bands of soft puffs, (height, depth, where along the loop the band
# starts, puffs in it). Each puff is a piece of the loop on its own, so each wraps round out of
# sight; between the bands and their breaks the sky, and at night the moon's glow, shows.
STREAMER_BANDS = ((8.6, 0.0, -24, 6), (7.2, -2.0, -6, 5), (8.0, -3.5, 12, 6), (6.1, -1.0, -16, 4))
# Along a band, (offset along it, size, opacity): thin and faint at its ends, thick in the middle.
STREAMER_PUFFS = ((0.0, 0.5, 0.35), (2.6, 0.8, 0.7), (5.4, 1.0, 1.0), (8.2, 0.95, 0.9), (10.8, 0.7, 0.6),
                  (13.0, 0.45, 0.3))
STREAMER_DAY = (0.7, 0.72, 0.77, 0.62)
STREAMER_NIGHT = (0.34, 0.38, 0.47, 0.65)


def streaming_clouds(name, z):
    """Cloud torn into bands racing past low and fast on the gale: soft sprites, so their edges
    melt into the sky; pale grey by day, dim moonlit grey at night."""
    def puff(i, x, y, depth, size, opacity):
        def sprite(part, colour, member):
            return node(part, components=[comp("SpriteRenderer", sprite="softdisc",
                                               color=[*colour[:3], round(colour[3] * opacity, 3)]), comp(member)],
                        scale=(6.2 * size, 2.4 * size, 1))
        return node(str(i), sprite("Day", STREAMER_DAY, BEFORE_NIGHT), sprite("Night", STREAMER_NIGHT, "RenderAtNight"),
                    position=(x, y, depth))
    puffs = []
    for y, dz, start, count in STREAMER_BANDS:
        for k, (along, size, opacity) in enumerate(STREAMER_PUFFS[:count]):
            x = (start + along * (6 / count) + 25) % 50 - 25
            puffs.append(puff(len(puffs), round(x, 2), y + 0.25 * ((k * 3) % 4) - 0.3, z + dz, size, opacity))
    return node("Streamers", *puffs,
                components=[comp("EndlessLoop", RoadPieces=[f"/Scenes/{name}/Streamers/{i}" for i in range(len(puffs))])])


def moon_glow(position):
    """Where the moon stands behind a torn night sky: a wide faint glow and a brighter core, which
    the racing cloud passes over."""
    return node("MoonGlow",
                node("Halo", components=[comp("SpriteRenderer", sprite="softdisc", color=[0.34, 0.4, 0.55, 0.45]),
                                         comp("RenderAtNight")], scale=(22, 22, 1)),
                node("Core", components=[comp("SpriteRenderer", sprite="softdisc", color=[0.8, 0.84, 0.92, 0.85]),
                                         comp("RenderAtNight")], scale=(4.5, 4.5, 1)),
                position=position)


# Each wind strength: the grass and the tree's sway (degrees a second, degrees), how far the
# tree bends downwind from its foot to its crown and the grass leans beyond the comb of its
# blades, and leaves a second with the speed the wind carries them.
WIND_STRENGTHS = (((50, 3), 0, 0, 8, 2), ((85, 6), 10, 0, 50, 6), ((140, 8), 30, 22, 90, 13))


def wind_tree(s, sway, lean):
    """The lone broadleaf on the hill: a stout trunk and two limbs that reach up into a crown set
    square over it, so that bent hard it still reads as one tree. The trunk stands upright at its
    foot and bends along its length in three pieces, each leaning further downwind than the one
    below, so the gale curves the tree like a bow instead of tipping it over at its roots."""
    top = node("Top",
               model("Limb", "cylinder", "Trunk", position=(0.32 * s, 0.35 * s, 0), rotation=(0, 0, -36),
                     scale=(0.13 * s, 1.0 * s, 0.13 * s)),
               model("Limb", "cylinder", "Trunk", position=(-0.28 * s, 0.4 * s, 0.05 * s), rotation=(0, 0, 32),
                     scale=(0.11 * s, 0.9 * s, 0.11 * s)),
               model("Crown", "crown", "Leaves", position=(0.22 * s, 0.05 * s, 0), scale=(2.6 * s, 2.4 * s, 2.4 * s)),
               position=(0, 0.75 * s, 0), rotation=(0, 0, lean * 0.45))
    upper = node("Upper", model("Trunk", "cylinder", "Trunk", position=(0, 0.4 * s, 0), scale=(0.26 * s, 0.85 * s, 0.26 * s)),
                 top, position=(0, 0.75 * s, 0), rotation=(0, 0, lean * 0.35))
    tree = node("Tree",
                node("Lower", model("Trunk", "cylinder", "Trunk", position=(0, 0.42 * s, 0),
                                    scale=(0.3 * s, 0.9 * s, 0.3 * s)), upper, rotation=(0, 0, lean * 0.2)))
    return swaying("Tree", tree, (0, 0, 0), *sway)


# The windsock's cloth: bands from the mouth to the tail, (radius, colour), orange and white as
# a field's gauge is, so its angle reads at a glance and its white bands catch the lamp at night.
SOCK_BANDS = ((0.3, "Autumn"), (0.255, "SockWhite"), (0.21, "Autumn"))
SCENE_MATERIALS.update({"SockWhite": lit("#E6E2DA")})


def windsock(droop, flutter):
    """An orange-and-white windsock on a pole by the fence, the field's own gauge: it hangs
    `droop` degrees below level, limp in a breeze and straight out downwind (-x) in a gale, and
    shivers on the gusts (`flutter`: degrees a second, degrees). A small lamp on the pole lights
    it from sunset, so the gauge reads at night too."""
    band = 0.55
    sock = node("Sock",
                *[model("Band", "cylinder", colour, position=(0, band * (i + 0.5), 0),
                        scale=(2 * radius, band + 0.01, 2 * radius)) for i, (radius, colour) in enumerate(SOCK_BANDS)],
                rotation=(0, 0, 90 + droop))
    return node("Windsock",
                model("Pole", "cylinder", "DarkWood", position=(0, 1.45, 0), scale=(0.08, 2.9, 0.08)),
                swaying("Flutter", sock, (0, 2.6, 0), *flutter, axis="x"),
                model("Hood", "cone", "LampShade", position=(0, 3.0, 0), scale=(0.22, 0.1, 0.22)),
                far_light((0, 2.93, 0), 0.11),
                night_light((0.0, 2.9, 0.9), 0.55, 3.0, "#FFD9A0"),
                position=(-3.0, 0, -3.0))


def far_light(position, s, material="Lamp"):
    """A small light seen from afar: a glow lit from sunset, and nothing by day (a fitting or a
    wall carries it then). One mesh, where a lamp's bulb is two and a window four."""
    return node("Light", components=[mesh("sphere" if material == "Lamp" else "quad", material), comp(AFTER_SUNSET)],
                position=position, scale=s)


def farmhouse():
    """A farmhouse far off across the field, whose window is the one warm light in the distance
    at night (a single window, its glazing bars too fine to show at that distance)."""
    return node("Farmhouse",
                model("Walls", "cube", "Plank", position=(0, 0.8, 0), scale=(2.6, 1.6, 1.8)),
                model("Roof", "prism", "Shingle", position=(0, 1.6, 0), scale=(3.0, 1.0, 2.2)),
                far_light((0.1, 0.9, 0.91), (0.8, 0.45, 1), "Window"),
                position=(9.5, 0, -15), rotation=(0, -20, 0))


def gale_clouds(name):
    """The gale's sky: heaped slate clouds low enough to show their tops, with sky between
    them, and a paler rank behind; both racing on the loop."""
    return node("GaleSky",
                clouds("Clouds", "StormCloud", 5, 6.6, -30, 13, loop="EndlessLoop1", scene=f"{name}/GaleSky"),
                clouds("Rack", "GreyCloud", 4, 7.4, -38, 15, loop="EndlessLoop1", scene=f"{name}/GaleSky"))


def wind_scene(name, strength):
    # The wind blows towards -x, the way the sky's loops carry the clouds.
    sway, tree_lean, grass_lean, leaves, gust = WIND_STRENGTHS[strength]
    kind = "windgrass" if strength else "grass"
    kids = [storm_sky(("", "Dust", "Storm")[strength])] if strength else []
    kids += [
        ground("Meadow"), far_hills(),
        model("Hill", "mound", "Hill", position=(-2, -0.5, -10), scale=(26, 2.6, 10)),
        # The tree and the grass lean downwind, more the stronger it blows: the strength shows in
        # a still picture, and in a silhouette at night, as well as in the sway.
        node("Bent", wind_tree(1.5, (sway[0] * 0.6, sway[1] * 0.7), tree_lean), position=(3.5, 0, -6)),
        windsock((80, 38, 3)[strength], (sway[0], (3, 6, 5)[strength])), farmhouse(),
        *[model("Post", "cube", "DarkWood", position=(-8 + i * 1.8, 0.5, -2.5 + 0.1 * i), scale=(0.1, 1.0, 0.1)) for i in range(6)],
        model("Rail", "cube", "Wood", position=(-3.5, 0.85, -2.2), rotation=(0, -3, 0), scale=(9.2, 0.06, 0.05)),
        # Once the wind blows, the grass is combed over along each blade (a tuft leaning whole
        # would be a row of straight strokes). A combed tuft is broader, so fewer fill the field.
        grass_field(36 if kind == "grass" else 30, -10, 10, -4, 4.5, 1.0, "Grass", sway, bend=-grass_lean, kind=kind),
        # (The far rank holds still: its sway would hardly show, and would be drawn every frame.)
        grass_field(10 if kind == "grass" else 7, -12, 12, -9, -5, 1.0, "DarkGrass", None, seed=3, bend=-grass_lean,
                    kind=kind),
        # Leaves by day only: from sunset a dark fleck on the wind passes for a bug.
        # Two browns, so they read as leaves and not as one kind of dot.
        *[blown_leaves(leaves // 2, size, 4, speed=0.3, gravity=(-gust * k, -0.2 if strength < 2 else 0.3, 0),
                       shape_size=(2, 4, 10), position=(10, 1.5, -3), day=colour, name=leaf)[0]
          for leaf, colour, size, k in (("Blown", (0.3, 0.21, 0.11, 0.9), 0.24, 1.0),
                                        ("BlownGold", (0.55, 0.4, 0.16, 0.9), 0.2, 0.85))],
        gale_clouds(name) if strength == 2 else
        clouds("Clouds", ("Cloud", "GreyCloud")[strength], (5, 7)[strength], 10, -28, 14, loop="EndlessLoop1",
               scene=name),
        node("Sound", components=[sound(name)]),
    ]
    if strength == 2:
        # The gale's own signs, by day and by night: cloud streaming past low and fast, and
        # grit and twigs driven flat across the field in streaks.
        kids.append(streaming_clouds(name, -15))
        kids.append(moon_glow((-3, 12.5, -44)))
        # By day and at dusk only: pale streaks across a dark field at night read as scratches.
        # (Turned so that they are launched downwind; nested, so sized here to stay off the lens
        # once the scene is brought nearer.)
        grit = particles(240, "streak", 0.04, 1.4, gravity=(-4, 0.4, 0), speed=15.0, shape_size=(3, 1, 10),
                         color=(0.45, 0.4, 0.33, 0.75), max_particles=500)
        kids.append(node("Grit", node("Dust", components=[grit, comp("ParticleAtDayOrTwilight", fadeTime=4)]),
                         position=(10, 1.4, -4), rotation=(0, 0, 90)))
    return kids


def shed():
    """A garden shed with a corrugated tin roof the hail drums on."""
    return node("Shed",
                model("Walls", "cube", "Plank", position=(0, 0.9, 0), scale=(2.8, 1.8, 2.0)),
                model("Roof", "cube", "Metal", position=(0.08, 1.95, 0.1), rotation=(-10, 0, 0), scale=(3.1, 0.06, 2.6)),
                *[model("Ridge", "cylinder", "Metal", position=(-1.36 + 0.24 * i, 1.99, 0.1), rotation=(80, 0, 0),
                        scale=(0.06, 2.6, 0.06)) for i in range(13)],
                model("Door", "cube", "DarkWood", position=(0.5, 0.75, 1.01), scale=(0.7, 1.5, 0.04)),
                lit_window("Window", (-0.6, 1.1, 1.02), (0.5, 0.4)),
                model("Barrel", "cylinder", "Rust", position=(1.8, 0.45, 0.6), scale=(0.6, 0.9, 0.6)),
                # A lamp under a little dark hood: by day a fitting, not a stray grey dot.
                model("Hood", "cone", "LampShade", position=(-0.2, 1.86, 1.1), scale=(0.28, 0.12, 0.28)),
                lamp_bulb((-0.2, 1.76, 1.1), 0.14),
                # Enough to light the door and the ice before it, not to floodlight the wall.
                night_light((-0.2, 1.6, 1.6), 0.6, 6, "#FFD9A0"),
                position=(-2.5, 0, -3.5), rotation=(0, 8, 0))


# Where hail gathers, (x, z, width, depth), in the order more of it lies: along the foot of
# the shed, by the barrel, along the path, round the stones and the flowers, then the open lawn
# and, last, the lawn nearest the camera.
# None lies on the gravel itself: pellets on the path read as litter.
HAIL_CLUSTERS = ((-2.5, -2.25, 2.6, 0.45), (-0.4, -2.0, 0.9, 0.5), (4.6, -2.1, 1.8, 0.5), (6.0, -3.2, 1.8, 0.6),
                 (-4.1, -0.5, 1.8, 0.8), (-6.4, -3.0, 2.4, 1.0), (6.8, -1.4, 2.0, 0.8), (0.6, 0.5, 1.2, 0.5),
                 (-2.4, 0.6, 1.4, 0.6))
# Where the ice has drifted into low white banks, (x, z, width, depth, height), in the order
# they form: against the shed's foot, by the barrel, round the flowers, on the near lawn.
HAIL_DRIFTS = ((-2.5, -2.3, 2.9, 0.6, 0.1), (-0.4, -2.05, 1.0, 0.55, 0.08), (-4.2, -0.45, 1.7, 0.7, 0.06),
               (0.6, 0.5, 1.3, 0.55, 0.05), (-2.4, 0.6, 1.5, 0.65, 0.05))
# The open lawn either side of the path, (x, z, width, depth, share of the scattered stones),
# each box turned with the path so that none of it reaches the gravel.
HAIL_LAWNS = ((-2.5, 0.2, 8.0, 9.0, 0.75), (4.2, -2.2, 3.0, 9.0, 0.25))

# Each strength: stones falling a second, big near ones falling a second, stones bouncing a
# second off the tin roof, off the path and off the lawn, stones lying in each cluster, how many
# clusters, stones lying scattered, and rain falling with it.
HAIL_STRENGTHS = ((380, 20, 30, 24, 30, 40, 4, 90, 0), (440, 24, 60, 40, 60, 55, 7, 120, 0),
                  (280, 0, 24, 24, 20, 80, 9, 150, 900))

# Ice, not snow: white-grey pellets, brightest where they bounce. What lies on the lawn is
# lit as the lawn is, so it is white in the sun and sinks with the light at dusk: its colour
# is the ice's own, as the snow cover's is.
ICE_DAY = (0.66, 0.7, 0.78, 0.95)
ICE_LYING = (0.8, 0.84, 0.9, 0.9)
ICE_BRIGHT = (0.94, 0.96, 1.0, 1.0)
# At night falling ice is a dim blue-grey: bright white pellets over a dark lawn read as static.
ICE_NIGHT = (0.4, 0.45, 0.55, 0.6)
ICE_NIGHT_GLINT = (0.5, 0.55, 0.65, 0.65)
SCENE_MATERIALS.update({
    # Banked ice: a little bluer and greyer than snow.
    "HailDrift": lit("#C3CEDA"),
    # The storm's puddle mirrors the low sky, so it reads as water; sharp glints keep a moon
    # from spreading over it in a pale sheet.
    "HailStormPuddle": water("#3E5A6E", 1.0, "ripples", (3, 2), "ripples", (5, 4), glint=300),
    "TulipLeaf": lit("#4F7F3E"),
})

# Lying ice: lasting long, so that it only slowly settles and melts, and prewarmed, so that the
# lawn shows what has fallen already when the scene comes on.
LYING_SECONDS = 30


def bouncing(name, rate, position, diameter, scale=(1, 1, 1), rotation=(0, 0, 0), speed=3.2, size=0.085):
    """Stones springing back up off a hard surface: bright pellets launched upwards within a
    cone from a disc, rising a hand's breadth or two and falling back within half a second."""
    return node(name, components=[particles(rate, "hail", size, speed / 8, speed=speed, gravity=(0, -16, 0),
                                            shape_size=(diameter, 0.02, diameter), cone=30, shape_kind="cone",
                                            color=ICE_BRIGHT, max_particles=200, lit=True)],
                position=position, rotation=rotation, scale=scale)


def lying(name, count, x, z, width, depth, size=0.08, turn=0):
    return node(name, components=[particles(count / LYING_SECONDS, "hail", size, LYING_SECONDS,
                                            shape_size=(width, 0.02, depth), color=ICE_LYING,
                                            max_particles=int(count * 1.1) + 1, prewarm=LYING_SECONDS,
                                            lit=True)],
                position=(x, 0.05, z), rotation=(0, turn, 0) if turn else None)


def tulip(x, z, petals, lean, s=1.0):
    """A garden tulip: a stem, a leaf and a cup of petals, round from any side, so that it reads
    as a flower and not as a flat star on the lawn."""
    return node("Tulip",
                model("Stem", "cylinder", "Stem", position=(0, 0.2 * s, 0), scale=(0.035 * s, 0.4 * s, 0.035 * s)),
                model("Leaf", "leaf", "TulipLeaf", rotation=(-55, 70, 0), scale=(0.16 * s, 0.2 * s, 0.3 * s)),
                model("Cup", "cone", petals, position=(0, 0.46 * s, 0), rotation=(180, 0, 0),
                      scale=(0.22 * s, 0.24 * s, 0.22 * s)),
                position=(x, 0, z), rotation=(0, 0, lean))


def flower(x, z, petals, turn, s=1.0):
    """A small garden flower: a stem, a ring of petals facing up and a little towards the path,
    and its eye."""
    return node("Flower",
                model("Stem", "cylinder", "Stem", position=(0, 0.15 * s, 0), scale=(0.04 * s, 0.3 * s, 0.04 * s)),
                node("Head",
                     model("Petals", "frond", petals, position=(0, -0.02 * s, 0), scale=(0.34 * s, 0.06 * s, 0.34 * s)),
                     model("Eye", "sphere", "FlowerEye", position=(0, 0.012 * s, 0), scale=(0.07 * s, 0.04 * s, 0.07 * s)),
                     position=(0, 0.3 * s, 0), rotation=(28, turn, 0)),
                position=(x, 0, z))


def hail_scene(name, strength):
    (falling, near, on_roof, on_path, on_lawn, per_cluster, clusters, scattered,
     rain) = HAIL_STRENGTHS[strength]
    # Hard, fast stones: round bright pellets thrown straight down out of the cloud (the emitter
    # is turned over, so its launch is downwards), already falling fast when they come into
    # view; a thin streak would read as rain.
    stones = {"rate": falling // 2, "texture": "hail", "size": 0.07, "lifetime": 0.8, "speed": 12,
              "gravity": (-1.5 * strength, -6, 0), "shape_size": (22, 0.5, 14), "max_particles": 300}
    # A sunlit shower from a bright sky, a grey haze, then the dark storm with lightning. The
    # lawn darkens with wet as it goes on, and ever more ice lies on it in clusters.
    kids = [storm_sky(("Clear", "Fog", "Storm")[strength], lightning=strength == 2)]
    kids += [
        ground(("Lawn", "WetLawn", "WetLawn")[strength]), far_hills(), treeline(z=-17),
        clouds("Clouds", ("GreyCloud", "StormCloud", "ThunderCloud")[strength], 6 + 2 * strength, 11 - strength, -30, 16),
        shed(),
        model("Path", "plane", "Gravel", position=(2.5, 0.03, 0), rotation=(0, 20, 0), scale=(1.6, 1, 12)),
        # Stones along the path's edge, not on it.
        *[rock(3.7 + i * 1.1, -1.3 - 0.8 * (i % 2), 0.5 + 0.1 * (i % 3), "Stone", i * 50) for i in range(3)],
        *[model("Bush", "crown", "Bush", position=(5 + 1.6 * i, 0, -4 - i), scale=(1.6, 1.2, 1.4)) for i in range(3)],
        *[tulip(-4.7 + i * 0.7, -0.6 + (i % 2) * 0.45, ("Flower", "FlowerYellow")[i % 2], 6 * (i % 3) - 6,
                1.3 + 0.15 * (i % 3)) for i in range(5)],
        # Nearer the lens the stones are smaller, so the near heaps do not turn into big dots.
        *[lying("Lying", per_cluster, x, z, w, d, 0.06 if z > 0 else 0.075) for x, z, w, d in HAIL_CLUSTERS[:clusters]],
        *[lying("Scattered", scattered * share, x, z, w, d, 0.065, turn=20) for x, z, w, d, share in HAIL_LAWNS],
        # Light hail only scatters; steady hail banks up in low drifts, the storm in more of them.
        *[model("Drift", "mound", "HailDrift", position=(x, -0.02, z), scale=(w, h * (0.7, 1.0)[strength - 1], d))
          for x, z, w, d, h in HAIL_DRIFTS[:(0, 2, 5)[strength]]],
        # By day half of the falling ice is grey, to read against the bright sky, the rest
        # bright, to read against the lawn.
        *day_and_night("Hailstones", (0, 8.5, -2), ICE_DAY, ICE_NIGHT, fade=3, rotation=(180, 0, 0), **stones),
        *day_and_night("Glints", (0, 8.5, -2), ICE_BRIGHT, ICE_NIGHT_GLINT, fade=3, rotation=(180, 0, 0), **stones),
        bouncing("OffTheRoof", on_roof, (-2.5, 2.0, -3.4), 3.0, scale=(1, 1, 0.8), rotation=(0, 8, 0)),
        bouncing("OffThePath", on_path, (2.3, 0.05, -1.0), 10, scale=(0.13, 1, 1), rotation=(0, 20, 0), speed=3.6),
        # The lawn swallows much of a stone's spring. (Short of the foreground, as the lawn runs
        # on under the lens.)
        bouncing("OffTheLawn", on_lawn, (0, 0.05, -2), 16, scale=(1, 1, 0.35), speed=2.6),
        node("Sound", components=[sound(name)]),
    ]
    if near:
        # A few big bright stones falling close by (the generator keeps them 4 m off the lens),
        # by day only: in the dark, big stones near the lens blur into pale orbs. The storm has
        # none, as big bright stones in the dark would make it restless.
        kids.append(node("NearStones", components=[particles(near, "hail", 0.11, 0.5, speed=12,
                                                             gravity=(-1.5 * strength, -6, 0), shape_size=(10, 0.5, 2.5),
                                                             color=ICE_BRIGHT, max_particles=60, lit=True),
                                                   comp("ParticleAtDayOrTwilight", fadeTime=3)],
                         position=(0, 6.5, -0.5), rotation=(180, 0, 0)))
    if rain:
        # The storm is mostly rain, dark and steady, with the hail in it: slate streaks by day,
        # dim grey ones at night, so the pellets are what catches the eye.
        kids += day_and_night("Rain", (0, 10, -2), (0.26, 0.3, 0.38, 0.9), (0.4, 0.44, 0.51, 0.45), fade=3, rate=rain,
                              texture="streak", size=0.04, lifetime=0.95, gravity=(-3, -22, 0), shape_size=(26, 0.5, 16),
                              max_particles=1300)
        kids.append(model("Puddle", "cylinder", "HailStormPuddle", position=(-0.2, 0.06, -0.6), scale=(2.6, 0.02, 1.2),
                          extra=[comp("WaterScroll", scrollSpeed=0.0, scrollSpeedY=0.5, scrollSpeed2=0.0, scrollSpeedY2=-0.6)]))
        # Rings from the rain spread on it, so that it reads as water and not as a hole.
        kids.append(node("Ripples", components=[particles(30, "ripple", 0.4, 1.2, shape_size=(2.0, 0.01, 0.8),
                                                          color=(0.7, 0.78, 0.9, 0.4))],
                         position=(-0.2, 0.08, -0.6)))
    return kids


# ---------------------------------------------------------------------------------------------
# Nature.

def waterfall_scene():
    return [
        ground("Lawn"), far_hills(),
        *[rock(x, z, s, m, t) for x, z, s, m, t in
          ((-5.5, -7, 7, "DarkRock", 0), (5.5, -7, 7, "DarkRock", 70), (-3.3, -6, 4.5, "Rock", 30),
           (3.3, -6, 4.5, "Rock", 120), (-9, -8, 6, "MossRock", 200), (9, -8, 6, "MossRock", 300))],
        pine(-5.5, -8, 2.6), pine(-7.5, -9, 3.2), pine(6, -8.5, 2.8), pine(8.5, -9.5, 3.4), treeline(z=-16),
        node("Falls", components=[mesh("quad", "Falls"),
                                  comp("WaterScroll", scrollSpeed=0.0, scrollSpeedY=0.9, scrollSpeed2=0.0, scrollSpeedY2=1.4,
                                       TilingOnlyY=True, amplitudeY=1.2, amplitudeY2=0.8)],
             position=(0, 2.3, -6.2), scale=(2.4, 4.7, 1)),
        # Stones of the crags on the brink at either side, over the top corners of the water.
        *[model("Brink", "rock", "DarkRock", position=(side * 1.25, 4.75, -5.95), rotation=(180, 50 * side, 0),
                scale=(1.5, 1.5, 1.1)) for side in (-1, 1)],
        # The cliff the water pours over, its rounded crest just above the fall's top, between
        # two taller crags standing a little forward whose edges overlap the water's sides: the
        # fall pours through a notch in the rock, its sides broken, with nothing laid on top.
        model("Cliff", "rock", "DarkRock", position=(0, -0.2, -8.6), rotation=(0, 15, 0), scale=(8.5, 7.4, 3.2)),
        *[model("Crag", "rock", "DarkRock", position=(side * 2.0, -0.2, -5.9), rotation=(0, 60 + 75 * side, 0),
                scale=(2.6, 8.2, 2.2)) for side in (-1, 1)],
        node("Pool", components=[mesh("cylinder", "Pool"), comp("WaterScroll", scrollSpeed=0.05, scrollSpeedY=0.08)],
             position=(0, 0.04, -3), scale=(10, 0.02, 6.5)),
        *[rock(x, z, s, "MossRock", t) for x, z, s, t in ((-3.8, -1.5, 1.1, 10), (3.5, -0.8, 0.9, 80), (-1.8, 0.6, 0.6, 140))],
        *[model("Fern", "frond", "Fern", position=(x, 0, z), rotation=(0, 40 * i, 0), scale=1.3)
          for i, (x, z) in enumerate(((-5, 0.5), (5.2, 1), (-6.5, -2), (6.8, -2.5)))],
        # Where the fall meets the pool: a patch of white water, drops thrown up and falling
        # back, and mist rising (white by day and at dusk, dim blue at night).
        model("Churn", "quad", "Churn", position=(0, 0.07, -5.3), rotation=(-90, 0, 0), scale=(5.0, 2.6, 1)),
        *day_and_night("Splash", (0, 0.2, -5.9), (0.95, 0.98, 1, 0.6), (0.36, 0.44, 0.56, 0.4), fade=5,
                       rate=70, texture="disc", size=0.22, lifetime=0.8, speed=2.4, gravity=(0, -6, 0),
                       shape_kind="cone", shape_size=(2.2, 0.1, 0.3), cone=35),
        *day_and_night("Mist", (0, 0.5, -5.3), (0.9, 0.95, 1, 0.2), (0.45, 0.55, 0.7, 0.1), fade=5,
                       rate=12, texture="disc", size=1.1, lifetime=3, speed=0.6, gravity=(0, 0.2, 0.1),
                       shape_size=(3, 0.3, 1)),
        node("Sound", components=[sound("Waterfall")]),
    ]


def stream_scene():
    boulders = ((-5.2, -2.3, 1.0, 15), (-0.6, -1.6, 0.8, 70), (3.4, -2.4, 0.95, 130), (7.4, -1.7, 0.75, 200))
    return [
        ground("Meadow"), far_hills(), treeline(z=-14),
        node("Stream", components=[mesh("plane", "Water"), comp("WaterScroll", scrollSpeed=0.75, scrollSpeedY=0.02,
                                                                 scrollSpeed2=1.1, scrollSpeedY2=-0.03)],
             position=(0, 0.06, -2), rotation=(0, -8, 0), scale=(34, 1, 3.4)),
        *[rock(-8 + i * 2.3, -2 + (1.0 if i % 2 else -0.9) + 0.3 * (i % 3), 0.8 + 0.25 * (i % 3),
               ("Rock", "MossRock")[i % 2], i * 37) for i in range(8)],
        # Boulders in the current, each breaking it into a tongue of white water downstream: a
        # pale patch lying on the water and flecks racing off it in thin streaks, so the white
        # water runs rather than sitting in lumps (dim grey flecks from sunset).
        *[rock(x, z, s, "DarkRock", t, -0.1) for x, z, s, t in boulders],
        *[model("WhiteWater", "quad", "Churn", position=(x + 1.4, 0.08, z + 0.15), rotation=(-90, -8, 0),
                scale=(3.4, 1.1, 1)) for x, z, _, _ in boulders],
        *[p for i, (x, z, _, _) in enumerate(boulders)
          for p in (*day_and_night(f"Rapid{i}", (x + 0.5, 0.16, z + 0.2), (1, 1, 1, 1), (0.34, 0.4, 0.48, 0.55), fade=5,
                                   rate=90, texture="streak", size=0.08, lifetime=0.7, speed=3.4, gravity=(1.5, 0, 0),
                                   shape_kind="cone", shape_size=(0.5, 0.05, 0.9), cone=14, rotation=(0, 0, -90)),
                    *day_and_night(f"Spray{i}", (x + 0.4, 0.2, z + 0.2), (1, 1, 1, 0.7), (0.3, 0.36, 0.44, 0.4), fade=5,
                                   rate=20, texture="disc", size=0.12, lifetime=0.5, speed=1.6, gravity=(1.0, -2.0, 0),
                                   shape_kind="cone", shape_size=(0.4, 0.05, 0.7), cone=30, rotation=(0, 0, -60)))],
        grass_field(14, -10, 10, 0.5, 3, 0.6, "Grass", (30, 2)),
        broadleaf(-5, -7, 1.3), broadleaf(5.5, -8, 1.5), pine(1, -9, 2.6),
        *[model("Fern", "frond", "Fern", position=(x, 0, z), rotation=(0, 50 * i, 0), scale=1.0)
          for i, (x, z) in enumerate(((-3, -4.5), (3.5, -4.2), (7.5, 0.5)))],
        # Flecks of foam riding the current; dim from sunset, as white dots all over the dark
        # water would read as a swarm.
        *day_and_night("Foam", (-2, 0.1, -2), (1, 1, 1, 0.6), (0.3, 0.35, 0.42, 0.4), fade=5, dark_from_sunset=True,
                       rate=110, texture="bubble", size=0.09, lifetime=1.3, speed=0.3, gravity=(3.2, 0, 0),
                       shape_size=(14, 0.05, 2)),
        fireflies(5),
        node("Sound", components=[sound("RapidStream")]),
    ]


def sea_swell():
    """The swell: rows of soft pale crests, deeper and longer towards the horizon. Each row is
    broken into lengths of wave of uneven size, a little out of line and out of parallel with
    each other, and every length fades out at its ends, so the sea reads as waves rolling in
    and no row is a straight line ruled across it."""
    kids = []
    for row, (z, d, span_) in enumerate(((-4.9, 1.4, 13), (-7.2, 1.9, 17), (-10.6, 2.6, 22), (-15.5, 3.4, 30),
                                         (-22, 4.4, 40))):
        x = -28 + 4 * row - 2 * row * row
        for j in range(5):
            w = span_ * (0.8 + 0.45 * ((j * 7 + row * 3) % 5) / 4)
            dz = 0.35 * d * math.sin(j * 2.1 + row)
            turn = 3.5 * math.sin(j * 1.3 + row * 0.7)
            kids.append(model("Crest", "quad", "Crest", position=(round(x + w / 2, 2), 0.035, round(z + dz, 2)),
                              rotation=(-90, round(turn, 1), 0), scale=(round(w, 2), 0.7 * d, 1)))
            x += w * 0.85
            if x > 26 + 3 * row:
                break
    return kids


def sea_scene():
    return [
        node("Beach", components=[mesh("terrain", "Sand")], position=(0, 0, 3), scale=(44, 1, 12)),
        node("Sea", components=[mesh("plane", "Sea"), comp("WaterScroll", scrollSpeed=0.02, scrollSpeedY=0.05,
                                                           scrollSpeed2=-0.015, scrollSpeedY2=0.03, Tiling=True,
                                                           TilingX=3, amplitudeY=0.5, amplitudeY2=0.35)],
             position=(0, 0.02, -23.1), scale=(90, 1, 40)),
        model("Wet", "plane", "WetSand", position=(0, 0.015, -2.6), scale=(44, 1, 1.4)),
        model("Headland", "mound", "MidHill", position=(-22, -1, -30), scale=(26, 6, 10)),
        node("Lighthouse",
             model("Tower", "cylinder", "Cup", position=(0, 2.5, 0), scale=(1.3, 5, 1.3)),
             model("Band", "cylinder", "Roof", position=(0, 3.2, 0), scale=(1.32, 0.7, 1.32)),
             model("Gallery", "cylinder", "Railing", position=(0, 5.1, 0), scale=(1.8, 0.15, 1.8)),
             lamp_bulb((0, 5.6, 0), 0.9, "Lantern"),
             model("Cap", "cone", "Roof", position=(0, 6.4, 0), scale=(1.4, 0.9, 1.4)),
             position=(-19, 4.2, -29)),
        model("FarHeadland", "mound", "FarHill", position=(24, -1, -44), scale=(30, 5, 10)),
        # Rocks on the sand at the water's edge, where the beach shows between the sea and the
        # bottom of the picture.
        *[rock(x, z, s, "DarkRock", t) for x, z, s, t in ((-4.6, -1.9, 1.1, 20), (-3.7, -1.4, 0.6, 90), (4.4, -1.6, 0.7, 200))],
        *sea_swell(),
        # Breakers peeling along the shore: soft crests carried slowly along the beach.
        passing("SeaWaves", "Breakers",
                [model("Breaker", "quad", "Breaker", position=(-60 + 25 * i, 0.05, -3.55 - 0.25 * (i % 2)),
                       rotation=(-90, 0, 0), scale=(9 + 3 * (i % 3), 0.45, 1)) for i in range(6)]),
        model("Shoreline", "quad", "ShoreFoam", position=(0, 0.03, -3.1), rotation=(-90, 0, 0), scale=(60, 0.35, 1)),
        node("Sound", components=[sound("SeaWaves")]),
    ]


def songbird(name, material, flap=True, scale=1.0, breast=None):
    """A songbird facing +z. Flying ones beat two wings three times a second; perched ones keep
    them folded (they are part of the body) and show an eye and, if given, a coloured breast,
    their feet 0.3 below the body's centre."""
    # Flying birds are out by day and fly home at dusk; a member hides its own node's renderer
    # alone.
    day = [comp(BEFORE_NIGHT)]

    def wing(side):
        w = model("Wing", "wing", material, scale=(0.9 * side, 1, 1), extra=day)
        return swaying("Wing" + ("R" if side > 0 else "L"), w, (0.12 * side, 0.08, 0), 1000 * side, 35, axis="x")
    if flap:
        return node(name, model("Body", "bird", material, extra=day), wing(1), wing(-1), scale=scale)
    return node(name, model("Body", "bird", material),
                model("Breast", "sphere", breast, position=(0, -0.03, 0.14), scale=(0.34, 0.36, 0.32)) if breast else None,
                # Eyes a few pixels across: a turned cube is as round there as a sphere, at a tenth of the cost.
                *[model("Eye", "cube", "Frame", position=(0.1 * side, 0.24, 0.28), rotation=(45, 0, 45), scale=0.045)
                  for side in (-1, 1)],
                scale=scale)


def perched(name, material, at, scale, facing, breast=None):
    """A bird standing on a perch whose top is at `at`, in profile: facing +1 looks right."""
    b = songbird(name, material, False, scale, breast)
    b["position"] = [at[0], round(at[1] + 0.3 * scale, 3), at[2]]
    b["rotation"] = [0, 90 * facing, 0]
    return b


def limb(name, a, b, radius, material="Trunk"):
    """A round bough from point `a` to point `b`: a cylinder turned from upright onto that line
    (about z first, then about y)."""
    d = [b[k] - a[k] for k in range(3)]
    length = math.sqrt(sum(c * c for c in d))
    tilt = math.degrees(math.acos(max(-1.0, min(1.0, d[1] / length))))
    turn = math.degrees(math.atan2(d[2], -d[0]))
    return model(name, "cylinder", material, position=[round((a[k] + b[k]) / 2, 3) for k in range(3)],
                 rotation=(0, round(turn, 2), round(tilt, 2)), scale=(2 * radius, round(length, 3), 2 * radius))


def meadow_flower(x, z, petals, turn, s):
    """A stem and a star of petals facing up and a little towards the lens: two draws."""
    return node("Flower",
                model("Stem", "cylinder", "Stem", position=(0, 0.15 * s, 0), scale=(0.04 * s, 0.3 * s, 0.04 * s)),
                model("Petals", "frond", petals, position=(0, 0.28 * s, 0), rotation=(28, turn, 0),
                      scale=(0.34 * s, 0.06 * s, 0.34 * s)),
                position=(x, 0, z))


def flowering_bush(i, at):
    """A green bush; every other one is in flower, with pink clusters over its top."""
    x, z = at
    bush = model("Bush", "crown", "Bush", position=(x, 0, z), scale=(2.2, 1.5, 1.8))
    if i % 2 == 0:
        return [bush]
    return [bush, *[model("Blooms", "crown", "Blossom", position=(x + dx, y, z + dz), rotation=(0, 70 * k, 0),
                          scale=(0.55, 0.32, 0.5))
                    for k, (dx, y, dz) in enumerate(((-0.5, 1.0, 0.35), (0.4, 1.1, 0.25), (0.0, 1.3, -0.2)))]]


def birds_scene():
    # Small and far off, wheeling over the trees behind.
    flock = [songbird(f"Bird{i}", ("Bird", "BirdBlue")[i % 2], scale=0.4) for i in range(5)]
    for i, b in enumerate(flock):
        angle = i * 72
        r = 4 + 1.2 * (i % 3)
        b["position"] = [r * math.cos(math.radians(angle)), 6.5 + 0.6 * (i % 3), r * math.sin(math.radians(angle))]
        b["rotation"] = [0, -angle, 0]
    # The focal robin on a bough growing out of the left tree's trunk, two small birds on a
    # shorter one on its far side and one on a low bough of the far tree.
    birds = [perched("Robin", "Bird", (-0.9, 2.46, -3.25), 1.05, 1, "BirdBreast"),
             perched("Perched", "BirdBlue", (-4.45, 2.56, -3.3), 0.5, -1),
             perched("Perched", "Bird", (-3.9, 2.47, -3.3), 0.45, 1),
             perched("Perched", "BirdBlue", (6.0, 2.58, -9.0), 0.6, -1)]
    return [
        ground("Meadow"), far_hills(), treeline(z=-17),
        broadleaf(-3.2, -3.3, 1.25, "Leaves"), broadleaf(7, -9, 1.9, "Leaves"),
        # Each bough starts inside the trunk and thins towards its tip, rising a little.
        limb("Bough", (-3.2, 2.0, -3.3), (-1.3, 2.33, -3.27), 0.075),
        limb("Bough", (-1.5, 2.31, -3.27), (0.35, 2.62, -3.24), 0.05),
        limb("Bough", (-3.2, 2.2, -3.3), (-4.9, 2.55, -3.3), 0.05),
        limb("Bough", (7.0, 2.2, -9.0), (5.5, 2.55, -9.0), 0.06),
        # Flowering bushes are green ones in bloom: pink clusters over the leaves, not a ball of
        # pink.
        *[p for i in range(4) for p in flowering_bush(i + 1, (-4.3 + i * 2.9, -2.6 - (i % 2) * 1.5))],
        # Flowers in the grass, each a stem and a star of petals (lumps of colour read as sweets
        # by day and blobs at night), in loose drifts rather than a row of beads; every draw
        # costs the shown picture, so they are few and carry no eye.
        *[meadow_flower(-4.0 + i * 1.6 + 0.3 * math.sin(i * 2.3), 0.2 + 1.2 * ((i * 0.618) % 1.0),
                        ("Flower", "FlowerYellow", "Blossom")[i % 3], 20 * (i % 3) - 20, 0.9 + 0.2 * (i % 2)) for i in range(6)],
        grass_field(12, -8, 8, -0.5, 3, 0.45, "Grass", (30, 2)),
        *birds,
        node("Flock", *flock, components=[comp("SgtRotate", DegreesPerSecond=[0, 14, 0])],
             position=(3, 0, -16)),
        # Petals are pink by day; at night pale ones would glow like a swarm of insects.
        *day_and_night("Petals", (0, 3, -3), (1, 0.75, 0.85, 0.9), (0.2, 0.16, 0.2, 0.8), fade=5, dark_from_sunset=True,
                       rate=12, texture="leaf", size=0.08, lifetime=5, gravity=(0.3, -0.25, 0), shape_size=(10, 0.5, 4)),
        # The moon picks the sleeping birds and their branches out of the dark tree.
        # Low and in front, so it reaches the branch and not the crown above it.
        node("Moonlight", components=[light(1.3, rgba("#9FB8E8"), 3.6, halo=False), comp("LightAtNight", fadeTime=4)],
             position=(-1.4, 1.9, -1.2)),
        node("Sound", components=[sound("BirdChirping")]),
        node("DawnChorus", components=[sound("BirdsDay", 0.6), comp("AudioAtDayOrTwilight", fadeTime=20)]),
    ]


def frog(material, at, turn):
    """A sitting frog with dark pupils in its raised eyes, so that it reads as a frog and not
    as a green lump."""
    return node("Frog", model("Body", "frog", material),
                *[model("Pupil", "sphere", "Frame", position=(0.16 * side, 0.44, 0.36), scale=0.06) for side in (-1, 1)],
                position=at, rotation=(0, turn, 0), scale=1.0)


def pond_rim(x):
    """Where the pond's near rim crosses `x` (the pond is 15 by 8.5, centred at z = -3)."""
    return round(-3 + 4.25 * math.sqrt(max(0.0, 1 - (x / 7.5) ** 2)), 3)


def frogs_scene():
    pads = ((-3.2, -2.0, 1.2), (-1.0, -3.2, 1.0), (1.4, -1.6, 1.3), (3.2, -3.6, 0.9), (-4.6, -4.2, 0.8),
            (0.2, -5.0, 0.9), (4.6, -1.8, 0.7), (-2.2, -0.4, 0.7))
    return [
        ground("DarkGrass"), far_hills(), treeline(z=-15),
        node("Pond", components=[mesh("cylinder", "Pond"), comp("WaterScroll", scrollSpeed=0.01, scrollSpeedY=0.015,
                                                              scrollSpeed2=-0.012, scrollSpeedY2=0.01)],
             position=(0, 0.04, -3), scale=(15, 0.02, 8.5)),
        *[model("Pad", "lilypad", "Lily", position=(x, 0.07, z), rotation=(0, i * 67, 0), scale=(s, 1, s))
          for i, (x, z, s) in enumerate(pads)],
        *[model("Bloom", "crown", "LilyFlower", position=(x + 0.25, 0.07, z), scale=0.28) for x, z, _ in pads[4:6]],
        *[frog(("Frog", "FrogDark")[i % 2], (x, 0.08, z), r)
          for i, (x, z, r) in enumerate(((-3.2, -2.0, 20), (1.4, -1.6, -30), (3.2, -3.6, 10)))],
        # Tufts along the near bank break the water's many-sided rim.
        *[model("Bank", "grass", ("Reed", "DarkGrass")[i % 2], position=(x, 0, round(pond_rim(x) + 0.12 * math.sin(i * 2.1), 3)),
                rotation=(0, 41 * i, 0), scale=(1.0, 0.55 + 0.15 * (i % 3), 1.0))
          for i, x in enumerate(-6.4 + 1.1 * k + 0.25 * math.sin(k * 1.7) for k in range(12))],
        *[swaying("Reed", node("Stalk", model("Stem", "cylinder", "Reed", position=(0, 0.8 + 0.1 * (i % 3), 0),
                                              scale=(0.05, 1.6 + 0.2 * (i % 3), 0.05)),
                               model("Head", "cylinder", "Cattail", position=(0, 1.55 + 0.2 * (i % 3), 0),
                                     scale=(0.12, 0.4, 0.12)) if i % 2 else None),
                  (-7 + i * 0.45, 0, -6.5 + 0.4 * (i % 3)), 30 + 5 * (i % 4), 2)
          for i in range(14)],
        grass_field(10, 5, 9, -7, -4, 0.7, "Reed", (30, 2)),
        node("Jetty",
             model("Boards", "cube", "Plank", position=(0, 0.25, 0), scale=(1.3, 0.08, 3.6)),
             *[model("Leg", "cylinder", "DarkWood", position=(x, 0.1, z), scale=(0.1, 0.5, 0.1))
               for x in (-0.55, 0.55) for z in (-1.6, 0, 1.6)],
             model("Post", "cylinder", "DarkWood", position=(0.5, 0.9, 1.5), scale=(0.08, 1.4, 0.08)),
             lamp_bulb((0.5, 1.7, 1.5), 0.22),
             model("Cap", "cone", "DarkWood", position=(0.5, 1.88, 1.5), scale=(0.32, 0.15, 0.32)),
             night_light((0.5, 1.7, 1.7), 0.9, 5),
             # Reaching out from the right bank into the pond, all of it inside the picture.
             position=(5.0, 0, -4.4), rotation=(0, -55, 0)),
        node("Ripples", components=[particles(3, "ripple", 0.9, 2.5, shape_size=(11, 0.01, 6),
                                              color=(0.6, 0.7, 0.82, 0.14))],
             position=(0, 0.06, -3)),
        fireflies(10, (0, 1.0, -4)),
        node("Sound", components=[sound("CroakingFrog")]),
    ]


def whale_scene():
    # The whale circles the middle of the view, mostly seen side-on as it passes in front: its
    # pale throat and flippers drawn over the dark body, an eye by the corner of the mouth, and
    # by night a cool light riding above it so it still stands out from the deep.
    whale = node("Whale",
                 model("Body", "whale", "Whale", scale=11),
                 model("Belly", "whalebelly", "WhaleBelly", scale=11),
                 *[model("Eye", "cube", "Frame", position=(3.95, -0.42, 1.1 * side), rotation=(45, 0, 45), scale=0.2)
                   for side in (-1, 1)],
                 node("Moonlight", components=[light(2.0, rgba("#8FB4E8"), 7.5, halo=False), comp("LightAtNight", fadeTime=3)],
                      position=(0.5, 2.5, 4.5)),
                 position=(0, 0, 7.5), rotation=(0, -16, 3))
    return [
        node("Deep", components=[mesh("quad", "Deep")], position=(0, 2, -40), scale=(150, 70, 1)),
        node("Seabed", components=[mesh("terrain", "Seabed")], position=(0, -3, -10), scale=(70, 3, 50)),
        *[rock(x, z, s, "DarkRock", t, -3) for x, z, s, t in ((-8, -6, 3, 0), (9, -9, 4, 90), (-3, -14, 5, 40), (14, -18, 6, 10))],
        *[swaying("Kelp", model("Frond", "leaf", "Kelp", rotation=(-80, 0, 0), scale=(1.4, 1.4, 4 + i % 3)),
                  (-10 + i * 2.3, -3, -7 - (i % 3) * 2), 25 + 3 * i, 6) for i in range(9)],
        node("Swim", whale, components=[comp("SgtRotate", DegreesPerSecond=[0, 6, 0])], position=(0, 2.4, -13)),
        # A loose school of small fish, each a little out of step with its neighbours.
        node("School", *[model("Fish", "fish", "Fish", position=(-1.2 + 0.75 * (i % 4) + 0.3 * (i // 4 % 2), 0.45 * (i // 4),
                                                              5 + 0.35 * (i % 3)),
                               rotation=(0, 180 + 8 * ((i * 5) % 3 - 1), 4 * ((i * 7) % 3 - 1)), scale=0.7 - 0.1 * (i % 2))
                           for i in range(11)],
             components=[comp("SgtRotate", DegreesPerSecond=[0, 9, 0])], position=(2, 4.4, -8)),
        *[node("Ray", components=[mesh("quad", "Ray"), comp(BEFORE_NIGHT)], position=(-6 + i * 4, 6, -14),
               rotation=(0, 0, 12 - i * 6), scale=(2.0, 18, 1)) for i in range(4)],
        # By night one faint moonlit shaft falls where the whale passes in front.
        *[node("NightRay", components=[mesh("quad", "DeepMoonbeam"), comp("RenderAtNight")], position=(x, 6, z),
               rotation=(0, 0, tilt), scale=(w, 20, 1)) for x, z, tilt, w in ((-1.5, -6.5, 6, 3.2), (1.8, -7, -4, 1.6))],
        node("Bubbles", components=[particles(25, "bubble", 0.15, 6, speed=0.2, gravity=(0, 0.6, 0),
                                              shape_size=(12, 0.2, 6), color=(0.8, 0.95, 1, 0.6))],
             position=(0, -2.5, -5)),
        node("Sound", components=[sound("WhaleCall")]),
    ]


# A heap of raked leaves, (x, z, turn, size, colours of its lumps): two lumps of different
# colours piled up and a loose leaf blown off its foot (each piece is one more mesh to draw).
LEAF_HEAPS = ((-2.1, 0.2, 20, 1.0, ("AutumnRed", "Autumn", "AutumnGold")),
              (3.6, -0.2, 110, 1.1, ("AutumnGold", "AutumnRed", "Autumn")),
              (-4.9, -1.7, 60, 0.8, ("AutumnGold", "AutumnRed", "Autumn")))
# Each lump, (x, z, width, height): a mound taller than it is wide at its heart, so the pile
# stands up off the lawn instead of lying on it like a spill.
LEAF_LUMPS = ((0.0, 0.0, 1.1, 0.62), (0.5, 0.2, 0.75, 0.44))


def leaf_heap(x, z, turn, s, colours):
    lumps = [model("Lump", "crown", colour, position=(lx * s, -0.08 * s, lz * s), rotation=(0, 70 * i, 0),
                   scale=(w * s, h * s, w * 0.8 * s))
             for i, ((lx, lz, w, h), colour) in enumerate(zip(LEAF_LUMPS, colours))]
    loose = [model("Leaf", "leaf", colours[i % 3], position=(dx * s, 0.03, dz * s), rotation=(-80, 55 * i, 0),
                   scale=(0.2 * s, 0.2 * s, 0.26 * s))
             for i, (dx, dz) in enumerate(((-0.7, 0.6),))]
    return node("Heap", *lumps, *loose, position=(x, 0, z), rotation=(0, turn, 0))


def park_lamp(x, z):
    """A lamp post by the bench: at night a small warm light over the bench and the leaves."""
    return node("ParkLamp",
                model("Post", "cylinder", "Railing", position=(0, 1.3, 0), scale=(0.08, 2.6, 0.08)),
                model("Hood", "cone", "LampShade", position=(0, 2.72, 0), scale=(0.36, 0.18, 0.36)),
                far_light((0, 2.6, 0), 0.16),
                night_light((0, 2.4, 0.3), 0.7, 3.0),
                position=(x, 0, z))


def leaves_scene():
    return [
        ground("FallenLeaves"), far_hills(),
        # The path runs on between the trees until the haze takes it, rather than stopping short.
        model("Path", "plane", "Path", position=(-2.9, 0.03, -12.4), scale=(2.4, 1, 44), rotation=(0, 20, 0)),
        broadleaf(-3.8, -3.5, 1.3, "Autumn"), broadleaf(4.2, -4.5, 1.5, "AutumnRed"),
        broadleaf(-7, -9, 1.8, "AutumnGold"), broadleaf(7.5, -10, 1.9, "Autumn"), broadleaf(0.5, -13, 2.0, "AutumnRed"),
        broadleaf(-12, -14, 2.2, "AutumnGold"), broadleaf(12, -15, 2.2, "AutumnRed"),
        node("Bench", model("Seat", "cube", "Bench", position=(0, 0.45, 0), scale=(1.8, 0.08, 0.5)),
             model("Back", "cube", "Bench", position=(0, 0.8, -0.22), scale=(1.8, 0.4, 0.06)),
             *[model("Leg", "cube", "Railing", position=(x, 0.22, 0), scale=(0.06, 0.45, 0.45)) for x in (-0.8, 0.8)],
             position=(-2.6, 0, -1), rotation=(0, 25, 0)),
        *[leaf_heap(*heap) for heap in LEAF_HEAPS], park_lamp(-0.9, -1.9),
        # At night the falling leaves are a dim rust as dark as the sky, not black: black
        # flecks over it read as insects or dirt. They come off the crowns, not out of the sky.
        *blown_leaves(45, 0.22, 7, gravity=(0.4, -0.5, 0), shape_size=(14, 1, 8), position=(0, 4.0, -4),
                      day=rgba("#E08A35", 0.95), name="Falling", night=(0.14, 0.06, 0.04, 0.9)),
        node("Tumbling", components=[mesh("leaf", "Autumn"), spin(40, 70, 25)], position=(0.8, 1.8, 1.5), scale=0.35),
        node("Sound", components=[sound("AutumnLeaves")]),
    ]


def sunshaft_scene():
    return [
        ground("ForestFloor"),
        # Tufts of grass on the near floor of the clearing.
        grass_field(9, -8, 8, -0.5, 3, 0.5, "DarkGrass", seed=4),
        treeline("DarkPine", z=-12, count=16, s=3.2, x0=-24, step=3.2),
        *[pine(x, z, s) for x, z, s in ((-6, -5, 3.6), (-3.2, -8, 3.2), (3.5, -6.5, 3.4), (6.5, -4.5, 3.8), (9, -8, 3.4),
                                        (-9, -7, 3.8), (0.5, -10, 3.0))],
        # Two tall pines close by on either side frame the clearing, their tops above the
        # picture and their trunks on the floor: the shafts come down between them.
        *[pine(x, z, s) for x, z, s in ((-3.4, -0.8, 4.6), (3.6, -1.4, 5.0))],
        *[model("Fern", "frond", "Fern", position=(x, 0, z), rotation=(0, 60 * i, 0), scale=1.1)
          for i, (x, z) in enumerate(((-4, -1), (4.5, -2), (-1, -3.5), (1.8, 0.5), (-7, 0.8)))],
        rock(0.6, -1.8, 0.9, "MossRock", 30),
        # Golden sun shafts by day and in the low sun of dusk, slanting from the sun's side; at
        # night cool moonbeams slanting the other way, from the moon, onto a soft pool of their
        # light on the floor: the clearing keeps its subject at every hour.
        *[node("Shaft", components=[mesh("quad", "Shaft"), comp(BEFORE_NIGHT)],
               position=(-2 + i * 1.8, 3.5, -3.5), rotation=(0, 0, 18), scale=(1.6 + 0.5 * (i % 2), 10, 1))
          for i in range(4)],
        *[node("Moonbeam", components=[mesh("quad", "Moonbeam"), comp("RenderAtNight")],
               position=(-1.4 + i * 1.9, 3.5, -3.5), rotation=(0, 0, -16), scale=(1.5 + 0.5 * (i % 2), 10, 1))
          for i in range(3)],
        node("MoonPool", components=[mesh("quad", "MoonPool"), comp("RenderAtNight")], position=(0.8, 0.05, -2.6),
             rotation=(-90, 0, 0), scale=(7, 3.2, 1)),
        node("ShaftLight", components=[light(1.2, rgba("#FFE9B0"), 9, halo=False), comp("LightAtDayOrTwilight", fadeTime=5)],
             position=(0, 4, -1)),
        node("MoonLight", components=[light(0.9, rgba("#9FB8E0"), 8, halo=False), comp("LightAtNight", fadeTime=5)],
             position=(0.5, 4, -1.5)),
        node("Motes", components=[particles(30, "disc", 0.05, 8, speed=0.05, gravity=(0.02, 0.01, 0),
                                            shape_size=(6, 4, 3), color=(1, 0.95, 0.8, 0.6)),
                                  comp("ParticleAtDayOrTwilight", fadeTime=5)],
             position=(0, 2.5, -3)),
        node("Sound", components=[sound("SunShaft")]),
    ]


def cricket():
    """A field cricket in profile, head to the left, on a bent stem of grass near the lens: a
    round-backed body, long swept antennae and the big folded hind legs it is known by."""
    def leg(name, hip, angle, length, width, shape="cylinder"):
        # A leg piece hinged at `hip`, leaning `angle` degrees from upright towards -x; returns
        # the piece and the far end, where the next one hinges.
        a = math.radians(angle)
        end = (hip[0] - math.sin(a) * length, hip[1] + math.cos(a) * length, hip[2])
        mid = tuple((hip[k] + end[k]) / 2 for k in range(3))
        return model(name, shape, "Cricket", position=mid, rotation=(0, 0, angle), scale=(width, length, width)), end
    legs = []
    for side in (-1, 1):
        z = 0.075 * side
        # The hind leg: a stout drumstick of a thigh raised over the back, the thin shin folded
        # down beside it and a foot on the stem.
        thigh, knee = leg("Thigh", (0.14, 0.02, z), -38, 0.28, 0.085, "sphere")
        shin, ankle = leg("Shin", knee, -158, 0.3, 0.022)
        foot, _ = leg("Foot", ankle, -100, 0.08, 0.018)
        fore, fore_knee = leg("Foreleg", (-0.15, -0.02, z), 150, 0.08, 0.022)
        fore_foot, _ = leg("ForeFoot", fore_knee, 200, 0.07, 0.016)
        mid, mid_knee = leg("Midleg", (0.0, -0.03, z), -150, 0.09, 0.022)
        mid_foot, _ = leg("MidFoot", mid_knee, -210, 0.07, 0.016)
        legs += [thigh, shin, foot, fore, fore_foot, mid, mid_foot]
    return node("Cricket",
                model("Abdomen", "sphere", "Cricket", position=(0.08, 0, 0), scale=(0.36, 0.17, 0.17)),
                model("Wings", "sphere", "CricketWing", position=(0.1, 0.045, 0), scale=(0.32, 0.1, 0.15)),
                model("Thorax", "sphere", "Cricket", position=(-0.13, 0.015, 0), scale=(0.15, 0.15, 0.16)),
                model("Head", "sphere", "Cricket", position=(-0.24, 0.02, 0), scale=(0.14, 0.14, 0.14)),
                *[leg("Antenna", (-0.28, 0.05, 0.03 * side), 70 + 8 * side, 0.5, 0.008)[0] for side in (-1, 1)],
                *legs,
                position=(0, 0.46, 0))


def crickets_scene():
    perch = node("Perch", model("Stem", "cylinder", "Stem", position=(0.05, 0.22, 0), rotation=(0, 0, -6), scale=(0.03, 0.45, 0.03)),
                 model("Blade", "cylinder", "Stem", position=(0.02, 0.43, 0), rotation=(0, 0, 80), scale=(0.035, 0.7, 0.02)),
                 cricket(), model("Tuft", "grass", "DryGrass", rotation=(0, 30, 0), scale=(0.5, 0.55, 0.5)),
                 position=(2.5, 0, 2.4), rotation=(0, -12, 0), scale=1.05)
    return [
        # A warm haze over a field of late-summer grass gone gold, so that even at noon it is
        # the crickets' drowsy meadow and not the green windswept hill of broad day.
        storm_sky("Dust"),
        ground("DryMeadow"), far_hills(),
        broadleaf(6, -9, 2.0, "Bush"),
        # The singer itself, close by on its stalk, so the field is the crickets' by day too.
        perch,
        # A mown summer field: round bales of hay, pale under the moon, set it apart from the
        # windswept hill.
        *[model("Bale", "cylinder", "Hay", position=(x, 0.78, z), rotation=(0, turn, 90), scale=(1.6, 1.4, 1.6))
          for x, z, turn in ((-5.5, -6.5, 20), (-1.8, -8, -10), (2.6, -6.2, 35), (8.5, -10, 0))],
        *[model("Post", "cube", "DarkWood", position=(-9 + i * 2.2, 0.5, -5 - 0.2 * i), scale=(0.1, 1.0, 0.1)) for i in range(6)],
        *[model("Wire", "cube", "Wire", position=(-3.5, 0.55 + 0.35 * k, -5.5), rotation=(0, -5, 0), scale=(11.2, 0.04, 0.02))
          for k in range(2)],
        grass_field(30, -11, 11, -4, 3.5, 1.1, "DryGrass", (20, 3)),
        grass_field(10, -13, 13, -9, -5, 1.3, "Straw", (20, 3), seed=5),
        fireflies(16, (0, 1.0, -3), (14, 2, 7)),
        node("Sound", components=[sound("NightCrickets")]),
        node("NightChorus", components=[sound("CricketsNight", 0.7), comp("AudioAtNightOrTwilight", fadeTime=20)]),
    ]


def campfire_scene():
    def tongue(name, material, s, turn, speed, x=0.0):
        return node(name, components=[mesh("flame", material), spin(y=speed)], position=(x, 0.15, 0),
                    rotation=(0, turn, 0), scale=(s * 0.6, s, s * 0.6))
    return [
        ground("DarkGrass"), far_hills(), treeline(z=-13, count=14),
        pine(-7, -6, 3.2), pine(7.5, -7, 3.6),
        node("Fire",
             *[model("Log", "cylinder", "DarkWood", position=(0, 0.14, 0), rotation=(90, i * 60, 12), scale=(0.16, 1.3, 0.16))
               for i in range(3)],
             *[rock(0.85 * math.cos(i * 0.785), 0.85 * math.sin(i * 0.785), 0.32, "Stone", i * 45) for i in range(8)],
             node("Embers", components=[mesh("sphere", "Ember")], position=(0, 0.08, 0), scale=(0.7, 0.12, 0.7)),
             tongue("Flame", "FlameOuter", 1.1, 0, 90), tongue("Flame", "FlameOuter", 0.8, 130, -120, 0.15),
             tongue("Core", "FlameInner", 0.6, 60, 150, -0.05),
             node("Flames", components=[particles(40, "spark", 0.3, 0.6, speed=1.0, gravity=(0, 0.8, 0),
                                                  shape_kind="cone", shape_size=(0.5, 1, 1), cone=10,
                                                  color=(1.0, 0.48, 0.16, 0.42))],
                  position=(0, 0.3, 0)),
             # Sparks rise high into the dark from sunset; by day a few die just over the
             # flames, as pale dots drifting against the blue sky read as specks on the glass.
             *[node(name, components=[particles(rate, "spark", 0.06, life, speed=1.8, gravity=(0.1, 0.6, 0),
                                                shape_kind="cone", shape_size=(0.4, 1, 1), cone=20,
                                                color=colour),
                                      comp(member, fadeTime=4)],
                    position=(0, 0.5, 0))
               for name, rate, life, colour, member in (("Sparks", 5, 0.7, (1, 0.6, 0.2, 1), "ParticleAtDay"),
                                                        ("NightSparks", 12, 2.5, (1, 0.72, 0.3, 1),
                                                         "ParticleAtNightOrTwilight"))],
             node("Smoke", components=[particles(3, "disc", 0.6, 5, speed=0.5, gravity=(0.15, 0.2, 0),
                                                 shape_kind="cone", shape_size=(0.4, 1, 1),
                                                 color=(0.5, 0.5, 0.55, 0.12))],
                  position=(0, 1.4, 0)),
             node("FireLight", components=[light(0.4, rgba("#FF9A4A"), 9),
                                           comp("FireLightScript", minIntensity=1.0, maxIntensity=1.7,
                                                fireLight="/Scenes/CampFire/Fire/FireLight")],
                  position=(0, 0.9, 0)),
             position=(0.5, 0, -1.2)),
        node("Tent",
             model("Canvas", "prism", "Tent", position=(0, 0, 0), scale=(2.6, 1.9, 2.6)),
             model("Door", "prism", "TentDark", position=(0, 0, 1.31), scale=(0.9, 1.1, 0.02)),
             # A guy line from each end of the ridge down to its peg in the grass.
             *[model("Line", "cube", "Rope", position=(0, 0.94, z * 2.1), rotation=(z * 48.8, 0, 0),
                     scale=(0.025, 0.025, 2.43)) for z in (1, -1)],
             *[model("Peg", "cube", "Wood", position=(0, 0.06, z * 2.9), scale=(0.06, 0.12, 0.06)) for z in (1, -1)],
             position=(-3.3, 0, -4.6), rotation=(0, 70, 0)),
        # A log to sit on, turned towards the fire and inside the picture.
        node("Seat", model("Log", "cylinder", "Bark", rotation=(0, 0, 90), scale=(0.4, 1.7, 0.4)),
             position=(2.7, 0.2, -1.7), rotation=(0, -60, 0)),
        node("Sound", components=[sound("CampFire")]),
    ]


def jungle_tree(x, z, s):
    return node("JungleTree",
                model("Trunk", "cylinder", "JungleTrunk", position=(0, 3 * s, 0), scale=(0.35 * s, 6 * s, 0.35 * s)),
                *[model("Buttress", "cone", "JungleTrunk", position=(0, 0.5 * s, 0), rotation=(0, 40 * k, 0),
                        scale=(1.1 * s, 1.0 * s, 0.25 * s)) for k in range(2)],
                model("Crown", "crown", "JungleDark", position=(0, 5.3 * s, 0), scale=(4.5 * s, 2.4 * s, 4 * s)),
                model("Top", "frond", "Jungle", position=(0, 5.6 * s, 0), scale=3.4 * s),
                position=(x, 0, z))


def jungle_palm(x, z, s, material):
    """An understorey palm: a slim leaning trunk under a crown of great drooping leaves."""
    return node("Palm",
                model("Trunk", "cylinder", "JungleTrunk", position=(0, 1.7 * s, 0), rotation=(0, 0, 4),
                      scale=(0.22 * s, 3.4 * s, 0.22 * s)),
                model("Crown", "frond", material, position=(-0.12 * s, 3.1 * s, 0), rotation=(0, 25, 0), scale=4.4 * s),
                position=(x, 0, z))


def jungle_scene():
    plants = ((-5.2, -0.8, 2.2, "Jungle"), (4.8, -0.6, 2.3, "JungleLight"), (-2.8, -4, 2.0, "JungleLight"),
              (2.2, -3.6, 1.8, "Jungle"), (-9, -5, 2.8, "JungleDark"), (8.5, -5.5, 3.0, "Jungle"),
              (0, 0.8, 1.2, "JungleLight"), (-3.2, 1.5, 1.4, "Jungle"), (3.1, 1.8, 1.3, "JungleDark"))
    return [
        storm_sky("Fog"),
        ground("JungleFloor"),
        # The overhead canopy is the crowns of understorey palms, each on its own trunk: their
        # great leaves spread over the top of the picture from the trunks at either side.
        *[jungle_palm(x, z, s_, m) for x, z, s_, m in ((-6.2, -2.6, 1.0, "Jungle"), (6.0, -3.2, 1.05, "JungleDark"),
                                                      (-1.8, -6.5, 1.2, "JungleDark"), (2.6, -5.2, 0.9, "Jungle"))],
        # Low ferns on the near floor, small enough that none runs out of the picture.
        *[model("Fern", "frond", ("Jungle", "JungleDark")[i % 2], position=(x, 0, z), rotation=(0, 50 * i, 0), scale=s_)
          for i, (x, z, s_) in enumerate(((-2.0, 1.9, 1.3), (2.1, 2.2, 1.4), (-0.5, 2.3, 0.8)))],
        # The undergrowth behind: clumps of every size at uneven spacing, some of them single
        # great leaves, so it is a thicket and not a planted row.
        *[model("Frond", kind, ("Jungle", "JungleDark", "JungleLight")[i % 3],
                position=(x, 0 if kind == "frond" else 0.3, z), rotation=(0 if kind == "frond" else 12, 29 * i + 40, 0), scale=s_)
          for i, (x, z, s_, kind) in enumerate(((-9.6, -4.4, 3.4, "frond"), (-7.9, -6.3, 2.0, "leaf"), (-6.0, -4.9, 1.7, "frond"),
                                                (-3.9, -6.8, 3.1, "frond"), (-1.2, -5.6, 2.3, "leaf"), (1.3, -6.9, 3.6, "frond"),
                                                (3.2, -4.7, 1.6, "frond"), (5.6, -6.1, 2.9, "leaf"), (7.4, -4.3, 2.2, "frond"),
                                                (9.3, -6.6, 3.3, "frond")))],
        # A fallen trunk across the middle of the floor, ferns at its ends.
        model("Fallen", "cylinder", "JungleTrunk", position=(0.6, 0.32, -2.4), rotation=(0, 0, 84), scale=(0.6, 4.6, 0.6)),
        *[model("Fern", "frond", "JungleLight", position=(x, 0, -2.2), rotation=(0, 70 * k, 0), scale=1.1)
          for k, x in enumerate((-1.7, 2.9))],
        jungle_tree(-4.5, -7, 1.2), jungle_tree(4.5, -8, 1.3), jungle_tree(-11, -10, 1.5), jungle_tree(11, -11, 1.5),
        jungle_tree(0.5, -13, 1.6), jungle_tree(-7, -15, 1.7), jungle_tree(7.5, -16, 1.7),
        *[swaying("Plant", model("Frond", "frond", m, rotation=(0, 37 * i, 0), scale=s), (x, 0, z), 20 + 4 * i, 2)
          for i, (x, z, s, m) in enumerate(plants)],
        model("Vine", "vine", "Vine", position=(0, 1.2, -7.5), scale=(9, 5, 1)),
        model("Vine", "vine", "Vine", position=(-7.5, 1.8, -8.5), scale=(7, 4.5, 1)),
        model("Vine", "vine", "Vine", position=(3.5, 2.6, -10.5), scale=(8, 4, 1)),
        *[model("Liana", "cylinder", "Vine", position=(x, 4.5, z), scale=(0.05, 7, 0.05)) for x, z in ((-2.6, -6.8), (2.8, -7.6))],
        # Mist drifting among the trunks, high enough that no puff is cut off flat by the
        # ground; from sunset a dim grey-green, as pale mist lit by nothing would glow.
        *day_and_night("Mist", (0, 1.9, -6), (0.85, 0.95, 0.85, 0.12), (0.3, 0.36, 0.34, 0.1), fade=6,
                       dark_from_sunset=True, rate=2.5, texture="disc", size=2.0, lifetime=8, speed=0.05,
                       gravity=(0.08, 0.01, 0), shape_size=(16, 1.5, 6)),
        # Drips off the leaves by day; at night thin falling streaks would read as rain.
        node("Drips", components=[particles(10, "streak", 0.04, 0.8, gravity=(0, -9, 0), shape_size=(10, 0.2, 5),
                                            color=(0.8, 0.95, 1, 0.6)), comp("ParticleAtDay", fadeTime=4)],
             position=(0, 4.5, -3)),
        fireflies(6, (0, 1.2, -3)),
        node("Sound", components=[sound("Jungle")]),
    ]


# ---------------------------------------------------------------------------------------------
# Journeys and rooms.

def wall_with_window(material, inner, y, z, border=16.0, depth=0.2):
    """A wall as wide as the view with a window hole of `inner` size centred at height y."""
    w, h = inner
    return node("Wall",
                model("Above", "cube", material, position=(0, y + h / 2 + border / 2, z), scale=(w + 2 * border, border, depth)),
                model("Below", "cube", material, position=(0, y - h / 2 - border / 2, z), scale=(w + 2 * border, border, depth)),
                model("Left", "cube", material, position=(-w / 2 - border / 2, y, z), scale=(border, h, depth)),
                model("Right", "cube", material, position=(w / 2 + border / 2, y, z), scale=(border, h, depth)))


def seat_back(material="Seat"):
    """A seat's tall back, raked, with a rounded top: all of a seat the row behind sees."""
    return [model("Back", "cube", material, position=(-0.44, 1.4, 0), rotation=(0, 0, 7), scale=(0.22, 1.7, 1.04)),
            model("Top", "cylinder", material, position=(-0.55, 2.24, 0), rotation=(90, 0, 0), scale=(0.24, 1.04, 0.24))]


def train_seat(x, z, turn, aisle=1):
    """A carriage seat facing +x before `turn`: the cushioned base, a tall raked back with a
    rounded top, a cream headrest cover and a padded armrest on the aisle side (+z before the
    turn for `aisle` 1, -z for -1). Each part is a draw of its own, so there are few."""
    return node("Seat",
                model("Base", "cube", "Seat", position=(0.02, 0.31, 0), scale=(0.9, 0.62, 1.04)),
                *seat_back(),
                model("Headrest", "cube", "Headrest", position=(-0.31, 1.95, 0), rotation=(0, 0, 7), scale=(0.05, 0.42, 0.8)),
                model("Armrest", "cylinder", "SeatDark", position=(0.02, 0.84, aisle * 0.57), rotation=(0, 0, 90),
                      scale=(0.13, 0.72, 0.13)),
                position=(x, 0, z), rotation=(0, turn, 0))


def train_scene():
    # Every part in this scene is a draw of its own: the poles are posts without cross-arms.
    poles = [node("Pole", model("Post", "cylinder", "Pole", position=(0, 2.2, 0), scale=(0.14, 4.4, 0.14)),
                  position=(-25 + i * 12.5, 0, -4)) for i in range(4)]
    near = [node("Tree", model("Crown", "pine", "DarkPine", scale=(2, 4, 2)), position=(-25 + i * 7.3, 0, -8 - 2 * (i % 3)))
            for i in range(7)]
    hills = [model("Hill", "mound", ("MidHill", "FarHill")[i % 2], position=(-75 + i * 25, -2, -40 - 8 * (i % 2)),
                   scale=(34, 12 + 4 * (i % 3), 12)) for i in range(6)]
    wires = [model("Wire", "cube", "Wire", position=(0, 4.1 - 0.3 * k, -4), scale=(60, 0.05, 0.02)) for k in range(2)]
    # The carriage stands 0.6 below the world's floor: its window (1.5-3.4 m up in the world)
    # fills the middle of the picture, the rack above it runs along the top edge.
    w, h, y = 5.0, 1.9, 2.9
    rack = [model("Rail", "cube", "Chrome", position=(0, 4.25, 4.8), scale=(9, 0.05, 0.05))]
    # Low bushes close to the line rush past under the trees: a near layer before the far hills.
    bushes = [node("Bush", model("Crown", "crown", "Bush", scale=(2.4, 1.2, 1.6)), position=(-25 + i * 8.3, 0, -5.5 - (i % 2)))
              for i in range(6)]
    return [
        # Through the window the meadow shows from 15 m out (z = -6); nearer, it would lie
        # hidden under the carriage, whose floor is the carpet.
        ground("Meadow", size=44, z=-28), *wires,
        passing("TrainJourney", "Poles", poles, "EndlessLoop"),
        passing("TrainJourney", "Trees", near, "EndlessLoop"),
        passing("TrainJourney", "Bushes", bushes, "EndlessLoop"),
        passing("TrainJourney", "Hills", hills),
        model("FarRidge", "ridge", "FarHill", position=(0, -1.5, -70), scale=(160, 14, 12)),
        node("Carriage",
             wall_with_window("CarriagePanel", (w, h), y, 4.2),
             model("Sill", "cube", "Table", position=(0, y - h / 2 - 0.05, 4.5), scale=(w + 0.4, 0.07, 0.45)),
             *[model("Curtain", "cube", "Seat", position=(side * (w / 2 - 0.15), y + 0.1, 4.42), scale=(0.35, h + 0.3, 0.1))
               for side in (-1, 1)],
             # The table runs out from the wall under the window on a bracket, with a stout
             # pedestal at its outer end.
             model("Table", "cube", "Table", position=(0, 1.3, 4.82), scale=(1.3, 0.07, 1.05)),
             model("Bracket", "cube", "Chrome", position=(0, 1.16, 4.45), scale=(0.9, 0.2, 0.25)),
             model("TableLeg", "cylinder", "Chrome", position=(0, 0.65, 5.05), scale=(0.16, 1.3, 0.16)),
             model("TableFoot", "cylinder", "Chrome", position=(0, 0.02, 5.05), scale=(0.6, 0.04, 0.6)),
             train_seat(-2.35, 4.78, 0), train_seat(2.35, 4.78, 180, aisle=-1),
             *rack,
             model("Floor", "plane", "Carpet", position=(0, 0.01, 6.6), scale=(12, 1, 4.8)),
             # Raised a little from where the window alone would put it, so that the seats'
             # bases stand in the picture rather than under its bottom edge.
             position=(0, -0.42, 0)),
        # Dim enough that the window, not the pale panels beside it, holds the eye at night.
        night_light((0, 3.4, 5.6), 0.2, 6, "#FFD9A0"),
        node("Sound", components=[sound("TrainJourney")]),
    ]


SCENE_MATERIALS["Headliner"] = lit("#4A4C52")
# Faint: the road in the beams must not be the brightest thing in a dark room.
SCENE_MATERIALS["Headlight"] = {"shader": "unlit", "colors": {"_Color": [1.0, 0.92, 0.76, 0.17]},
                                 "textures": {"_MainTex": {"texture": "softdisc", "scale": [1, 1]}}}


def car_scene():
    return [
        ground("Verge", size=60, z=-20),
        model("Road", "plane", "Road", position=(-1.8, 0.02, -30), scale=(7.5, 1, 90)),
        node("Dashes", components=[mesh("quad", "Dashes"),
                                   comp("WaterScroll", scrollSpeed=0.0, scrollSpeedY=-1.2, scrollSpeed2=0, scrollSpeedY2=0)],
             position=(-1.8, 0.03, -30), rotation=(-90, 0, 0), scale=(0.5, 90, 1)),
        *[model("Edge", "cube", "Marking", position=(x, 0.03, -30), scale=(0.12, 0.01, 90)) for x in (-5.4, 1.8)],
        far_hills(z=-45),
        treeline(z=-34, count=18, s=4, x0=-40, step=4.5),
        # Reflector posts and lamps at the roadside come out of the dark towards the car.
        node("Posts", components=[particles(3, "spark", 0.16, 6, speed=0.0, gravity=(0, 0, 2.2),
                                            shape_size=(0.1, 0.1, 0.1), color=(1.0, 0.6, 0.3, 0.9))],
             position=(2.3, 0.7, -50)),
        node("PostsLeft", components=[particles(3, "spark", 0.16, 6, speed=0.0, gravity=(0, 0, 2.2),
                                                shape_size=(0.1, 0.1, 0.1), color=(1.0, 0.9, 0.8, 0.9))],
             position=(-5.9, 0.7, -50)),
        node("Oncoming", components=[particles(0.25, "spark", 0.5, 7, speed=0.0, gravity=(0, 0, 2.0),
                                               shape_size=(0.6, 0.05, 0.1), color=(1.0, 0.95, 0.85, 1))],
             position=(-3.6, 0.6, -55)),
        # The headlights' pools lie on the road: soft discs centred under the bonnet, so what
        # shows fades with distance and to the sides. A day/night member shows or hides the
        # renderer of its own node only: each beam has one.
        node("Beams", *[model(n, "plane", "Headlight", position=(x, 0.045, 2.0), rotation=(0, turn, 0), scale=(w, 1, 52),
                              extra=[comp(AFTER_SUNSET)])
                        for n, x, turn, w in (("Left", -1.1, 3, 5.5), ("Right", 0.9, -3, 5.5), ("Spill", -0.1, 0, 11))]),
        night_light((0, 0.7, -1), 0.5, 14, "#FFF1D0", 2),
        # The driver's seat: dashboard and wheel along the bottom, pillars and roof framing the
        # windscreen, the mirror near the top.
        node("Car",
             model("Dashboard", "cube", "Dashboard", position=(0, 1.0, 7.35), rotation=(-6, 0, 0), scale=(8, 0.8, 0.9)),
             # The bonnet in the car's own paint, rounded, so the light runs over it: by day the
             # view ahead starts at a car.
             model("Hood", "sphere", "CarPaint", position=(0, 0.8, 5.2), scale=(5.6, 0.8, 3.4)),
             model("Roof", "cube", "Headliner", position=(0, 3.35, 6.3), rotation=(8, 0, 0), scale=(8, 0.2, 1.6)),
             *[model("Pillar", "cube", "Frame", position=(side * 2.6, 2.2, 6.1), rotation=(0, 0, side * 22),
                     scale=(0.2, 2.8, 0.2)) for side in (-1, 1)],
             model("Mirror", "cube", "Dashboard", position=(0.35, 2.98, 6.3), scale=(0.55, 0.16, 0.06)),
             model("Stalk", "cube", "Dashboard", position=(0.35, 3.12, 6.35), scale=(0.04, 0.2, 0.04)),
             # The wheel stands in front of the dashboard, leaning back towards the driver: its
             # rim, spokes and boss all in sight, the dials showing through its upper half.
             model("Wheel", "steeringwheel", "Wheel", position=(0, 1.45, 7.95), rotation=(-22, 0, 0), scale=0.95),
             # The dials: pale rings by day, glowing ones in front of them at night, under a hood.
             model("Binnacle", "cube", "Dashboard", position=(0, 1.5, 7.2), rotation=(-6, 0, 0), scale=(1.2, 0.2, 0.4)),
             *[node("Dial", model("Ring", "torus", "Chrome", position=(0, 0, -0.01)),
                    node("Glow", components=[mesh("torus", "Gauge"), comp(AFTER_SUNSET)]),
                    position=(x, 1.56, 7.62), rotation=(-40, 0, 0), scale=0.24) for x in (-0.22, 0.22)]),
        node("Sound", components=[sound("CarJourney")]),
    ]


SCENE_MATERIALS["NavLight"] = glow("#9CFFC0")
SCENE_MATERIALS["MoonSheen"] = {"shader": "unlit", "colors": {"_Color": [0.6, 0.7, 0.92, 0.24]},
                                "textures": {"_MainTex": {"texture": "softdisc", "scale": [1, 1]}}}


def plane_scene():
    # Far below: an even carpet of cloud tops, soft heaps on it drifting back, all of it
    # melting into the haze at the horizon.
    below = [model("Cloud", "cloud", "Cloud", position=(-75 + i * 15, -10.5 + 0.5 * (i % 2), -22 - 9 * (i % 3)),
                   rotation=(0, 40 * i, 0), scale=(22, 3, 13)) for i in range(10)]
    # The wing's root sits below the window's lower left corner; it reaches away and back to
    # its winglet, just under the horizon on the right. The nacelle hangs ahead of it.
    root, span = (-10.0, -1.6, 3.0), 26
    tip = (root[0] + 0.55 * span, root[1] + 0.07 * span, root[2] - 0.98 * span)
    return [
        model("Deck", "plane", "Cloud", position=(0, -10, -120), scale=(600, 1, 260)),
        passing("PlaneJourney", "Clouds", below),
        # By night the moon silvers the carpet beyond the wing, so the wing stands dark on it.
        model("Sheen", "plane", "MoonSheen", position=(-10, -9.4, -70), scale=(140, 1, 90), extra=[comp("RenderAtNight")]),
        node("Wing", model("Surface", "jetwing", "Wing", scale=span),
             model("Engine", "cylinder", "Wing", position=(3.2, -1.3, -7.6), rotation=(0, 0, 90), scale=(1.7, 4.2, 1.7)),
             model("Pylon", "cube", "Wing", position=(4.0, 0.0, -7.6), scale=(2.6, 1.0, 0.25)),
             position=root),
        node("WingTip", components=[mesh("sphere", "NavLight"), comp(AFTER_SUNSET)], position=tip, scale=0.45),
        node("WingGlow", components=[light(0.6, rgba("#9CFFC0"), 3.5), comp("LightAtNightOrTwilight")],
             position=(tip[0], tip[1] + 0.4, tip[2] + 0.4)),
        node("Cabin",
             wall_with_window("CabinPanel", (2.3, 2.9), 2.05, 6.3, border=8, depth=0.4),
             model("Bezel", "porthole", "Headrest", position=(0, 2.05, 6.52), scale=(2.3, 2.9, 2.5)),
             model("Shade", "cube", "Headrest", position=(0, 3.35, 6.48), scale=(2.1, 0.35, 0.05)),
             # The back of the seat in front, and an armrest.
             node("Row", *seat_back(), position=(1.75, 0.35, 7.0), scale=(0.9, 0.9, 0.9)),
             # A padded armrest, rounded along its length, on its post.
             model("Armrest", "cylinder", "SeatDark", position=(-1.5, 0.78, 7.2), rotation=(90, 0, 0), scale=(0.3, 1.4, 0.22)),
             model("ArmPost", "cube", "SeatDark", position=(-1.5, 0.4, 7.0), scale=(0.16, 0.7, 0.3))),
        night_light((0, 2.6, 7.5), 0.35, 3, "#FFD9A0"),
        node("Sound", components=[sound("PlaneJourney")]),
    ]


def orbiting(name, blobs, centre, radius, speed, phase=0.0):
    """Soft blobs carried together round a small circle in the picture's plane: a slow drift
    that never leaves its place. Each blob turns back as its arm turns, so it stays upright.
    Each blob is (size, material, height above the arm's end)."""
    parts = [node("Blob", components=[mesh("quad", material), spin(z=-speed)], position=(radius, lift, 0),
                  rotation=(0, 0, -phase), scale=(*size, 1)) for size, material, lift in blobs]
    return node(name, *parts, components=[spin(z=speed)], position=centre, rotation=(0, 0, phase))


# Brown's swells and crests, each a material shared by all of its kind, so that the hour can
# tint them with the field (noise_scene): by day a swell is darker than the field, at night a
# faint glow of the field's own hue. Each is (day colour, night colour).
MOTIF_SHADES = {"BrownNoiseSwell": ((0.3, 0.17, 0.08, 0.3), (0.62, 0.38, 0.2, 0.2)),
                "BrownNoiseCrest": ((0.86, 0.62, 0.38, 0.16), (0.9, 0.55, 0.3, 0.13))}
SCENE_MATERIALS.update({name: {"shader": "unlit", "colors": {"_Color": list(night)},
                               "textures": {"_MainTex": {"texture": "softdisc", "scale": [1, 1]}}}
                        for name, (_, night) in MOTIF_SHADES.items()})

# Each colour's grain: the noise texture shading its field, tiled as finely as its sound is
# (white's many tiles a fine even shimmer, pink's few broad soft drifts; brown has its deep
# swells instead) and as strong as it is broad. The field's own pass reads it, so it costs a
# texture read a pixel and no blended layer. It stays in place while the colours drift over
# it: a scrolling grain changes every frame, so the program could never let a frame be, and
# cost twice the CPU of the still one.
NOISE_GRAIN = {"WhiteNoise": ((10, 6), 0.16), "PinkNoise": ((2.2, 1.4), 0.4)}
for name, (tiling, strength) in NOISE_GRAIN.items():
    SCENE_MATERIALS[name] = {**SCENE_MATERIALS[name], "numbers": {"grain": strength},
                             "textures": {"_MainTex": {"texture": "noise", "scale": list(tiling)}}}


def brown_motif():
    # Low deep swells along the bottom, the near ones a broad body under a paler crest. Each
    # turns on a circle a step behind the one to its left, as water does under a wave, so the
    # swell rolls slowly across the picture.
    near = [orbiting("Swell", [((14, 2.8), "BrownNoiseSwell", 0), ((10, 0.9), "BrownNoiseCrest", 0.9)],
                     (-10.5 + 7 * k, -3.3, -3), 0.8, 6, -70 * k) for k in range(4)]
    far = [orbiting("Swell", [((10, 2), "BrownNoiseSwell", 0)], (-14 + 7 * k, -1.6, -5), 0.5, 6, -70 * k - 35)
           for k in range(5)]
    return near + far


# White and pink have only their fields' grain; brown moves in its swells.
NOISE_MOTIFS = {"BrownNoise": brown_motif}


def noise_scene(name, bottom, top):
    base = f"/Scenes/{name}/Drift"
    lo = [round(c * 0.7, 3) for c in bottom[:3]] + [1]
    hi = [round(min(1.0, c * 1.25), 3) for c in top[:3]] + [1]
    return [
        node("Backdrop", components=[mesh("quad", name)],
             position=(0, 1.5, -6), scale=(44, 28, 1)),
        # Two colour targets shown in turn by a slow two-phase loop; each drives the shared
        # gradient toward its own colours while it is on.
        node("Drift",
             node("Warm", components=[comp("ColourChange", m_Material="material:" + name, fadeSpeed=0.08,
                                           BottomColor=lo, TopColor=hi)]),
             node("Cool", active=False, components=[comp("ColourChange", m_Material="material:" + name, fadeSpeed=0.08,
                                                         BottomColor=hi, TopColor=lo)]),
             components=[comp("BreatheSpriteLoop", BreathIn=base + "/Warm", BreathOut=base + "/Cool")]),
        # The hour tints the whole field: lighter and warmer by day, a deep dim shade at night,
        # eased through the twilight between as the sun goes down.
        node("Daylight", components=[comp("SkyTint", m_Material="material:" + name, DayColor=[*NOISE_TINTS[name][0], 1],
                                          DuskColor=[*NOISE_TINTS[name][1], 1], DuskShare=NOISE_DUSK_SHARE,
                                          NightColor=[*NOISE_TINTS[name][2], 1])]
             + [comp("SkyTint", m_Material="material:" + shade, DayColor=list(day), NightColor=list(night))
                for shade, (day, night) in MOTIF_SHADES.items() if shade.startswith(name)]),
        *([node("Motif", *NOISE_MOTIFS[name]())] if name in NOISE_MOTIFS else []),
        node("Sound", components=[sound(name)]),
    ]


SCENE_MATERIALS.update({
    "StudyPanel": lit("#7E6E5C"),
    "StudyRug": lit("#6A4E48", texture="noise", scale=(3, 3)),
    "Canvas": lit("#9FB4BE"),
    "CanvasHill": lit("#6E8A62"),
    "Basket": lit("#6B5440"),
})


def study_corner():
    """What fills the study round the desk: a lower panel along the wall, a small framed
    landscape above the lamp, a rug under the desk and a waste basket by its leg. Each part is a
    draw of its own, so there are few."""
    picture = node("Picture",
                   model("Frame", "cube", "DarkWood", scale=(1.5, 1.05, 0.05)),
                   model("Sky", "cube", "Canvas", position=(0, 0.12, 0.03), scale=(1.3, 0.62, 0.02)),
                   model("Hill", "cube", "CanvasHill", position=(0, -0.28, 0.03), scale=(1.3, 0.3, 0.02)),
                   position=(2.4, 3.5, -3.86))
    # The wall's face is at z = -3.9.
    return [
        model("Panel", "cube", "StudyPanel", position=(0, 0.55, -3.88), scale=(44, 1.1, 0.04)),
        model("Dado", "cube", "DarkWood", position=(0, 1.12, -3.86), scale=(44, 0.06, 0.08)),
        picture,
        model("Rug", "cube", "StudyRug", position=(0, 0.01, -1.3), scale=(6.4, 0.02, 3.0)),
        model("Basket", "cylinder", "Basket", position=(-4.3, 0.3, -1.6), scale=(0.6, 0.6, 0.6)),
    ]


def fan_scene():
    # The wall has a real opening: through it the sky of the hour, over a far hill and the top
    # of a tree in the garden.
    wall = wall_with_window("Wall", (2.6, 2.2), 3.6, -4, border=20)
    wall["position"] = [-5.5, 0, 0]
    return [
        wall,
        model("Skirting", "cube", "Skirting", position=(0, 0.15, -3.85), scale=(44, 0.3, 0.1)),
        model("Floor", "cube", "Floor", position=(0, -0.05, 2), scale=(44, 0.1, 14)),
        room_window("Window", (-5.5, 3.6, -3.9), (2.6, 2.2)),
        node("Garden", model("Hill", "ridge", "MidHill", position=(-20, -1, -40), scale=(60, 9, 10)),
             broadleaf(-22, -24.5, 2.2, "Leaves")),
        model("Desk", "cube", "Desk", position=(0, 1.1, -1.8), scale=(7, 0.12, 2.8)),
        *[model("Leg", "cube", "DarkWood", position=(x, 0.52, z), scale=(0.12, 1.04, 0.12))
          for x in (-3.3, 3.3) for z in (-3.0, -0.6)],
        node("Fan",
             model("Base", "cylinder", "Fan", position=(0, 0.06, 0), scale=(1.1, 0.12, 1.1)),
             model("Stem", "cylinder", "Fan", position=(0, 0.7, 0), scale=(0.12, 1.3, 0.12)),
             node("Head",
                  model("Motor", "sphere", "Fan", position=(0, 0, -0.4), scale=(0.55, 0.55, 0.65)),
                  # Three broad blades turning inside a wire guard that bows out in front of them.
                  node("Blades", model("Rotor", "fanblades", "FanBlade", scale=1.6),
                       components=[comp("SgtRotate", DegreesPerSecond=[0, 0, 360])], position=(0, 0, 0.0)),
                  model("Guard", "fanguard", "Fan", position=(0, 0, 0.06), scale=(1.72, 1.72, 1.6)),
                  position=(0, 1.6, 0), rotation=(-5, 0, 0)),
             position=(-1.4, 1.16, -2), rotation=(0, 18, 0)),
        node("DeskLamp",
             model("Foot", "cylinder", "LampShade", position=(0, 0.03, 0), scale=(0.6, 0.06, 0.6)),
             model("Arm", "cylinder", "LampShade", position=(0.15, 0.6, 0), rotation=(0, 0, -15), scale=(0.06, 1.2, 0.06)),
             # The shade opens down towards the paper and the books, the bulb in its mouth.
             model("Shade", "cone", "LampShade", position=(0.4, 1.2, 0.15), rotation=(0, 0, 55), scale=(0.7, 0.6, 0.7)),
             lamp_bulb((0.22, 1.04, 0.15), 0.2, "Bulb"),
             position=(2.3, 1.16, -2.3)),
        night_light((2.0, 1.6, -1.9), 1.5, 4, "#FFD9A0"),
        *[model("Book", "cube", ("Book", "BookBlue", "Bench")[k], position=(1.0, 1.22 + 0.12 * k, -2.6),
                rotation=(0, 8 * k, 0), scale=(1.0, 0.11, 0.7)) for k in range(3)],
        node("Paper", components=[mesh("cube", "Paper"), spin(z=8)], position=(0.9, 1.18, -1.2), rotation=(0, 12, 0),
             scale=(0.6, 0.01, 0.8)),
        *study_corner(),
        node("Sound", components=[sound("DeskFan")]),
    ]


SCENE_MATERIALS.update({
    "Slate": lit("#2E3532"),
    "Chalk": lit("#C9C7BC"),
    "Awning": lit("#7A4A3E"),
    "AwningGreen": lit("#4A6650"),
})


def cafe_room():
    """What makes the room a cafe: a chalkboard menu on the wall by the window and a shelf of
    cups on the other side. Each part is a draw of its own, so there are few (a second table
    and chair cost a millisecond a frame with the menu shown)."""
    board = node("Menu", model("Frame", "cube", "DarkWood", scale=(1.5, 2.0, 0.06)),
                 model("Board", "cube", "Slate", position=(0, 0, 0.03), scale=(1.3, 1.8, 0.02)),
                 *[model("Line", "cube", "Chalk", position=(-0.1 + 0.1 * k, 0.5 - 0.5 * k, 0.045),
                         scale=(0.9 - 0.2 * k, 0.05, 0.01)) for k in range(2)],
                 position=(-6.3, 2.6, -3.98))
    shelf = node("CupShelf", model("Board", "cube", "Wood", scale=(1.8, 0.08, 0.35)),
                 *[model("Cup", "cylinder", "Cup", position=(-0.5 + 0.5 * k, 0.15, 0), scale=(0.24, 0.22, 0.24))
                   for k in range(3)],
                 position=(6.2, 3.0, -3.85))
    return [board, shelf]


def cafe_scene():
    walkers = [node("Walker", model("Coat", "cube", "Person", position=(0, 0.8, 0), scale=(0.55, 1.5, 0.35)),
                    model("Head", "sphere", "Person", position=(0, 1.75, 0), scale=0.32),
                    model("Umbrella", "cone", "Umbrella", position=(0, 2.25, 0), scale=(1.3, 0.45, 1.3)),
                    position=(-75 + i * 37.5, 0, -8.5 - (i % 2))) for i in range(4)]
    lamps = [node("StreetLamp", model("Post", "cylinder", "Pole", position=(0, 1.8, 0), scale=(0.1, 3.6, 0.1)),
                  lamp_bulb((0, 3.7, 0), 0.3, "Bulb"),
                  position=(x, 0, -11)) for x in (-5, 5)]
    return [
        # A low grey deck behind the houses across the street, so no blue sky shows behind the
        # rain; lit, it dims with the hour as the sky would. Named as a backdrop, it is drawn
        # after the room, so only the strip seen through the window is shaded.
        model("Clouds", "quad", "Overcast", position=(0, 8, -16), scale=(24, 10, 1)),
        wall_with_window("CafeWall", (9, 3.8), 2.8, -4.1),
        # Wood panelling below the window and a pale stone floor, so the room's lower half is
        # not one flat brown.
        model("Panelling", "cube", "Wood", position=(0, 0.45, -3.98), scale=(44, 0.9, 0.04)),
        model("Floor", "cube", "CafeFloor", position=(0, -0.05, 1), scale=(44, 0.1, 12)),
        model("Street", "plane", "Street", position=(0, 0.0, -9), scale=(40, 1, 10)),
        *[model("Shop", "cube", ("Shopfront", "ShopfrontFar")[i % 2], position=(-12 + 6 * i, 3, -14), scale=(5.6, 6 + i % 3, 1))
          for i in range(5)],
        # Each house an awning over its shop, so the street is a street of shops rather than
        # blank blocks.
        *[model("Awning", "cube", ("Awning", "AwningGreen")[i % 2], position=(-12 + 6 * i, 1.3, -13.1), rotation=(25, 0, 0),
                scale=(4.2, 0.06, 0.9)) for i in range(1, 4)],
        # The windows across the street: dark glass by day, lit from sunset on.
        *[lit_window("ShopWindow", (-12 + 6 * i + 1.2 * (k - 0.5), 2.0 + 2.2 * ((i + k) % 2), -13.45), (0.9, 0.8), "Lit")
          for i in range(5) for k in range(2) if (i + k) % 3],
        *lamps,
        passing("Cafe", "People", walkers),
        node("RainOutside", components=[particles(500, "streak", 0.04, 1.0, gravity=(0, -12, 0), shape_size=(16, 0.5, 4),
                                                  color=(0.8, 0.85, 0.95, 0.45), max_particles=1000)],
             position=(0, 7, -7)),
        node("Runnels", components=[mesh("quad", "RainGlass"),
                                    comp("WaterScroll", scrollSpeed=0.0, scrollSpeedY=0.12, scrollSpeed2=0, scrollSpeedY2=0)],
             position=(0, 2.8, -3.98), scale=(9, 3.8, 1)),
        node("Drops", components=[particles(30, "streak", 0.07, 2.5, gravity=(0, -0.9, 0), shape_size=(8.6, 3.2, 0.01),
                                            color=(0.85, 0.92, 1, 0.55))],
             position=(0, 3.0, -3.95)),
        model("Sill", "cube", "Table", position=(0, 0.85, -3.8), scale=(9.4, 0.1, 0.6)),
        # A chair drawn up to the table.
        # A broad rug, which carries the floor nearly to the bottom of the picture.
        model("Rug", "cube", "Rug", position=(0, 0.01, -0.8), scale=(6.0, 0.02, 4.4)),
        node("Chair", model("Seat", "cylinder", "DarkWood", position=(0, 0.7, 0), scale=(0.9, 0.07, 0.9)),
             *[model("Leg", "cylinder", "Railing", position=(x, 0.35, z), scale=(0.05, 0.7, 0.05))
               for x, z in ((-0.3, -0.3), (0.3, -0.3), (-0.3, 0.3), (0.3, 0.3))],
             model("Back", "cube", "DarkWood", position=(0, 1.15, 0.4), rotation=(-8, 0, 0), scale=(0.85, 0.45, 0.06)),
             position=(1.9, 0, -0.6), rotation=(0, -40, 0)),
        node("TableTop", model("Top", "cylinder", "Table", scale=(2.4, 0.08, 2.4)),
             model("Stem", "cylinder", "Railing", position=(0, -0.45, 0), scale=(0.12, 0.9, 0.12)),
             model("Foot", "cylinder", "Railing", position=(0, -0.88, 0), scale=(0.9, 0.04, 0.9)),
             position=(0, 0.92, -1.5)),
        node("Cup", model("Body", "cylinder", "Cup", position=(0, 0.18, 0), scale=(0.36, 0.34, 0.36)),
             model("Coffee", "cylinder", "Coffee", position=(0, 0.34, 0), scale=(0.31, 0.01, 0.31)),
             model("Handle", "torus", "Cup", position=(0.21, 0.18, 0), rotation=(0, 90, 0), scale=0.32),
             model("Saucer", "cylinder", "Cup", position=(0, 0.01, 0), scale=(0.6, 0.02, 0.6)),
             position=(0.2, 0.96, -1.3)),
        node("Steam", components=[particles(6, "disc", 0.25, 3, speed=0.25, gravity=(0.03, 0.1, 0),
                                            shape_size=(0.15, 0.05, 0.15), color=(1, 1, 1, 0.2))],
             position=(0.2, 1.35, -1.3)),
        node("Pendant", model("Cord", "cylinder", "Railing", position=(0, 1.0, 0), scale=(0.02, 2, 0.02)),
             model("Shade", "cone", "LampShade", scale=(0.7, 0.4, 0.7)),
             node("Bulb", components=[mesh("sphere", "Lamp")], position=(0, -0.2, 0), scale=0.18),
             position=(0.6, 4.2, -1.5)),
        node("Warm", components=[light(1.6, rgba("#FFC88A"), 9)], position=(0.6, 3.6, -0.5)),
        *cafe_room(),
        node("Sound", components=[sound("Cafe")]),
    ]


SCENE_MATERIALS.update({
    # Warm but dim: a city of lit windows must not light the bedroom.
    "CityLit": glow("#D0A264", emission=0.85),
    "TailLight": glow("#A04A3A"),
    "HeadLight": glow("#C8B898"),
    "Planter": lit("#6E5A48"),
})


def city_tower(i, z, far=False):
    """A tower of the skyline: a block with a narrower crown set back on top, turned a little
    on its plot so that a lit face and a shaded face show. Near ones are banded with glass along
    each floor, and some of their windows are lit from sunset; the far ones show a few."""
    h = (4 + (i * 7 % 5) * 1.8) * (1.4 if far else 1.0)
    width = 3 if far else 2.2
    material = "FarBuilding" if far else ("Building" if i % 2 else "BuildingLight")
    windows = [] if far else [
        node("Window", components=[mesh("quad", "CityLit"), comp(AFTER_SUNSET)],
             position=(-0.5 + (j % 2), 1 + 1.2 * (j // 2), 1.01), scale=(0.35, 0.4, 1))
        for j in range(int(h // 1.2) * 2 - 2) if (i + 2 * j) % 5 in (0, 3)]
    floors = [] if far else [
        model("Floor", "quad", "CityGlass", position=(0, 1 + 1.2 * k, 1.005), scale=(1.8, 0.42, 1))
        for k in range(int(h // 1.2) - 1)]
    lights = [node("Window", components=[mesh("quad", "CityLit"), comp(AFTER_SUNSET)],
                   position=(-1.0 + 0.66 * ((i * 3 + j * 5) % 4), 1.6 + (h - 2.6) * ((i * 7 + j * 4) % 9) / 8, 1.01),
                   scale=(0.4, 0.45, 1)) for j in range(4)] if far else []
    # Every other near tower has a crown: each part is a draw of its own, and a far tower is a
    # silhouette.
    crown = [] if far or i % 2 else [
        model("Crown", "cube", material, position=(0.15 * (i % 3 - 1), h + 0.5, -0.1), scale=(width * 0.6, 1.0, 1.4))]
    turn = (-14, 10, -6, 16, -10, 6, -16, 12, -4)[i % 9]
    return node("Building", model("Block", "cube", material, position=(0, h / 2, 0), scale=(width, h, 2)),
                *crown, *windows, *floors, *lights,
                position=(-10 + i * 2.6 + (1.3 if far else 0), -2, z - (i % 3) * 2), rotation=(0, turn, 0))


def balcony_corner():
    """What dresses the balcony: two flower boxes hung inside the parapet, whose plain face
    filled the bottom of the picture, and a string of small bulbs along the rail, pale by day
    and glowing softly from sunset."""
    boxes = [node("FlowerBox", model("Box", "cube", "Planter", position=(0, 0, 0), scale=(2.6, 0.55, 0.45)),
                  *[model("Leaves", "frond", "Leaves", position=(x, 0.2, 0), scale=1.0) for x in (-0.6, 0.6)],
                  model("Bloom", "sphere", "Flower", position=(0, 0.45, 0.1), scale=0.22),
                  position=(x, -0.32, 2.75)) for x in (-4.2, 1.4)]
    # Each bulb one draw at any hour: pale glass by day, lit from sunset.
    bulbs = [node("Bulb", node("Lit", components=[mesh("sphere", "Lamp"), comp(AFTER_SUNSET)]),
                  components=[mesh("sphere", "LampOff"), comp("RenderAtDay")], position=(-7.5 + 2.5 * i + 0.62, 0.6, 2.25), scale=0.13) for i in range(6)]
    return [*boxes, *bulbs]


def city_scene():
    # Car lights from sunset only, small and dim, a stream of them on the street just above the
    # parapet: by day a lone lit dot there read as a stray spark.
    cars = [node("Car", components=[mesh("sphere", ("TailLight", "HeadLight")[i % 2]), comp(AFTER_SUNSET)],
                 position=(-75 + i * 25, -1.85, -6.5 - 1.2 * (i % 2)), scale=(0.16, 0.08, 0.16))
            for i in range(6)]
    return [
        node("Ground", components=[mesh("plane", "Road")], position=(0, -2, -8), scale=(60, 1, 30)),
        node("FarSkyline", *[city_tower(i, -21, True) for i in range(9)]),
        node("Skyline", *[city_tower(i, -9) for i in range(9)]),
        passing("City", "Traffic", cars),
        # The balcony: a parapet across the bottom of the picture with a rail above it, so the
        # city stands over a near, solid edge rather than an empty plain; from sunset the room
        # behind lights it warmly.
        model("Parapet", "cube", "Parapet", position=(0, -0.95, 2.3), scale=(16, 1.9, 0.35)),
        model("Coping", "cube", "Skirting", position=(0, 0.04, 2.3), scale=(16.2, 0.08, 0.45)),
        model("Balcony", "cube", "Railing", position=(0, 0.75, 2.2), scale=(16, 0.07, 0.12)),
        *[model("Bar", "cube", "Railing", position=(-7.5 + 1.25 * i, 0.4, 2.2), scale=(0.05, 0.7, 0.05)) for i in range(13)],
        # A small pot that fits the coping, not one hanging over it.
        node("Plant", model("Pot", "cylinder", "Pot", position=(0, 0.2, 0), scale=(0.4, 0.4, 0.4)),
             model("Leaves", "frond", "Leaves", position=(0, 0.36, 0), scale=0.9), position=(4.8, 0.08, 2.3)),
        *balcony_corner(),
        night_light((1.5, 2.6, 5.5), 1.1, 6.5),
        node("Sound", components=[sound("City")]),
    ]


# The heart's halo runs from clear at its rim to the heart's own colour over it; the beat
# draws that colour towards the bright one and the rest lets it ebb back.
HEART_CLEAR, HEART_REST, HEART_BEAT = rgba("#5A1530", 0.0), rgba("#B8405E", 0.45), rgba("#F07088", 0.8)
SCENE_MATERIALS["HeartHalo"] = {"shader": "gradient", "colors": {"_Color1": HEART_CLEAR, "_Color2": HEART_REST}}


def heartbeat_scene():
    return [
        node("Glow", components=[mesh("quad", "Heart")], position=(0, 1.5, -6), scale=(44, 28, 1)),
        # The field follows the hour as the noise colours do, so the day is lighter than the
        # night and the evening warmer than both.
        node("Daylight", components=[comp("SkyTint", m_Material="material:Heart", DayColor=[1, 1, 1, 1],
                                          DuskColor=[0.85, 0.6, 0.55, 1], DuskShare=0.6, NightColor=[0.4, 0.25, 0.37, 1])]),
        # One soft heart at the centre. Its colour always eases back to rest; for a moment each
        # beat a stronger pull draws it bright, so the light rises and falls smoothly and never
        # switches on or off.
        model("Heart", "heart", "HeartHalo", position=(0, 0.85, -2), rotation=(-8, 0, 0), scale=(5.4, 5.4, 1),
              extra=[comp("ColourChange", m_Material="material:HeartHalo", fadeSpeed=2.5,
                          BottomColor=HEART_CLEAR, TopColor=HEART_REST)]),
        node("Beat", components=[comp("Spawner", spawnTime=1.0, spawnDelay=0.5, enemies=["#HeartGlow"])]),
        node("Sound", components=[sound("Heartbeat")]),
    ]


# A warm bathroom: sand-coloured tiles with grout only a shade darker, a band of deeper trim,
# a towel and a plant beside the glass.
SCENE_MATERIALS.update({
    "BathTile": lit("#C9B49A"),
    "BathGrout": lit("#BBA68C"),
    "BathTrim": lit("#8C6F58"),
    "BathFloor": lit("#9A8068"),
    "FloorGrout": lit("#937D66"),
    "Towel": lit("#8FA58C"),
    "TowelBand": lit("#E6DCCB"),
    "BathShelf": lit("#D8CCBA"),
    "Bottle": lit("#B88A6A"),
    "ShowerGlass": lit("#D8CFC0", 0.12),
})


def bath_floor():
    """A mat before the shower and a wooden stool with a folded towel on it."""
    stool = node("Stool", model("Seat", "cylinder", "Plank", position=(0, 0.9, 0), scale=(1.0, 0.08, 1.0)),
                 *[model("Leg", "cylinder", "Plank", position=(0.3 * math.cos(a), 0.45, 0.3 * math.sin(a)),
                         scale=(0.08, 0.9, 0.08)) for a in (0.5, 2.6, 4.7)],
                 model("Folded", "cube", "Towel", position=(0, 1.02, 0), rotation=(0, 10, 0), scale=(0.7, 0.16, 0.5)),
                 position=(-3.6, 0, -1.2))
    return [model("Mat", "cube", "Towel", position=(-0.6, 0.03, 0.6), rotation=(0, 4, 0), scale=(2.3, 0.05, 1.1)),
            stool]


def shower_scene():
    tiles = [model("Tiles", "tiles", "BathTile", position=(-12 + 6 * i, 1.0 + 6 * k, -3.49), scale=(6, 6, 1.2))
             for i in range(5) for k in range(2)]
    floor = [model("FloorTiles", "tiles", "BathFloor", position=(-12 + 6 * i, 0.0, -0.5 + 6 * k), rotation=(-90, 0, 0),
                   scale=(6, 6, 1.2)) for i in range(5) for k in range(2)]
    towel = node("Towel",
                 model("Rail", "cylinder", "Chrome", rotation=(0, 0, 90), scale=(0.06, 2.0, 0.06)),
                 model("Cloth", "cube", "Towel", position=(0, -0.95, 0.05), scale=(1.5, 1.9, 0.1)),
                 model("Band", "cube", "TowelBand", position=(0, -1.55, 0.11), scale=(1.5, 0.16, 0.02)),
                 position=(-4.8, 3.4, -3.3))
    shelf = node("Shelf",
                 model("Board", "cube", "BathShelf", scale=(1.8, 0.08, 0.4)),
                 *[model("Bottle", "cylinder", m, position=(x, h / 2 + 0.04, 0), scale=(0.22, h, 0.22))
                   for x, h, m in ((-0.5, 0.55, "Bottle"), (-0.15, 0.4, "TowelBand"), (0.35, 0.3, "Towel"))],
                 position=(1.9, 2.6, -3.25))
    plant = node("Plant", model("Pot", "cylinder", "Pot", position=(0, 0.3, 0), scale=(0.7, 0.6, 0.7)),
                 model("Leaves", "frond", "Leaves", position=(0, 0.55, 0), scale=1.4), position=(5.2, 0, -2.2))
    return [
        # The joints behind the tiles: a grid, not one big face, so the night lamp's light falls
        # off across them as it does across the tiles, and they do not glow as a lit net.
        model("Grout", "plane", "BathGrout", position=(0, 4, -3.5), rotation=(90, 0, 0), scale=(44, 1, 16)),
        *tiles,
        model("Trim", "cube", "BathTrim", position=(0, 1.3, -3.42), scale=(44, 0.22, 0.1)),
        model("Floor", "plane", "FloorGrout", position=(0, 0.0, 2), scale=(44, 1, 14)),
        *floor,
        node("ShowerHead",
             model("Pipe", "cylinder", "Chrome", position=(0, -0.9, -0.5), scale=(0.07, 1.8, 0.07)),
             model("Arm", "cylinder", "Chrome", position=(0, 0, -0.25), rotation=(90, 0, 0), scale=(0.06, 0.5, 0.06)),
             model("Head", "cylinder", "Chrome", rotation=(0, 0, 0), scale=(0.9, 0.1, 0.9)),
             model("Rose", "cone", "Chrome", position=(0, 0.1, 0), scale=(0.9, 0.2, 0.9)),
             position=(0, 4.6, -2.9)),
        node("Valve", model("Plate", "cylinder", "Chrome", rotation=(90, 0, 0), scale=(0.5, 0.05, 0.5)),
             model("Knob", "cylinder", "Chrome", position=(0, 0, 0.08), rotation=(90, 0, 0), scale=(0.18, 0.15, 0.18)),
             position=(1.2, 2.0, -3.45)),
        towel, shelf, plant, *bath_floor(),
        model("Drain", "cylinder", "Chrome", position=(0, 0.02, -2.3), scale=(0.35, 0.02, 0.35)),
        # A frameless glass screen, a short shelf of glass seen end on: no bright edge to it.
        model("Screen", "cube", "ShowerGlass", position=(3.5, 2.6, -1.5), scale=(0.05, 5.2, 3.8)),
        # The spray: thin streaks leaving the whole rose in a spreading cone and falling all the
        # way to the floor; by the small lamp of the night they are a dim grey, not a white
        # column.
        *day_and_night("Water", (0, 4.5, -2.9), (0.96, 0.97, 1, 0.7), (0.62, 0.6, 0.58, 0.5), fade=3, rotation=(180, 0, 0),
                       rate=760, texture="streak", size=0.05, lifetime=0.64, speed=2.6, gravity=(0, -14, 0), shape_kind="cone",
                       shape_size=(0.8, 1, 1), cone=11, max_particles=1000),
        node("Splash", components=[particles(100, "disc", 0.06, 0.3, speed=1.2, gravity=(0, -6, 0), shape_kind="cone",
                                             shape_size=(0.8, 1, 1), cone=50, color=(1, 0.98, 0.94, 0.4))],
             position=(0, 0.05, -2.9)),
        node("Ripples", components=[particles(5, "ripple", 0.5, 1.0, shape_size=(0.6, 0.01, 0.6),
                                              color=(0.7, 0.66, 0.6, 0.18))],
             position=(0, 0.02, -2.6)),
        # Steam gathers low and rises slowly: broad, faint, warm; under the small night lamp only
        # a breath of it, or it hangs in the dark room as a glowing haze.
        tinted("Steam", (0, 0.9, -2.2), (0.92, 0.86, 0.78, 0.13), (0.42, 0.38, 0.34, 0.07),
               rate=3, texture="disc", size=2.0, lifetime=9, speed=0.08, gravity=(0.01, 0.05, 0),
               shape_size=(9, 1.2, 2.5), max_particles=32),
        # The room's warm light by day; from sunset only a small lamp over the shelf, low.
        node("BathroomLight", components=[light(0.8, rgba("#FFD7AA"), 9, halo=False), comp("LightAtDayOrTwilight", fadeTime=3)],
             position=(0, 5, -1.5)),
        lamp_bulb((1.9, 3.5, -3.2), 0.2, "Lamp"),
        night_light((0.8, 3.2, -1.6), 0.3, 9, "#FFC27A"),
        node("Sound", components=[sound("Shower")]),
    ]


NOISE_COLOURS = {name: (rgba(bottom), rgba(top)) for name, (bottom, top) in NOISE_HEX.items()}

GROUPS = ((("Drizzle", "ModerateRain", "RainStorm"), rain_scene),
          (("SnowFlurry", "ModerateSnow", "Blizzard"), snow_scene),
          (("GentleBreeze", "ModerateWind", "StrongGale"), wind_scene),
          (("Hail", "ModerateHail", "HailStorm"), hail_scene))

SINGLES = {"Waterfall": waterfall_scene, "RapidStream": stream_scene, "SeaWaves": sea_scene,
           "BirdChirping": birds_scene, "CroakingFrog": frogs_scene, "WhaleCall": whale_scene,
           "AutumnLeaves": leaves_scene, "SunShaft": sunshaft_scene, "NightCrickets": crickets_scene,
           "CampFire": campfire_scene, "Jungle": jungle_scene, "TrainJourney": train_scene,
           "CarJourney": car_scene, "PlaneJourney": plane_scene, "DeskFan": fan_scene, "Cafe": cafe_scene,
           "City": city_scene, "Heartbeat": heartbeat_scene, "Shower": shower_scene}


# How far each outdoor diorama is brought towards the camera, so that its subject fills the
# middle of the picture and the nearest ground is not an empty field.
NEARER = {**{n: 4 for g, _ in GROUPS for n in g}, "Waterfall": 3, "RapidStream": 3, "BirdChirping": 4,
          "SeaWaves": 5, "CroakingFrog": 4.5, "AutumnLeaves": 3, "SunShaft": 3, "NightCrickets": 2, "CampFire": 5.5, "Jungle": 3,
          "DeskFan": 4.5, "Cafe": 4.0, "Shower": 3.5}


# Drawn last: the broad backdrop, so that what stands in front of it has already claimed its
# pixels and the hidden part of the backdrop is never shaded.
BACKDROP = ("Ground", "Beach", "Floor", "Street", "Wall", "Grout", "Treeline", "Sea", "Deck", "Seabed", "Hills", "Clouds",
            "Deep", "Backdrop")


# No particle is born nearer the camera (z = 9) than this: near the lens a drop or flake
# becomes a sprite hundreds of pixels across, all of it blended.
NEAREST_PARTICLE_Z = 5.0


def clear_of_camera(kid):
    for c in kid.get("components", []):
        f = c.get("fields", {})
        if c["type"] != "ParticleSystem" or f.get("shape", "box") != "box":
            continue
        x, y, z = kid["position"]
        depth = f["shapeSize"][2]
        over = z + depth / 2 - NEAREST_PARTICLE_Z
        if over > 0:
            f["shapeSize"][2] = round(max(1.0, depth - over), 2)
            kid["position"] = [x, y, round(NEAREST_PARTICLE_Z - f["shapeSize"][2] / 2, 2)]


def nearer(kids, dz):
    for kid in kids:
        x, y, z = kid.get("position", (0, 0, 0))
        kid["position"] = [x, y, z + dz]
        clear_of_camera(kid)
    # Nearest backdrop first, as the renderer draws opaque meshes in the order given.
    return sorted(kids, key=lambda kid: BACKDROP.index(kid["name"]) + 1 if kid["name"] in BACKDROP else 0)


def scene_contents(name):
    for group, builder in GROUPS:
        if name in group:
            return nearer(builder(name, group.index(name)), NEARER[name])
    if name in NOISE_COLOURS:
        return nearer(noise_scene(name, *NOISE_COLOURS[name]), 0)
    return nearer(SINGLES[name](), NEARER.get(name, 0))


def heartbeat_template():
    # A beat: for 0.3 s a strong pull towards the bright colour, then it is gone.
    return node("HeartGlow", components=[comp("ColourChange", m_Material="material:HeartHalo", fadeSpeed=9,
                                              BottomColor=HEART_CLEAR, TopColor=HEART_BEAT),
                                         comp("DestroyObjectTimed", Seconds=0.3)])


def scene_templates():
    return [heartbeat_template()]
