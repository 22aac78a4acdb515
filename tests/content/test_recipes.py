"""The recipe language, and the layouts and animations written in it."""

from workshop import MARKER, Workshop

from pack.errors import PackError

ATLAS = "{prefix: shop/, pictures: {box: {size: 20, insets: [4, 6], rect: 0, fill: red}}}"


class RecipeTest(Workshop):
    def test_expansion(self):
        define = """
define:
  small: {size: 1, color: red}
  named: {params: {who: Ada, greeting: Hi $who}, text: $greeting, children: [{name: own}]}
let: {gap: 10}
"""
        cases = {
            "[$gap, $(gap/4), x$gap, $PRICE, No]": [10, 2.5, "x10", "$PRICE", "No"],
            "{use: small, size: 2}": {"size": 2, "color": "red"},
            "{use: [small, named], who: Bo, children: [{name: added}]}": {
                "size": 1,
                "color": "red",
                "text": "Hi Bo",
                "children": [{"name": "own"}, {"name": "added"}],
            },
            "[{for: {i: 1..4}, if: $(i % 2), n: $i}]": [{"n": 1}, {"n": 3}],
            "[{for: {a b: [[1, x], [2, y]]}, n: $a$b$index}]": [{"n": "1x0"}, {"n": "2y1"}],
            "[{for: {i: 1..3}, pos: [5, 100%-1], step: [$gap, -20], columns: 2}]": [
                {"pos": [5, "100%-1"]},
                {"pos": [15, "100%-1"]},
                {"pos": [5, "100%-21"]},
            ],
        }
        for number, written in enumerate(cases):
            self.write(f"app/{number}.json.yaml", f"{define}data: {written}")
        self.pack()
        for number, (written, expected) in enumerate(cases.items()):
            with self.subTest(written):
                self.assertEqual(self.read_json(f"app/{number}.json"), expected)

    def test_a_layout_finds_its_atlases_and_follows_their_insets(self):
        self.write("app/UI/shop/shop.atlas.yaml", ATLAS)
        self.write("look/widgets/boxes.yaml", "box: {image: shop/box, size: [9, 9], color: blue/0.5}")
        self.write(
            "app/UI/hub/hub.layout.yaml",
            "children: [{use: box}, {text: 12, color: red+50}, {type: panel, fill: {across: [red, blue/0.5 0.3, red]}}]",
        )
        self.pack()

        self.assertTrue((self.out / "app/UI/hub/hub.csb").read_bytes().startswith(MARKER))
        layout = self.read_json("app/UI/hub/hub.csb")
        self.assertEqual(layout["atlases"], ["shop/shop.plist"])
        self.assertEqual(
            layout["root"]["children"],
            [
                {"type": "image", "image": "shop/box.png", "size": [9, 9], "color": "#0000FF80", "slice": [4, 6, 4, 6]},
                {"type": "text", "text": "12", "color": "#FF8080"},
                {"type": "panel", "fill": {"across": [["#FF0000", 0.0], ["#0000FF80", 0.3], ["#FF0000", 1.0]]}},
            ],
        )

        self.write("app/UI/shop/shop.atlas.yaml", ATLAS.replace("[4, 6]", "3"))
        self.pack()
        self.assertEqual(self.read_json("app/UI/hub/hub.csb")["root"]["children"][0]["slice"], [3, 3, 3, 3])

    def test_animations_keep_their_own_frames_apart(self):
        recipe = "{frames: 9, pictures: {dot: {size: 4, circle: 2}}, parts: [{image: dot}]}"
        self.write("app/Flash/a.gaf.yaml", recipe)
        self.write("served/flash/b.skeleton.yaml", recipe)
        self.pack()
        vector, skeleton = self.read_json("app/Flash/a.gaf"), self.read_json("documents/flash/b.json")
        self.assertEqual((vector["atlases"], vector["parts"][0]["image"]), (["a.plist"], "Flash/a/dot.png"))
        self.assertEqual((skeleton["atlases"], skeleton["parts"][0]["image"]), (["b.atlas"], "flash/b/dot.png"))
        self.assertTrue((self.out / "documents/flash/b.atlas").exists())

    def test_every_mistake_is_reported_with_its_file(self):
        self.write("app/UI/shop/shop.atlas.yaml", ATLAS)
        self.write("served/far/far.atlas.yaml", ATLAS.replace("shop/", "far/"))
        mistakes = {
            "{image: shop/bax}": "unknown picture 'shop/bax.png' .did you mean 'shop/box.png'",
            "{image: far/box}": "out of this file's reach",
            "{use: nothing}": "unknown style or component 'nothing'",
            "{name: price, text: a, fontsize: 3}": "price: unknown key 'fontsize'",
            "{color: green}": "unknown colour 'green'",
            "{type: panel, fill: {across: [red]}}": "two colours or more",
            "{type: panel, fill: {across: [red 0.5, blue 0.2]}}": "do not rise",
            "{type: panel, fill: {down: [red, blue]}}": "unknown key 'down'",
            "{name: $who}": "unknown variable 'who'",
            "{name: a, name: b}": "'name' is given twice",
            "{keys: {scale: [[0, 1], [5, 2, wobble]]}}": "unknown easing 'wobble'",
            "{keys: {scale: [[5, 1], [0, 2]]}}": "do not rise",
            "{name: [}": "line 1",
        }
        for number, node in enumerate(mistakes):
            self.write(f"app/UI/{number}.layout.yaml", f"children: [{node}]")
        with self.assertRaises(PackError) as raised:
            self.pack()
        for number, message in enumerate(mistakes.values()):
            self.assertRegex(str(raised.exception), f"content/app/UI/{number}.layout.yaml: .*{message}")
