#include "lecture/lecture_rapide.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fichiers/fichier_entree.h"
#include "fichiers/fin_de_ligne.h"
#include "lecture/lecture_calculee_rapide.h"
#include "lecture/motifs_calcules.h"
#include "lecture/nombres.h"
#include "octets/octets.h"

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

// True when the `N` bytes at `texte` are digits with a point before the last 7 and at most
// `limite`: exactly what decimale_au_plus() accepts among texts of that shape.
template <std::size_t N>
[[gnu::always_inline]] inline bool valeur_en_cadre(const char* texte, unsigned limite) {
    constexpr std::size_t point = N - 8;
    unsigned entier = 0;
    for (std::size_t k = 0; k < point; ++k)
        entier = entier * 10 + static_cast<unsigned>(texte[k] - '0');
    if (entier < limite) return true;
    return entier == limite && std::memcmp(texte + point, ".0000000", 8) == 0;
}

// True when the `N` bytes at `p` are a number of that shape, at most `limite`, that ends its
// word: two overlapping 8-byte loads, each with the point made a "0", must be all digits.
template <std::size_t N>
[[gnu::always_inline]] inline bool nombre_en_cadre(std::string_view ligne, std::size_t p,
                                                   unsigned limite) {
    static_assert(N > 8 && N < 16);
    constexpr std::size_t point = N - 8;
    if (p + N > ligne.size() || (p + N < ligne.size() && !est_blanc(ligne[p + N]))) return false;
    const char* texte = ligne.data() + p;
    if (texte[point] != '.') return false;
    std::uint64_t debut = charger_8(texte), fin = charger_8(texte + point);
    if (!huit_chiffres(avec_zero(debut, point)) || !huit_chiffres(avec_zero(fin, 0))) return false;
    return valeur_en_cadre<N>(texte, limite);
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

// The `N` bytes at `p` have the shape of a number in its frame, and a blank follows them
// within the 32 bytes.
template <std::size_t N>
bool forme_32(const octets_32& octets, std::size_t p) {
    constexpr std::uint32_t chiffres = ((1u << N) - 1) & ~(1u << (N - 8));
    if (p + N >= 32) return false;
    return (octets.chiffres >> p & chiffres) == chiffres && (octets.points >> (p + N - 8) & 1u) &&
           (octets.blancs >> (p + N) & 1u);
}

// The first byte from `p` on that is not a blank, or 32 when there is none in the 32 bytes.
std::size_t apres_blancs_32(const octets_32& octets, std::size_t p) {
    std::uint32_t restants = ~octets.blancs & (p < 32 ? ~0u << p : 0u);
    return restants ? static_cast<std::size_t>(__builtin_ctz(restants)) : 32;
}

enum class verdict { lue, autre_forme, a_lire_octet_par_octet };

// The common line: both numbers and their blanks within the first 32 bytes.
verdict lire_32(std::string_view ligne, Etape& cellule) {
    const octets_32 octets = decrire_32(ligne.data());
    const std::size_t debut = apres_blancs_32(octets, 1);
    if (debut > 4) return verdict::a_lire_octet_par_octet;
    const char* texte = ligne.data();
    std::size_t latitude = debut, longitude = 0;
    bool sud = false, ouest = false;
    if (texte[debut] == 'N' || texte[debut] == 'S') {
        ++latitude;
        if (!forme_32<largeur_latitude>(octets, latitude)) return verdict::autre_forme;
        std::size_t lettre = apres_blancs_32(octets, latitude + largeur_latitude);
        if (lettre >= 20) return verdict::a_lire_octet_par_octet;
        if (texte[lettre] != 'E' && texte[lettre] != 'W') return verdict::autre_forme;
        sud = texte[debut] == 'S';
        ouest = texte[lettre] == 'W';
        longitude = lettre + 1;
    } else {
        if (texte[debut] == '+' || texte[debut] == '-') sud = texte[latitude++] == '-';
        if (!forme_32<largeur_latitude>(octets, latitude)) return verdict::autre_forme;
        longitude = apres_blancs_32(octets, latitude + largeur_latitude);
        if (longitude >= 20) return verdict::a_lire_octet_par_octet;
        if (texte[longitude] == '+' || texte[longitude] == '-') ouest = texte[longitude++] == '-';
    }
    if (!forme_32<largeur_longitude>(octets, longitude)) {
        // Too near the end of the 32 bytes to tell: the bytes decide.
        return longitude + largeur_longitude >= 32 ? verdict::a_lire_octet_par_octet
                                                   : verdict::autre_forme;
    }
    if (!valeur_en_cadre<largeur_latitude>(texte + latitude, 90) ||
        !valeur_en_cadre<largeur_longitude>(texte + longitude, 180))
        return verdict::autre_forme;
    remplir(cellule, texte + latitude, sud, texte + longitude, ouest);
    return verdict::lue;
}
// The commonest line of all, "T  N45.1234567 E006.1234567 ..." or "T  +47.8563380
// +008.0283022 ...": "T", two blanks, both numbers at their places with a letter or a sign
// each, a blank after them: its first 28 bytes are checked against that pattern at once, the
// marks told apart afterwards. A line of this
// pattern is one lire_32() reads (debut 3, no other blank), and it is read the same; false
// for any other line, `cellule` untouched. `texte` has 28 bytes.
constexpr motif_28 motif_degres("T  ?00.0000000 ?000.0000000 ");

// What a byte is as the mark of the pattern's latitude, or of its longitude: a letter of
// that coordinate or a sign (both marks must be of the same kind), and in the high byte the
// sign the cell then gets.
enum : std::uint16_t { lettre = 1, signe = 2 };
constexpr std::array<std::uint16_t, 256> marques(char positive, char negative, char plus) {
    auto avec = [](std::uint16_t sorte, char ecrit) {
        return static_cast<std::uint16_t>(sorte | static_cast<unsigned char>(ecrit) << 8);
    };
    std::array<std::uint16_t, 256> table{};
    table[static_cast<unsigned char>(positive)] = avec(lettre, plus);
    table[static_cast<unsigned char>(negative)] = avec(lettre, '-');
    table['+'] = avec(signe, plus);
    table['-'] = avec(signe, '-');
    return table;
}
constexpr std::array<std::uint16_t, 256> marques_latitude = marques('N', 'S', 0);
constexpr std::array<std::uint16_t, 256> marques_longitude = marques('E', 'W', '+');

// Both numbers of the pattern within their ranges (90, 180): digits of the same count compare
// as their texts do, so the degrees are compared as bytes read in the order of the text.
[[gnu::always_inline]] inline bool dans_son_cadre(const char* texte) {
    auto octets = [texte](std::size_t debut, std::size_t nombre) {
        std::uint32_t valeur = 0;
        for (std::size_t k = 0; k < nombre; ++k)
            valeur = valeur << 8 | static_cast<unsigned char>(texte[debut + k]);
        return valeur;
    };
    auto zeros = [texte](std::size_t point) {
        return std::memcmp(texte + point, ".0000000", 8) == 0;
    };
    std::uint32_t latitude = octets(4, 2), longitude = octets(16, 3);
    constexpr std::uint32_t quatre_vingt_dix = '9' << 8 | '0';
    constexpr std::uint32_t cent_quatre_vingts = '1' << 16 | '8' << 8 | '0';
    return (latitude < quatre_vingt_dix || (latitude == quatre_vingt_dix && zeros(6))) &&
           (longitude < cent_quatre_vingts || (longitude == cent_quatre_vingts && zeros(19)));
}

[[gnu::always_inline]] inline bool lire_28(const char* texte, Etape& cellule) {
    if (!motif_degres.tient(texte)) return false;
    const unsigned lat = marques_latitude[static_cast<unsigned char>(texte[3])];
    const unsigned lon = marques_longitude[static_cast<unsigned char>(texte[15])];
    if (!(lat & lon & (lettre | signe))) return false;
    if (!dans_son_cadre(texte)) return false;
    std::memcpy(cellule.latitude.octets, texte + 4, largeur_latitude);
    cellule.latitude.longueur = largeur_latitude;
    cellule.signe_latitude = static_cast<char>(lat >> 8);
    std::memcpy(cellule.longitude.octets, texte + 16, largeur_longitude);
    cellule.longitude.longueur = largeur_longitude;
    cellule.signe = static_cast<char>(lon >> 8);
    return true;
}

// The reading of one line, inlined in the loop below.
[[gnu::always_inline]] inline bool lire_une_trace(std::string_view ligne, Etape& cellule) {
    if (ligne.empty() || ligne[0] != 'T') return false;
    if (ligne.size() >= 28 && lire_28(ligne.data(), cellule)) return true;
    if (ligne.size() >= 32) {
        verdict lu = lire_32(ligne, cellule);
        if (lu != verdict::a_lire_octet_par_octet) return lu == verdict::lue;
    }
    const std::size_t debut = sauter_blancs(ligne, 1);
    if (debut >= ligne.size()) return false;
    char premier = ligne[debut];
    if (premier == 'N' || premier == 'S') return lire_lettree(ligne, debut, cellule);
    return lire_signee(ligne, debut, cellule);
}

}  // namespace

