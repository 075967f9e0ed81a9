#include "lecture/lecture_calculee_rapide.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "lecture/motifs_calcules.h"
#include "lecture/nombres.h"
#include "octets/octets.h"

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
        if (fin - p >= 8) {
            std::uint64_t octets = charger_8(p);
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
    // The whole part has at most 7 digits here: 32-bit arithmetic, and conversions from
    // signed integers, which cost one instruction where unsigned 64-bit ones cost a branch.
    double queue() const {
        auto dernieres = static_cast<std::uint32_t>(entiers) % 100;
        return static_cast<double>(
                   static_cast<std::int64_t>(dernieres * dix_puissance[nb_decimales] + decimales)) /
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

// The value of a packed coordinate's number, as the exact rules work it out: 1 to 3 digits
// of degrees before the minutes' two digits (and the seconds' two); nothing when the minutes
// or the seconds reach 60.
template <bool secondes>
[[gnu::always_inline]] inline bool valeur_collee(const nombre_a_point& nombre, bool negative,
                                                 double& valeur) {
    constexpr unsigned apres_degres = secondes ? 4 : 2;
    if (nombre.nb_entiers <= apres_degres || nombre.nb_entiers > apres_degres + 3) return false;
    double queue = nombre.queue();
    auto entiers = static_cast<std::int32_t>(nombre.entiers);
    if constexpr (!secondes) {
        if (queue >= 60) return false;
        valeur = static_cast<double>(entiers / 100) + queue / 60;
    } else {
        auto minutes = static_cast<double>(entiers / 100 % 100);
        if (queue >= 60 || minutes >= 60) return false;
        valeur = static_cast<double>(entiers / 10000) + minutes / 60 + queue / 3600;
    }
    if (negative) valeur = -valeur;
    return true;
}

// The value of degrees and minutes apart: minutes of 1 or 2 digits with decimals, below 60.
[[gnu::always_inline]] inline bool valeur_a_part(std::uint64_t degres,
                                                 const nombre_a_point& minutes, bool negative,
                                                 double& valeur) {
    if (minutes.nb_entiers == 0 || minutes.nb_entiers > 2) return false;
    double queue = minutes.queue();
    if (queue >= 60) return false;
    valeur = static_cast<double>(static_cast<std::int32_t>(degres)) + queue / 60;
    if (negative) valeur = -valeur;
    return true;
}

// A packed coordinate: its letter and its number. All of the reading is inlined into one
// function, its cursor kept in registers.
template <bool secondes>
[[gnu::always_inline]] inline bool lire_colle(curseur& c, char positive, char negative,
                                              double& valeur) {
    bool lue = false;
    bool negative_lue = c.lettre(positive, negative, lue);
    if (!lue) return false;
    nombre_a_point nombre;
    return lire_nombre_a_point(c, nombre) && valeur_collee<secondes>(nombre, negative_lue, valeur);
}

template <bool secondes>
bool lire_colles(curseur c, double& latitude, double& longitude) {
    if (!lire_colle<secondes>(c, 'N', 'S', latitude)) return false;
    c.sauter_blancs();
    return lire_colle<secondes>(c, 'E', 'W', longitude);
}

// Degrees and minutes apart: the letter with 1 to `chiffres_max` digits of degrees, blanks,
// then the minutes.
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
    return lire_nombre_a_point(c, minutes) && valeur_a_part(degres, minutes, negative_lue, valeur);
}

bool lire_minutes_a_part(curseur c, double& latitude, double& longitude) {
    if (!lire_a_part(c, 'N', 'S', 2, latitude) || !c.devant_blanc()) return false;
    c.sauter_blancs();
    return lire_a_part(c, 'E', 'W', 3, longitude);
}

// The reading of the common line whose two coordinates lie in its first 32 bytes, with at
// least 40 bytes in all (every 8-byte load from those 32 bytes stays in the line): the bytes'
// kinds are found once for the 32 bytes, each run of digits is then a count of bits and one
// 8-byte load. False sends the line to the reading byte by byte, which decides.
class lecture_32 {
  public:
    explicit lecture_32(const char* texte) : texte_(texte) {
        octets_32 octets = decrire_32(texte);
        // Widened: the bytes past the 32 read as none of the three kinds.
        chiffres_ = octets.chiffres;
        blancs_ = octets.blancs;
        points_ = octets.points;
    }

    // The first byte from `p` (at most 32) that is not of `masque`'s kind: 32 at most.
    static unsigned premier_hors(std::uint64_t masque, unsigned p) {
        return p + static_cast<unsigned>(std::countr_zero(~masque >> p));
    }
    unsigned apres_blancs(unsigned p) const { return premier_hors(blancs_, p); }
    bool blanc(unsigned p) const { return blancs_ >> p & 1; }
    char octet(unsigned p) const { return texte_[p]; }

    // The value of the `nombre` digits (1 to 8) at `p`.
    std::uint64_t valeur(unsigned p, unsigned nombre) const {
        std::uint64_t octets = charger_8(texte_ + p);
        return valeur_huit_chiffres(octets << (64 - 8 * nombre));
    }

    // Digits from `p` on (1 to `nombre_max`, up to 8): their count, 0 when none or too many.
    unsigned chiffres(unsigned p, unsigned nombre_max) const {
        unsigned nombre = premier_hors(chiffres_, p) - p;
        return nombre <= nombre_max ? nombre : 0;
    }

    // A number with a point at `p` ending at a blank, at most 7 whole digits and 8 decimals;
    // `fin` gets the blank's place.
    bool nombre_a_point_en(unsigned p, nombre_a_point& nombre, unsigned& fin) const {
        nombre.nb_entiers = chiffres(p, 7);
        unsigned point = p + nombre.nb_entiers;
        if (!(points_ >> point & 1)) return false;
        nombre.nb_decimales = chiffres(point + 1, 8);
        fin = point + 1 + nombre.nb_decimales;
        if (nombre.nb_decimales == 0 || !blanc(fin)) return false;
        nombre.entiers = nombre.nb_entiers ? valeur(p, nombre.nb_entiers) : 0;
        nombre.decimales = valeur(point + 1, nombre.nb_decimales);
        return true;
    }

    // The coordinate's letter at `p` (below 32): true when it is one of the two.
    bool lettre(unsigned p, char positive, char negative, bool& negative_lue) const {
        if (p >= 32 || (texte_[p] != positive && texte_[p] != negative)) return false;
        negative_lue = texte_[p] == negative;
        return true;
    }

  private:
    const char* texte_;
    std::uint64_t chiffres_, blancs_, points_;
};

template <bool secondes>
[[gnu::always_inline]] inline bool colle_32(const lecture_32& l, unsigned& p, char positive,
                                            char negative, double& valeur) {
    bool negative_lue = false;
    nombre_a_point nombre;
    return l.lettre(p, positive, negative, negative_lue) && l.nombre_a_point_en(p + 1, nombre, p) &&
           valeur_collee<secondes>(nombre, negative_lue, valeur);
}

[[gnu::always_inline]] inline bool a_part_32(const lecture_32& l, unsigned& p, char positive,
                                             char negative, unsigned chiffres_max, double& valeur) {
    bool negative_lue = false;
    if (!l.lettre(p, positive, negative, negative_lue)) return false;
    unsigned nb_degres = l.chiffres(p + 1, chiffres_max);
    if (nb_degres == 0 || !l.blanc(p + 1 + nb_degres)) return false;
    std::uint64_t degres = l.valeur(p + 1, nb_degres);
    nombre_a_point minutes;
    return l.nombre_a_point_en(l.apres_blancs(p + 1 + nb_degres), minutes, p) &&
           valeur_a_part(degres, minutes, negative_lue, valeur);
}

template <bool colles, bool secondes>
[[gnu::always_inline]] inline bool lire_32(const char* texte, double& latitude, double& longitude) {
    lecture_32 l(texte);
    const unsigned debut = l.apres_blancs(1);
    unsigned p = debut;
    if (colles && colle_32<secondes>(l, p, 'N', 'S', latitude)) {
        p = l.apres_blancs(p);
        return colle_32<secondes>(l, p, 'E', 'W', longitude);
    }
    p = debut;
    if (!a_part_32(l, p, 'N', 'S', 2, latitude)) return false;
    p = l.apres_blancs(p);
    return a_part_32(l, p, 'E', 'W', 3, longitude);
}

// The two coordinates of a line in one system: packed ones only when `colles`. Made once for
// each system, so that every division has a constant divisor.
template <bool colles, bool secondes>
bool lire_coordonnees(std::string_view ligne, double& latitude, double& longitude) {
    if (ligne.size() >= 40 && lire_32<colles, secondes>(ligne.data(), latitude, longitude))
        return true;
    curseur c{ligne.data() + 1, ligne.data() + ligne.size()};
    c.sauter_blancs();
    return (colles && lire_colles<secondes>(c, latitude, longitude)) ||
           lire_minutes_a_part(c, latitude, longitude);
}

}  // namespace

