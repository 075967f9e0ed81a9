#include "lecture/lecture_rapide.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "lecture/nombres_pcx5.h"

namespace trelvix {

namespace {

constexpr std::size_t largeur_latitude = 10;
constexpr std::size_t largeur_longitude = 11;
// The lettered reading looks for its letters in the line's first 100 bytes only.
constexpr std::size_t positions_examinees = 100;

bool est_blanc(char c) {
    return c == ' ' || c == '\t';
}

std::size_t sauter_blancs(std::string_view ligne, std::size_t p) {
    while (p < ligne.size() && est_blanc(ligne[p])) ++p;
    return p;
}

// True when the `N` bytes at `p` are digits with a point before the last 7, at most `limite`,
// and end their word: two overlapping 8-byte loads, each with the point made a "0", must be
// all digits. Exactly what decimale_au_plus() accepts among texts of that shape.
template <std::size_t N>
[[gnu::always_inline]] inline bool nombre_en_cadre(std::string_view ligne, std::size_t p,
                                                   unsigned limite) {
    static_assert(N > 8 && N < 16);
    constexpr std::size_t point = N - 8;
    if (p + N > ligne.size() || (p + N < ligne.size() && !est_blanc(ligne[p + N]))) return false;
    const char* texte = ligne.data() + p;
    if (texte[point] != '.') return false;
    std::uint64_t debut, fin;
    std::memcpy(&debut, texte, 8);
    std::memcpy(&fin, texte + point, 8);
    std::uint64_t decimales = avec_zero(fin, 0);
    if (!huit_chiffres(avec_zero(debut, point)) || !huit_chiffres(decimales)) return false;
    unsigned entier = 0;
    for (std::size_t k = 0; k < point; ++k)
        entier = entier * 10 + static_cast<unsigned>(texte[k] - '0');
    return entier < limite || (entier == limite && decimales == 0x3030303030303030);
}

// An optional sign at `p`: true for "-"; `p` moves past it.
bool signe_negatif(std::string_view ligne, std::size_t& p) {
    if (p >= ligne.size() || (ligne[p] != '+' && ligne[p] != '-')) return false;
    return ligne[p++] == '-';
}

// Both texts have their full widths: copied at a fixed length.
void remplir(Etape& cellule, const char* latitude, bool sud, const char* longitude, bool ouest) {
    std::memcpy(cellule.latitude.octets, latitude, largeur_latitude);
    cellule.latitude.longueur = largeur_latitude;
    cellule.signe_latitude = sud ? '-' : 0;
    std::memcpy(cellule.longitude.octets, longitude, largeur_longitude);
    cellule.longitude.longueur = largeur_longitude;
    cellule.signe = ouest ? '-' : '+';
}

// Between the two numbers only blanks: the lettered reading meets no other letter before
// the longitude's, and the signed one's words are these two.
bool lire_lettree(std::string_view ligne, std::size_t debut, Etape& cellule) {
    const std::size_t latitude = debut + 1;
    if (!nombre_en_cadre<largeur_latitude>(ligne, latitude, 90)) return false;
    std::size_t lettre = sauter_blancs(ligne, latitude + largeur_latitude);
    if (lettre >= positions_examinees || lettre >= ligne.size() ||
        (ligne[lettre] != 'E' && ligne[lettre] != 'W'))
        return false;
    if (!nombre_en_cadre<largeur_longitude>(ligne, lettre + 1, 180)) return false;
    remplir(cellule, ligne.data() + latitude, ligne[debut] == 'S', ligne.data() + lettre + 1,
            ligne[lettre] == 'W');
    return true;
}

bool lire_signee(std::string_view ligne, std::size_t debut, Etape& cellule) {
    std::size_t latitude = debut;
    bool sud = signe_negatif(ligne, latitude);
    if (!nombre_en_cadre<largeur_latitude>(ligne, latitude, 90)) return false;
    std::size_t longitude = sauter_blancs(ligne, latitude + largeur_latitude);
    bool ouest = signe_negatif(ligne, longitude);
    if (!nombre_en_cadre<largeur_longitude>(ligne, longitude, 180)) return false;
    remplir(cellule, ligne.data() + latitude, sud, ligne.data() + longitude, ouest);
    return true;
}

}  // namespace

bool lire_trace_rapide(std::string_view ligne, Etape& cellule) {
    if constexpr (std::endian::native != std::endian::little) return false;
    if (ligne.empty() || ligne[0] != 'T') return false;
    const std::size_t debut = sauter_blancs(ligne, 1);
    if (debut >= ligne.size()) return false;
    char premier = ligne[debut];
    if (premier == 'N' || premier == 'S') return lire_lettree(ligne, debut, cellule);
    return lire_signee(ligne, debut, cellule);
}

}  // namespace trelvix
