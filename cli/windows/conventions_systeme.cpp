#include "cli/conventions_systeme.h"

namespace trelvix::cli {

// "\" separates folders as "/" does, and a drive's name ends at ":". The shells hand "*" and
// "?" to the program as they were typed (jokers.h).
const conventions_cli conventions_systeme{
    .separateurs = "/\\:",
    .separateur = '\\',
    .aide_par_barre_question = true,
    .ligne_aide = "  -h, --help, /?      affiche cette aide\n",
    .fin_aide =
        "\n"
        "Les noms de fichiers peuvent contenir * et ? :\n"
        "  trelvix-cli -d itineraires traces\\*.trk\n",
};

}  // namespace trelvix::cli
