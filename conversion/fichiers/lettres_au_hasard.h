#pragma once

#include <cstddef>
#include <string>

namespace trelvix {

// `nombre` small letters and digits drawn at random: the part of a new file's name that keeps
// it from meeting another run's.
std::string lettres_au_hasard(std::size_t nombre);

// Fills `octets` with `nombre` bytes from the system's random source (posix/octets_au_hasard.cpp,
// windows/octets_au_hasard.cpp); it never fails and never waits.
void octets_au_hasard(unsigned char* octets, std::size_t nombre);

}  // namespace trelvix
