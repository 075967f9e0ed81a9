#include "lecture/lecture_calculee_rapide.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "lecture/nombres_pcx5.h"

namespace trelvix {

namespace {

// Exact powers of ten, as integers and as doubles: a number of at most 15 digits and its
// power of ten are both exact doubles, and their quotient is the value the exact rules read.
constexpr std::uint64_t dix_puissance[] = {
    1,        10,        100,        1000,        10000,        100000,        1000000,
    10000000, 100000000, 1000000000, 10000000000, 100000000000, 1000000000000, 10000000000000};
constexpr double dix_puissance_reelle[] = {1e0, 1e1, 1e2, 1e3,  1e4,  1e5,  1e6,
                                           1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13};
constexpr unsigned decimales_max = 13;

// The bytes of the line still to read.
struct curseur {
    const char* p;
    const char* fin;

    bool devant(char c) const { return p != fin && *p == c; }
    bool devant_blanc() const { return p != fin && (*p == ' ' || *p == '\t'); }
    // A word ends at a blank or at the line's end.
    bool fin_de_mot() const { return p == fin || *p == ' ' || *p == '\t'; }
    void sauter_blancs() {
        while (devant_blanc()) ++p;
    }
    // The value of the digits from here on; `nombre` tells how many there were. Past 19
    // digits the value wraps, but no caller takes that many.
    [[gnu::always_inline]] std::uint64_t chiffres(unsigned& nombre) {
        // Up to 7 digits with 8 bytes to read: their count and value without a loop.
        if (std::endian::native == std::endian::little && fin - p >= 8) {
            std::uint64_t octets;
            std::memcpy(&octets, p, 8);
            nombre = chiffres_en_tete(octets);
            if (nombre < 8) {
                p += nombre;
                return nombre ? valeur_huit_chiffres(octets << (64 - 8 * nombre)) : 0;
            }
        }
        const char* debut = p;
        std::uint64_t valeur = 0;
        for (; p != fin && static_cast<unsigned char>(*p - '0') < 10; ++p)
            valeur = valeur * 10 + static_cast<std::uint64_t>(*p - '0');
        nombre = static_cast<unsigned>(p - debut);
        return valeur;
    }
    // One of the coordinate's two letters; true for the negative one.
    bool lettre(char positive, char negative, bool& lue) {
        lue = p != fin && (*p == positive || *p == negative);
        if (!lue) return false;
        return *p++ == negative;
    }
};

// A number with a point: digits, a point, 1 to 13 decimals, and the word's end.
struct nombre_a_point {
    std::uint64_t entiers = 0;
    unsigned nb_entiers = 0;
    std::uint64_t decimales = 0;
    unsigned nb_decimales = 0;

    // The value of the last two whole digits with the decimals ("03.731" of "3003.731"),
    // as the exact rules read that text: its digits as one integer over its power of ten.
    double queue() const {
        return static_cast<double>(entiers % 100 * dix_puissance[nb_decimales] + decimales) /
               dix_puissance_reelle[nb_decimales];
    }
};

[[gnu::always_inline]] inline bool lire_nombre_a_point(curseur& c, nombre_a_point& nombre) {
    nombre.entiers = c.chiffres(nombre.nb_entiers);
    if (!c.devant('.')) return false;
    ++c.p;
    nombre.decimales = c.chiffres(nombre.nb_decimales);
    return nombre.nb_decimales > 0 && nombre.nb_decimales <= decimales_max && c.fin_de_mot();
}

// A packed coordinate: its letter, then 1 to 3 digits of degrees before the minutes' two
// digits (and the seconds' two); nothing when the minutes or the seconds reach 60. All of the
// reading is inlined into one function, its cursor kept in registers.
[[gnu::always_inline]] inline bool lire_colle(curseur& c, char positive, char negative,
                                              bool secondes, double& valeur) {
    bool lue = false;
    bool negative_lue = c.lettre(positive, negative, lue);
    if (!lue) return false;
    nombre_a_point nombre;
    if (!lire_nombre_a_point(c, nombre)) return false;
    const unsigned apres_degres = secondes ? 4 : 2;
    if (nombre.nb_entiers <= apres_degres || nombre.nb_entiers > apres_degres + 3) return false;
    double queue = nombre.queue();
    if (!secondes) {
        if (queue >= 60) return false;
        valeur = static_cast<double>(nombre.entiers / 100) + queue / 60;
    } else {
        auto minutes = static_cast<double>(nombre.entiers / 100 % 100);
        if (queue >= 60 || minutes >= 60) return false;
        valeur = static_cast<double>(nombre.entiers / 10000) + minutes / 60 + queue / 3600;
    }
    if (negative_lue) valeur = -valeur;
    return true;
}

bool lire_colles(curseur c, bool secondes, double& latitude, double& longitude) {
    if (!lire_colle(c, 'N', 'S', secondes, latitude)) return false;
    c.sauter_blancs();
    return lire_colle(c, 'E', 'W', secondes, longitude);
}

// Degrees and minutes apart: the letter with 1 to `chiffres_max` digits of degrees, blanks,
// then 1 or 2 digits of minutes with a point and decimals, below 60.
[[gnu::always_inline]] inline bool lire_a_part(curseur& c, char positive, char negative,
                                               unsigned chiffres_max, double& valeur) {
    bool lue = false;
    bool negative_lue = c.lettre(positive, negative, lue);
    if (!lue) return false;
    unsigned nb_degres = 0;
    std::uint64_t degres = c.chiffres(nb_degres);
    if (nb_degres == 0 || nb_degres > chiffres_max || !c.devant_blanc()) return false;
    c.sauter_blancs();
    nombre_a_point minutes;
    if (!lire_nombre_a_point(c, minutes) || minutes.nb_entiers == 0 || minutes.nb_entiers > 2)
        return false;
    double queue = minutes.queue();
    if (queue >= 60) return false;
    valeur = static_cast<double>(degres) + queue / 60;
    if (negative_lue) valeur = -valeur;
    return true;
}

bool lire_minutes_a_part(curseur c, double& latitude, double& longitude) {
    if (!lire_a_part(c, 'N', 'S', 2, latitude) || !c.devant_blanc()) return false;
    c.sauter_blancs();
    return lire_a_part(c, 'E', 'W', 3, longitude);
}

}  // namespace

bool lire_trace_calculee_rapide(std::string_view ligne, systeme_coordonnees systeme,
                                Etape& cellule) {
    curseur c{ligne.data(), ligne.data() + ligne.size()};
    if (!c.devant('T') || systeme == systeme_coordonnees::utm_ups) return false;
    ++c.p;
    c.sauter_blancs();
    double latitude = 0, longitude = 0;
    bool colles = systeme != systeme_coordonnees::degres;
    bool secondes = systeme == systeme_coordonnees::degres_minutes_secondes;
    if (!(colles && lire_colles(c, secondes, latitude, longitude)) &&
        !lire_minutes_a_part(c, latitude, longitude))
        return false;
    if (!(std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180)) return false;
    cellule.signe_latitude = latitude < 0 ? '-' : 0;
    ecrire_sept_decimales_en_cadre(std::fabs(latitude), cellule.latitude.octets);
    cellule.latitude.longueur = sizeof cellule.latitude.octets;
    cellule.signe = longitude < 0 ? '-' : '+';
    ecrire_sept_decimales_en_cadre(std::fabs(longitude), cellule.longitude.octets);
    cellule.longitude.longueur = sizeof cellule.longitude.octets;
    return true;
}

}  // namespace trelvix
