/*
 * Program entry that reopens closed standard streams, analyses the arguments and carries out the
 * chosen mode itself, returning its exit code. Texts asked for go to standard output, while
 * refusals and conversion reports go to standard error.
 */
#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "codes_sortie.h"
#include "conversion_lot.h"
#include "conversion_simple.h"
#include "flux_fermes.h"
#include "textes_aide.h"

using namespace trelvix::cli;

namespace {

// Writes a text asked for on standard output; a failure to write it is a failure.
int afficher(const std::string& texte) {
    // Flushed before the test, so that an error on the buffered bytes shows in the stream's state.
    std::cout << texte << std::flush;
    return std::cout ? code_reussite : code_echec;
}

int refuser_usage(const std::string& probleme) {
    std::cerr << "trelvix-cli : " << probleme << '\n' << texte_usage();
    return code_usage;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before any file is opened, as a new descriptor takes the lowest free number, which
    // could be that of a closed stream.
    const auto fermes = reouvrir_flux_fermes();
    // The program's own name is skipped; the views point into argv, which lasts as long as main.
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    commande_cli commande = analyser_arguments(arguments);
    switch (commande.mode) {
        case mode_cli::aide:
            return afficher(texte_aide());
        case mode_cli::version:
            return afficher(texte_version());
        case mode_cli::simple:
            return convertir_simple(commande.entree, commande.sortie, std::cerr, fermes);
        case mode_cli::lot:
            // Progress is asked for only when standard error is a terminal, so a redirected log
            // does not get it.
            return convertir_lot(commande.dossier, commande.fichiers, std::cerr,
                                 ::isatty(STDERR_FILENO) == 1);
        case mode_cli::invalide:
            break;
    }
    return refuser_usage(commande.probleme);
}
