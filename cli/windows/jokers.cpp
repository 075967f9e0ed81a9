#include <windows.h>

#include <algorithm>
#include <memory>

#include "cli/conventions_systeme.h"
#include "cli/windows/jokers.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/dossier_et_nom.h"
#include "conversion/fichiers/windows/chemin_large.h"

namespace trelvix::cli {

namespace {

struct fin_recherche {
    void operator()(HANDLE recherche) const { ::FindClose(recherche); }
};

bool a_des_jokers(const std::string& nom) {
    return nom.find_first_of("*?", debut_du_nom(nom, conventions_systeme.separateurs)) !=
           std::string::npos;
}

std::vector<std::string> correspondances(const std::string& motif) {
    const std::string dossier =
        motif.substr(0, debut_du_nom(motif, conventions_systeme.separateurs));
    std::vector<std::string> trouves;
    WIN32_FIND_DATAW trouve{};
    HANDLE recherche = ::FindFirstFileExW(chemin_windows(motif).c_str(), FindExInfoBasic, &trouve,
                                          FindExSearchNameMatch, nullptr, 0);
    if (recherche == INVALID_HANDLE_VALUE) return trouves;
    std::unique_ptr<void, fin_recherche> garde(recherche);
    do {
        if (!(trouve.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            trouves.push_back(dossier + en_utf8(trouve.cFileName));
    } while (::FindNextFileW(recherche, &trouve));
    std::sort(trouves.begin(), trouves.end());
    return trouves;
}

}  // namespace

std::vector<std::string> developper_jokers(const std::vector<std::string>& noms) {
    std::vector<std::string> developpes;
    for (const std::string& nom : noms) {
        std::vector<std::string> trouves;
        if (a_des_jokers(nom)) {
            try {
                trouves = correspondances(nom);
            } catch (const erreur_es&) {
                trouves.clear();
            }
        }
        if (trouves.empty())
            developpes.push_back(nom);
        else
            developpes.insert(developpes.end(), trouves.begin(), trouves.end());
    }
    return developpes;
}

}  // namespace trelvix::cli
