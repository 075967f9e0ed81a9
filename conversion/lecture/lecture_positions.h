#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "conversion/etapes/etape.h"
#include "conversion/lecture/bilan_lecture.h"
#include "conversion/lecture/champs_ligne.h"
#include "conversion/lecture/degres.h"
#include "conversion/lecture/geodesie.h"
#include "conversion/lecture/systeme_coordonnees.h"

namespace trelvix {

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

// The reading of positions through one run by the exact rules: the coordinate system and the
// datum that the "U" and "M" lines set for the lines after them, and the layout each line's
// position takes, each read by its own file:
// - lettered and signed degrees, their texts kept as written (degres.h);
// - degrees and minutes, or degrees, minutes and seconds, packed (colles.h);
// - degrees and minutes apart (minutes_a_part.h);
// - UTM or UPS (grilles.h);
// - CompeGPS's (compegps.h), whatever the system;
// - G7ToWin's files and their "M" lines (g7towin.h).
// The datum may be named ("G  WGS 84", "D WGS-72": datums_nommes.h).
// A position worked out from numbers, or moved from another datum to WGS 84, is written
// with the lettered layout's widths and 7 decimals ("-30.0621833", "+091.6103500").
class lecture_positions {
  public:
    lecture_positions() = default;
    // Its geodesy reads the datum where it is: it stays in place.
    lecture_positions(const lecture_positions&) = delete;
    lecture_positions& operator=(const lecture_positions&) = delete;

    // A line, the `numero_ligne`th, that sets how the positions after it are read: "U" (the
    // system), "M" (the datum, or a G7ToWin file's layout), "V" as the first line, "G" or a
    // G7ToWin file's "D" (a datum by name; one the table does not know goes to `bilan`). Any
    // other line is left alone.
    void lire_reglage(std::string_view ligne, std::int64_t numero_ligne, bilan_lecture* bilan);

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
    // system from a "U" line). Only then is a lettered line's text copied at once by
    // lire_trace(), and may a lettered or signed line be read by lire_trace_rapide(), which
    // takes degrees in that system only. Never in a G7ToWin file, whose lettered degrees are
    // read as a layout of their own ("N53.643520 E010.463480" gives those two numbers).
    bool positions_telles_quelles() const {
        return systeme_ == systeme_coordonnees::degres && datum_.est_wgs84() &&
               producteur_ == producteur::pcx5;
    }

    // True when a position worked out from numbers is written as it is worked out: WGS 84
    // in a PCX5 file (no "M" line with parameters, no datum named other than WGS 84, not
    // G7ToWin). Only then may lire_trace_rapide() read a line first, in systeme().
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
    // is taken. `debut_lu`, when given, gets where in the line the position's words start.
    bool lire_route(std::string_view ligne, Etape& cellule, std::size_t* debut_lu = nullptr);

    // True when a position needed PROJ (a grid, another datum) and the library could not be
    // loaded: such positions were not worked out.
    bool geodesie_manquante() const { return geodesie_ && !geodesie_->disponible(); }

  private:
    // The layouts of the current system, in their order, then CompeGPS's.
    bool lire_champs(const champs_ligne& champs, bool lettres_en_degres, Etape& cellule);
    bool lire_degres_marques(const champs_ligne& champs, marques_admises marques, Etape& cellule);
    bool placer_grille(const champs_ligne& champs, Etape& cellule);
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
