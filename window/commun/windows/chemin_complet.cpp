#include "conversion/fichiers/windows/chemin_large.h"
#include "window/commun/arguments_fenetre.h"

namespace trelvix {

std::string chemin_complet(std::string_view chemin) {
    if (chemin.empty()) return std::string(chemin);
    const std::optional<std::wstring> complet = chemin_complet_windows(en_large(chemin));
    return complet ? en_utf8(*complet) : std::string(chemin);
}

}  // namespace trelvix
