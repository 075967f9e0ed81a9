#pragma once

#include <cstddef>

// Blocks of memory aligned on their own size, each system's way
// (memoire_alignee_posix.cpp, memoire_alignee_windows.cpp, chosen by the CMake list).
namespace trelvix {

// `taille` bytes aligned on `taille` (a power of two); nullptr when there is no memory left.
void* allouer_aligne(std::size_t taille);
// Gives back a block allouer_aligne() gave.
void liberer_aligne(void* bloc);

}  // namespace trelvix
