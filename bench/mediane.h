#pragma once

#include <algorithm>
#include <vector>

namespace trelvix::banc {

// The middle value of a series; with an even count, the mean of the two middle ones.
inline double mediane(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    std::size_t milieu = valeurs.size() / 2;
    return valeurs.size() % 2 ? valeurs[milieu] : (valeurs[milieu - 1] + valeurs[milieu]) / 2;
}

}  // namespace trelvix::banc
