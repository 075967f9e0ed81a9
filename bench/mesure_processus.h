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

// The instructions a whole run of `commande` executes (its first word the program), counted
// by callgrind (the same count on a loaded machine as on an idle one), its files made in
// `dossier` under names starting with `nom` (so that several counts may run at once); nothing
// when valgrind cannot be run or the command fails.
std::optional<double> instructions_commande(const std::vector<std::string>& commande,
                                            const std::filesystem::path& dossier,
                                            const std::string& nom = "cg");

// The same for `cli` converting `trace` with `options` before it; the itinéraire is written in
// `dossier` and removed.
std::optional<double> instructions(const std::string& cli, const std::string& trace,
                                   const std::filesystem::path& dossier,
                                   const std::vector<std::string>& options = {},
                                   const std::string& nom = "cg");

}  // namespace trelvix::banc
