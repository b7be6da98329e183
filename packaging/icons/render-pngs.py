#!/usr/bin/env python3
"""Renders nighthush.svg into the PNG sizes of the hicolor theme (hicolor/SIZExSIZE/apps/).

The machines that build NightHush have no SVG rasteriser, so the PNGs are committed and this
script re-renders them after the drawing changes. It understands the subset of SVG the icon
uses (one linear gradient, rect, circle and path with flat or gradient fills) and hands it to
ImageMagick as MVG, whose path syntax is SVG's, drawn at four times the size and scaled down.
"""
import pathlib
import subprocess
import sys
import xml.etree.ElementTree as ET

SIZES = (16, 32, 48, 64, 128, 256)
SUPERSAMPLE = 4
SVG = "{http://www.w3.org/2000/svg}"


def gradient_defs(root):
    # Gradients are placed on the canvas, outside the drawing's scale.
    lines = []
    for grad in root.iter(SVG + "linearGradient"):
        x1, y1, x2, y2 = (float(grad.attrib[k]) * SUPERSAMPLE for k in ("x1", "y1", "x2", "y2"))
        lines.append(f"push gradient '{grad.attrib['id']}' linear {x1:g},{y1:g} {x2:g},{y2:g}")
        for stop in grad.iter(SVG + "stop"):
            lines.append(f"stop-color '{stop.attrib['stop-color']}' {stop.attrib['offset']}")
        lines.append("pop gradient")
    return ["push defs", *lines, "pop defs"] if lines else []


def fill_of(element):
    fill = element.attrib.get("fill", "black")
    lines = [f"fill '{fill}'"]
    lines.append(f"fill-opacity {element.attrib.get('fill-opacity', '1')}")
    return lines


def shape_of(element):
    a = element.attrib
    tag = element.tag.removeprefix(SVG)
    if tag == "rect":
        x, y = float(a["x"]), float(a["y"])
        w, h = float(a["width"]), float(a["height"])
        return f"roundrectangle {x},{y} {x + w},{y + h} {a.get('rx', 0)},{a.get('ry', 0)}"
    if tag == "circle":
        cx, cy, r = float(a["cx"]), float(a["cy"]), float(a["r"])
        return f"circle {cx},{cy} {cx + r},{cy}"
    if tag == "path":
        return f"path '{a['d']}'"
    return None


def mvg_of(svg_path):
    root = ET.parse(svg_path).getroot()
    size = float(root.attrib["width"])
    lines = [f"viewbox 0 0 {size * SUPERSAMPLE:g} {size * SUPERSAMPLE:g}"]
    lines += gradient_defs(root)
    lines.append(f"affine {SUPERSAMPLE} 0 0 {SUPERSAMPLE} 0 0")
    lines.append("stroke none")
    for element in root:
        shape = shape_of(element)
        if shape:
            lines += ["push graphic-context", *fill_of(element), shape, "pop graphic-context"]
    return int(size * SUPERSAMPLE), "\n".join(lines) + "\n"


def main():
    here = pathlib.Path(__file__).resolve().parent
    canvas, mvg = mvg_of(here / "nighthush.svg")
    for size in SIZES:
        out = here / "hicolor" / f"{size}x{size}" / "apps" / "nighthush.png"
        out.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["convert", "-size", f"{canvas}x{canvas}", "xc:none", "-draw", mvg,
                        "-filter", "Lanczos", "-resize", f"{size}x{size}", "-strip",
                        f"PNG32:{out}"], check=True)
        print(out.relative_to(here))
    return 0


if __name__ == "__main__":
    sys.exit(main())
