#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace trelvix::banc {

// What one run of a program cost.
struct mesure {
    double secondes = 0;      // wall-clock time
    double processeur = 0;    // processor time, user and system (ru_utime + ru_stime)
    long pic_memoire_ko = 0;  // peak resident memory (ru_maxrss)
    int code = -1;
};

// Runs the program with its arguments (the first is the program itself, looked up in PATH)
// and measures it. Its standard output goes to `sortie_standard` (created or emptied) when
// given, else it is thrown away like its standard error.
mesure mesurer(const std::vector<std::string>& commande, const std::string& sortie_standard = {});

// The instructions a whole run of `cli` converting `trace` executes, counted by callgrind (the
// same count on a loaded machine as on an idle one), its files made in `dossier`; nothing when
// valgrind cannot be run.
std::optional<double> instructions(const std::string& cli, const std::string& trace,
                                   const std::filesystem::path& dossier);

}  // namespace trelvix::banc
