#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "conversion/lecture/lecture_positions.h"
#include "conversion/lecture/lecture_rapide.h"
#include "tests/conversion/etapes_lues.h"

namespace trelvix::essais {

// How many lines a fast reading took, and how many it left to the exact rules.
struct bilan_comparaison {
    std::size_t rapides = 0;
    std::size_t renvoyees = 0;
};

// Compares the fast reading of `ligne` after the "U" line `systeme` with the exact rules: a
// line it takes gets exactly the cell the rules give it, with nothing left to report (a
// lettered line is then of its layout to the letter); a line it leaves keeps its cell
// untouched. Counts which way it went.
inline void comparer(const std::string& ligne, const std::string& systeme,
                     bilan_comparaison& bilan) {
    lecture_positions lecture;
    lecture.lire_systeme(systeme);
    Etape rapide;
    if (!lire_trace_rapide(ligne, lecture.systeme(), rapide)) {
        ++bilan.renvoyees;
        EXPECT_EQ(decrire(rapide), decrire(Etape{})) << "cell touched: [" << ligne << "]";
        return;
    }
    ++bilan.rapides;
    Etape exacte;
    reconnaissance lue = lecture.lire_trace(ligne, exacte);
    EXPECT_TRUE(lue == reconnaissance::reconnue ||
                (lue == reconnaissance::lettree && lecture.lettree_exacte(ligne, exacte)))
        << systeme << " [" << ligne << "]";
    EXPECT_EQ(decrire(rapide), decrire(exacte)) << systeme << " [" << ligne << "]";
}

}  // namespace trelvix::essais
