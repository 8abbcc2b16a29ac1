#!/usr/bin/env python3
"""The papers of the Windows program, read from its PE resources as Windows
reads them for the file's properties: the version information (fixed
version and strings), the application manifest (DPI awareness, UTF-8 code
page, the Windows it declares supported) and the icon group 101.

    pe_resources.py rukanohi.exe VERSION

Prints what it found; exits 1 naming what is missing or wrong."""
import re
import struct
import sys

RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 14, 16, 24
# The compatibility ids of a manifest's supportedOS entries.
WINDOWS_IDS = {
    '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}': 'Windows 10 and 11',
    '{1f676c76-80e1-4239-95bb-83d0f6d0da78}': 'Windows 8.1',
    '{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}': 'Windows 8',
    '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}': 'Windows 7',
    '{e2011457-1546-43c5-a5fe-008deee3d3f0}': 'Windows Vista',
}


def resources(exe):
    """{(type, name): bytes} of every resource of the file."""
    pe = struct.unpack_from('<I', exe, 0x3C)[0]
    if exe[pe:pe + 4] != b'PE\0\0':
        raise ValueError('not a PE file')
    sections, optional_size = struct.unpack_from('<H12xH', exe, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from('<H', exe, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    rsrc_rva = struct.unpack_from('<I', exe, directories + 2 * 8)[0]
    table = optional + optional_size

    def offset(rva):
        for i in range(sections):
            size, address, raw_size, raw = struct.unpack_from('<8xIIII', exe, table + 40 * i)
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        raise ValueError(f'RVA {rva:#x} in no section')

    base = offset(rsrc_rva)
    found = {}

    def walk(at, path):
        named, ids = struct.unpack_from('<12xHH', exe, base + at)
        for i in range(named + ids):
            name, target = struct.unpack_from('<II', exe, base + at + 16 + 8 * i)
            key = path + (name if not name & 0x80000000 else f'name@{name & 0x7FFFFFFF:#x}',)
            if target & 0x80000000:
                walk(target & 0x7FFFFFFF, key)
            else:
                data_rva, size = struct.unpack_from('<II', exe, base + target)
                found.setdefault(key[:2], exe[offset(data_rva):offset(data_rva) + size])

    walk(0, ())
    return found


def version_strings(blob):
    text = blob.decode('utf-16-le', errors='replace')
    pairs = {}
    for key in ('CompanyName', 'FileDescription', 'FileVersion', 'ProductName', 'ProductVersion',
                'OriginalFilename'):
        match = re.search(key + r'\x00+([^\x00]+)', text)
        if match:
            pairs[key] = match.group(1)
    return pairs


def main():
    exe_path, version = sys.argv[1], sys.argv[2]
    exe = open(exe_path, 'rb').read()
    res = resources(exe)
    problems = []
    blob = next((v for (t, _), v in res.items() if t == RT_VERSION), None)
    if blob is None:
        problems.append('no version information')
    else:
        at = blob.find(struct.pack('<I', 0xFEEF04BD))
        ms, ls = struct.unpack_from('<II', blob, at + 8)
        fixed = f'{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}'
        strings = version_strings(blob)
        print(f'version information: file version {fixed}; ' +
              '; '.join(f'{k} "{v}"' for k, v in strings.items()))
        if fixed != version + '.0':
            problems.append(f'file version {fixed}, not {version}.0')
        for key in ('FileDescription', 'ProductName', 'CompanyName'):
            if not strings.get(key):
                problems.append(f'no {key}')
        if strings.get('FileVersion') != version or strings.get('ProductVersion') != version:
            problems.append(f'the version strings are not {version}')
    manifest = res.get((RT_MANIFEST, 1))
    if manifest is None:
        problems.append('no application manifest (resource 24/1)')
    else:
        text = manifest.decode('utf-8')
        settings = {k: re.search(f'<{k}[^>]*>([^<]*)</{k}>', text) for k in
                    ('dpiAware', 'dpiAwareness', 'activeCodePage')}
        print('manifest: ' + '; '.join(f'{k} {m.group(1) if m else "-"}' for k, m in settings.items()))
        if not settings['dpiAwareness'] or 'PerMonitorV2' not in settings['dpiAwareness'].group(1):
            problems.append('the manifest declares no per-monitor DPI awareness')
        if not settings['activeCodePage'] or settings['activeCodePage'].group(1) != 'UTF-8':
            problems.append('the manifest sets no UTF-8 code page')
        # The UTF-8 code page needs Windows 10 1903 or later: no older
        # Windows may be declared supported.
        systems = {WINDOWS_IDS.get(i, i) for i in re.findall(r'<supportedOS Id="([^"]+)"', text)}
        print('supported systems: ' + ', '.join(sorted(systems)))
        if systems != {'Windows 10 and 11'}:
            problems.append('the manifest declares as supported: ' + ', '.join(sorted(systems)))
    if (RT_GROUP_ICON, 101) not in res:
        problems.append('no icon group 101')
    else:
        print('icon group 101: %d images' % struct.unpack_from('<H', res[(RT_GROUP_ICON, 101)], 4)[0])
    for p in problems:
        print('FAIL: ' + p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
