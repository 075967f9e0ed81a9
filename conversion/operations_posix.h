/*
 * Declares the file operations over POSIX, where a handle is the file descriptor itself.
 */
#pragma once

#include "operations_fichiers.h"

namespace trelvix {

// The file operations over POSIX open/read/write/close/fstat.
class operations_posix_impl : public operations_fichiers {
  public:
    poignee ouvrir_lecture(const std::string& chemin) override;
    // A negative `entree` skips the comparison with the input.
    poignee creer_ecriture(const std::string& chemin, poignee entree) override;
    // May return fewer bytes than asked before the end.
    std::size_t lire(poignee fichier, char* tampon, std::size_t taille) override;
    void ecrire(poignee fichier, const char* donnees, std::size_t taille) override;
    void fermer(poignee fichier) override;
};

}  // namespace trelvix
