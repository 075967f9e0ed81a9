#include "cli/executer_commande.h"

#include <iostream>

#include "cli/arguments.h"
#include "cli/conversion_lot.h"
#include "cli/conversion_simple.h"
#include "cli/flux_fermes.h"
#include "cli/textes_aide.h"
#include "programmes/codes_sortie.h"

namespace trelvix::cli {

namespace {

// Writes a text asked for on standard output; a failure to write it is a failure.
int afficher(const std::string& texte) {
    // The flush pushes the buffered text out before the state is tested; without it a full disk or
    // a closed pipe could go unnoticed here.
    std::cout << texte << std::flush;
    return std::cout ? code_reussite : code_echec;
}

int refuser_usage(const std::string& probleme) {
    std::cerr << "trelvix-cli : " << probleme << '\n' << texte_usage();
    return code_usage;
}

}  // namespace

int executer_commande(std::span<const std::string_view> arguments, bool progression,
                      preparer_lot preparer) {
    const auto fermes = reouvrir_flux_fermes();
    commande_cli commande = analyser_arguments(arguments);
    switch (commande.mode) {
        case mode_cli::aide:
            return afficher(texte_aide());
        case mode_cli::version:
            return afficher(texte_version());
        case mode_cli::simple:
            return convertir_simple(commande.entree, commande.sortie, std::cerr, fermes,
                                    commande.options);
        case mode_cli::lot:
            if (preparer) commande.fichiers = preparer(commande.fichiers);
            return convertir_lot(commande.dossier, commande.fichiers, std::cerr, progression,
                                 operations_systeme(), commande.options);
        case mode_cli::invalide:
            break;
    }
    return refuser_usage(commande.probleme);
}

}  // namespace trelvix::cli
