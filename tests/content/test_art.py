"""Pictures, atlases and bitmap fonts, checked by their pixels."""

import plistlib
import re

from PIL import Image
from workshop import Workshop

from pack.errors import PackError

RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


class ArtTest(Workshop):
    def picture(self, name: str) -> Image.Image:
        with Image.open(self.out / name) as image:
            return image.convert("RGBA")

    def test_an_atlas_holds_each_picture_of_its_folder_where_its_list_says(self):
        bars = "pictures: {bar_$i: {for: {i: 1..9}, size: [$(i*9), 30], rect: 0, fill: red}}"
        self.write("app/set.frames/bars/any.art.yaml", bars)
        self.write(
            "app/set.frames/deep/er/dot.svg",
            '<svg xmlns="http://www.w3.org/2000/svg" width="5" height="7">'
            '<rect width="5" height="7" fill="blue"/></svg>',
        )
        self.pack()

        expected = {f"bars/bar_{i}.png": (i * 9, 30, RED) for i in range(1, 10)} | {"deep/er/dot.png": (5, 7, BLUE)}
        index = plistlib.loads((self.out / "app/set.plist").read_bytes())
        sheet = self.picture(f"app/{index['metadata']['textureFileName']}")
        self.assertEqual(index["frames"].keys(), expected.keys())
        for name, (width, height, color) in expected.items():
            x, y, *size = map(int, re.findall(r"\d+", index["frames"][name]["frame"]))
            self.assertEqual(size, [width, height])
            with_rim = sheet.crop((x - 1, y - 1, x + width + 1, y + height + 1))
            self.assertEqual(set(with_rim.getdata()), {color})

    def test_layers_emoji_and_lettering(self):
        self.write(
            "app/a.art.yaml",
            """
pictures:
  low: {size: 20, layers: [{rect: 0, fill: red}, {rect: [20, 10], pos: [0, 5], fill: blue}]}
  apple: {size: 40, emoji: 🍎}
  word: {text: A rather long title, px: 60, fit: 200}
""",
        )
        self.pack()
        low = self.picture("app/low.png")
        self.assertEqual((low.getpixel((10, 4)), low.getpixel((10, 15))), (RED, BLUE))
        red, green, _, alpha = self.picture("app/apple.png").getpixel((20, 26))
        self.assertTrue(red > 180 and green < 120 and alpha == 255)
        self.assertAlmostEqual(self.picture("app/word.png").width, 200, delta=8)

    def test_a_font_has_a_glyph_for_each_character(self):
        self.write("app/digits.font.yaml", '{px: 30, fill: red, characters: "1W"}')
        self.pack()
        sheet = self.picture("app/digits.png")
        lines = [line for line in (self.out / "app/digits.fnt").read_text().splitlines() if line.startswith("char ")]
        one, wide = ({key: int(value) for key, value in re.findall(r"(\w+)=(-?\d+)", line)} for line in lines)
        self.assertEqual((one["id"], wide["id"]), (ord("1"), ord("W")))
        for glyph in (one, wide):
            cell = sheet.crop((glyph["x"], glyph["y"], glyph["x"] + glyph["width"], glyph["y"] + glyph["height"]))
            left, _, right, _ = cell.getchannel("A").getbbox()
            self.assertAlmostEqual(left + glyph["xoffset"], 0, delta=4)
            self.assertAlmostEqual(right + glyph["xoffset"], glyph["xadvance"], delta=4)

    def test_mistakes(self):
        mistakes = {
            "a.art.yaml": ("pictures: {a: {size: 9, emoji: abc}}", "not one emoji"),
            "b.art.yaml": ("pictures: {b: {size: 9, rect: 0, insets: 5}}", "nothing to stretch"),
            "c.atlas.yaml": ("pictures: {c: {for: {i: 1..2}, size: 9}}", "made twice"),
            "d.layuot.yaml": ("", "what kind of recipe"),
            "e.json": ("[1,]", "line 1"),
        }
        for name, (text, _) in mistakes.items():
            self.write(f"app/{name}", text)
        with self.assertRaises(PackError) as raised:
            self.pack()
        for name, (_, message) in mistakes.items():
            self.assertRegex(str(raised.exception), f"content/app/{name}: .*{message}")
