#pragma once

#include <unistd.h>

#include "conversion/fichiers/possession.h"

namespace trelvix {

struct regles_descripteur {
    static int aucune() { return -1; }
    static bool valide(int fd) { return fd >= 0; }
    static void fermer(int fd) { ::close(fd); }
};

// A file descriptor closed when the object goes, unless it was closed or handed on before.
class descripteur : public possession<regles_descripteur> {
  public:
    using possession::possession;

    int fd() const { return get(); }
};

}  // namespace trelvix
