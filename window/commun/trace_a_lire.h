#pragma once

#include <string>

namespace trelvix {

// Whether the preview may read the track at `chemin` before the conversion does: anything but
// a named pipe or a device, which reading would wait on or take from the conversion (a file, a
// folder or a missing path is read, or said to fail, as Exporter would). Each system's own
// (posix/trace_a_lire.cpp, windows/trace_a_lire.cpp).
bool trace_a_lire(const std::string& chemin);

}  // namespace trelvix
