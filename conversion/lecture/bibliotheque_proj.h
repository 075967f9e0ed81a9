#pragma once

#include <geodesic.h>
#include <proj.h>

namespace trelvix {

// The functions of the PROJ library the program uses. The library is loaded the first time
// a track needs it (a grid or another datum), never at start-up: with the libraries it
// brings, loading it would cost every run several times what converting a small track does.
struct fonctions_proj {
    decltype(&proj_context_create) context_create;
    decltype(&proj_context_destroy) context_destroy;
    decltype(&proj_log_level) log_level;
    decltype(&proj_log_func) log_func;
    decltype(&proj_create) create;
    decltype(&proj_destroy) destroy;
    decltype(&proj_trans) trans;
    decltype(&proj_errno) errno_courant;
    decltype(&proj_errno_reset) errno_reset;
    // Distances on the ellipsoid (the summary's).
    decltype(&geod_init) geodesique_init;
    decltype(&geod_inverse) geodesique_inverse;
};

// PROJ's functions, loaded once for the whole process; nothing when the library cannot be
// loaded, and positions that need it are then not recognised.
const fonctions_proj* charger_proj();

}  // namespace trelvix
