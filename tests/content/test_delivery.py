"""What is shipped and served, and what a second run repeats."""

import hashlib
import shutil
import zipfile
from concurrent.futures import ProcessPoolExecutor

from workshop import KEY, MARKER, Workshop, decipher

from pack.cipher import Cipher
from pack.errors import PackError
from pack.packer import pack

SQUARE = "pictures: {square: {size: 8, rect: 0, fill: red}}"


def snapshot(out):
    files = (path for path in out.rglob("*") if path.is_file() and not path.name.startswith("."))
    return {path.relative_to(out): path.read_bytes() for path in files}


class DeliveryTest(Workshop):
    def test_cipher_round_trips_every_padding(self):
        for plain in (b"a", b"abcd", b"abcde", bytes(range(256)) * 3):
            data = Cipher(KEY, MARKER).encipher(plain)
            self.assertEqual(len(data), len(MARKER) + (len(plain) + 3) // 4 * 4 + 4)
            self.assertEqual(decipher(data.removeprefix(MARKER)), plain)

    def test_folders_travel_as_archives_and_songs_and_scripts_singly(self):
        self.write("app/Config/version.json", "[1]")
        self.write("served/MusicGameData/easy/a.json", "[2]")
        self.write("served/Music/a.ogg", "sound")
        self.write("served/Scripts/hello.lua", "print(1)")
        self.write("catalogues/MUSIC.json", "[3]")
        self.pack()

        self.assertEqual((self.out / "app/Config/version.json").read_text(), "[1]")
        self.assertEqual(self.read_json("served/catalogues/MUSIC.json"), [3])
        listed = self.read_json("served/DownLoadFile.json")
        self.assertEqual([entry["fileName"] for entry in listed["music_files"]], ["a.ogg"])
        self.assertEqual(
            {entry["fileName"]: entry["fileSavePath"] for entry in listed["normal_files"]},
            {"MusicGameData.zip": "MusicGameData", "hello.lua": "Scripts"},
        )
        for entry in listed["normal_files"] + listed["music_files"]:
            offered = (self.out / "served" / entry["fileName"]).read_bytes()
            self.assertEqual(entry["md5"], hashlib.md5(offered).hexdigest())
            self.assertEqual((self.out / "documents" / entry["fileSavePath"] / entry["fileName"]).read_bytes(), offered)
        with zipfile.ZipFile(self.out / "served/MusicGameData.zip") as archive:
            self.assertEqual(archive.namelist(), ["easy/a.json"])
            self.assertEqual(decipher(archive.read("easy/a.json").removeprefix(MARKER)), b"[2]")

    def test_the_listed_sum_is_of_the_deciphered_bytes(self):
        self.write("served/news.layout.yaml", "children: []")
        self.pack()
        plain = decipher((self.out / "served/news.csb").read_bytes().removeprefix(MARKER))
        [entry] = self.read_json("served/DownLoadFile.json")["normal_files"]
        self.assertEqual(entry["md5"], hashlib.md5(plain).hexdigest())

    def test_a_bare_name_is_offered_only_once(self):
        self.write("served/one/run.lua", "")
        self.write("served/two/run.lua", "")
        self.assertRaisesRegex(PackError, "'run.lua' is offered twice", self.pack)

    def test_only_what_changed_is_made_again(self):
        self.write("app/a.art.yaml", SQUARE)
        self.write("app/old/note.txt", "1")
        self.pack()
        red = (self.out / "app/square.png").read_bytes()
        self.assertEqual(self.pack().rebuilt, 0)

        (self.out / "app/square.png").write_bytes(b"damaged")
        shutil.rmtree(self.content / "app/old")
        self.assertEqual(self.pack().rebuilt, 0)
        self.assertEqual((self.out / "app/square.png").read_bytes(), red)
        self.assertFalse((self.out / "app/old").exists())

        self.write("look/palette.yaml", 'red: "#800000"')
        self.assertEqual(self.pack().rebuilt, 1)
        self.assertNotEqual((self.out / "app/square.png").read_bytes(), red)

    def test_packers_give_the_same_bytes_with_a_shared_cache_or_their_own(self):
        self.write("served/Art/a.atlas.yaml", SQUARE)
        runs = [(self.root / f"out{number}", self.root / cache) for number, cache in enumerate("aaab")]
        with ProcessPoolExecutor(len(runs)) as pool:
            for future in [pool.submit(pack, self.content, out, cache, 2) for out, cache in runs]:
                future.result()
        for out, _ in runs[1:]:
            self.assertEqual(snapshot(out), snapshot(runs[0][0]))
