#include "window/commun/conventions_fenetre.h"

namespace trelvix::conventions_fenetre {

const std::string_view ligne_aide =
    "  -h, --help, /?\n"
    "               affiche cette aide\n";
const std::string_view options_boite_a_outils = {};
const bool aide_par_barre = true;
const std::string_view separateurs_chemin = "\\/";
const std::string_view motif_tous_fichiers = "*.*";

}  // namespace trelvix::conventions_fenetre
