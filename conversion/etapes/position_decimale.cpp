#include "conversion/etapes/position_decimale.h"

#include <cstring>

namespace trelvix {

namespace {

constexpr std::size_t decimales = 7;

bool chiffre(char c) {
    return c >= '0' && c <= '9';
}

// One coordinate as decimal digits: its whole part without leading zeros, then exactly 7
// decimals; `negatif` when its sign says so.
struct nombre_decimal {
    bool negatif = false;
    char entiers[8];
    std::size_t nb_entiers = 0;
    char fraction[decimales];
};

// Adds one unit of the last decimal, carrying into the whole part; false past 7 whole digits.
bool arrondir_vers_le_haut(nombre_decimal& nombre) {
    for (std::size_t k = decimales; k-- > 0;) {
        if (nombre.fraction[k] != '9') {
            ++nombre.fraction[k];
            return true;
        }
        nombre.fraction[k] = '0';
    }
    for (std::size_t k = nombre.nb_entiers; k-- > 0;) {
        if (nombre.entiers[k] != '9') {
            ++nombre.entiers[k];
            return true;
        }
        nombre.entiers[k] = '0';
    }
    if (nombre.nb_entiers == sizeof nombre.entiers) return false;
    for (std::size_t k = nombre.nb_entiers; k > 0; --k) nombre.entiers[k] = nombre.entiers[k - 1];
    nombre.entiers[0] = '1';
    ++nombre.nb_entiers;
    return true;
}

// The sign `signe` (0, '+' or '-') and the text: at most one sign in all, then digits with an
// optional point, at least one digit.
bool lire_nombre(char signe, std::string_view texte, nombre_decimal& nombre) {
    nombre.negatif = signe == '-';
    if (!texte.empty() && (texte.front() == '+' || texte.front() == '-')) {
        if (signe != 0) return false;
        nombre.negatif = texte.front() == '-';
        texte.remove_prefix(1);
    }
    const std::size_t point = texte.find('.');
    const std::string_view entiers = texte.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : texte.substr(point + 1);
    if (entiers.empty() && fraction.empty()) return false;
    for (char c : entiers)
        if (!chiffre(c)) return false;
    for (char c : fraction)
        if (!chiffre(c)) return false;
    std::size_t premier = 0;
    while (premier + 1 < entiers.size() && entiers[premier] == '0') ++premier;
    for (std::size_t k = premier; k < entiers.size(); ++k) {
        if (nombre.nb_entiers == sizeof nombre.entiers) return false;
        nombre.entiers[nombre.nb_entiers++] = entiers[k];
    }
    if (nombre.nb_entiers == 0) nombre.entiers[nombre.nb_entiers++] = '0';
    for (std::size_t k = 0; k < decimales; ++k)
        nombre.fraction[k] = k < fraction.size() ? fraction[k] : '0';
    // Half a unit of the last decimal or more rounds up.
    if (fraction.size() > decimales && fraction[decimales] >= '5')
        return arrondir_vers_le_haut(nombre);
    return true;
}

// The number's whole part, when at most three digits; -1 otherwise.
int degres_entiers(const nombre_decimal& nombre) {
    if (nombre.nb_entiers > 3) return -1;
    int degres = 0;
    for (std::size_t k = 0; k < nombre.nb_entiers; ++k)
        degres = degres * 10 + (nombre.entiers[k] - '0');
    return degres;
}

bool fraction_nulle(const nombre_decimal& nombre) {
    for (char c : nombre.fraction)
        if (c != '0') return false;
    return true;
}

// Whether the number lies within `limite` degrees of zero, both ends included.
bool dans_la_limite(const nombre_decimal& nombre, int limite) {
    const int degres = degres_entiers(nombre);
    return degres >= 0 && (degres < limite || (degres == limite && fraction_nulle(nombre)));
}

std::size_t ecrire(const nombre_decimal& nombre, char* sortie) {
    std::size_t n = 0;
    const bool zero = nombre.nb_entiers == 1 && nombre.entiers[0] == '0' && fraction_nulle(nombre);
    if (nombre.negatif && !zero) sortie[n++] = '-';
    for (std::size_t k = 0; k < nombre.nb_entiers; ++k) sortie[n++] = nombre.entiers[k];
    sortie[n++] = '.';
    for (char c : nombre.fraction) sortie[n++] = c;
    return n;
}

// The texts as the readers write a worked-out or lettered position: "DD.DDDDDDD" and
// "DDD.DDDDDDD", the latitude's sign from its mark, the longitude's "+" or "-". Read at once:
// only the zeros before the point to leave out, the range and the zero to check.
template <std::size_t N>
bool en_cadre(const texte_court<N>& texte) {
    if (texte.longueur != N) return false;
    bool chiffres = true;
    for (std::size_t k = 0; k < N; ++k)
        chiffres &= k == N - 8 ? texte.octets[k] == '.' : chiffre(texte.octets[k]);
    return chiffres;
}

// Writes the N bytes of `texte` (N - 8 whole digits, the point, 7 decimals) as GPX does:
// no zeros before the first whole digit but the last, "-" when `negatif` and not zero.
template <std::size_t N>
std::size_t ecrire_en_cadre(const char (&texte)[N], bool negatif, char* sortie) {
    std::size_t premier = 0;
    while (premier + 1 < N - 8 && texte[premier] == '0') ++premier;
    bool zero = true;
    for (std::size_t k = premier; k < N; ++k) zero &= texte[k] == '0' || texte[k] == '.';
    std::size_t n = 0;
    if (negatif && !zero) sortie[n++] = '-';
    std::memcpy(sortie + n, texte + premier, N - premier);
    return n + N - premier;
}

// Whether the N - 8 whole digits and the decimals of `texte` are at most `limite` degrees.
template <std::size_t N>
bool en_cadre_dans_la_limite(const char (&texte)[N], int limite) {
    int degres = 0;
    for (std::size_t k = 0; k < N - 8; ++k) degres = degres * 10 + (texte[k] - '0');
    if (degres != limite) return degres < limite;
    for (std::size_t k = N - 7; k < N; ++k)
        if (texte[k] != '0') return false;
    return true;
}

bool lire_en_cadre(const Etape& cellule, position_decimale& position) {
    if (!en_cadre(cellule.latitude) || !en_cadre(cellule.longitude) ||
        (cellule.signe_latitude != 0 && cellule.signe_latitude != '-') ||
        (cellule.signe != '+' && cellule.signe != '-') ||
        !en_cadre_dans_la_limite(cellule.latitude.octets, 90) ||
        !en_cadre_dans_la_limite(cellule.longitude.octets, 180))
        return false;
    const bool meridien_180 = std::memcmp(cellule.longitude.octets, "180", 3) == 0;
    position.longueur_latitude =
        ecrire_en_cadre(cellule.latitude.octets, cellule.signe_latitude == '-', position.latitude);
    position.longueur_longitude = ecrire_en_cadre(
        cellule.longitude.octets, cellule.signe == '-' || meridien_180, position.longitude);
    return true;
}

}  // namespace

bool lire_position_decimale(const Etape& cellule, position_decimale& position) {
    if (lire_en_cadre(cellule, position)) return true;
    nombre_decimal latitude, longitude;
    if (!lire_nombre(cellule.signe_latitude, cellule.latitude.vue(), latitude) ||
        !lire_nombre(cellule.signe, cellule.longitude.vue(), longitude) ||
        !dans_la_limite(latitude, 90) || !dans_la_limite(longitude, 180))
        return false;
    if (degres_entiers(longitude) == 180) longitude.negatif = true;
    position.longueur_latitude = ecrire(latitude, position.latitude);
    position.longueur_longitude = ecrire(longitude, position.longitude);
    return true;
}

}  // namespace trelvix
