#include "cli/textes_aide.h"

#include "cli/conventions_systeme.h"

namespace trelvix::cli {

namespace {

constexpr std::string_view lignes_usage =
    "Utilisation : trelvix-cli ENTREE SORTIE\n"
    "              trelvix-cli -d DOSSIER FICHIER...\n";

constexpr std::string_view debut_aide =
    "Convertit une trace GPS au format PCX5 (.txt, .trk) ou GPX (.gpx) en fichier\n"
    "d'itinéraire IGN Rando (.rdn), ou en GPX 1.1 (.gpx) avec ses traces, ses\n"
    "segments, ses points de passage, altitudes et heures. Le contenu de la trace\n"
    "dit son format ; SORTIE est un GPX quand son nom finit par .gpx (en majuscules\n"
    "ou non), un itinéraire sinon. Un itinéraire IGN Rando (.rdn) se lit aussi comme\n"
    "une trace : relu tel quel, allégé par --points ou --ecart, ou écrit en GPX.\n"
    "\n"
    "  ENTREE SORTIE       convertit ENTREE en SORTIE, écrite exactement à ce\n"
    "                      chemin ; « - » lit l'entrée standard ou écrit la sortie\n"
    "                      standard\n"
    "  -d DOSSIER FICHIER...\n"
    "                      convertit chaque FICHIER dans DOSSIER, sous son nom avec\n"
    "                      l'extension .rdn (ou .gpx avec --format gpx) à la place\n"
    "                      de la sienne ; DOSSIER doit exister\n"
    "  --format gpx|rdn    écrit un GPX ou un itinéraire, quel que soit le nom de\n"
    "                      SORTIE (pour « - » et -d) ; un GPX existant n'est\n"
    "                      remplacé que s'il a été écrit par Trelvix\n"
    "  -a, --altitudes     écrit l'altitude de chaque étape qui en a une (en mètres)\n"
    "                      dans l'itinéraire ; un GPX les a toujours\n"
    "  -q                  n'affiche rien quand tout réussit ; les erreurs restent\n"
    "                      affichées\n"
    "  -b, --bilan         affiche après chaque trace sa distance, son dénivelé, ses\n"
    "                      altitudes, sa durée et son nombre d'étapes (avec -q, ce\n"
    "                      bilan seul)\n"
    "  --seuil S           dénivelé compté seulement par écarts d'au moins S mètres\n"
    "                      (5 par défaut) dans le bilan\n"
    "  --points N          n'écrit que les N étapes qui dessinent le mieux la trace\n"
    "                      (Douglas-Peucker), les extrémités de chaque segment\n"
    "                      toujours gardées\n"
    "  --ecart M           n'écrit que les étapes à plus de M mètres de la ligne des\n"
    "                      étapes gardées, les extrémités de chaque segment toujours\n"
    "                      gardées\n"
    "  --par-trace         écrit un itinéraire (ou un GPX) par trace du fichier :\n"
    "                      SORTIE avec -1, -2... avant .rdn (ou .gpx) ; en lot, le\n"
    "                      nom de chaque trace (ou son numéro) ; une seule trace\n"
    "                      garde le nom SORTIE ; les points de passage vont dans le\n"
    "                      premier GPX\n";

constexpr std::string_view suite_aide =
    "  --version           affiche la version\n"
    "  --                  tout ce qui suit est un nom de fichier\n"
    "\n"
    "Codes de sortie : 0 réussite, 1 échec d'une conversion, 2 mauvaise utilisation.\n";

}  // namespace

std::string texte_aide() {
    std::string texte(lignes_usage);
    texte += debut_aide;
    // Falls inside the option list, between -d and --version. The pieces are joined with no
    // separator, so each must bring its own line ends.
    texte += conventions_systeme.ligne_aide;
    texte += suite_aide;
    texte += conventions_systeme.fin_aide;
    return texte;
}

std::string texte_usage() {
    // The conversion to std::string is needed because a string_view has no + with a literal.
    return std::string(lignes_usage) + "Pour en savoir plus : trelvix-cli --help\n";
}

std::string texte_version() {
    return std::string("trelvix-cli ") + TRELVIX_VERSION + "\n";
}

}  // namespace trelvix::cli
