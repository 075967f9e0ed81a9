#include "lecture/lecture_positions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "lecture/datums_nommes.h"
#include "lecture/nombres.h"

namespace trelvix {

namespace {

// Markers are looked for in positions 1 to 100 of the line (index 0 to 99).
constexpr std::size_t positions_examinees = 100;

// The bytes the lettered reading stops at: the four markers.
constexpr std::array<bool, 256> marqueurs = [] {
    std::array<bool, 256> table{};
    for (unsigned char marqueur : {'N', 'S', 'E', 'W'}) table[marqueur] = true;
    return table;
}();

constexpr std::size_t largeur_latitude = 10;
constexpr std::size_t largeur_longitude = 11;

// A coordinate's number and whether it lies south or west.
struct coordonnee {
    std::string_view chiffres;
    bool negative = false;
};

// A coordinate's two letters: the positive one, then the negative one.
struct lettres_coordonnee {
    char positive = 0;
    char negative = 0;
};
constexpr lettres_coordonnee lettres_latitude{'N', 'S'};
constexpr lettres_coordonnee lettres_longitude{'E', 'W'};

// Splits the mark off a word, as `admises` allows.
std::optional<coordonnee> separer_marque(std::string_view mot, marques_admises admises,
                                         lettres_coordonnee lettres = {}) {
    if (mot.empty()) return std::nullopt;
    char c = mot[0];
    bool signes = admises != marques_admises::lettre;
    if (signes && (c == '+' || c == '-')) return coordonnee{mot.substr(1), c == '-'};
    if (admises != marques_admises::signe_ou_aucune &&
        (c == lettres.positive || c == lettres.negative))
        return coordonnee{mot.substr(1), c == lettres.negative};
    if (signes) return coordonnee{mot, false};
    return std::nullopt;
}

bool dans_le_globe(double latitude, double longitude) {
    return std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180;
}

// Minutes of the layout with degrees and minutes apart: one or two digits, decimals.
std::optional<double> minutes_a_part(std::string_view mot) {
    std::size_t point = mot.find('.');
    std::size_t entiers = point == std::string_view::npos ? mot.size() : point;
    if (entiers < 1 || entiers > 2) return std::nullopt;
    std::optional<double> minutes = valeur_decimale(mot);
    if (!minutes || *minutes >= 60) return std::nullopt;
    return minutes;
}

// Degrees of that layout: a letter, then one to `chiffres_max` digits.
std::optional<coordonnee> degres_a_part(std::string_view mot, lettres_coordonnee lettres,
                                        std::size_t chiffres_max) {
    std::optional<coordonnee> marquee = separer_marque(mot, marques_admises::lettre, lettres);
    if (!marquee || marquee->chiffres.empty() || marquee->chiffres.size() > chiffres_max)
        return std::nullopt;
    for (char c : marquee->chiffres)
        if (c < '0' || c > '9') return std::nullopt;
    return marquee;
}

// CompeGPS's coordinate: digits with decimals, a degree sign, then the hemisphere's letter
// ("51.3129500000\xBAN"). The sign is the byte 0xBA (the masculine ordinal that CompeGPS
// writes in windows-1252) or 0xB0 (the degree sign), each also in UTF-8 (C2 BA, C2 B0).
std::optional<double> degres_et_hemisphere(std::string_view mot, lettres_coordonnee lettres) {
    if (mot.size() < 3) return std::nullopt;
    char lettre = mot.back();
    if (lettre != lettres.positive && lettre != lettres.negative) return std::nullopt;
    mot.remove_suffix(1);
    auto signe = static_cast<unsigned char>(mot.back());
    if (signe != 0xBA && signe != 0xB0) return std::nullopt;
    mot.remove_suffix(1);
    if (!mot.empty() && static_cast<unsigned char>(mot.back()) == 0xC2) mot.remove_suffix(1);
    std::optional<double> valeur = valeur_decimale(mot);
    if (!valeur) return std::nullopt;
    return lettre == lettres.negative ? -*valeur : *valeur;
}

bool lettre_seule(std::string_view mot) {
    return mot.size() == 1 &&
           ((mot[0] >= 'A' && mot[0] <= 'Z') || (mot[0] >= 'a' && mot[0] <= 'z'));
}

// The text after a line's letter, without the blanks around it.
std::string_view reste_sans_blancs(std::string_view ligne) {
    std::string_view reste = ligne.substr(std::min<std::size_t>(1, ligne.size()));
    std::size_t debut = champs_ligne::sauter_blancs(reste, 0);
    std::size_t fin = reste.size();
    while (fin > debut && champs_ligne::est_blanc(reste[fin - 1])) --fin;
    return reste.substr(debut, fin - debut);
}

std::vector<std::string_view> tous_les_mots(std::string_view texte) {
    std::vector<std::string_view> mots;
    std::size_t p = 0;
    for (std::string_view mot = champs_ligne::mot_suivant(texte, p); !mot.empty();
         mot = champs_ligne::mot_suivant(texte, p))
        mots.push_back(mot);
    return mots;
}

}  // namespace

// The lettered reading gave exactly the two numbers of the line's first words when each
// copied text is a number that ends its word: as such numbers hold no letter, the reading
// took the text after the first word's letter, then after the second's, and stopped there.
bool lecture_positions::lettree_exacte(std::string_view ligne, const Etape& cellule) const {
    const std::size_t debut = debut_position_;
    std::size_t fin_latitude = debut + 1 + cellule.latitude.longueur;
    if (fin_latitude >= ligne.size() || !champs_ligne::est_blanc(ligne[fin_latitude])) return false;
    std::size_t debut_longitude = champs_ligne::sauter_blancs(ligne, fin_latitude);
    if (debut_longitude == ligne.size() ||
        (ligne[debut_longitude] != 'E' && ligne[debut_longitude] != 'W'))
        return false;
    std::size_t fin_longitude = debut_longitude + 1 + cellule.longitude.longueur;
    if (fin_longitude < ligne.size() && !champs_ligne::est_blanc(ligne[fin_longitude]))
        return false;
    return decimale_au_plus_en_cadre<largeur_latitude>(cellule.latitude.vue(), 90) &&
           decimale_au_plus_en_cadre<largeur_longitude>(cellule.longitude.vue(), 180);
}

namespace {

// True when the word at `debut` is longer than three bytes.
bool mot_long(std::string_view ligne, std::size_t debut) {
    return debut + 3 < ligne.size() && !champs_ligne::est_blanc(ligne[debut + 1]) &&
           !champs_ligne::est_blanc(ligne[debut + 2]) && !champs_ligne::est_blanc(ligne[debut + 3]);
}

}  // namespace

void lire_position_lettree(std::string_view ligne, Etape& cellule) {
    bool latitude_vue = false;
    bool longitude_vue = false;
    std::size_t fin = std::min(ligne.size(), positions_examinees);
    for (std::size_t p = 0; p < fin; ++p) {
        char c = ligne[p];
        if (!marqueurs[static_cast<unsigned char>(c)]) continue;
        if (c == 'N' || c == 'S') {
            cellule.latitude.copier(ligne.substr(p + 1));
            cellule.signe_latitude = c == 'S' ? '-' : 0;
            latitude_vue = true;
        } else if (c == 'E' || c == 'W') {
            cellule.longitude.copier(ligne.substr(p + 1));
            cellule.signe = c == 'W' ? '-' : '+';
            longitude_vue = true;
        }
        if (latitude_vue && longitude_vue) return;
    }
}

void lecture_positions::lire_systeme(std::string_view ligne) {
    champs_ligne mots = champs_ligne::decouper(ligne.substr(1));
    auto est = [&](std::initializer_list<std::string_view> attendus) {
        if (mots.nombre != attendus.size()) return false;
        std::size_t k = 0;
        for (std::string_view attendu : attendus)
            if (mots.mots[k++] != attendu) return false;
        return true;
    };
    if (est({"LAT", "LON", "DM"}))
        systeme_ = systeme_coordonnees::degres_minutes;
    else if (est({"LAT", "LON", "DMS"}))
        systeme_ = systeme_coordonnees::degres_minutes_secondes;
    else if (est({"UTM", "UPS"}))
        systeme_ = systeme_coordonnees::utm_ups;
    else
        systeme_ = systeme_coordonnees::degres;
}

void lecture_positions::lire_premiere_ligne(std::string_view ligne) {
    if (ligne.starts_with("Version 2:G7T")) producteur_ = producteur::g7towin;
}

void lecture_positions::lire_datum(std::string_view ligne) {
    if (producteur_ == producteur::g7towin) {
        std::string_view disposition = reste_sans_blancs(ligne);
        if (disposition == "DMM") {
            systeme_ = systeme_coordonnees::degres_minutes;
            return;
        }
        if (disposition == "DDD") {
            systeme_ = systeme_coordonnees::degres;
            return;
        }
        if (disposition == "UTM") {
            systeme_ = systeme_coordonnees::utm_ups;
            return;
        }
    }
    // The five parameters are the line's last words, after the datum's name and number.
    std::vector<std::string_view> mots = tous_les_mots(ligne.substr(1));
    datum_pcx5 lu;
    std::optional<double> parametres[5];
    if (mots.size() >= 5)
        for (std::size_t k = 0; k < 5; ++k)
            parametres[k] = valeur_reelle(mots[mots.size() - 5 + k]);
    bool complet = true;
    for (const auto& parametre : parametres) complet = complet && parametre.has_value();
    // A line whose parameters cannot be read says nothing usable: WGS 84, as with none.
    if (complet)
        lu = {*parametres[0], *parametres[1], *parametres[2], *parametres[3], *parametres[4]};
    changer_datum(lu);
}

bool lecture_positions::lire_nom_datum(std::string_view ligne) {
    std::string_view nom = reste_sans_blancs(ligne);
    std::optional<datum_pcx5> nomme = datum_nomme(nom);
    // No name at all counts as WGS 84, as no line does.
    changer_datum(nomme.value_or(datum_pcx5{}));
    return nomme.has_value() || nom.empty();
}

void lecture_positions::changer_datum(const datum_pcx5& datum) {
    datum_ = datum;
    if (geodesie_) geodesie_->datum_change();
}

geodesie& lecture_positions::outils_geodesie() {
    if (!geodesie_) geodesie_ = std::make_unique<geodesie>(datum_);
    return *geodesie_;
}

reconnaissance lecture_positions::lire_trace(std::string_view ligne, Etape& cellule) {
    const std::size_t debut = champs_ligne::sauter_blancs(ligne, 1);
    debut_position_ = debut;
    // Under another datum, lettered degrees are moved to WGS 84 like any other position:
    // their texts as they stand would put the point a hundred metres or more away.
    // So are those of a G7ToWin file, whose "M DDD" line says they are degrees.
    bool lettres_en_degres = !datum_.est_wgs84() || producteur_ == producteur::g7towin;
    if (positions_telles_quelles() && debut < ligne.size() &&
        (ligne[debut] == 'N' || ligne[debut] == 'S') && mot_long(ligne, debut)) {
        // The lettered layout, by far the most common: its first word is too long for
        // degrees and minutes apart, and no other layout of degrees starts with a letter.
        lire_position_lettree(ligne, cellule);
        return reconnaissance::lettree;
    }
    // Signed degrees need only two words; the other layouts may need four.
    bool degres_signes = systeme_ == systeme_coordonnees::degres && debut < ligne.size() &&
                         (ligne[debut] == '+' || ligne[debut] == '-' ||
                          (ligne[debut] >= '0' && ligne[debut] <= '9'));
    champs_ligne champs =
        champs_ligne::decouper(ligne.substr(1), degres_signes ? 2 : champs_ligne::nombre_max);
    calcul_manque_ = false;
    if (lire_champs(champs, lettres_en_degres, cellule)) return reconnaissance::reconnue;
    lire_position_lettree(ligne, cellule);
    // A position read but not worked out (no PROJ, a failed shift) is never passed off as
    // a lettered line copied as it should be.
    return systeme_ == systeme_coordonnees::degres && !calcul_manque_
               ? reconnaissance::lettree
               : reconnaissance::non_reconnue;
}

bool lecture_positions::lire_route(std::string_view ligne, Etape& cellule) {
    constexpr std::size_t debut_position = 9;  // after "W", two blanks, a 6-byte name
    if (ligne.size() <= debut_position) return false;
    if (lire_champs(champs_ligne::decouper(ligne.substr(debut_position)), true, cellule))
        return true;
    // A name with blanks pushes the position further: the first run of words that is one.
    std::vector<std::string_view> mots = tous_les_mots(ligne.substr(1));
    for (std::size_t premier = 1; premier < mots.size(); ++premier) {
        champs_ligne champs;
        for (std::size_t k = premier; k < mots.size() && champs.nombre < champs_ligne::nombre_max;
             ++k)
            champs.mots[champs.nombre++] = mots[k];
        if (lire_champs(champs, true, cellule)) return true;
    }
    return false;
}

bool lecture_positions::lire_champs(const champs_ligne& champs, bool lettres_en_degres,
                                    Etape& cellule) {
    bool lue = false;
    switch (systeme_) {
        case systeme_coordonnees::utm_ups:
            lue = lire_grille(champs, cellule);
            break;
        case systeme_coordonnees::degres:
            lue = lire_degres(champs, marques_admises::signe_ou_aucune, cellule) ||
                  lire_minutes_a_part(champs, cellule) ||
                  (lettres_en_degres && lire_degres(champs, marques_admises::lettre, cellule));
            break;
        case systeme_coordonnees::degres_minutes:
        case systeme_coordonnees::degres_minutes_secondes:
            lue = lire_minutes_a_part(champs, cellule) || lire_colles(champs, cellule);
            break;
    }
    // CompeGPS's layout says by itself how to read it, whatever the system.
    return lue || lire_compegps(champs, cellule);
}

bool lecture_positions::lire_compegps(const champs_ligne& champs, Etape& cellule) {
    if (champs.nombre < 3 || !lettre_seule(champs.mots[0])) return false;
    std::optional<double> latitude = degres_et_hemisphere(champs.mots[1], lettres_latitude);
    if (!latitude) return false;
    std::optional<double> longitude = degres_et_hemisphere(champs.mots[2], lettres_longitude);
    if (!longitude) return false;
    return placer(*latitude, *longitude, cellule);
}

bool lecture_positions::lire_degres(const champs_ligne& champs, marques_admises marques,
                                    Etape& cellule) {
    if (champs.nombre < 2) return false;
    std::optional<coordonnee> latitude = separer_marque(champs.mots[0], marques, lettres_latitude);
    if (!latitude) return false;
    std::optional<coordonnee> longitude =
        separer_marque(champs.mots[1], marques, lettres_longitude);
    if (!longitude) return false;
    // Texts that fit the cell are copied: their range is checked without working out their
    // values. Longer ones are written anew rather than cut into another number.
    if (!datum_.est_wgs84() || latitude->chiffres.size() > largeur_latitude ||
        longitude->chiffres.size() > largeur_longitude) {
        std::optional<double> lat = valeur_decimale(latitude->chiffres);
        std::optional<double> lon = valeur_decimale(longitude->chiffres);
        if (!lat || !lon) return false;
        return placer(latitude->negative ? -*lat : *lat, longitude->negative ? -*lon : *lon,
                      cellule);
    }
    if (!decimale_au_plus(latitude->chiffres, 90) || !decimale_au_plus(longitude->chiffres, 180))
        return false;
    cellule.signe_latitude = latitude->negative ? '-' : 0;
    cellule.latitude.copier(latitude->chiffres);
    cellule.signe = longitude->negative ? '-' : '+';
    cellule.longitude.copier(longitude->chiffres);
    return true;
}

bool lecture_positions::lire_minutes_a_part(const champs_ligne& champs, Etape& cellule) {
    if (champs.nombre < 4) return false;
    std::optional<coordonnee> degres_lat = degres_a_part(champs.mots[0], lettres_latitude, 2);
    if (!degres_lat) return false;
    std::optional<coordonnee> degres_lon = degres_a_part(champs.mots[2], lettres_longitude, 3);
    std::optional<double> minutes_lat = minutes_a_part(champs.mots[1]);
    std::optional<double> minutes_lon = minutes_a_part(champs.mots[3]);
    if (!degres_lon || !minutes_lat || !minutes_lon) return false;
    double lat = *valeur_decimale(degres_lat->chiffres) + *minutes_lat / 60;
    double lon = *valeur_decimale(degres_lon->chiffres) + *minutes_lon / 60;
    return placer(degres_lat->negative ? -lat : lat, degres_lon->negative ? -lon : lon, cellule);
}

bool lecture_positions::lire_colles(const champs_ligne& champs, Etape& cellule) {
    if (champs.nombre < 2) return false;
    std::optional<coordonnee> latitude =
        separer_marque(champs.mots[0], marques_admises::signe_lettre_ou_aucune, lettres_latitude);
    std::optional<coordonnee> longitude =
        separer_marque(champs.mots[1], marques_admises::signe_lettre_ou_aucune, lettres_longitude);
    if (!latitude || !longitude) return false;
    auto lire = systeme_ == systeme_coordonnees::degres_minutes ? degres_minutes_colles
                                                                : degres_minutes_secondes_colles;
    std::optional<double> lat = lire(latitude->chiffres);
    std::optional<double> lon = lire(longitude->chiffres);
    if (!lat || !lon) return false;
    return placer(latitude->negative ? -*lat : *lat, longitude->negative ? -*lon : *lon, cellule);
}

bool lecture_positions::lire_grille(const champs_ligne& champs, Etape& cellule) {
    if (champs.nombre < 3) return false;
    std::string_view zone_bande = champs.mots[0];
    if (zone_bande.empty() || zone_bande.size() > 3) return false;
    char bande = zone_bande.back();
    std::string_view chiffres_zone = zone_bande.substr(0, zone_bande.size() - 1);
    int zone = 0;
    for (char c : chiffres_zone) {
        if (c < '0' || c > '9') return false;
        zone = zone * 10 + (c - '0');
    }
    bool polaire = bande == 'A' || bande == 'B' || bande == 'Y' || bande == 'Z';
    bool bande_utm = bande >= 'C' && bande <= 'X' && bande != 'I' && bande != 'O';
    if (polaire ? zone != 0 : !bande_utm || chiffres_zone.empty() || zone < 1 || zone > 60)
        return false;
    std::optional<double> est = valeur_decimale(champs.mots[1]);
    std::optional<double> nord = valeur_decimale(champs.mots[2]);
    double limite_est = polaire ? 4e6 : 1e6, limite_nord = polaire ? 4e6 : 1e7;
    if (!est || !nord || *est >= limite_est || *nord > limite_nord) return false;
    bool sud = polaire ? bande <= 'B' : bande < 'N';
    double latitude = 0, longitude = 0;
    if (!outils_geodesie().depuis_grille(zone, sud, *est, *nord, latitude, longitude)) {
        calcul_manque_ = true;
        return false;
    }
    return ecrire_position_calculee(latitude, longitude, cellule);
}

bool lecture_positions::placer(double latitude, double longitude, Etape& cellule) {
    if (!dans_le_globe(latitude, longitude)) return false;
    if (!datum_.est_wgs84() && !outils_geodesie().vers_wgs84(latitude, longitude)) {
        calcul_manque_ = true;
        return false;
    }
    return ecrire_position_calculee(latitude, longitude, cellule);
}

}  // namespace trelvix
