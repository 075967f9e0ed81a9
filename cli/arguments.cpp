#include "cli/arguments.h"

#include <charconv>
#include <cmath>

#include "cli/conventions_systeme.h"
#include "cli/nom_affichable.h"
#include "programmes/extension_itineraire.h"

namespace trelvix::cli {

namespace {

bool est_aide_windows(std::string_view argument) {
    return conventions_systeme.aide_par_barre_question && argument == "/?";
}

// "-" alone and an empty argument are operands, hence the size test.
bool est_option(std::string_view argument) {
    return (argument.size() > 1 && argument.front() == '-') || est_aide_windows(argument);
}

commande_cli commande_de_mode(mode_cli mode) {
    commande_cli commande;
    commande.mode = mode;
    return commande;
}

// The mode is already invalide by default, so only the reason is filled in.
commande_cli invalide(std::string probleme) {
    commande_cli commande;
    commande.probleme = std::move(probleme);
    return commande;
}

// A distance of --seuil or --ecart: a positive decimal number of metres ("5", "2.5"; "0,5"
// refused).
bool lire_metres(std::string_view texte, double& metres) {
    double valeur = 0;
    const char* fin = texte.data() + texte.size();
    auto [ou, erreur] = std::from_chars(texte.data(), fin, valeur, std::chars_format::fixed);
    if (texte.empty() || erreur != std::errc() || ou != fin || !std::isfinite(valeur) ||
        !(valeur > 0))
        return false;
    metres = valeur;
    return true;
}

// The count of --points: a positive integer written in digits only ("500"; "0", "+5", "5.0"
// refused).
bool lire_points(std::string_view texte, std::optional<std::size_t>& points) {
    std::size_t valeur = 0;
    const char* fin = texte.data() + texte.size();
    auto [ou, erreur] = std::from_chars(texte.data(), fin, valeur);
    if (texte.empty() || texte.front() == '-' || erreur != std::errc() || ou != fin || valeur == 0)
        return false;
    points = valeur;
    return true;
}

// An option's value read by `lire` into `valeur`: a missing one or a bad one is the command's
// problem, the first found only.
template <typename T, typename Lecture>
void lire_valeur(std::span<const std::string_view> arguments, std::size_t& i, T& valeur,
                 Lecture lecture, std::string_view manquante, std::string_view invalide_debut,
                 std::string_view invalide_fin, std::string& probleme) {
    if (i + 1 == arguments.size()) {
        if (probleme.empty()) probleme = manquante;
    } else if (!lecture(arguments[++i], valeur) && probleme.empty()) {
        probleme =
            std::string(invalide_debut) + nom_affichable(arguments[i]) + std::string(invalide_fin);
    }
}

// The value of --format: "gpx" or "rdn".
bool lire_format(std::string_view texte, std::optional<format_sortie>& format) {
    if (texte == "gpx")
        format = format_sortie::gpx;
    else if (texte == "rdn")
        format = format_sortie::itineraire;
    else
        return false;
    return true;
}

bool lire_ecart(std::string_view texte, std::optional<double>& ecart) {
    double valeur = 0;
    if (!lire_metres(texte, valeur)) return false;
    ecart = valeur;
    return true;
}

// The options and operands as read, before their combination is checked.
struct lecture_arguments {
    bool aide = false;
    bool version = false;
    bool avec_dossier = false;
    std::string dossier;
    std::vector<std::string> operandes;
    std::string probleme;
    options_cli options;
};

lecture_arguments lire(std::span<const std::string_view> arguments) {
    lecture_arguments lu;
    bool options_finies = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (options_finies || !est_option(argument)) {
            lu.operandes.emplace_back(argument);
        } else if (argument == "--") {
            options_finies = true;
        } else if (argument == "--help" || argument == "-h" || est_aide_windows(argument)) {
            lu.aide = true;
        } else if (argument == "--version") {
            lu.version = true;
        } else if (argument == "-a" || argument == "--altitudes") {
            lu.options.altitudes = true;
        } else if (argument == "-q") {
            lu.options.silencieux = true;
        } else if (argument == "-b" || argument == "--bilan") {
            lu.options.bilan = true;
        } else if (argument == "--seuil") {
            lire_valeur(arguments, i, lu.options.seuil, lire_metres,
                        "l'option --seuil attend un nombre de mètres",
                        "seuil invalide : ", " (un nombre de mètres positif, comme 5 ou 2.5)",
                        lu.probleme);
        } else if (argument == "--points") {
            lire_valeur(arguments, i, lu.options.points, lire_points,
                        "l'option --points attend un nombre d'étapes",
                        "nombre d'étapes invalide : ", " (un entier positif, comme 500)",
                        lu.probleme);
        } else if (argument == "--ecart") {
            lire_valeur(arguments, i, lu.options.ecart, lire_ecart,
                        "l'option --ecart attend un nombre de mètres",
                        "écart invalide : ", " (un nombre de mètres positif, comme 5 ou 2.5)",
                        lu.probleme);
        } else if (argument == "--format") {
            lire_valeur(arguments, i, lu.options.format, lire_format,
                        "l'option --format attend gpx ou rdn", "format inconnu : ", " (gpx ou rdn)",
                        lu.probleme);
        } else if (argument == "--par-trace") {
            lu.options.par_trace = true;
        } else if (argument == "-d") {
            if (lu.avec_dossier) {
                if (lu.probleme.empty()) lu.probleme = "l'option -d est donnée deux fois";
            } else if (i + 1 == arguments.size()) {
                if (lu.probleme.empty()) lu.probleme = "l'option -d attend un dossier";
            } else {
                lu.avec_dossier = true;
                lu.dossier = arguments[++i];
            }
        } else if (lu.probleme.empty()) {
            lu.probleme = "option inconnue : " + nom_affichable(argument);
        }
    }
    return lu;
}

// Moves the strings out of lu, which must not be used afterwards.
commande_cli commande_lot(lecture_arguments& lu) {
    if (lu.dossier.empty()) return invalide("le dossier de -d est vide");
    if (lu.operandes.empty()) return invalide("aucun fichier à convertir");
    for (const std::string& fichier : lu.operandes)
        if (fichier == "-") return invalide("l'entrée standard ne peut pas être convertie en lot");
    commande_cli commande = commande_de_mode(mode_cli::lot);
    commande.dossier = std::move(lu.dossier);
    commande.fichiers = std::move(lu.operandes);
    return commande;
}

commande_cli commande_simple(lecture_arguments& lu) {
    if (lu.operandes.size() < 2)
        return invalide("il faut un fichier d'entrée et un fichier de sortie");
    if (lu.operandes.size() > 2) return invalide("trop d'arguments");
    if (lu.options.par_trace && lu.operandes[1] == "-")
        return invalide("l'option --par-trace n'écrit pas sur la sortie standard");
    commande_cli commande = commande_de_mode(mode_cli::simple);
    commande.entree = std::move(lu.operandes[0]);
    commande.sortie = std::move(lu.operandes[1]);
    return commande;
}

}  // namespace

