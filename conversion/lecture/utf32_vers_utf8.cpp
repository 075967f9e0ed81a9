#include "conversion/lecture/utf32_vers_utf8.h"

namespace trelvix {

namespace {

constexpr char aucun_caractere = '\xFF';

// The UTF-8 of `caractere` at `sortie`; its size.
std::size_t ecrire_utf8(char32_t caractere, char* sortie) {
    const auto octet = [](char32_t valeur) { return static_cast<char>(valeur); };
    if (caractere < 0x80) {
        sortie[0] = octet(caractere);
        return 1;
    }
    if (caractere < 0x800) {
        sortie[0] = octet(0xC0 | caractere >> 6);
        sortie[1] = octet(0x80 | (caractere & 0x3F));
        return 2;
    }
    if ((caractere >= 0xD800 && caractere < 0xE000) || caractere > 0x10FFFF) {
        sortie[0] = aucun_caractere;
        return 1;
    }
    if (caractere < 0x10000) {
        sortie[0] = octet(0xE0 | caractere >> 12);
        sortie[1] = octet(0x80 | (caractere >> 6 & 0x3F));
        sortie[2] = octet(0x80 | (caractere & 0x3F));
        return 3;
    }
    sortie[0] = octet(0xF0 | caractere >> 18);
    sortie[1] = octet(0x80 | (caractere >> 12 & 0x3F));
    sortie[2] = octet(0x80 | (caractere >> 6 & 0x3F));
    sortie[3] = octet(0x80 | (caractere & 0x3F));
    return 4;
}

}  // namespace

char32_t utf32_vers_utf8::unite(const unsigned char* octets) const {
    if (gros_boutiste_)
        return char32_t(octets[0]) << 24 | char32_t(octets[1]) << 16 | char32_t(octets[2]) << 8 |
               char32_t(octets[3]);
    return char32_t(octets[3]) << 24 | char32_t(octets[2]) << 16 | char32_t(octets[1]) << 8 |
           char32_t(octets[0]);
}

std::size_t utf32_vers_utf8::convertir(std::string_view octets, char* sortie) {
    const auto* lus = reinterpret_cast<const unsigned char*>(octets.data());
    const auto* fin = lus + octets.size();
    std::size_t ecrits = 0;
    // First the code unit the last call left incomplete.
    while (nb_reste_ > 0 && lus < fin) {
        reste_[nb_reste_++] = *lus++;
        if (nb_reste_ < 4) continue;
        ecrits += ecrire_utf8(unite(reste_), sortie + ecrits);
        nb_reste_ = 0;
    }
    for (; fin - lus >= 4; lus += 4) ecrits += ecrire_utf8(unite(lus), sortie + ecrits);
    while (lus < fin) reste_[nb_reste_++] = *lus++;
    return ecrits;
}

std::size_t utf32_vers_utf8::finir(char* sortie) {
    if (nb_reste_ == 0) return 0;
    nb_reste_ = 0;
    sortie[0] = aucun_caractere;
    return 1;
}

}  // namespace trelvix
