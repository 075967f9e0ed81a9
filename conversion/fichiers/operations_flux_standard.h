#pragma once

#ifdef _WIN32
#include "fichiers/operations_windows.h"
#else
#include "fichiers/operations_posix.h"
#endif

namespace trelvix {

#ifdef _WIN32
using operations_systeme_impl = operations_windows_impl;
#else
using operations_systeme_impl = operations_posix_impl;
#endif

// The system's file operations, where the name "-" stands for standard input (reading) or
// standard output (writing). Both are used through a duplicate descriptor, so closing
// never closes the process's own streams; standard output is written directly, never
// emptied first, and is refused (32) when it is the very file being read. A stream that
// was closed when the program started is refused (6).
class operations_flux_standard : public operations_systeme_impl {
  public:
    static constexpr std::string_view nom_flux = "-";

    struct flux_fermes {
        bool entree = false;
        bool sortie = false;
    };

    operations_flux_standard() = default;
    explicit operations_flux_standard(flux_fermes fermes) : fermes_(fermes) {}

    poignee ouvrir_lecture(const std::string& chemin) override;
    poignee creer_ecriture(const std::string& chemin, poignee entree) override;

  private:
    flux_fermes fermes_;
};

}  // namespace trelvix
