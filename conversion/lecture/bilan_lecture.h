#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace trelvix {

// What the reader tells about a track besides its points: the track-point lines whose
// position no layout recognised (their text was copied as it stands), and the number of
// steps the route got. Bounded: only the first line numbers are kept, the others counted.
struct bilan_lecture {
    static constexpr std::size_t lignes_gardees = 10;

    std::array<std::int64_t, lignes_gardees> premieres_non_reconnues{};  // line numbers, from 1
    std::int64_t nb_non_reconnues = 0;
    std::int32_t nb_etapes = 0;

    void noter_non_reconnue(std::int64_t numero_ligne) {
        if (nb_non_reconnues < static_cast<std::int64_t>(lignes_gardees))
            premieres_non_reconnues[static_cast<std::size_t>(nb_non_reconnues)] = numero_ligne;
        ++nb_non_reconnues;
    }
    std::size_t nb_lignes_gardees() const {
        return nb_non_reconnues < static_cast<std::int64_t>(lignes_gardees)
                   ? static_cast<std::size_t>(nb_non_reconnues)
                   : lignes_gardees;
    }
};

}  // namespace trelvix
