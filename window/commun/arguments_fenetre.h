#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trelvix {

// What the window program is asked on its command line (on Linux, once Qt has taken its own
// options: -platform, -display ...).
struct commande_fenetre {
    enum class mode { fenetre, aide, version, invalide };
    mode quoi = mode::fenetre;
    std::vector<std::string> traces;  // the tracks to start with, as given; none: empty
    std::string probleme;             // for an invalid command line: what is wrong, in French
};

// Reads the arguments after the program's name: "-h" or "--help" (or "/?" on Windows),
// "--version", tracks (one is chosen at start, several converted: clics_fenetre::choisir_traces),
// "--" before a name that starts with "-".
commande_fenetre analyser_arguments_fenetre(std::span<const std::string_view> arguments);

// Whether the arguments ask only for the help or the version: answered before any window
// system is reached, so that they work without a display.
commande_fenetre::mode information_demandee(std::span<const std::string_view> arguments);

// `chemin` as a full path: a relative one is taken in the current folder (byte for byte on
// Linux; as Windows completes it, drive and all, on Windows).
std::string chemin_complet(std::string_view chemin);

// The texts printed for --help, --version, and after a wrong command line.
std::string texte_aide_fenetre();
std::string texte_version_fenetre();
std::string texte_usage_fenetre();

}  // namespace trelvix
