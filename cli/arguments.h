#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/amincissement.h"
#include "conversion/etat_selection.h"

namespace trelvix::cli {

// What the command line asks for.
enum class mode_cli {
    aide,     // -h or --help
    version,  // --version
    simple,   // ENTREE SORTIE
    lot,      // -d DOSSIER FICHIER...
    invalide  // bad usage: `probleme` says why
};

// What the options ask of every conversion of the command.
struct options_cli {
    bool altitudes = false;   // -a, --altitudes: each step's altitude in the itinéraire
    bool silencieux = false;  // -q: nothing printed on success, errors still are
    bool bilan = false;       // -b, --bilan: the summary of each track on standard error
    double seuil = 5;         // --seuil S: the least climb or descent counted, in metres
    // --points N, --ecart M: the itinéraire thinned to the N steps Douglas–Peucker ranks first,
    // or to the steps farther than M metres from the line of the kept ones.
    std::optional<std::size_t> points;
    std::optional<double> ecart;
    // --format gpx or rdn; without it, a GPX when the output's name ends in ".gpx" (any case),
    // an itinéraire otherwise.
    std::optional<format_sortie> format;
    bool par_trace = false;  // --par-trace: one itinéraire (or GPX) per track of the file
};

// The format of the output `sortie`: --format's, else a GPX when its name ends in ".gpx".
format_sortie format_de_la_sortie(const options_cli& options, std::string_view sortie);

// The selection one run works on: the track `entree` into `sortie`, both chosen, with the
// options' altitudes and the output's format.
etat_selection selection_de_la_commande(const std::string& entree, const std::string& sortie,
                                        const options_cli& options);

// The thinning --points or --ecart asks for; none without either.
std::optional<amincissement> amincissement_demande(const options_cli& options);

struct commande_cli {
    mode_cli mode = mode_cli::invalide;
    std::string entree;                 // simple
    std::string sortie;                 // simple
    std::string dossier;                // lot
    std::vector<std::string> fichiers;  // lot
    std::string probleme;               // invalide
    options_cli options;
};

// Reads the arguments that follow the program name. "-h", "--help" or "--version" anywhere
// before "--" wins; "--" ends the options; "-" alone is a path (standard input or output).
commande_cli analyser_arguments(std::span<const std::string_view> arguments);

}  // namespace trelvix::cli
