#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "window/commun/arguments_fenetre.h"

namespace trelvix {

std::string chemin_complet(std::string_view chemin) {
    if (chemin.empty() || chemin.front() == '/') return std::string(chemin);
    const std::unique_ptr<char, decltype(&std::free)> courant(::getcwd(nullptr, 0), &std::free);
    if (courant == nullptr) return std::string(chemin);
    std::string complet(courant.get());
    if (complet.back() != '/') complet += '/';
    return complet.append(chemin);
}

}  // namespace trelvix
