#include "conversion/lecture/nombres.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace trelvix {

namespace {

bool est_chiffre(char c) {
    return c >= '0' && c <= '9';
}

std::size_t nombre_de_chiffres(std::string_view texte, std::size_t depuis) {
    std::size_t p = depuis;
    while (p < texte.size() && est_chiffre(texte[p])) ++p;
    return p - depuis;
}

}  // namespace

// Both ends of the point need a digit: "45.5" gives 2 and "45" gives 2, while ".5", "45." and
// "45.5x" give nothing.
std::optional<std::size_t> partie_entiere(std::string_view texte) {
    std::size_t entiers = nombre_de_chiffres(texte, 0);
    if (entiers == 0) return std::nullopt;
    if (entiers == texte.size()) return entiers;
    if (texte[entiers] != '.') return std::nullopt;
    std::size_t decimales = nombre_de_chiffres(texte, entiers + 1);
    if (decimales == 0 || entiers + 1 + decimales != texte.size()) return std::nullopt;
    return entiers;
}

double valeur_chiffres(std::string_view chiffres) {
    if (chiffres.empty()) return 0;
    // Sixteen characters are 15 digits and a point, the most that en_decimal() gets exactly; 16
    // digits without a point fall through to from_chars.
    if (chiffres.size() <= 16) {
        std::uint64_t entier = 0;
        std::size_t decimales = 0;
        bool point = false;
        for (char c : chiffres) {
            if (c == '.') {
                point = true;
                continue;
            }
            entier = entier * 10 + static_cast<std::uint64_t>(c - '0');
            // Adds 1 only once the point is passed: "53.25" ends as 5325 with 2 decimals.
            decimales += point;
        }
        if (chiffres.size() - point <= 15)
            return en_decimal(static_cast<std::int64_t>(entier), static_cast<unsigned>(decimales));
    }
    double resultat = 0;
    auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(),
                                         resultat, std::chars_format::fixed);
    // Too large for a double: no coordinate is that large, every range refuses it.
    return erreur == std::errc() ? resultat : HUGE_VAL;
}

std::optional<double> valeur_decimale(std::string_view texte) {
    if (!partie_entiere(texte)) return std::nullopt;
    return valeur_chiffres(texte);
}

bool decimale_au_plus(std::string_view texte, unsigned limite) {
    // One pass: this serves every point of the most common layout.
    std::size_t p = 0;
    unsigned entier = 0;
    for (; p < texte.size() && est_chiffre(texte[p]); ++p) {
        entier = entier * 10 + static_cast<unsigned>(texte[p] - '0');
        // Leaving here also keeps `entier` from overflowing, however long the text; leading zeros
        // cost nothing.
        if (entier > limite) return false;
    }
    if (p == 0) return false;
    if (p == texte.size()) return true;
    if (texte[p] != '.' || p + 1 == texte.size()) return false;
    std::size_t decimales = p + 1;
    for (p = decimales; p < texte.size(); ++p)
        if (!est_chiffre(texte[p])) return false;
    if (entier < limite) return true;
    // The whole part equals the limit, so only zero decimals pass: for 180, "180.000" does and
    // "180.001" does not.
    return texte.find_first_not_of('0', decimales) == std::string_view::npos;
}

// The value times 10^7, rounded: the product's rounding is undone with a fused multiply-add,
// exact here (from 2^-7 up, the product's bits lie within 53 of the units), so the exact
// value decides. An exact half, or a value out of that range, goes to std::to_chars.
char* ecrire_sept_decimales(double valeur, char* sortie) {
    constexpr double echelle = 1e7;
    // Written as a negation so that a NaN takes this way too.
    if (!(valeur >= 0x1p-7 && valeur < 1024))
        return std::to_chars(sortie, sortie + 48, valeur, std::chars_format::fixed, 7).ptr;
    auto arrondi = static_cast<std::int64_t>(std::llround(valeur * echelle));
    double reste = std::fma(valeur, echelle, -static_cast<double>(arrondi));
    if (reste == 0.5 || reste == -0.5)
        return std::to_chars(sortie, sortie + 48, valeur, std::chars_format::fixed, 7).ptr;
    // `reste` is the exact distance from the integer chosen; beyond a half, the rounded product
    // had led to the wrong neighbour.
    arrondi += reste > 0.5 ? 1 : reste < -0.5 ? -1 : 0;
    auto entier = static_cast<std::uint64_t>(arrondi / 10000000);
    auto decimales = static_cast<std::uint64_t>(arrondi % 10000000);
    char* fin = std::to_chars(sortie, sortie + 20, entier).ptr;
    *fin = '.';
    // Filled from the right so that inner zeros stay: 500000 gives ".0500000".
    for (int k = 7; k >= 1; --k) {
        fin[k] = static_cast<char>('0' + decimales % 10);
        decimales /= 10;
    }
    return fin + 8;
}

void ecrire_sept_decimales_en_cadre_par_le_texte(double valeur, char* sortie, std::size_t largeur) {
    char chiffres[48];
    auto longueur = static_cast<std::size_t>(ecrire_sept_decimales(valeur, chiffres) - chiffres);
    // "6.1234567" in 11 bytes gets two zeros, "006.1234567".
    std::size_t zeros = longueur < largeur ? largeur - longueur : 0;
    for (std::size_t k = 0; k < zeros; ++k) sortie[k] = '0';
    for (std::size_t k = zeros; k < largeur; ++k) sortie[k] = chiffres[k - zeros];
}

std::optional<double> valeur_reelle(std::string_view texte) {
    if (texte.starts_with('+')) {
        texte.remove_prefix(1);
        // from_chars takes no "+", hence its removal, but would then read "+-1" as -1.
        if (texte.starts_with('-')) return std::nullopt;
    }
    double resultat = 0;
    auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), resultat);
    // The whole text must be consumed, and the "inf" and "nan" that from_chars accepts are
    // refused.
    if (erreur != std::errc() || fin != texte.data() + texte.size() || !std::isfinite(resultat))
        return std::nullopt;
    return resultat;
}

}  // namespace trelvix
