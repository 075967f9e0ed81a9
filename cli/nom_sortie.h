#pragma once

#include <string>
#include <string_view>

#include "programmes/extension_itineraire.h"

namespace trelvix::cli {

// The itinéraire file's name for the track `entree` in a batch: its last path component, with
// ".rdn" in place of its extension (from its last "."), or with ".rdn" appended when it
// has none. A leading "." starts no extension (".trace" gives ".trace.rdn").
// `extension`: ".gpx" for a GPX.
std::string nom_sortie(std::string_view entree, std::string_view extension = extension_itineraire);

// The itinéraire of one of several tracks beside `sortie`: "-" and `suffixe` put before
// `sortie`'s ending `extension` (".rdn"; letters in either case), or after `sortie` when it
// does not end so: "itineraire.rdn", "2" give "itineraire-2.rdn".
std::string nom_avec_suffixe(std::string_view sortie, std::string_view suffixe,
                             std::string_view extension);

// `nom` inside `dossier`, with one "/" between them.
std::string chemin_dans_dossier(std::string_view dossier, std::string_view nom);

}  // namespace trelvix::cli
