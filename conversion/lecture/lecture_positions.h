#pragma once

#include <memory>
#include <string_view>

#include "ecriture/etape.h"
#include "lecture/champs_ligne.h"
#include "lecture/geodesie.h"

namespace trelvix {

// How a track writes its numbers, as its "U" line says.
enum class systeme_coordonnees { degres, degres_minutes, degres_minutes_secondes, utm_ups };

// What became of a line's position.
enum class reconnaissance {
    reconnue,      // read by one of the layouts below
    lettree,       // read by the lettered reading, in degrees; lettree_exacte() tells
                   // whether the line is exactly of that layout
    non_reconnue,  // copied as the lettered reading gives it, which may not be a position
};

// The marks a layout allows in front of a coordinate's number.
enum class marques_admises {
    lettre,                  // the coordinate's letter only: "N" or "S", "E" or "W"
    signe_ou_aucune,         // "+", "-" or nothing
    signe_lettre_ou_aucune,  // a sign, the coordinate's letter or nothing
};

// Fills `cellule` from the text of one track-point line by the lettered reading, the one every
// position that no layout recognises still gets: the text after "N" or "S" (which adds a "-"),
// at most 10 bytes, and the text after "E" or "W", at most 11 bytes, the letter giving the
// sign; markers are looked for in the line's first 100 bytes.
void lire_position_lettree(std::string_view ligne, Etape& cellule);

// The reading of positions through one run: the coordinate system and the datum that the
// "U" and "M" lines set for the lines after them, and the layouts a position may take:
// - degrees with an optional sign ("+47.8563380 +008.0283022"), in degrees: the texts are
//   kept as written;
// - degrees and minutes packed ("N3003.73100 W09136.62100"), or degrees, minutes and
//   seconds packed ("N300343.86 W0913637.26"), after "U  LAT LON DM" or "U  LAT LON DMS";
// - degrees and minutes apart ("N53 34.3182 E010 14.6460"), in any system but UTM;
// - UTM or UPS ("15S 0345695 4312736"), after "U  UTM UPS".
// A position worked out from numbers, or moved from another datum to WGS 84, is written
// with the lettered layout's widths and 7 decimals ("-30.0621833", "+091.6103500").
class lecture_positions {
  public:
    lecture_positions() = default;
    // Its geodesy reads the datum where it is: it stays in place.
    lecture_positions(const lecture_positions&) = delete;
    lecture_positions& operator=(const lecture_positions&) = delete;

    // A line starting with "U" or "M": sets the system or the datum.
    void lire_systeme(std::string_view ligne);
    void lire_datum(std::string_view ligne);

    // True when positions are read as written, in degrees under WGS 84: the state in which
    // lire_trace_rapide() may read a track-point line before the rules below.
    bool positions_telles_quelles() const {
        return systeme_ == systeme_coordonnees::degres && datum_.est_wgs84();
    }

    // A line starting with "T": `cellule` gets its position. A position no layout
    // recognises is read as the lettered layout "N45.1234567 E006.1234567" always was
    // (lire_position_lettree); in degrees, such a line may be of that very layout (the
    // answer is then `lettree`), and under a datum other than WGS 84 a lettered position is
    // moved to WGS 84 like the other layouts.
    reconnaissance lire_trace(std::string_view ligne, Etape& cellule);

    // For the line lire_trace() has just read as `lettree`: true when the lettered reading
    // gave `cellule` exactly the two numbers of the line's first words,
    // "N45.1234567 E006.1234567", a latitude of at most 90 and a longitude of at most 180.
    // Worth its cost only when a report tells which lines were not recognised.
    bool lettree_exacte(std::string_view ligne, const Etape& cellule) const;

    // A line starting with "W": true when its position, from its 10th byte on, is
    // recognised, lettered degrees included ("N53.5694885 E010.0320044"); `cellule` is then
    // filled.
    bool lire_route(std::string_view ligne, Etape& cellule);

  private:
    bool lire_champs(const champs_ligne& champs, bool lettres_en_degres, Etape& cellule);
    bool lire_degres(const champs_ligne& champs, marques_admises marques, Etape& cellule);
    bool lire_minutes_a_part(const champs_ligne& champs, Etape& cellule);
    bool lire_colles(const champs_ligne& champs, Etape& cellule);
    bool lire_grille(const champs_ligne& champs, Etape& cellule);
    // Shifts to WGS 84 when needed, checks the range and writes the position worked out.
    bool placer(double latitude, double longitude, Etape& cellule);
    geodesie& outils_geodesie();

    systeme_coordonnees systeme_ = systeme_coordonnees::degres;
    std::size_t debut_position_ = 0;  // where the last track point's first word starts
    datum_pcx5 datum_;
    std::unique_ptr<geodesie> geodesie_;  // made when a position first needs it
};

}  // namespace trelvix
