"""Every tag of the catalogues has the pictures that the game asks for. Reads the packed content of the build."""

import json
import plistlib
import unittest

from workshop import CONTENT

from pack.recipes import load_yaml

DOCUMENTS = CONTENT.parent / "build" / "content" / "documents"
FOLDERS = {
    "MUSIC": ["MusicSelectPic"],
    "ALBUM": ["shop"],
    "HEAD_IMAGE": ["HeadImage", "xianling"],
    "EQUIP": ["Equips/Images"],
    "PROP": ["PropImages"],
}


def catalogue(name: str) -> list[dict]:
    return json.loads((CONTENT / "catalogues" / f"{name}.json").read_bytes())


class CataloguePicturesTest(unittest.TestCase):
    def test_each_tag_has_a_picture_of_its_own(self):
        for name, folders in FOLDERS.items():
            tags = {record["tag"] for record in catalogue(name)}
            for folder in folders:
                with self.subTest(folder):
                    self.assertEqual(len({(DOCUMENTS / folder / f"{tag}.png").read_bytes() for tag in tags}), len(tags))

    def test_title_pictures_say_what_the_catalogue_says(self):
        lettered = load_yaml(CONTENT / "served/MusicName/music_info_plist.atlas.yaml")["let"]["songs"]
        frames = plistlib.loads((DOCUMENTS / "MusicName/music_info_plist.plist").read_bytes())["frames"]
        for song in catalogue("MUSIC"):
            self.assertIn([song["tag"], song["name"], ", ".join(song["singer"])], lettered)
            for kind in ("white_music_name", "black_music_name", "music_singer"):
                self.assertIn(f"Music_info/{kind}/{song['tag']}.png", frames)
