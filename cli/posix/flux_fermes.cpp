#include "cli/flux_fermes.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

namespace trelvix::cli {

namespace {

// Reopens `fd` on /dev/null when it is closed; true when it was.
bool reouvrir_si_ferme(int fd) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) return false;
    // The lowest free number is `fd` itself, the lower ones being open.
    int nul = ::open("/dev/null", O_RDWR | O_NOCTTY);
    if (nul >= 0 && nul != fd) ::close(nul);
    return true;
}

}  // namespace

flux_fermes reouvrir_flux_fermes() {
    flux_fermes fermes;
    fermes.entree = reouvrir_si_ferme(STDIN_FILENO);
    fermes.sortie = reouvrir_si_ferme(STDOUT_FILENO);
    reouvrir_si_ferme(STDERR_FILENO);
    return fermes;
}

}  // namespace trelvix::cli
