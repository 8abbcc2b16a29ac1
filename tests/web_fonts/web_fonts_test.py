#!/usr/bin/python3
"""The web page's font subsets (web/fonts/web_fonts.py): the characters it
collects from the texts, and the check that fails the web build when a text
has a character its fonts lack.

  web_fonts_test.py SOURCE_DIR
"""
import os
import sys
import tempfile
import unittest

SOURCE_DIR = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else '.')
sys.path.insert(0, os.path.join(SOURCE_DIR, 'web', 'fonts'))
import web_fonts  # noqa: E402

GOTHIC = '/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf'


def collected(code):
    chars = set()
    for literal, utf8 in web_fonts.string_literals(code):
        chars |= web_fonts.printable(web_fonts.decode_text(literal, utf8))
    return ''.join(sorted(chars))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


class SourceLiterals(unittest.TestCase):
    def test_characters_of_literals(self):
        cases = [
            # (what, code, characters collected)
            ('cp932 escapes', r'DrawText(1, 2, c, "%s", "\x83\x8b\x83\x4a");', '%sルカ'),
            ('a character split over two literals', 'x = "\\x93" \n  "\\x94";', '灯'),
            ('joined across a comment', 'x = "\\x93" /* the lamp */ "\\x94";', '灯'),
            ('UTF-8 written as such', 'f("メイリオ", 1);', 'メイリオ'),
            ('a raw literal', 'x = R"xml(<b>序章</b>)xml";', '/<>b序章'),
            ('comments do not count', '// 灯\n/* 序章 */ x = "a";', 'a'),
            ('character literals do not count', "c = {'\\x81', '\\x94'}; s = \"b\";", 'b'),
            ('control characters draw nothing', r's = "\n\t\x7f\x80";', ''),
            ('an escaped quote stays in the literal', r's = "say \"\x82\xa0\"";', ' "asyあ'),
            ('an octal escape', r's = "\101\102";', 'AB'),
        ]
        for what, code, expected in cases:
            with self.subTest(what):
                self.assertEqual(collected(code), ''.join(sorted(expected)))

    def test_the_games_screen_texts_are_collected(self):
        chars = web_fonts.texts_characters(self.empty_data(), os.path.join(SOURCE_DIR, 'src'))
        for text in ('ルカの灯～ミヤビ特別仕様～', '【吸い寄せ】', '未設定', 'ＯＫ！', '序章', '▼▲'):
            with self.subTest(text):
                self.assertLessEqual(set(text), chars)

    def test_every_japanese_character_of_the_source_is_kept(self):
        # Screen texts are written as escapes with the text in a comment
        # beside them: a character of a comment the collector did not find
        # in any literal is a text it misses.
        src = os.path.join(SOURCE_DIR, 'src')
        kept = web_fonts.texts_characters(self.empty_data(), src) | web_fonts.block_characters()
        seen = set()
        for base, _, names in os.walk(src):
            for name in names:
                if name.endswith(web_fonts.SOURCE_SUFFIXES):
                    with open(os.path.join(base, name), encoding='utf-8') as f:
                        seen |= {c for c in f.read() if ord(c) >= 0x3000}
        self.assertEqual(''.join(sorted(seen - kept)), '')

    def empty_data(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(lambda: __import__('shutil').rmtree(folder))
        os.makedirs(os.path.join(folder, 'event'))
        return folder


class SubsetAndCheck(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        root = self.dir.name
        self.data, self.src, self.out = (os.path.join(root, n) for n in ('mydat', 'src', 'fonts'))
        write(os.path.join(self.data, 'event', 'event01.pkd'),
              'ひかりのほうへ；灯をともす＃はい＃いいえ\n'.encode('cp932'))
        write(os.path.join(self.src, 'menu.cpp'),
              b'const char* const T = "\\x8f\\x98\\x8f\\xcd";  // \xe5\xba\x8f\xe7\xab\xa0\n')
        self.fonts = [f'{GOTHIC}=gothic-subset.ttf']

    def run_tool(self, command):
        return web_fonts.main([command, '--data', self.data, '--src', self.src, '--out', self.out,
                               *self.fonts])

    def test_the_subset_holds_the_texts_drawn_as_by_the_original(self):
        self.assertEqual(self.run_tool('subset'), 0)
        self.assertEqual(self.run_tool('check'), 0)
        made = os.path.join(self.out, 'gothic-subset.ttf')
        self.assertLess(os.path.getsize(made), os.path.getsize(GOTHIC) / 10)
        from fontTools.ttLib import TTFont
        font = TTFont(made)
        names = {r.toUnicode() for r in font['name'].names if r.nameID in (1, 4, 6)}
        self.assertEqual(names, {'Ruka Gothic Subset', 'RukaGothicSubset'})
        cmap = font.getBestCmap()
        for c in 'A～あア灯序章':
            self.assertIn(ord(c), cmap, c)

    def test_a_new_text_with_a_new_kanji_fails_the_check(self):
        self.assertEqual(self.run_tool('subset'), 0)
        for where, path, text in [
            ('the data', os.path.join(self.data, 'event', 'event02.pkd'), '森の鬱\n'.encode('cp932')),
            ('the source', os.path.join(self.src, 'end.cpp'), b's = "\\x9f\\x54";'),  # 鬱
        ]:
            with self.subTest(where):
                write(path, text)
                self.assertEqual(self.run_tool('check'), 1)
                os.remove(path)
        self.assertEqual(self.run_tool('check'), 0)

    def test_made_again_only_when_the_characters_change(self):
        self.assertEqual(self.run_tool('subset'), 0)
        made = os.path.join(self.out, 'gothic-subset.ttf')
        first = os.stat(made).st_mtime_ns
        self.assertEqual(self.run_tool('subset'), 0)
        self.assertEqual(os.stat(made).st_mtime_ns, first)
        write(os.path.join(self.data, 'event', 'event01.pkd'), '鬱\n'.encode('cp932'))
        self.assertEqual(self.run_tool('subset'), 0)
        self.assertEqual(self.run_tool('check'), 0)


if __name__ == '__main__':
    unittest.main(verbosity=1)