bool lire_trace_rapide(std::string_view ligne, Etape& cellule) {
    return lire_une_trace(ligne, cellule);
}

bool lire_trace_rapide(std::string_view ligne, systeme_coordonnees systeme, Etape& cellule) {
    return lire_trace_calculee_rapide(ligne, systeme, cellule) ||
           (systeme == systeme_coordonnees::degres && lire_une_trace(ligne, cellule));
}

namespace {

// The loop of lire_lot_rapide(), made once for each system its readings serve.
template <systeme_coordonnees systeme>
std::size_t lire_lot(std::string_view octets, std::uint64_t avant, lot_etapes& lot) {
    constexpr bool degres = systeme == systeme_coordonnees::degres;
    const char* const debut = octets.data();
    const char* const fin = debut + octets.size();
    const char* p = debut;
    ligne_simple ligne;
    std::size_t n = lot.nombre;  // kept out of memory through the loop
    for (; n < lot_etapes::taille_max; ++n) {
        Etape& cellule = lot.cellules[n];
        // The commonest line (its "T" checked with its pattern): its first 28 bytes hold no
        // line end, which is looked for after them.
        if (degres && fin - p > 28 && lire_28(p, cellule)) {
            if (!trouver_ligne_simple(p + 28, fin, ligne)) break;
            p += ligne.suivante + 28;
            lot.octets_lus[n] = avant + static_cast<std::size_t>(p - debut);
            continue;
        }
        // The receivers' lines of worked-out positions, the same way.
        if (fin - p >= 32) {
            if (std::size_t motif = motifs_calcules::lire<systeme>(p, cellule)) {
                if (!trouver_ligne_simple(p + motif, fin, ligne)) break;
                p += ligne.suivante + motif;
                lot.octets_lus[n] = avant + static_cast<std::size_t>(p - debut);
                continue;
            }
        }
        if (p == fin || *p != 'T' || !trouver_ligne_simple(p, fin, ligne)) break;
        std::string_view texte(p, std::min(ligne.taille, fichier_entree::longueur_gardee));
        // As lire_trace_rapide() with the system, inlined.
        if (!lire_trace_calculee_rapide(texte, systeme, cellule) &&
            !(degres && lire_une_trace(texte, cellule)))
            break;
        p += ligne.suivante;
        lot.octets_lus[n] = avant + static_cast<std::size_t>(p - debut);
    }
    lot.nombre = n;
    return static_cast<std::size_t>(p - debut);
}

}  // namespace

std::size_t lire_lot_rapide(std::string_view octets, std::uint64_t avant,
                            systeme_coordonnees systeme, lot_etapes& lot) {
    switch (systeme) {
        case systeme_coordonnees::degres:
            return lire_lot<systeme_coordonnees::degres>(octets, avant, lot);
        case systeme_coordonnees::degres_minutes:
            return lire_lot<systeme_coordonnees::degres_minutes>(octets, avant, lot);
        case systeme_coordonnees::degres_minutes_secondes:
            return lire_lot<systeme_coordonnees::degres_minutes_secondes>(octets, avant, lot);
        case systeme_coordonnees::utm_ups:
            break;
    }
    return 0;
}

}  // namespace trelvix
