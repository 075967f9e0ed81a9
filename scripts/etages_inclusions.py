#!/usr/bin/env python3
"""The floors of the code, and the rules its includes keep.

    scripts/etages_inclusions.py             the drawing: each folder's files, rooms and floors,
                                             and the include arrows between folders
    scripts/etages_inclusions.py --verifier  checks the rules below; exits with 1 when one
                                             is broken (the test maison.etages runs it)

Every include of the repository's own headers is written from the repository's root
("conversion/lecture/lire_gpx.h"). A folder's files (.h and .cpp, a .cpp and the .h of the same
name counting as one room) form a graph whose arrows are the includes from one room to
another; a room's floor is the length of the longest chain of includes below it; the folder's
floors are its highest floor plus one. Every folder of the programs has its rule; each
system's own code lies in its folder (posix/, windows/), and a folder that has them keeps no
file named after a system beside them.
"""
import os
import re
import subprocess
import sys

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
# Headers the build makes: they are not in the repository.
ENGENDRES = {"config_trelvix.h", "ui_tform1.h"}

# The folders drawn, each with its own files only (not its subfolders').
DOSSIERS = ["conversion", "conversion/erreurs", "conversion/octets", "conversion/etapes",
            "conversion/fichiers", "conversion/fichiers/posix", "conversion/fichiers/windows",
            "conversion/lecture", "conversion/ecriture", "conversion/bilan", "programmes", "cli",
            "cli/posix", "cli/windows", "window/commun", "window/commun/posix",
            "window/commun/windows", "window/qt", "window/win32"]
# The programs' folders: each of their folders has its rule below.
PROGRAMMES = ("conversion", "programmes", "cli", "window")
# The systems, each with its own folder under a folder that has code of both.
SYSTEMES = ("posix", "windows")

# What each folder of the programs may include, besides itself; a folder of the programs not
# listed here is a fault. A folder outside them (tests, bench, fuzz) may include anything of
# the programs.
PERMIS = {
    "conversion/erreurs": [],
    "conversion/octets": [],
    "conversion/etapes": ["conversion/erreurs", "conversion/octets"],
    "conversion/fichiers": ["conversion/erreurs", "conversion/octets"],
    "conversion/fichiers/posix": ["conversion/fichiers", "conversion/erreurs"],
    "conversion/fichiers/windows": ["conversion/fichiers", "conversion/erreurs"],
    "conversion/lecture": ["conversion/etapes", "conversion/fichiers", "conversion/erreurs",
                           "conversion/octets"],
    "conversion/ecriture": ["conversion/etapes", "conversion/fichiers", "conversion/erreurs",
                            "conversion/octets"],
    # The summary and the thinning: PROJ's functions are loaded through the reading's table.
    "conversion/bilan": ["conversion/erreurs", "conversion/octets", "conversion/lecture"],
    "conversion": ["conversion/bilan", "conversion/lecture", "conversion/ecriture", "conversion/etapes",
                   "conversion/fichiers", "conversion/erreurs", "conversion/octets"],
    "programmes": ["conversion", "conversion/erreurs"],
    "cli": ["conversion", "conversion/bilan", "conversion/erreurs", "conversion/fichiers", "conversion/lecture",
            "conversion/etapes", "programmes"],
    # The preview works out the summary and the thinning as the command line's run does.
    "window/commun": ["conversion", "conversion/bilan", "conversion/erreurs", "conversion/fichiers",
                      "conversion/lecture", "conversion/etapes", "programmes"],
    "window/qt": ["window/commun", "conversion", "conversion/erreurs", "conversion/fichiers",
                  "conversion/lecture", "programmes"],
    "window/win32": ["window/commun", "conversion", "conversion/erreurs",
                     "conversion/fichiers", "conversion/lecture", "programmes"],
}
# A system's folder of the command line and of the windows' shared code may include its
# parent and what its parent may, and the file layer of its own system, never the other's; no
# other folder of the programs includes it (the header both systems define lies in the parent).
for parent in ("cli", "window/commun"):
    for systeme in SYSTEMES:
        PERMIS[f"{parent}/{systeme}"] = PERMIS[parent] + [parent, f"conversion/fichiers/{systeme}"]


