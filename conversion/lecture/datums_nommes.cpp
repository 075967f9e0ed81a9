#include "conversion/lecture/datums_nommes.h"

#include <array>
#include <string>

namespace trelvix {

namespace {

struct datum_connu {
    std::array<std::string_view, 6> noms;  // as compared: lower case, letters and digits only
    datum_pcx5 parametres;
};

// Molodensky parameters of the DMA / NIMA datum table (TR 8350.2, Appendix B: DA, DF, then
// DX DY DZ), the convention of the "M" line. NTF is not in that table: IGN's three-parameter
// shift (EPSG 1193) on the Clarke 1880 (IGN) ellipsoid, a = 6378249.2 m, 1/f = 293.4660213.
// Potsdam/Rauenberg (DHDN): the Bessel 1841 ellipsoid of the same table with the
// three-parameter mean shift the receivers use for Germany (606, 23, 413).
constexpr std::array<datum_connu, 8> datums_connus{{
    {{"wgs84"}, {0, 0, 0, 0, 0}},
    {{"wgs72"}, {2, 0.3121057e-7, 0, 0, 4.5}},
    {{"european1950", "european1950mean", "ed50"}, {-251, -0.14192702e-4, -87, -98, -121}},
    {{"nad27conus", "nad27", "northamerican1927conus"}, {-69.4, -0.37264639e-4, -8, 160, 176}},
    {{"nad83", "northamerican1983"}, {0, -0.16e-10, 0, 0, 0}},
    {{"osgb36", "ordnancesurveygreatbritain1936", "ordsrvygrtbritn"},
     {573.604, 0.11960023e-4, 375, -111, 431}},
    {{"ntf", "nouvelletriangulationfrancaise"}, {-112.2, -0.54738855e-4, -168, -60, 320}},
    {{"potsdamrauenberg", "potsdamrauenbergdhdn", "potsdam", "rauenberg", "dhdn"},
     {739.845, 0.10037483e-4, 606, 23, 413}},
}};

// Letters in lower case and digits; everything else left out. Nothing when the name is
// longer than any in the table could be.
std::optional<std::string> nom_compare(std::string_view nom) {
    constexpr std::size_t longueur_max = 64;
    std::string resultat;
    for (char c : nom) {
        if (c >= 'A' && c <= 'Z')
            resultat += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            resultat += c;
        else if (c != ' ' && c != '\t' && c != '-' && c != '/' && c != '_' && c != '(' &&
                 c != ')' && c != '.')
            return std::nullopt;  // a byte no datum name holds
        if (resultat.size() > longueur_max) return std::nullopt;
    }
    return resultat;
}

}  // namespace

std::optional<datum_pcx5> datum_nomme(std::string_view nom) {
    std::optional<std::string> compare = nom_compare(nom);
    if (!compare || compare->empty()) return std::nullopt;
    for (const datum_connu& datum : datums_connus)
        for (std::string_view connu : datum.noms)
            if (!connu.empty() && connu == *compare) return datum.parametres;
    return std::nullopt;
}

}  // namespace trelvix
