#pragma once

#include <string>

namespace trelvix {

// The folder where /proc names each file this process has open, by its descriptor.
inline constexpr const char* dossier_descripteurs_proc = "/proc/self/fd";

// The path /proc gives the file open as `fd` ("/proc/self/fd/3"): a link the kernel follows to
// that very file, whatever became of its name.
inline std::string chemin_proc(int fd) {
    return std::string(dossier_descripteurs_proc) + '/' + std::to_string(fd);
}

}  // namespace trelvix
