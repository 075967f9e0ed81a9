#include "conversion/ecriture/texte_xml.h"

#include <array>
#include <cstdint>

namespace trelvix {

namespace {

// The characters of windows-1252's bytes 0x80 to 0x9F; 0 where it has none.
constexpr std::array<char32_t, 32> windows_1252_haut = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The length of the UTF-8 sequence starting `texte` at `i`, 0 when it is none (a bad lead or
// follower, an overlong form, a surrogate, past U+10FFFF).
std::size_t sequence_utf8(std::string_view texte, std::size_t i) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(texte[k]); };
    const unsigned char tete = octet(i);
    if (tete < 0x80) return 1;
    std::size_t longueur = tete >= 0xC2 && tete <= 0xDF   ? 2
                           : tete >= 0xE0 && tete <= 0xEF ? 3
                           : tete >= 0xF0 && tete <= 0xF4 ? 4
                                                          : 0;
    if (longueur == 0 || i + longueur > texte.size()) return 0;
    for (std::size_t k = 1; k < longueur; ++k)
        if ((octet(i + k) & 0xC0) != 0x80) return 0;
    const unsigned char deuxieme = octet(i + 1);
    if ((tete == 0xE0 && deuxieme < 0xA0) || (tete == 0xED && deuxieme >= 0xA0) ||
        (tete == 0xF0 && deuxieme < 0x90) || (tete == 0xF4 && deuxieme >= 0x90))
        return 0;
    return longueur;
}

// Whether what starts at `i` is the beginning of a UTF-8 sequence that the text's end cuts.
bool debut_coupe(std::string_view texte, std::size_t i) {
    const auto tete = static_cast<unsigned char>(texte[i]);
    const std::size_t longueur = tete >= 0xC2 && tete <= 0xDF   ? 2
                                 : tete >= 0xE0 && tete <= 0xEF ? 3
                                 : tete >= 0xF0 && tete <= 0xF4 ? 4
                                                                : 0;
    if (longueur == 0 || i + longueur <= texte.size()) return false;
    for (std::size_t k = i + 1; k < texte.size(); ++k)
        if ((static_cast<unsigned char>(texte[k]) & 0xC0) != 0x80) return false;
    return true;
}

// The length of the UTF-8 text `texte` begins with, once a character cut at its very end (a
// name cut to its first bytes) is left aside when characters of several bytes came before it
// (a windows-1252 "Caf\xE9" is no cut UTF-8); npos when it is no UTF-8 text.
std::size_t longueur_utf8(std::string_view texte) {
    bool multiple = false;  // a character of several bytes came before
    for (std::size_t i = 0; i < texte.size();) {
        const std::size_t longueur = sequence_utf8(texte, i);
        if (longueur == 0) return multiple && debut_coupe(texte, i) ? i : std::string_view::npos;
        multiple = multiple || longueur > 1;
        i += longueur;
    }
    return texte.size();
}

void ajouter_utf8(std::string& sortie, char32_t c) {
    if (c < 0x80) {
        sortie += static_cast<char>(c);
    } else if (c < 0x800) {
        sortie += static_cast<char>(0xC0 | c >> 6);
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        sortie += static_cast<char>(0xE0 | c >> 12);
        sortie += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// An ASCII character as character data: escaped, or left out when it is a control character.
void ajouter_ascii(std::string& sortie, char c) {
    switch (c) {
        case '&':
            sortie += "&amp;";
            return;
        case '<':
            sortie += "&lt;";
            return;
        case '>':
            sortie += "&gt;";
            return;
        default:
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) return;
            sortie += c;
    }
}

}  // namespace

std::string texte_xml(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    if (const std::size_t utf8 = longueur_utf8(texte); utf8 != std::string_view::npos) {
        texte = texte.substr(0, utf8);
        for (std::size_t i = 0; i < texte.size();) {
            const std::size_t longueur = sequence_utf8(texte, i);
            const auto tete = static_cast<unsigned char>(texte[i]);
            // C1 controls, U+0080 to U+009F, are left out as the C0 ones are.
            const bool c1 = tete == 0xC2 && static_cast<unsigned char>(texte[i + 1]) < 0xA0;
            // Nor are U+FFFE and U+FFFF, which XML has no place for.
            const bool hors_xml = tete == 0xEF &&
                                  static_cast<unsigned char>(texte[i + 1]) == 0xBF &&
                                  static_cast<unsigned char>(texte[i + 2]) >= 0xBE;
            if (longueur == 1)
                ajouter_ascii(sortie, texte[i]);
            else if (!c1 && !hors_xml)
                sortie.append(texte.substr(i, longueur));
            i += longueur;
        }
        return sortie;
    }
    for (char c : texte) {
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x80)
            ajouter_ascii(sortie, c);
        else if (octet >= 0xA0)
            ajouter_utf8(sortie, octet);
        else if (char32_t haut = windows_1252_haut[octet - 0x80])
            ajouter_utf8(sortie, haut);
    }
    return sortie;
}

}  // namespace trelvix
