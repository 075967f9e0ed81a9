// Numbers read and written without the general routines give exactly what those give.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "conversion/lecture/colles.h"
#include "conversion/lecture/nombres.h"

namespace trelvix {
namespace {

std::string par_to_chars(double valeur) {
    char texte[48];
    return {texte,
            std::to_chars(texte, texte + sizeof texte, valeur, std::chars_format::fixed, 7).ptr};
}

std::string par_ecrire(double valeur) {
    char texte[48];
    return {texte, ecrire_sept_decimales(valeur, texte)};
}

// Values that matter: exact halves of the seventh decimal (odd multiples of 2^-8 and below),
// the doubles next to the halves, the ends of the range, the limit of the quick way; then a
// million values spread over the degrees.
TEST(nombres, sept_decimales_comme_to_chars) {
    std::vector<double> valeurs = {
        0,           0x1p-7, 0x1p-8,       3 * 0x1p-8, 0.00000005,    0.5,  1,     59.99999995,
        89.99999995, 90,     179.99999995, 180,        1023.99999999, 1024, 1e-300};
    for (int impair = 1; impair < 2048; impair += 2) valeurs.push_back(impair * 0x1p-8);
    std::mt19937_64 hasard(2026);
    for (int k = 0; k < 20000; ++k) {
        double demi = (static_cast<double>(hasard() % 1800000000) + 0.5) / 1e7;
        valeurs.push_back(demi);
        valeurs.push_back(std::nextafter(demi, 0.0));
        valeurs.push_back(std::nextafter(demi, 1000.0));
    }
    std::uniform_real_distribution<double> degres(0, 180);
    for (int k = 0; k < 1000000; ++k) valeurs.push_back(degres(hasard));
    int differences = 0;
    for (double v : valeurs)
        if (par_ecrire(v) != par_to_chars(v) && ++differences <= 5)
            ADD_FAILURE() << std::hexfloat << v << ": " << par_ecrire(v) << " / "
                          << par_to_chars(v);
    EXPECT_EQ(differences, 0);
}

// Packed degrees and minutes with up to 16 digits, read as from_chars reads each part.
TEST(nombres, minutes_collees_comme_from_chars) {
    std::mt19937_64 hasard(15);
    auto attendu = [](const std::string& texte) {
        std::size_t point = texte.find('.');
        std::size_t entiers = point == std::string::npos ? texte.size() : point;
        double minutes = 0, degres = 0;
        std::from_chars(texte.data() + entiers - 2, texte.data() + texte.size(), minutes,
                        std::chars_format::fixed);
        if (entiers > 2)
            std::from_chars(texte.data(), texte.data() + entiers - 2, degres,
                            std::chars_format::fixed);
        return degres + minutes / 60;
    };
    int differences = 0;
    for (int k = 0; k < 300000; ++k) {
        std::string texte = std::to_string(hasard() % 180) + (hasard() % 2 ? "0" : "") +
                            std::to_string(hasard() % 6) + std::to_string(hasard() % 10);
        std::size_t decimales = hasard() % 14;
        if (decimales) {
            texte += '.';
            for (std::size_t d = 0; d < decimales; ++d)
                texte += static_cast<char>('0' + hasard() % 10);
        }
        std::optional<double> lu = degres_minutes_colles(texte);
        ASSERT_TRUE(lu) << texte;
        if (*lu != attendu(texte) && ++differences <= 5) ADD_FAILURE() << texte;
    }
    EXPECT_EQ(differences, 0);
}

// The text of ecrire_sept_decimales() in `N` bytes, zeros in front or cut, as positions worked
// out from numbers were always framed.
template <std::size_t N>
std::string par_le_texte_en_cadre(double valeur) {
    std::string texte = par_ecrire(valeur);
    if (texte.size() < N) texte.insert(0, N - texte.size(), '0');
    return texte.substr(0, N);
}

template <std::size_t N>
std::string en_cadre(double valeur) {
    char cadre[N];
    ecrire_sept_decimales_en_cadre(valeur, cadre);
    return {cadre, N};
}

// The framed writer gives the same bytes as the text framed afterwards: at 0 and below 2^-7,
// at the exact halves of the seventh decimal and the doubles beside them, around every
// 10^-7 step near the ends (0, 90, 100, 180, 1024), beyond the frame's width, and on two
// million values over the degrees.
TEST(nombres, sept_decimales_en_cadre_comme_le_texte_cadre) {
    std::vector<double> valeurs = {0,
                                   1e-300,
                                   0x1p-7,
                                   std::nextafter(0x1p-7, 0.0),
                                   0x1p-8,
                                   1e-7,
                                   5e-8,
                                   90,
                                   180,
                                   99.99999995,
                                   99.99999994,
                                   999.99999995,
                                   1023.99999999,
                                   1024,
                                   1e6};
    for (int impair = 1; impair < 2 * 1024 * 256; impair += 2) valeurs.push_back(impair * 0x1p-8);
    std::mt19937_64 hasard(24);
    for (int k = 0; k < 200000; ++k) {
        double demi = (static_cast<double>(hasard() % 1800000000) + 0.5) / 1e7;
        valeurs.push_back(demi);
        valeurs.push_back(std::nextafter(demi, 0.0));
        valeurs.push_back(std::nextafter(demi, 1000.0));
    }
    for (double bout : {0.0, 0x1p-7, 1.0, 90.0, 100.0, 180.0, 1000.0, 1024.0})
        for (int pas = -2000; pas <= 2000; ++pas) {
            double v = bout + pas * 1e-7;
            if (v < 0) continue;
            valeurs.push_back(v);
            valeurs.push_back(std::nextafter(v, 0.0));
            valeurs.push_back(std::nextafter(v, 2000.0));
        }
    std::uniform_real_distribution<double> degres(0, 180);
    for (int k = 0; k < 2000000; ++k) valeurs.push_back(degres(hasard));
    int differences = 0;
    for (double v : valeurs) {
        if (en_cadre<10>(v) != par_le_texte_en_cadre<10>(v) && ++differences <= 5)
            ADD_FAILURE() << std::hexfloat << v << ": " << en_cadre<10>(v) << " / "
                          << par_le_texte_en_cadre<10>(v);
        if (en_cadre<11>(v) != par_le_texte_en_cadre<11>(v) && ++differences <= 5)
            ADD_FAILURE() << std::hexfloat << v << ": " << en_cadre<11>(v) << " / "
                          << par_le_texte_en_cadre<11>(v);
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(valeurs.size(), 2900000u);
}

}  // namespace
}  // namespace trelvix
