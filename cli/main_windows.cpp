#include <windows.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "codes_sortie.h"
#include "conversion_lot.h"
#include "conversion_simple.h"
#include "fichiers/chemin_large.h"
#include "fichiers/erreur_es.h"
#include "flux_fermes.h"
#include "jokers.h"
#include "messages.h"
#include "sortie_console.h"
#include "textes_aide.h"

using namespace trelvix::cli;

namespace {

int afficher(const std::string& texte) {
    std::cout << texte << std::flush;
    return std::cout ? code_reussite : code_echec;
}

int refuser_usage(const std::string& probleme) {
    std::cerr << "trelvix-cli : " << probleme << '\n' << texte_usage();
    return code_usage;
}

int executer(const std::vector<std::string_view>& arguments, bool erreurs_sur_console) {
    const auto fermes = reouvrir_flux_fermes();
    commande_cli commande = analyser_arguments(arguments);
    switch (commande.mode) {
        case mode_cli::aide:
            return afficher(texte_aide());
        case mode_cli::version:
            return afficher(texte_version());
        case mode_cli::simple:
            return convertir_simple(commande.entree, commande.sortie, std::cerr, fermes);
        case mode_cli::lot:
            return convertir_lot(commande.dossier, developper_jokers(commande.fichiers), std::cerr,
                                 erreurs_sur_console);
        case mode_cli::invalide:
            break;
    }
    return refuser_usage(commande.probleme);
}

}  // namespace

// The arguments come as wide text, whatever the system's code page, and are passed on as
// UTF-8, the program's own text.
int wmain(int argc, wchar_t** argv) {
    sortie_console sortie(STD_OUTPUT_HANDLE);
    sortie_console erreurs(STD_ERROR_HANDLE);
    std::cout.rdbuf(&sortie);
    std::cerr.rdbuf(&erreurs);
    int code;
    try {
        std::vector<std::string> textes;
        for (int k = 1; k < argc; ++k) textes.push_back(trelvix::en_utf8(argv[k]));
        std::vector<std::string_view> arguments(textes.begin(), textes.end());
        code = executer(arguments, erreurs.console());
    } catch (const trelvix::erreur_es& erreur) {
        std::cerr << trelvix::message_erreur(erreur.numero()) << '\n';
        code = code_echec;
    }
    std::cout.flush();
    std::cerr.flush();
    std::cout.rdbuf(nullptr);
    std::cerr.rdbuf(nullptr);
    return code;
}
