#include "window/commun/arguments_fenetre.h"

#include "window/commun/conventions_fenetre.h"

namespace trelvix {

namespace {

constexpr std::string_view ligne_usage = "Utilisation : trelvix [FICHIER]\n";

// The help's text, around the lines that differ from one system to the other.
std::string details_aide() {
    std::string texte =
        "Ouvre la fenêtre de Trelvix, qui convertit une trace GPS au format PCX5 (.txt,\n"
        ".trk) ou GPX (.gpx) en fichier d'itinéraire IGN Rando (.rdn), ou en GPX 1.1\n"
        "(.gpx) au type choisi à l'enregistrement. Un itinéraire IGN Rando (.rdn) se lit\n"
        "aussi comme une trace.\n"
        "\n"
        "  FICHIER      la trace à convertir, déjà choisie à l'ouverture de la fenêtre\n"
        "               (on peut aussi la déposer sur la fenêtre)\n";
    texte += conventions_fenetre::ligne_aide;
    texte +=
        "  --version    affiche la version\n"
        "  --           ce qui suit est un nom de fichier\n"
        "\n";
    texte += conventions_fenetre::options_boite_a_outils;
    texte += "Pour convertir sans fenêtre : trelvix-cli --help\n";
    return texte;
}

bool est_aide(std::string_view argument) {
    return argument == "-h" || argument == "--help" ||
           (conventions_fenetre::aide_par_barre && argument == "/?");
}

// A lone "-" is no option and is taken as a file name.
bool est_option(std::string_view argument) {
    return argument.size() > 1 && argument.front() == '-';
}

}  // namespace

// The first request found wins. The search ends at "--", so "-- --help" names a file called
// "--help".
commande_fenetre::mode information_demandee(std::span<const std::string_view> arguments) {
    for (std::string_view argument : arguments) {
        if (argument == "--") break;
        if (est_aide(argument)) return commande_fenetre::mode::aide;
        if (argument == "--version") return commande_fenetre::mode::version;
    }
    return commande_fenetre::mode::fenetre;
}

commande_fenetre analyser_arguments_fenetre(std::span<const std::string_view> arguments) {
    commande_fenetre commande;
    // Done before any checking, so "-x --help" still gives the help instead of an error about
    // "-x".
    commande.quoi = information_demandee(arguments);
    if (commande.quoi != commande_fenetre::mode::fenetre) return commande;
    bool options_finies = false;
    for (std::string_view argument : arguments) {
        // Only the first "--" is swallowed. After it everything is a name: "-- -a.trk" gives the
        // track "-a.trk", and a second "--" would be a track too.
        if (!options_finies && argument == "--") {
            options_finies = true;
        } else if (!options_finies && est_option(argument)) {
            // Not echoed: a name may hold bytes that drive the terminal.
            return {commande_fenetre::mode::invalide, "", "option inconnue"};
        } else if (!commande.trace.empty() || argument.empty()) {
            // An empty name is refused because an empty `trace` means that none was given. It is
            // also the problem reported when a track came before it.
            return {commande_fenetre::mode::invalide, "",
                    argument.empty() ? "nom de fichier vide" : "une seule trace à la fois"};
        } else {
            commande.trace = argument;
        }
    }
    return commande;
}

std::string texte_aide_fenetre() {
    return std::string(ligne_usage) + details_aide();
}

std::string texte_version_fenetre() {
    return std::string("trelvix ") + TRELVIX_VERSION + "\n";
}

// Shares its first line with the full help, so the two cannot disagree on the usage.
std::string texte_usage_fenetre() {
    return std::string(ligne_usage) + "Pour en savoir plus : trelvix --help\n";
}

}  // namespace trelvix