std::size_t lire_motif_calcule(const char* texte, systeme_coordonnees systeme, Etape& cellule) {
    switch (systeme) {
        case systeme_coordonnees::degres:
            return motifs_calcules::lire<systeme_coordonnees::degres>(texte, cellule);
        case systeme_coordonnees::degres_minutes:
            return motifs_calcules::lire<systeme_coordonnees::degres_minutes>(texte, cellule);
        case systeme_coordonnees::degres_minutes_secondes:
            return motifs_calcules::lire<systeme_coordonnees::degres_minutes_secondes>(texte,
                                                                                       cellule);
        case systeme_coordonnees::utm_ups:
            break;
    }
    return 0;
}

bool lire_trace_calculee_rapide(std::string_view ligne, systeme_coordonnees systeme,
                                Etape& cellule) {
    if (ligne.empty() || ligne[0] != 'T') return false;
    if (ligne.size() >= 32 && lire_motif_calcule(ligne.data(), systeme, cellule)) return true;
    double latitude = 0, longitude = 0;
    bool lue = false;
    switch (systeme) {
        case systeme_coordonnees::degres:
            lue = lire_coordonnees<false, false>(ligne, latitude, longitude);
            break;
        case systeme_coordonnees::degres_minutes:
            lue = lire_coordonnees<true, false>(ligne, latitude, longitude);
            break;
        case systeme_coordonnees::degres_minutes_secondes:
            lue = lire_coordonnees<true, true>(ligne, latitude, longitude);
            break;
        case systeme_coordonnees::utm_ups:
            break;
    }
    return lue && ecrire_position_calculee(latitude, longitude, cellule);
}

}  // namespace trelvix
