#include "conversion/fichiers/lettres_au_hasard.h"

#include <string_view>
#include <vector>

namespace trelvix {

std::string lettres_au_hasard(std::size_t nombre) {
    static constexpr std::string_view lettres = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<unsigned char> hasard(nombre);
    octets_au_hasard(hasard.data(), nombre);
    std::string texte;
    for (unsigned char octet : hasard) texte += lettres[octet % lettres.size()];
    return texte;
}

}  // namespace trelvix
