#!/usr/bin/env python3
"""Writes conversion/lecture/tables_encodages.cpp: the single-byte encodings a GPX or an
itinéraire may declare, each byte's Unicode code point as Debian's iconv gives it.

Run it again after changing the list below; the test encodages_xml.tables_comme_iconv checks
the file against iconv on every run of the tests.
    scripts/tables_encodages.py > conversion/lecture/tables_encodages.cpp
"""
import subprocess
import sys

# (iconv's name, the names a document may declare, first the one IANA registers). Only
# encodings that both Debian's iconv and Windows know as code pages.
ENCODAGES = [
    ("WINDOWS-1250", ["windows-1250", "cp1250"]),
    ("WINDOWS-1251", ["windows-1251", "cp1251"]),
    ("WINDOWS-1252", ["windows-1252", "cp1252"]),
    ("WINDOWS-1253", ["windows-1253", "cp1253"]),
    ("WINDOWS-1254", ["windows-1254", "cp1254"]),
    ("WINDOWS-1255", ["windows-1255", "cp1255"]),
    ("WINDOWS-1256", ["windows-1256", "cp1256"]),
    ("WINDOWS-1257", ["windows-1257", "cp1257"]),
    ("WINDOWS-1258", ["windows-1258", "cp1258"]),
    ("WINDOWS-874", ["windows-874", "cp874"]),
    ("ISO-8859-2", ["ISO-8859-2", "ISO_8859-2", "latin2", "l2"]),
    ("ISO-8859-3", ["ISO-8859-3", "ISO_8859-3", "latin3", "l3"]),
    ("ISO-8859-4", ["ISO-8859-4", "ISO_8859-4", "latin4", "l4"]),
    ("ISO-8859-5", ["ISO-8859-5", "ISO_8859-5", "cyrillic"]),
    ("ISO-8859-6", ["ISO-8859-6", "ISO_8859-6", "arabic"]),
    ("ISO-8859-7", ["ISO-8859-7", "ISO_8859-7", "greek"]),
    ("ISO-8859-8", ["ISO-8859-8", "ISO_8859-8", "hebrew"]),
    ("ISO-8859-9", ["ISO-8859-9", "ISO_8859-9", "latin5", "l5"]),
    ("ISO-8859-13", ["ISO-8859-13", "latin7"]),
    ("ISO-8859-15", ["ISO-8859-15", "ISO_8859-15", "latin-9", "latin9"]),
    ("KOI8-R", ["KOI8-R"]),
    ("KOI8-U", ["KOI8-U"]),
    ("IBM437", ["IBM437", "cp437"]),
    ("IBM850", ["IBM850", "cp850"]),
    ("IBM852", ["IBM852", "cp852"]),
    ("IBM866", ["IBM866", "cp866"]),
    ("MACINTOSH", ["macintosh", "mac"]),
]


def point_de_code(encodage, octet):
    """The code point iconv gives the byte, or -1 when the encoding has no character there."""
    resultat = subprocess.run(["iconv", "-f", encodage, "-t", "UTF-32BE"], input=bytes([octet]),
                              capture_output=True)
    if resultat.returncode != 0 or len(resultat.stdout) != 4:
        return -1
    return int.from_bytes(resultat.stdout, "big")


def main():
    print("// Made by scripts/tables_encodages.py from Debian's iconv: do not edit by hand.")
    print('#include "lecture/tables_encodages.h"')
    print()
    print("namespace trelvix {")
    print()
    print("namespace {")
    print()
    print("// clang-format off")
    noms_tables = []
    for iconv, noms in ENCODAGES:
        for octet in range(0x80):
            if point_de_code(iconv, octet) != octet:
                sys.exit(f"{iconv}: byte {octet:#x} is not ASCII")
        valeurs = [point_de_code(iconv, octet) for octet in range(0x80, 0x100)]
        nom_table = "haut_" + iconv.lower().replace("-", "_")
        noms_tables.append((nom_table, noms))
        print(f"constexpr std::int32_t {nom_table}[128] = {{")
        for debut in range(0, 128, 8):
            print("    " + ", ".join(f"{v:#06x}" if v >= 0 else "-1" for v in valeurs[debut:debut + 8]) + ",")
        print("};")
        print()
    print("// clang-format on")
    print()
    print("}  // namespace")
    print()
    print("const table_encodage tables_encodages[nb_tables_encodages] = {")
    for nom_table, noms in noms_tables:
        liste = ", ".join(f'"{n}"' for n in noms)
        print(f"    {{{{{liste}}}, {nom_table}}},")
    print("};")
    print()
    print("}  // namespace trelvix")
    print(f"// {len(ENCODAGES)} tables", file=sys.stderr)


if __name__ == "__main__":
    main()