format_sortie format_de_la_sortie(const options_cli& options, std::string_view sortie) {
    if (options.format) return *options.format;
    return nom_gpx(sortie) ? format_sortie::gpx : format_sortie::itineraire;
}

etat_selection selection_de_la_commande(const std::string& entree, const std::string& sortie,
                                        const options_cli& options) {
    return {.chemin_PCX5 = entree,
            .choisi_PCX5 = true,
            .chemin_IGN = sortie,
            .choisi_IGN = true,
            .altitudes = options.altitudes,
            .format = format_de_la_sortie(options, sortie)};
}

std::optional<amincissement> amincissement_demande(const options_cli& options) {
    if (!options.points && !options.ecart) return std::nullopt;
    return amincissement{.points = options.points, .ecart = options.ecart};
}

commande_cli analyser_arguments(std::span<const std::string_view> arguments) {
    lecture_arguments lu = lire(arguments);
    if (lu.aide) return commande_de_mode(mode_cli::aide);
    if (lu.version) return commande_de_mode(mode_cli::version);
    if (!lu.probleme.empty()) return invalide(std::move(lu.probleme));
    if (lu.options.points && lu.options.ecart)
        return invalide("les options --points et --ecart ne vont pas ensemble");
    commande_cli commande = lu.avec_dossier ? commande_lot(lu) : commande_simple(lu);
    if (commande.mode != mode_cli::invalide) commande.options = lu.options;
    return commande;
}

}  // namespace trelvix::cli
