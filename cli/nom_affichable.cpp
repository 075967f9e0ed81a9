#include "nom_affichable.h"

#include "fichiers/operations_flux_standard.h"

namespace trelvix::cli {

std::string nom_affichable(std::string_view nom) {
    static constexpr char chiffres[] = "0123456789ABCDEF";
    std::string affichable;
    affichable.reserve(nom.size());
    for (char c : nom) {
        auto octet = static_cast<unsigned char>(c);
        if (octet >= 0x20 && octet != 0x7F) {
            affichable += c;
            continue;
        }
        affichable += "\\x";
        affichable += chiffres[octet >> 4];
        affichable += chiffres[octet & 0xF];
    }
    return affichable;
}

std::string nom_trace(std::string_view entree) {
    return entree == operations_flux_standard::nom_flux ? "entrée standard"
                                                        : nom_affichable(entree);
}

}  // namespace trelvix::cli
