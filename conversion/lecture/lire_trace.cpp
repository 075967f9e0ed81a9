#include "lecture/lire_trace.h"

#include "lecture/lire_gpx.h"
#include "lecture/lire_pcx5.h"

namespace trelvix {

namespace {

// The file's first 512 bytes decide: no program writes more blanks than that before a
// document.
constexpr std::size_t octets_regardes = 512;

// Whether `octets`, the file's first bytes, say XML.
bool commence_en_xml(std::string_view octets) {
    constexpr std::string_view marque_utf8 = "\xEF\xBB\xBF";
    if (octets.starts_with(marque_utf8)) octets.remove_prefix(marque_utf8.size());
    const std::size_t debut = octets.find_first_not_of(" \t\r\n");
    if (debut == std::string_view::npos) return false;
    octets.remove_prefix(debut);
    return octets.starts_with("<?xml") || octets.starts_with("<gpx");
}

}  // namespace

void lire_trace(fichier_entree& entree, destination_etapes& destination, bilan_lecture* bilan) {
    if (commence_en_xml(entree.premiers_octets(octets_regardes)))
        lire_GPX(entree, destination, bilan);
    else
        lire_PCX5(entree, destination, bilan);
}

}  // namespace trelvix
