#!/usr/bin/env python3
"""Files and floors of each folder, from the includes between its own files.

    scripts/etages_inclusions.py [DOSSIER...]   (default: the code's folders)

A folder's files (.h and .cpp, its subfolders included; a .cpp and the .h of the same name
count as one room) are drawn as a graph whose arrows are the includes from one room to
another; an include names a file from the folder of the includer, or from conversion/ (as the
build's include folders do). A room's floor is the length of the longest chain of includes
below it; the folder's floors are its highest floor plus one. Circles are reported.
"""
import os
import re
import sys

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
DOSSIERS = ["conversion", "conversion/lecture", "conversion/fichiers", "conversion/ecriture",
            "conversion/etapes", "conversion/octets", "window", "cli", "programmes"]


def fichiers_de(dossier):
    trouves = []
    for racine, _, noms in os.walk(os.path.join(RACINE, dossier)):
        trouves += [os.path.join(racine, n) for n in noms if n.endswith((".h", ".cpp"))]
    return sorted(trouves)


def inclus(fichier, membres):
    cibles = set()
    with open(fichier, encoding="utf-8", errors="replace") as texte:
        for ligne in texte:
            m = INCLUDE.match(ligne)
            if not m:
                continue
            for base in (os.path.dirname(fichier), os.path.join(RACINE, "conversion")):
                chemin = os.path.normpath(os.path.join(base, m.group(1)))
                if chemin in membres and chemin != fichier:
                    cibles.add(chemin)
                    break
    return cibles


def piece(fichier):
    return os.path.splitext(fichier)[0]


def etages(dossier):
    fichiers = fichiers_de(dossier)
    membres = set(fichiers)
    fleches = {}
    for f in fichiers:
        cibles = {piece(c) for c in inclus(f, membres)} - {piece(f)}
        fleches.setdefault(piece(f), set()).update(cibles)
    nb_fichiers = len(fichiers)
    membres = set(fleches)
    etage, en_cours, cercles = {}, set(), []

    def hauteur(f):
        if f in etage:
            return etage[f]
        if f in en_cours:
            cercles.append(f)
            return 0
        en_cours.add(f)
        etage[f] = max((hauteur(c) + 1 for c in fleches[f]), default=0)
        en_cours.discard(f)
        return etage[f]

    haut = max((hauteur(f) for f in membres), default=-1)
    return nb_fichiers, len(membres), haut + 1, sum(map(len, fleches.values())), cercles


def main():
    for dossier in sys.argv[1:] or DOSSIERS:
        if not os.path.isdir(os.path.join(RACINE, dossier)):
            continue
        nombre, pieces, nb_etages, nb_fleches, cercles = etages(dossier)
        print(f"{dossier:22} {nombre:3} fichiers {pieces:3} pièces {nb_etages:2} étages "
              f"{nb_fleches:3} inclusions" + (f"  cercles : {len(cercles)}" if cercles else ""))


if __name__ == "__main__":
    main()
