#pragma once

#include <optional>
#include <string_view>

#include "conversion/lecture/champs_ligne.h"
#include "conversion/lecture/systeme_coordonnees.h"

// G7ToWin's files: the first line "Version 2:G7T"; "M DMM", "M DDD" and "M UTM" lines set the
// coordinate layout for the lines after them, as a "U" line does; a "D" line followed by a
// blank names the datum ("D WGS-72"), never "Description: ...". Its lettered degrees are read
// as degrees, never copied by their widths.
namespace trelvix {

inline bool premiere_ligne_g7towin(std::string_view ligne) {
    return ligne.starts_with("Version 2:G7T");
}

// The system an "M" line of a G7ToWin file sets, when it is one of the three.
inline std::optional<systeme_coordonnees> systeme_g7towin(std::string_view ligne) {
    std::string_view disposition = champs_ligne::reste_sans_blancs(ligne);
    if (disposition == "DMM") return systeme_coordonnees::degres_minutes;
    if (disposition == "DDD") return systeme_coordonnees::degres;
    if (disposition == "UTM") return systeme_coordonnees::utm_ups;
    return std::nullopt;
}

inline bool ligne_de_datum_g7towin(std::string_view ligne) {
    return ligne.size() >= 2 && (ligne[1] == ' ' || ligne[1] == '\t');
}

}  // namespace trelvix
