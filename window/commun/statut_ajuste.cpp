#include "window/commun/statut_ajuste.h"

namespace trelvix {

namespace {

constexpr std::string_view points_de_suite = "…";

bool debut_de_caractere(char octet) {
    return (static_cast<unsigned char>(octet) & 0xC0) != 0x80;
}

// `statut` cut before byte `fin`, what ends it without meaning dropped, then "…".
std::string coupe(std::string_view statut, std::size_t fin) {
    std::string_view debut = statut.substr(0, fin);
    while (!debut.empty() && (debut.back() == ' ' || debut.back() == ';' || debut.back() == ','))
        debut.remove_suffix(1);
    return std::string(debut).append(points_de_suite);
}

}  // namespace

std::string statut_ajuste(std::string_view statut, const tient_statut& tient) {
    if (statut.empty() || tient(statut)) return std::string(statut);
    // The longest cut that fits; the texts are short, so every character boundary is tried.
    for (std::size_t fin = statut.size() - 1; fin > 0; --fin) {
        if (!debut_de_caractere(statut[fin])) continue;
        std::string essai = coupe(statut, fin);
        if (tient(essai)) return essai;
    }
    return std::string(points_de_suite);
}

}  // namespace trelvix
