#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "conversion/fichiers/operations_fichiers.h"

namespace trelvix {

// The name that stands for standard input (reading) or standard output (writing).
inline constexpr std::string_view nom_flux_standard = "-";

// Which standard streams were closed when the program started.
struct flux_fermes {
    bool entree = false;
    bool sortie = false;
};

// The system's file operations, where the name "-" stands for standard input (reading) or
// standard output (writing). Both are used through a duplicate descriptor, so closing
// never closes the process's own streams; standard output is written directly, never
// emptied first, and is refused (32) when it is the very file being read. A stream that
// was closed when the program started (`fermes`) is refused (6).
std::unique_ptr<operations_fichiers> operations_flux_standard(flux_fermes fermes = {});

// The operations of the system's class `systeme` with the standard streams added: its two
// openings are defined beside that class (posix/operations_flux_standard.cpp,
// windows/operations_flux_standard.cpp).
template <class systeme>
class avec_flux_standard final : public systeme {
  public:
    using poignee = operations_fichiers::poignee;

    explicit avec_flux_standard(flux_fermes fermes) : fermes_(fermes) {}
    poignee ouvrir_lecture(const std::string& chemin) override;
    poignee creer_ecriture(const std::string& chemin, poignee entree) override;

  private:
    flux_fermes fermes_;
};

}  // namespace trelvix
