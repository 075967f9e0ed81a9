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
    // What the itinéraire leaves aside: the waypoints (GPX "wpt", PCX5 "W" lines outside any
    // route), and the routes of a file that has track points (GPX "rte", PCX5 "R" lines).
    std::int64_t nb_points_de_passage = 0;
    std::int64_t nb_routes_ecartees = 0;
    // The tracks' names: a PCX5 "H  TN" header's, a GPX "trk"'s "name" when the reading takes
    // the details (options_lecture: its text is read only then). Kept per track, not per step;
    // only the first noms_gardes, each cut to 60 bytes.
    struct nom_trace {
        std::uint16_t trace = 0;  // the steps' Etape::trace
        std::string nom;
    };
    static constexpr std::size_t noms_gardes = 16;
    std::array<nom_trace, noms_gardes> noms_traces{};
    std::size_t nb_noms_traces = 0;

    void noter_nom_trace(std::uint16_t trace, std::string_view nom) {
        constexpr std::size_t longueur_gardee = 60;
        if (nb_noms_traces == noms_gardes) return;
        noms_traces[nb_noms_traces++] = {trace,
                                         std::string(sans_blancs(nom).substr(0, longueur_gardee))};
    }

    void noter_datum_inconnu(std::int64_t numero_ligne, std::string_view nom) {
        constexpr std::size_t longueur_gardee = 60;
        if (ligne_datum_inconnu != 0) return;
        ligne_datum_inconnu = numero_ligne;
        while (!nom.empty() && (nom.front() == ' ' || nom.front() == '\t')) nom.remove_prefix(1);
        while (!nom.empty() && (nom.back() == ' ' || nom.back() == '\t')) nom.remove_suffix(1);
        datum_inconnu = nom.substr(0, longueur_gardee);
    }

    void noter_non_reconnue(std::int64_t numero_ligne) {
        noter(premieres_non_reconnues, nb_non_reconnues, numero_ligne);
    }
    void noter_point_ignore(std::int64_t numero_ligne) {
        noter(premiers_points_ignores, nb_points_ignores, numero_ligne);
    }

    // How many of `nombre` lines noted have their number kept.
    static std::size_t gardees(std::int64_t nombre) {
        return nombre < static_cast<std::int64_t>(lignes_gardees) ? static_cast<std::size_t>(nombre)
                                                                  : lignes_gardees;
    }
    std::size_t nb_lignes_gardees() const { return gardees(nb_non_reconnues); }

  private:
    // Without the blanks and line ends around it.
    static std::string_view sans_blancs(std::string_view nom) {
        auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        while (!nom.empty() && blanc(nom.front())) nom.remove_prefix(1);
        while (!nom.empty() && blanc(nom.back())) nom.remove_suffix(1);
        return nom;
    }

    // Keeps the line's number while there is room, and counts it.
    static void noter(std::array<std::int64_t, lignes_gardees>& premieres, std::int64_t& nombre,
                      std::int64_t numero_ligne) {
        if (nombre < static_cast<std::int64_t>(lignes_gardees))
            premieres[static_cast<std::size_t>(nombre)] = numero_ligne;
        ++nombre;
    }
};

}  // namespace trelvix
