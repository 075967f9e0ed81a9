#pragma once

#include <cstddef>
#include <string>

namespace trelvix::essais {

// Every line of a generated track is this long, CR LF included: a divisor of the reader's
// block size, so block ends fall where a test wants them.
inline constexpr std::size_t longueur_ligne_generee = 64;

// A realistic track of `nombre` point lines, each of longueur_ligne_generee bytes.
std::string piste_de_points(std::size_t nombre);

}  // namespace trelvix::essais
