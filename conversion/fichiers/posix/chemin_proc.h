#pragma once

#include <cstdio>
#include <string>

namespace trelvix {

// The folder where /proc names each file this process has open, by its descriptor.
inline constexpr const char* dossier_descripteurs_proc = "/proc/self/fd";

// The path /proc gives the file open as `fd` ("/proc/self/fd/3"): a link the kernel follows to
// that very file, whatever became of its name. Formatted into a buffer of known size, a write
// the hardened build (_FORTIFY_SOURCE) checks.
inline std::string chemin_proc(int fd) {
    char chemin[64];
    std::snprintf(chemin, sizeof chemin, "%s/%d", dossier_descripteurs_proc, fd);
    return chemin;
}

}  // namespace trelvix
