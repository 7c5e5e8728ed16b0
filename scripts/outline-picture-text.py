#!/usr/bin/python3
"""Writes the unit's picture with its text drawn as outlines.

The drawing (src/ui/resources/unit-drawing.svg) keeps its labels as text so that it stays easy to edit; the
picture the program shows (unit.svg) has each label as the glyph outlines of the face the
drawing names, so that showing it needs no font: it looks the same on every system and the
window's start is spared the font look-ups.

Usage: outline-picture-text.py DRAWING PICTURE     writes PICTURE
       outline-picture-text.py --check DRAWING PICTURE
                                    fails when PICTURE is not what DRAWING gives
"""
import re
import sys
import xml.etree.ElementTree as ET

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

SVG = "http://www.w3.org/2000/svg"
FACES = {
    "normal": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "bold": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
}


def number(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def outline(element, fonts):
    font = fonts[element.get("font-weight", "normal")]
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    metrics = font["hmtx"]
    scale = float(element.get("font-size")) / font["head"].unitsPerEm
    names = [cmap[ord(ch)] for ch in element.text]
    width = sum(metrics[name][0] for name in names) * scale
    x = float(element.get("x", "0"))
    anchor = element.get("text-anchor", "start")
    x -= {"start": 0, "middle": width / 2, "end": width}[anchor]
    y = float(element.get("y", "0"))
    pen = SVGPathPen(glyphs, ntos=number)
    for name in names:
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x, y)))
        x += metrics[name][0] * scale
    path = ET.Element(f"{{{SVG}}}path")
    path.set("d", pen.getCommands())
    path.set("fill", element.get("fill", "#000"))
    return path


def outlined(drawing):
    ET.register_namespace("", SVG)
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True))
    tree = ET.parse(drawing, parser)
    fonts = {weight: TTFont(path) for weight, path in FACES.items()}
    for parent in tree.iter():
        for index, child in enumerate(list(parent)):
            if child.tag == f"{{{SVG}}}text":
                parent.remove(child)
                label = ET.Comment(f" {child.text} ")
                label.tail = child.tail
                replacement = outline(child, fonts)
                replacement.tail = child.tail
                parent.insert(index, label)
                parent.insert(index + 1, replacement)
    made = ET.Comment(" Made by scripts/outline-picture-text.py from unit-drawing.svg: edit that "
                      "and run the script. ")
    tree.getroot().insert(0, made)
    ET.indent(tree)
    return ET.tostring(tree.getroot(), encoding="utf-8", xml_declaration=True) + b"\n"


def main(args):
    check = args[:1] == ["--check"]
    if check:
        args = args[1:]
    if len(args) != 2:
        sys.exit(__doc__)
    drawing, picture = args
    wanted = outlined(drawing)
    if not check:
        with open(picture, "wb") as out:
            out.write(wanted)
        return 0
    with open(picture, "rb") as current:
        if current.read() != wanted:
            print(f"{picture} is not what {drawing} gives: run scripts/outline-picture-text.py "
                  f"{drawing} {picture}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
