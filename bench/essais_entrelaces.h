#pragma once

#include <string>
#include <vector>

namespace trelvix::banc {

// One command of a series measured side by side with others.
struct essai {
    std::vector<std::string> commande;
    std::string sortie;           // the file it writes, removed before each run
    std::string sortie_standard;  // where its standard output goes; thrown away when empty
};

// What a series gave one command.
struct resultat_essai {
    double mediane_secondes = 0;
    double mediane_processeur = 0;  // processor time: less swayed by other programs' load
    long pic_memoire_ko = 0;        // the highest of its runs
};

// Runs every command once to warm the caches, then `repetitions` rounds of each command in
// turn (so that a disturbance of the machine falls on all of them alike); every run must
// succeed. Returns the median time of each command and its peak memory, in order.
std::vector<resultat_essai> mesurer_entrelaces(const std::vector<essai>& essais, int repetitions);

}  // namespace trelvix::banc
