#include <windows.h>

#include "cli/flux_fermes.h"

namespace trelvix::cli {

namespace {

bool ferme(DWORD flux) {
    HANDLE poignee = ::GetStdHandle(flux);
    return poignee == nullptr || poignee == INVALID_HANDLE_VALUE;
}

}  // namespace

// On Windows a handle the program opens never takes a standard stream's place: a stream the
// program was started without only has to be told apart.
flux_fermes reouvrir_flux_fermes() {
    flux_fermes fermes;
    fermes.entree = ferme(STD_INPUT_HANDLE);
    fermes.sortie = ferme(STD_OUTPUT_HANDLE);
    return fermes;
}

}  // namespace trelvix::cli
