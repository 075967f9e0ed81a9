#include "conversion/lecture/degres.h"

#include <algorithm>
#include <optional>

namespace trelvix {

namespace {

// True when the `N` bytes at `p` are degrees in their frame, at most `limite`, that end their
// word.
template <std::size_t N>
bool nombre_en_cadre(std::string_view ligne, std::size_t p, unsigned limite) {
    // The length is tested before anything is read, so the N bytes and the one after them lie
    // inside the line. The line's end ends a word just as a blank does.
    if (p + N > ligne.size() || (p + N < ligne.size() && !champs_ligne::est_blanc(ligne[p + N])))
        return false;
    return en_cadre_au_plus<N>(ligne.data() + p, limite);
}

// An optional sign at `p`: true for "-"; `p` moves past it.
bool signe_negatif(std::string_view ligne, std::size_t& p) {
    // A "+" is passed over but gives false, as does a missing sign, which leaves `p` where it was:
    // an unsigned number is positive.
    if (p >= ligne.size() || (ligne[p] != '+' && ligne[p] != '-')) return false;
    return ligne[p++] == '-';
}

// Between the two numbers only blanks: the lettered reading meets no other letter before
// the longitude's, and the signed one's words are these two.
bool lettrees_en_cadre(std::string_view ligne, std::size_t debut, Etape& cellule) {
    const std::size_t latitude = debut + 1;
    if (!nombre_en_cadre<largeur_latitude>(ligne, latitude, latitude_max)) return false;
    std::size_t lettre = champs_ligne::sauter_blancs(ligne, latitude + largeur_latitude);
    // The lettered reading does not look for letters from byte 100 on, so a longitude letter there
    // is refused here too and both readings agree.
    if (lettre >= positions_examinees || lettre >= ligne.size() ||
        (ligne[lettre] != 'E' && ligne[lettre] != 'W'))
        return false;
    if (!nombre_en_cadre<largeur_longitude>(ligne, lettre + 1, longitude_max)) return false;
    // Written only once both numbers have passed, so a refused line leaves the cell as another
    // reading needs it.
    copier_en_cadre(cellule, ligne.data() + latitude, ligne[debut] == 'S' ? '-' : 0,
                    ligne.data() + lettre + 1, ligne[lettre] == 'W' ? '-' : '+');
    return true;
}

bool signes_en_cadre(std::string_view ligne, std::size_t debut, Etape& cellule) {
    std::size_t latitude = debut;
    bool sud = signe_negatif(ligne, latitude);
    if (!nombre_en_cadre<largeur_latitude>(ligne, latitude, latitude_max)) return false;
    // The latitude was found to end its word, so the two numbers cannot touch.
    std::size_t longitude = champs_ligne::sauter_blancs(ligne, latitude + largeur_latitude);
    bool ouest = signe_negatif(ligne, longitude);
    if (!nombre_en_cadre<largeur_longitude>(ligne, longitude, longitude_max)) return false;
    copier_en_cadre(cellule, ligne.data() + latitude, sud ? '-' : 0, ligne.data() + longitude,
                    ouest ? '-' : '+');
    return true;
}

// The bytes the lettered reading stops at: the four letters.
constexpr std::array<bool, 256> lettres = [] {
    std::array<bool, 256> table{};
    for (char lettre : {'N', 'S', 'E', 'W'}) table[static_cast<unsigned char>(lettre)] = true;
    return table;
}();

}  // namespace

bool degres_en_cadre(std::string_view ligne, Etape& cellule) {
    // Byte 0 is skipped as the line's own letter. In "T  N45.1234567 E006.1234567", `debut` is 3,
    // the latitude fills bytes 4 to 13 and the E is byte 15.
    const std::size_t debut = champs_ligne::sauter_blancs(ligne, 1);
    if (debut >= ligne.size()) return false;
    char premier = ligne[debut];
    if (premier == 'N' || premier == 'S') return lettrees_en_cadre(ligne, debut, cellule);
    return signes_en_cadre(ligne, debut, cellule);
}

void lire_position_lettree(std::string_view ligne, Etape& cellule) {
    bool latitude_vue = false;
    bool longitude_vue = false;
    std::size_t fin = std::min(ligne.size(), positions_examinees);
    // Until both kinds of letter have been met, a later one of the same kind replaces the earlier
    // text and sign.
    for (std::size_t p = 0; p < fin; ++p) {
        char c = ligne[p];
        // Without the cast, bytes above 0x7F would give negative indexes where char is signed.
        if (!lettres[static_cast<unsigned char>(c)]) continue;
        if (c == 'N' || c == 'S') {
            cellule.latitude.copier(ligne.substr(p + 1));
            cellule.signe_latitude = c == 'S' ? '-' : 0;
            latitude_vue = true;
        } else {
            cellule.longitude.copier(ligne.substr(p + 1));
            cellule.signe = c == 'W' ? '-' : '+';
            longitude_vue = true;
        }
        // Stopping here keeps letters further on, such as the N of "JUN", from overwriting the
        // position.
        if (latitude_vue && longitude_vue) return;
    }
}

bool premier_mot_long(std::string_view ligne, std::size_t debut) {
    return debut + 3 < ligne.size() && !champs_ligne::est_blanc(ligne[debut + 1]) &&
           !champs_ligne::est_blanc(ligne[debut + 2]) && !champs_ligne::est_blanc(ligne[debut + 3]);
}

// As such numbers hold no letter, the reading took the text after the first word's letter,
// then after the second's, and stopped there: each copied text must be a number that ends
// its word.
bool lettree_exacte(std::string_view ligne, std::size_t debut, const Etape& cellule) {
    // A latitude of 11 characters, such as "45.12345678", was cut to 10 when copied: this index
    // then falls on its last digit, not on a blank, and the line is refused.
    std::size_t fin_latitude = debut + 1 + cellule.latitude.longueur;
    if (fin_latitude >= ligne.size() || !champs_ligne::est_blanc(ligne[fin_latitude])) return false;
    std::size_t debut_longitude = champs_ligne::sauter_blancs(ligne, fin_latitude);
    // The reading may have found its E or W further along the line; here the letter must open the
    // second word.
    if (debut_longitude == ligne.size() ||
        (ligne[debut_longitude] != 'E' && ligne[debut_longitude] != 'W'))
        return false;
    std::size_t fin_longitude = debut_longitude + 1 + cellule.longitude.longueur;
    if (fin_longitude < ligne.size() && !champs_ligne::est_blanc(ligne[fin_longitude]))
        return false;
    return decimale_au_plus_en_cadre<largeur_latitude>(cellule.latitude.vue(), latitude_max) &&
           decimale_au_plus_en_cadre<largeur_longitude>(cellule.longitude.vue(), longitude_max);
}

degres_lus lire_degres(const champs_ligne& champs, marques_admises marques, bool copie,
                       Etape& cellule, double& latitude, double& longitude) {
    if (champs.nombre < 2) return degres_lus::aucun;
    std::optional<coordonnee> lat = separer_marque(champs.mots[0], marques, lettres_latitude);
    if (!lat) return degres_lus::aucun;
    std::optional<coordonnee> lon = separer_marque(champs.mots[1], marques, lettres_longitude);
    if (!lon) return degres_lus::aucun;
    // Copying "45.12345678" would drop its last digit. One text too long sends both coordinates
    // through doubles.
    if (!copie || lat->chiffres.size() > largeur_latitude ||
        lon->chiffres.size() > largeur_longitude) {
        std::optional<double> valeur_lat = valeur_decimale(lat->chiffres);
        std::optional<double> valeur_lon = valeur_decimale(lon->chiffres);
        if (!valeur_lat || !valeur_lon) return degres_lus::aucun;
        latitude = lat->negative ? -*valeur_lat : *valeur_lat;
        longitude = lon->negative ? -*valeur_lon : *valeur_lon;
        return degres_lus::a_placer;
    }
    // The range is checked before the cell is touched, and a failure does not fall back on working
    // out values.
    if (!decimale_au_plus(lat->chiffres, latitude_max) ||
        !decimale_au_plus(lon->chiffres, longitude_max))
        return degres_lus::aucun;
    cellule.signe_latitude = lat->negative ? '-' : 0;
    cellule.latitude.copier(lat->chiffres);
    cellule.signe = lon->negative ? '-' : '+';
    cellule.longitude.copier(lon->chiffres);
    return degres_lus::copies;
}

}  // namespace trelvix
