#include "cli/nom_affichable.h"

#include "conversion/fichiers/operations_flux_standard.h"

namespace trelvix::cli {

namespace {

constexpr char chiffres[] = "0123456789ABCDEF";

// The octet must be unsigned, as a negative char would give a negative index. For 0x1B, the high
// half 1 and the low half 11 give "\x1B".
void echapper(std::string& affichable, unsigned char octet) {
    affichable += "\\x";
    affichable += chiffres[octet >> 4];
    affichable += chiffres[octet & 0xF];
}

// U+0080 to U+009F written in UTF-8 (C2 80 to C2 9F): control characters (CSI is C2 9B)
// that a UTF-8 terminal obeys.
bool controle_c1(std::string_view nom, std::size_t i) {
    // The size test comes before the read of the next byte, which does not exist when C2 ends the
    // name.
    return static_cast<unsigned char>(nom[i]) == 0xC2 && i + 1 < nom.size() &&
           static_cast<unsigned char>(nom[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(nom[i + 1]) <= 0x9F;
}

}  // namespace

std::string nom_affichable(std::string_view nom) {
    std::string affichable;
    affichable.reserve(nom.size());
    for (std::size_t i = 0; i < nom.size(); ++i) {
        auto octet = static_cast<unsigned char>(nom[i]);
        if (controle_c1(nom, i)) {
            echapper(affichable, octet);
            // Moves on to the second byte so that the loop does not see it again: C2 9B becomes
            // "\xC2\x9B".
            echapper(affichable, static_cast<unsigned char>(nom[++i]));
        } else if (octet < 0x20 || octet == 0x7F) {
            echapper(affichable, octet);
        } else {
            affichable += nom[i];
        }
    }
    return affichable;
}

std::string nom_trace(std::string_view entree) {
    return entree == nom_flux_standard ? "entrée standard" : nom_affichable(entree);
}

}  // namespace trelvix::cli