def fichiers_suivis():
    noms = subprocess.run(["git", "ls-files", "*.h", "*.cpp"], cwd=RACINE, capture_output=True,
                          text=True, check=True).stdout.split()
    return [n for n in noms if os.path.isfile(os.path.join(RACINE, n))]


def inclusions(fichier):
    with open(os.path.join(RACINE, fichier), encoding="utf-8", errors="replace") as texte:
        for numero, ligne in enumerate(texte, 1):
            m = INCLUDE.match(ligne)
            if m:
                yield numero, m.group(1)


def piece(fichier):
    return os.path.splitext(fichier)[0]


def etages(fichiers, graphe):
    """Floors of the rooms of `fichiers`, from the include arrows of `graphe`."""
    pieces = {piece(f) for f in fichiers}
    fleches = {p: {piece(c) for c in graphe.get(p, ()) if piece(c) in pieces} - {p}
               for p in pieces}
    etage, en_cours, cercles = {}, set(), []

    def hauteur(p):
        if p in etage:
            return etage[p]
        if p in en_cours:
            cercles.append(p)
            return 0
        en_cours.add(p)
        etage[p] = max((hauteur(c) + 1 for c in fleches[p]), default=0)
        en_cours.discard(p)
        return etage[p]

    haut = max((hauteur(p) for p in pieces), default=-1)
    return len(pieces), haut + 1, sum(map(len, fleches.values())), cercles


def fautes_de_place(suivis):
    """A folder of the programs without a rule, and a system's file beside that system's folder."""
    fautes = []
    avec_systemes = {os.path.dirname(os.path.dirname(f)) for f in suivis
                     if os.path.basename(os.path.dirname(f)) in SYSTEMES
                     and f.split("/")[0] in PROGRAMMES}
    for f in suivis:
        dossier = os.path.dirname(f)
        if dossier.split("/")[0] in PROGRAMMES and dossier not in PERMIS:
            fautes.append(f"{f}: {dossier}/ n'a pas de règle d'inclusions (PERMIS)")
        systeme = os.path.splitext(os.path.basename(f))[0].rsplit("_", 1)[-1]
        if dossier in avec_systemes and systeme in SYSTEMES:
            fautes.append(f"{f}: fichier de {systeme} hors de {dossier}/{systeme}/")
    return fautes


def main():
    verifier = "--verifier" in sys.argv[1:]
    suivis = fichiers_suivis()
    existants = set(suivis)
    graphe, entre_dossiers, fautes = {}, {}, []
    for f in suivis:
        dossier = os.path.dirname(f)
        for numero, nom in inclusions(f):
            if nom in ENGENDRES:
                continue
            if nom not in existants and not os.path.isfile(os.path.join(RACINE, nom)):
                fautes.append(f"{f}:{numero}: \"{nom}\" n'est pas un chemin depuis la racine")
                continue
            graphe.setdefault(piece(f), set()).add(nom)
            cible = os.path.dirname(nom)
            if cible != dossier:
                entre_dossiers[(dossier, cible)] = entre_dossiers.get((dossier, cible), 0) + 1
            permis = PERMIS.get(dossier, [])
            # A file still named after Windows, and the Windows window, may take Windows'
            # file layer.
            if f.endswith(("_windows.cpp", "_windows.h")) or dossier == "window/win32":
                permis = permis + ["conversion/fichiers/windows"]
            if dossier in PERMIS and cible != dossier and cible not in permis:
                fautes.append(f"{f}:{numero}: {dossier}/ n'inclut pas {cible}/ (\"{nom}\")")
    fautes += fautes_de_place(suivis)
    for dossier in DOSSIERS:
        siens = [f for f in suivis if os.path.dirname(f) == dossier]
        pieces, nb_etages, nb_fleches, cercles = etages(siens, graphe)
        if cercles:
            fautes.append(f"{dossier}/ : cercle d'inclusions par {', '.join(cercles)}")
        if not verifier:
            print(f"{dossier + '/':30} {len(siens):3} fichiers {pieces:3} pièces "
                  f"{nb_etages:2} étages {nb_fleches:3} inclusions")
    if not verifier:
        print()
        for (de, vers), nombre in sorted(entre_dossiers.items()):
            if de in PERMIS:
                print(f"{de + '/':30} -> {vers + '/':30} {nombre:3}")
    if not verifier:
        return 0
    for faute in fautes:
        print(faute, file=sys.stderr)
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
