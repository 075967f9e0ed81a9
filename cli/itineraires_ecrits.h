#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/fichiers/operations_fichiers.h"

namespace trelvix::cli {

// The itinéraire files one batch has written, known by what the file system says of them (device
// and inode), not by their names: two names may be one file on a disk that ignores case, or
// through a link. Each is kept with the input that gave it.
class itineraires_ecrits {
  public:
    // The input whose itinéraire `itineraire` is, or nullptr (also when there is no file).
    const std::string* auteur(const std::optional<identite_fichier>& itineraire) const;
    void retenir(const identite_fichier& itineraire, std::string_view entree);

  private:
    std::map<identite_fichier, std::string> auteurs_;
};

}  // namespace trelvix::cli
