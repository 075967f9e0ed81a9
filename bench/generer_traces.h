#pragma once

#include <cstddef>
#include <string>

namespace trelvix::banc {

// Writes a track as a receiver saves it: a few header lines, then `nombre_points` lines
// such as "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416" (CR LF), all different.
void generer_trace_points(const std::string& chemin, std::size_t nombre_points);

// Writes a track of one point line `longueur` bytes long (without its line end).
void generer_trace_ligne_longue(const std::string& chemin, std::size_t longueur);

}  // namespace trelvix::banc
