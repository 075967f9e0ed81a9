#pragma once

#include <cstddef>
#include <string>

namespace trelvix::banc {

// How a receiver writes a point's position.
enum class disposition {
    lettres,         // "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416"
    degres_signes,   // "T  +47.8563380 +008.0283022 07-SEP-05 10:12:06 1235"
    degres_minutes,  // "T  N3003.73100 W09136.62100 25-MAY-02 17:06:21 1" (after "U  LAT LON DM")
    degres_minutes_secondes,  // "T  N300343.86 W0913637.26 25-MAY-02 17:06:21 1" (after
                              // "U  LAT LON DMS")
    minutes_a_part,           // "T  N53 34.3182 E010 14.6460 13-JUN-05 07:11:32 38"
};

// The layout's name as the figures print it.
const char* nom_disposition(disposition forme);

// Writes a track as a receiver saves it: a few header lines, then `nombre_points` point
// lines in the given layout (CR LF), all different.
void generer_trace_points(const std::string& chemin, std::size_t nombre_points,
                          disposition forme = disposition::lettres);

// Writes a GPX 1.1 track as a watch saves it: `nombre_points` track points, each with its
// elevation, its time and a heart rate in its extensions, one segment.
void generer_trace_gpx(const std::string& chemin, std::size_t nombre_points);

// Writes a track of one point line `longueur` bytes long (without its line end).
void generer_trace_ligne_longue(const std::string& chemin, std::size_t longueur);

}  // namespace trelvix::banc
