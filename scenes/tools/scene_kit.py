"""Small helpers for writing NightHush scene files from Python.

A node is a dict with the keys scene files use; these functions keep the generator short and
the output exactly in the scene-file format.
"""


def node(name, *children, components=(), position=None, rotation=None, scale=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if position is not None:
        n["position"] = list(position)
    if rotation is not None:
        n["rotation"] = list(rotation)
    if scale is not None:
        n["scale"] = list(scale) if isinstance(scale, (list, tuple)) else scale
    if components:
        n["components"] = list(components)
    kids = [c for c in children if c is not None]
    if kids:
        n["children"] = kids
    return n


def comp(type_, enabled=True, use=None, **fields):
    c = {"type": type_}
    if not enabled:
        c["enabled"] = False
    if use:
        c["use"] = list(use)
    if fields:
        c["fields"] = fields
    return c


def mesh(kind, material):
    return comp("MeshRenderer", mesh=kind, material="material:" + material)


def shape(name, kind, material, position=(0, 0, 0), scale=(1, 1, 1), rotation=None, extra=(),
          active=True):
    """A node drawing one procedural mesh."""
    return node(name, components=[mesh(kind, material), *extra], position=position,
                scale=scale, rotation=rotation, active=active)


def light(intensity, color=(1, 1, 1, 1), range_=10, kind="point", halo=True):
    """A light; `halo=False` for a fill light with no lamp where it stands, which would
    otherwise glow in the dark as a lamp does."""
    fields = {"intensity": intensity, "color": list(color), "range": range_, "kind": kind}
    if not halo:
        fields["halo"] = False
    return comp("Light", **fields)


def particles(rate, texture, size, lifetime, speed=0.0, gravity=(0, 0, 0), shape_size=(1, 1, 1),
              shape_kind="box", color=(1, 1, 1, 1), max_particles=1000, cone=25.0, prewarm=0,
              lit=False):
    """`lit`: lit as the ground is, for what lies on it (otherwise the colour is kept at every
    hour)."""
    extra = {"prewarm": prewarm} if prewarm else {}
    if lit:
        extra["lit"] = True
    return comp("ParticleSystem", emissionRate=rate, shape=shape_kind, shapeSize=list(shape_size),
                coneAngle=cone, startSpeed=speed, gravity=list(gravity), lifetime=lifetime,
                startSize=size, color=list(color), texture=texture, maxParticles=max_particles,
                **extra)


def sound(clip, volume=1.0, loop=True):
    return comp("AudioSource", clip="clip:" + clip, volume=volume, loop=loop, playOnActivate=True)


def label(text, anchor, size=(400, 40), offset=(0, 0), font=20, color=(0.92, 0.94, 1, 1)):
    return comp("TextLabel", text=text, screenSpace=True, fontSize=font, color=list(color),
                anchor=list(anchor), offset=list(offset), size=list(size))


def panel(anchor, size, offset=(0, 0), color=(0.05, 0.07, 0.12, 0.62), radius=14, softness=1,
          outline=0):
    return comp("Panel", anchor=list(anchor), offset=list(offset), size=list(size),
                color=list(color), cornerRadius=radius, softness=softness, outlineWidth=outline)


def button(key_code, text, anchor, offset=(0, 0), size=(150, 44), font=18):
    return comp("Button", keyCode=key_code, label=text, anchor=list(anchor), offset=list(offset),
                size=list(size), fontSize=font)
