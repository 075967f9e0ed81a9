#pragma once

#include <string>
#include <vector>

namespace trelvix::cli {

// Windows shells hand "*" and "?" to the program as they were typed: each name holding one
// in its last part gives the files of its folder that match, sorted by name, with the folder
// part kept as typed ("traces\*.trk" gives "traces\a.trk" ...); a name with no match stays
// as it is, so that it is reported as missing. Folders do not match.
std::vector<std::string> developper_jokers(const std::vector<std::string>& noms);

}  // namespace trelvix::cli
