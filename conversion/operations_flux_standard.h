#pragma once

#include "operations_posix.h"

namespace trelvix {

// The POSIX operations, where the name "-" stands for standard input (reading) or
// standard output (writing). Both are used through a duplicate descriptor, so closing
// never closes the process's own streams; standard output is never emptied first, and is
// refused (32) when it is the very file being read.
class operations_flux_standard : public operations_posix_impl {
  public:
    static constexpr std::string_view nom_flux = "-";

    poignee ouvrir_lecture(const std::string& chemin) override;
    poignee creer_ecriture(const std::string& chemin, poignee entree) override;
};

}  // namespace trelvix
