#pragma once

#include <cmath>
#include <memory>
#include <string_view>

#include "etapes/etape.h"
#include "lecture/champs_ligne.h"
#include "lecture/geodesie.h"
#include "lecture/nombres.h"

namespace trelvix {

// Fills `cellule` with a position worked out from numbers (or moved to WGS 84), when it lies
// within the globe: the lettered layout's widths, 7 decimals ("-30.0621833", "+091.6103500").
// Inlined: the fast readings write every worked-out point with it too.
[[gnu::always_inline]] inline bool ecrire_position_calculee(double latitude, double longitude,
                                                            Etape& cellule) {
    if (!(std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180)) return false;
    cellule.signe_latitude = latitude < 0 ? '-' : 0;
    ecrire_sept_decimales_en_cadre(std::fabs(latitude), cellule.latitude.octets);
    cellule.latitude.longueur = sizeof cellule.latitude.octets;
    cellule.signe = longitude < 0 ? '-' : '+';
    ecrire_sept_decimales_en_cadre(std::fabs(longitude), cellule.longitude.octets);
    cellule.longitude.longueur = sizeof cellule.longitude.octets;
    return true;
}

// How a track writes its numbers, as its "U" line says.
enum class systeme_coordonnees { degres, degres_minutes, degres_minutes_secondes, utm_ups };

// What became of a line's position.
enum class reconnaissance {
    reconnue,      // read by one of the layouts below
    lettree,       // read by the lettered reading, in degrees; lettree_exacte() tells
                   // whether the line is exactly of that layout
    non_reconnue,  // copied as the lettered reading gives it, which may not be a position
};

// The program that wrote the track, when its layout differs from PCX5's: G7ToWin names its
// coordinate layout by an "M DMM", "M DDD" or "M UTM" line and its datum by a "D" line.
enum class producteur { pcx5, g7towin };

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
// - UTM or UPS ("15S 0345695 4312736"), after "U  UTM UPS";
// - CompeGPS's degrees after a one-letter flag, the hemisphere after a degree sign
//   ("A 51.3129500000\xBAN 12.4131666667\xBAE"), whatever the system.
// G7ToWin files (first line "Version 2:G7T") set the system by "M DMM", "M DDD" and
// "M UTM" lines; the datum may be named ("G  WGS 84", "D WGS-72": datums_nommes.h).
// A position worked out from numbers, or moved from another datum to WGS 84, is written
// with the lettered layout's widths and 7 decimals ("-30.0621833", "+091.6103500").
class lecture_positions {
  public:
    lecture_positions() = default;
    // Its geodesy reads the datum where it is: it stays in place.
    lecture_positions(const lecture_positions&) = delete;
    lecture_positions& operator=(const lecture_positions&) = delete;

    // The track's first line: "Version 2:G7T" marks a G7ToWin file.
    void lire_premiere_ligne(std::string_view ligne);
    bool fichier_g7towin() const { return producteur_ == producteur::g7towin; }

    // A line starting with "U" or "M": sets the system or the datum (in a G7ToWin file,
    // "M DMM", "M DDD" and "M UTM" set the system).
    void lire_systeme(std::string_view ligne);
    void lire_datum(std::string_view ligne);

    // A line naming the datum after its letter ("G  European 1950", "D WGS-72"): the
    // positions after it are moved from that datum to WGS 84. A name the table does not
    // hold leaves them as read, as WGS 84 does, and the answer is false.
    bool lire_nom_datum(std::string_view ligne);

    // True when positions are read as written in a PCX5 file: degrees, WGS 84, no shift of
    // any kind (no "M" line with parameters, no datum named other than WGS 84, no other
    // system from a "U" line). Only then may a lettered or signed line's texts be copied
    // without asking the rules below, as lire_trace_rapide() does. Never in a G7ToWin file, whose
    // lettered degrees are read as a layout of their own ("N53.643520 E010.463480" gives those two
    // numbers).
    bool positions_telles_quelles() const {
        return systeme_ == systeme_coordonnees::degres && datum_.est_wgs84() &&
               producteur_ == producteur::pcx5;
    }

    // True when a position worked out from numbers is written as it is worked out: WGS 84
    // in a PCX5 file (no "M" line with parameters, no datum named other than WGS 84, not
    // G7ToWin). Only then may lire_trace_calculee_rapide() read a line first, in systeme().
    bool calculees_sans_decalage() const {
        return datum_.est_wgs84() && producteur_ == producteur::pcx5;
    }
    systeme_coordonnees systeme() const { return systeme_; }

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
    // filled. When it is not, a name holding blanks may stand there ("W  bei D 22959 Lin
    // N53 38.6112 E010 27.8088"): the first run of words after the first that is a position
    // is taken.
    bool lire_route(std::string_view ligne, Etape& cellule);

    // True when a position needed PROJ (a grid, another datum) and the library could not be
    // loaded: such positions were not worked out.
    bool geodesie_manquante() const { return geodesie_ && !geodesie_->disponible(); }

  private:
    bool lire_champs(const champs_ligne& champs, bool lettres_en_degres, Etape& cellule);
    bool lire_degres(const champs_ligne& champs, marques_admises marques, Etape& cellule);
    bool lire_minutes_a_part(const champs_ligne& champs, Etape& cellule);
    bool lire_colles(const champs_ligne& champs, Etape& cellule);
    bool lire_grille(const champs_ligne& champs, Etape& cellule);
    bool lire_compegps(const champs_ligne& champs, Etape& cellule);
    // Shifts to WGS 84 when needed, checks the range and writes the position worked out.
    bool placer(double latitude, double longitude, Etape& cellule);
    geodesie& outils_geodesie();
    void changer_datum(const datum_pcx5& datum);

    systeme_coordonnees systeme_ = systeme_coordonnees::degres;
    std::size_t debut_position_ = 0;  // where the last track point's first word starts
    datum_pcx5 datum_;
    producteur producteur_ = producteur::pcx5;
    std::unique_ptr<geodesie> geodesie_;  // made when a position first needs it
    bool calcul_manque_ = false;          // the line's position was read, not worked out
};

}  // namespace trelvix
