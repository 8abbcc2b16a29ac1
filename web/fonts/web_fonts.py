#!/usr/bin/python3
"""The web page's fonts: the IPA fonts cut down to the characters the game
can show, so the page downloads megabytes less.

The characters: every text of the data set (the event texts, Shift-JIS),
every string literal of the game's source (Shift-JIS escapes or UTF-8), and
the blocks a text may hold without being in either today: printable ASCII,
half-width katakana, and the whole non-kanji part of Shift-JIS (punctuation,
full-width ASCII, hiragana, katakana, arrows, box drawing, Greek, Cyrillic,
the circled numbers). Every font keeps the whole set: a face the game does
not name falls back to any font file there is.

  web_fonts.py subset --data MYDAT --src SRC --out DIR ORIGINAL=SUBSET_NAME...
      writes DIR/SUBSET_NAME for each font, renamed (the IPA licence wants
      a derived font under a name of its own), and DIR/characters.txt;
      fonts already made from the same characters are left as they are
  web_fonts.py check --data MYDAT --src SRC --out DIR ORIGINAL=SUBSET_NAME...
      fails when a character of the texts is missing from a subset, or its
      glyph (outline, hinting, advance) differs from the original font's

Uses fontTools (Debian's python3-fonttools).
"""
import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE_SUFFIXES = ('.cpp', '.h')
TEXT_FOLDERS = ('event',)  # folders of the data set that hold Shift-JIS texts


# --- The characters -------------------------------------------------------------

def decode_text(raw, utf8=False):
    """A text as the game's converter reads it: cp932, or UTF-8 for the few
    literals written in UTF-8 (face names of the font lookup). Bytes that
    are not text (keys, tables) give no characters."""
    return raw.decode('utf-8' if utf8 else 'cp932', errors='ignore')


def _unescape(body):
    """The bytes of a C++ string literal's body (between the quotes)."""
    out = bytearray()
    i = 0
    simple = {'n': 10, 't': 9, 'r': 13, '0': 0, '\\': 92, '"': 34, "'": 39, 'a': 7, 'b': 8,
              'f': 12, 'v': 11, '?': 63}
    while i < len(body):
        c = body[i]
        if c != '\\':
            out += c.encode('utf-8')
            i += 1
            continue
        e = body[i + 1]
        if e == 'x':
            j = i + 2
            while j < len(body) and body[j] in '0123456789abcdefABCDEF':
                j += 1
            out.append(int(body[i + 2:j], 16) & 0xFF)
            i = j
        elif e in '01234567':
            j = i + 1
            while j < len(body) and j < i + 4 and body[j] in '01234567':
                j += 1
            out.append(int(body[i + 1:j], 8) & 0xFF)
            i = j
        elif e in 'uU':
            n = 4 if e == 'u' else 8
            out += chr(int(body[i + 2:i + 2 + n], 16)).encode('utf-8')
            i += 2 + n
        else:
            out.append(simple.get(e, ord(e)))
            i += 2
    return bytes(out)


def string_literals(code):
    """The string literals of C++ source, adjacent ones joined (a double-byte
    character may be split between two of them), as (bytes, written in
    UTF-8: raw non-ASCII characters rather than escapes). Comments and
    character literals are skipped."""
    literals = []
    pending = None  # [bytes, utf8] of the literal being joined

    def close():
        nonlocal pending
        if pending is not None:
            literals.append((bytes(pending[0]), pending[1]))
            pending = None

    i, n = 0, len(code)
    while i < n:
        c = code[i]
        if code.startswith('//', i):
            i = code.find('\n', i)
            i = n if i < 0 else i
        elif code.startswith('/*', i):
            i = code.find('*/', i + 2)
            i = n if i < 0 else i + 2
        elif c == "'":
            close()
            j = i + 1
            while j < n and code[j] != "'":
                j += 2 if code[j] == '\\' else 1
            i = j + 1
        elif c == '"':
            if i > 0 and code[i - 1] == 'R':  # raw literal R"delim(...)delim"
                open_at = code.index('(', i)
                closing = ')' + code[i + 1:open_at] + '"'
                end = code.index(closing, open_at)
                body, value = code[open_at + 1:end], code[open_at + 1:end].encode('utf-8')
                i = end + len(closing)
            else:
                j = i + 1
                while j < n and code[j] != '"':
                    j += 2 if code[j] == '\\' else 1
                body = code[i + 1:j]
                value = _unescape(body)
                i = j + 1
            utf8 = any(ord(ch) >= 0x80 for ch in body)
            if pending is None:
                pending = [bytearray(), False]
            pending[0] += value
            pending[1] = pending[1] or utf8
        elif c.isspace() or (pending is not None and code.startswith(('u8"', 'R"', 'u8R"'), i)):
            i += 1
        else:
            close()
            i += 1
    close()
    return literals


def printable(text):
    """The characters that draw: no control characters (C0, DEL, C1)."""
    return {c for c in text if c >= ' ' and not '\x7f' <= c <= '\x9f'}


def texts_characters(data_dir, src_dir):
    """Every character of the data set's texts and the source's literals."""
    chars = set()
    for folder in TEXT_FOLDERS:
        root = os.path.join(data_dir, folder)
        if not os.path.isdir(root):
            raise SystemExit(f'web_fonts: no text folder {root}')
        for name in sorted(os.listdir(root)):
            with open(os.path.join(root, name), 'rb') as f:
                chars |= printable(decode_text(f.read()))
    for base, _, names in os.walk(src_dir):
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                with open(os.path.join(base, name), encoding='utf-8') as f:
                    for literal, utf8 in string_literals(f.read()):
                        chars |= printable(decode_text(literal, utf8))
    return chars


