#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace trelvix {

// What the reader tells about a track besides its points: the track-point lines whose
// position no layout recognised (their text was copied as it stands), and the number of
// steps the route got, the first line that named a datum the reader does not know (its
// positions were left as read), and whether positions could not be worked out for want of PROJ.
// Bounded: only the first line numbers are kept, the others counted, and the datum's name is cut to
// 60 bytes.
struct bilan_lecture {
    static constexpr std::size_t lignes_gardees = 10;

    std::array<std::int64_t, lignes_gardees> premieres_non_reconnues{};  // line numbers, from 1
    std::int64_t nb_non_reconnues = 0;
    std::int32_t nb_etapes = 0;
    std::int64_t ligne_datum_inconnu = 0;  // 0: every datum named was known
    std::string datum_inconnu;
    bool sans_proj = false;  // grids or other datums were met, and PROJ could not be loaded
    // GPX points left out for want of a usable position: the first lines, and how many.
    std::array<std::int64_t, lignes_gardees> premiers_points_ignores{};
    std::int64_t nb_points_ignores = 0;

    void noter_datum_inconnu(std::int64_t numero_ligne, std::string_view nom) {
        constexpr std::size_t longueur_gardee = 60;
        if (ligne_datum_inconnu != 0) return;
        ligne_datum_inconnu = numero_ligne;
        while (!nom.empty() && (nom.front() == ' ' || nom.front() == '\t')) nom.remove_prefix(1);
        while (!nom.empty() && (nom.back() == ' ' || nom.back() == '\t')) nom.remove_suffix(1);
        datum_inconnu = nom.substr(0, longueur_gardee);
    }

    void noter_non_reconnue(std::int64_t numero_ligne) {
        if (nb_non_reconnues < static_cast<std::int64_t>(lignes_gardees))
            premieres_non_reconnues[static_cast<std::size_t>(nb_non_reconnues)] = numero_ligne;
        ++nb_non_reconnues;
    }
    void noter_point_ignore(std::int64_t numero_ligne) {
        if (nb_points_ignores < static_cast<std::int64_t>(lignes_gardees))
            premiers_points_ignores[static_cast<std::size_t>(nb_points_ignores)] = numero_ligne;
        ++nb_points_ignores;
    }

    std::size_t nb_lignes_gardees() const {
        return nb_non_reconnues < static_cast<std::int64_t>(lignes_gardees)
                   ? static_cast<std::size_t>(nb_non_reconnues)
                   : lignes_gardees;
    }
};

}  // namespace trelvix
