#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "conversion/etapes/etape.h"
#include "conversion/lecture/champs_ligne.h"
#include "conversion/lecture/marques.h"
#include "conversion/lecture/nombres.h"
#include "conversion/octets/octets.h"

// Degrees copied as written: lettered ("N45.1234567 E006.1234567", read in any system) and
// signed ("+47.8563380 +008.0283022", no "U" line or "U  LAT LON DEG"). Their texts go to the
// itinéraire as they stand. Side by side: the receivers' own lines by their pattern, other
// lines of the same widths byte by byte, and the exact rules, which decide every other line:
// the lettered reading of old (lire_position_lettree), and degrees read as words.
namespace trelvix {

inline constexpr std::size_t largeur_latitude = 10;
inline constexpr std::size_t largeur_longitude = 11;
// The lettered reading looks for its letters in the line's first 100 bytes only.
inline constexpr std::size_t positions_examinees = 100;

// The commonest line of all, "T  N45.1234567 E006.1234567 ..." or "T  +47.8563380
// +008.0283022 ...": "T", two blanks, both numbers at their places with a letter or a sign
// each, a blank after them. Its first 28 bytes are checked against the pattern at once, the
// marks told apart afterwards by a table that gives each mark's kind (a letter of that
// coordinate or a sign: both must be of one kind) and, in its high byte, the sign the cell
// then gets.
inline constexpr motif_28 motif_degres("T  ?00.0000000 ?000.0000000 ");

namespace marque {
enum : std::uint16_t { lettre = 1, signe = 2 };
constexpr std::array<std::uint16_t, 256> table(char positive, char negative, char plus) {
    auto avec = [](std::uint16_t sorte, char ecrit) {
        return static_cast<std::uint16_t>(sorte | static_cast<unsigned char>(ecrit) << 8);
    };
    std::array<std::uint16_t, 256> marques{};
    marques[static_cast<unsigned char>(positive)] = avec(lettre, plus);
    marques[static_cast<unsigned char>(negative)] = avec(lettre, '-');
    marques['+'] = avec(signe, plus);
    marques['-'] = avec(signe, '-');
    return marques;
}
inline constexpr std::array<std::uint16_t, 256> latitude = table('N', 'S', 0);
inline constexpr std::array<std::uint16_t, 256> longitude = table('E', 'W', '+');
}  // namespace marque

// Both texts at their full widths: copied at a fixed length, with the signs they get.
[[gnu::always_inline]] inline void copier_en_cadre(Etape& cellule, const char* latitude,
                                                   char signe_latitude, const char* longitude,
                                                   char signe_longitude) {
    std::memcpy(cellule.latitude.octets, latitude, largeur_latitude);
    cellule.latitude.longueur = largeur_latitude;
    cellule.signe_latitude = signe_latitude;
    std::memcpy(cellule.longitude.octets, longitude, largeur_longitude);
    cellule.longitude.longueur = largeur_longitude;
    cellule.signe = signe_longitude;
}

// The line at `texte` (28 bytes readable there) read by the pattern; false, `cellule`
// untouched, for any other line.
[[gnu::always_inline]] inline bool degres_du_motif(const char* texte, Etape& cellule) {
    if (!motif_degres.tient(texte)) return false;
    const unsigned lat = marque::latitude[static_cast<unsigned char>(texte[3])];
    const unsigned lon = marque::longitude[static_cast<unsigned char>(texte[15])];
    if (!(lat & lon & (marque::lettre | marque::signe))) return false;
    if (!degres_au_plus<largeur_latitude>(texte + 4, latitude_max) ||
        !degres_au_plus<largeur_longitude>(texte + 16, longitude_max))
        return false;
    copier_en_cadre(cellule, texte + 4, static_cast<char>(lat >> 8), texte + 16,
                    static_cast<char>(lon >> 8));
    return true;
}

// A track-point line whose two numbers have the pattern's widths, wherever its blanks put
// them, read byte by byte: each number digits with its point before the last 7, within its
// range, ending its word; only blanks between them. False, `cellule` untouched, otherwise.
bool degres_en_cadre(std::string_view ligne, Etape& cellule);

// The lettered reading, the one every position that no layout recognises still gets: the
// text after "N" or "S" (which adds a "-"), at most 10 bytes, and the text after "E" or "W",
// at most 11 bytes, the letter giving the sign; letters are looked for in the line's first
// 100 bytes.
void lire_position_lettree(std::string_view ligne, Etape& cellule);

// True when the word at `debut` is longer than three bytes: too long for degrees and minutes
// apart, so a lettered word there is lettered degrees.
bool premier_mot_long(std::string_view ligne, std::size_t debut);

// For a line the lettered reading has just read into `cellule`, its first word at `debut`:
// true when it gave exactly the two numbers of the line's first words, a latitude of at most
// 90 and a longitude of at most 180, as the line's layout is then to the letter.
bool lettree_exacte(std::string_view ligne, std::size_t debut, const Etape& cellule);

// Degrees read as a line's first two words, marked as `marques` allows.
enum class degres_lus {
    aucun,     // not degrees of that kind
    copies,    // copied into the cell as written
    a_placer,  // worked out into `latitude` and `longitude`, to be placed
};
// `copie` says whether texts that fit the cell may be copied (no shift to make); longer ones
// are worked out rather than cut into another number, and so are all when it is false.
degres_lus lire_degres(const champs_ligne& champs, marques_admises marques, bool copie,
                       Etape& cellule, double& latitude, double& longitude);

}  // namespace trelvix