def block_characters():
    """Printable ASCII, half-width katakana and every non-kanji character of
    Shift-JIS (lead bytes 0x81 to 0x84 and the NEC row 0x87)."""
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars |= set(bytes(range(0xA1, 0xE0)).decode('cp932'))
    for lead in (0x81, 0x82, 0x83, 0x84, 0x87):
        for trail in list(range(0x40, 0x7F)) + list(range(0x80, 0xFD)):
            try:
                chars |= set(bytes([lead, trail]).decode('cp932'))
            except UnicodeDecodeError:
                pass
    return chars


# --- The fonts ---------------------------------------------------------------

NAME_IDS_OF_THE_FONT = (1, 3, 4, 6, 16, 17, 18, 21, 22)


def family_name(file_name):
    """"ex-gothic-subset.ttf" -> "Ruka Ex Gothic Subset"."""
    stem = os.path.splitext(os.path.basename(file_name))[0]
    return 'Ruka ' + ' '.join(p.capitalize() for p in stem.split('-'))


def rename(font, family):
    """Gives the font a name of its own; the copyright, licence and trademark
    notices stay."""
    table = font['name']
    version = str(table.getDebugName(3))
    for record in table.names:
        if record.nameID in NAME_IDS_OF_THE_FONT:
            value = family.replace(' ', '') if record.nameID == 6 else family
            if record.nameID == 3:
                value = family + ' (a subset of ' + version + ')'
            record.string = value.encode(record.getEncoding() or 'utf-16-be', errors='replace')


def make_subset(original, target, family, chars):
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = True
    with subset.load_font(original, options) as font:
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=[ord(c) for c in chars])
        subsetter.subset(font)
        rename(font, family)
        subset.save_font(font, target, options)


def glyph_of(font, char):
    name = font.getBestCmap().get(ord(char))
    if name is None:
        return None
    glyf = font['glyf']
    glyph = glyf[name]
    glyph.expand(glyf)
    coords, ends, flags = glyph.getCoordinates(glyf)  # composites resolved
    outline = (list(coords), list(ends), [f & 1 for f in flags])
    program = glyph.program.getBytecode() if hasattr(glyph, 'program') else b''
    return outline, program, font['hmtx'][name]


def hinting_tables(font):
    return tuple(font[t].compile(font) if t in font else b'' for t in ('fpgm', 'prep', 'cvt '))


def check(pairs, chars):
    """Problems of each subset against its original, one line each."""
    problems = []
    for original, made in pairs:
        with TTFont(original) as full, TTFont(made) as cut:
            if hinting_tables(full) != hinting_tables(cut):
                problems.append(f'{made}: its hinting programs differ from {original}\'s')
            for char in sorted(chars):
                theirs = glyph_of(full, char)
                if theirs is None:
                    problems.append(f'{original} has no glyph for {char!r} (U+{ord(char):04X})')
                    continue
                ours = glyph_of(cut, char)
                if ours is None:
                    problems.append(f'{made} lacks {char!r} (U+{ord(char):04X})')
                elif ours != theirs:
                    problems.append(f'{made}: the glyph of {char!r} (U+{ord(char):04X}) differs')
    return problems


def pairs_of(specs, out_dir=''):
    pairs = []
    for spec in specs:
        original, sep, made = spec.partition('=')
        if not sep or not made:
            raise SystemExit(f'web_fonts: "{spec}" is not ORIGINAL=SUBSET')
        pairs.append((original, os.path.join(out_dir, made)))
    return pairs


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('command', choices=('subset', 'check'))
    parser.add_argument('--data', required=True, help='the mydat folder')
    parser.add_argument('--src', required=True, help="the game's source folder")
    parser.add_argument('--out', default='', help='the folder of the subsets')
    parser.add_argument('fonts', nargs='+', metavar='ORIGINAL=SUBSET')
    args = parser.parse_args(argv)
    texts = texts_characters(args.data, args.src)

    if args.command == 'check':
        problems = check(pairs_of(args.fonts, args.out), texts)
        for p in problems:
            print(f'web_fonts: {p}', file=sys.stderr)
        if problems:
            return 1
        print(f'web_fonts: {len(texts)} characters of the texts, every one in each subset, drawn alike')
        return 0

    chars = texts | block_characters()
    listing = ''.join(sorted(chars))
    os.makedirs(args.out, exist_ok=True)
    list_file = os.path.join(args.out, 'characters.txt')
    pairs = pairs_of(args.fonts, args.out)
    try:
        with open(list_file, encoding='utf-8') as f:
            same = f.read() == listing + '\n'
    except FileNotFoundError:
        same = False
    if same and all(os.path.exists(made) for _, made in pairs):
        return 0
    for original, made in pairs:
        make_subset(original, made + '.new', family_name(made), chars)
        os.replace(made + '.new', made)
    with open(list_file, 'w', encoding='utf-8') as f:
        f.write(listing + '\n')
    sizes = ', '.join(f'{os.path.basename(m)} {os.path.getsize(m) / 1e6:.2f} MB' for _, m in pairs)
    print(f'web_fonts: {len(chars)} characters ({len(texts)} from the texts): {sizes}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
