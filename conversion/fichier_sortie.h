#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "operations_fichiers.h"

namespace trelvix {

// A route file created for writing, written through a buffer. valider() writes out the rest
// and puts the route in place at its path, on the device; fermer() closes. Closed or
// destroyed before valider() (a run stopping on a failure), it is given up: the file at the
// path stays as it was.
class fichier_sortie {
  public:
    static constexpr std::size_t taille_tampon = 256 * 1024;

    // Creates `chemin`; `entree` is the open input, which it must not be.
    fichier_sortie(operations_fichiers& operations, const std::string& chemin,
                   operations_fichiers::poignee entree);
    ~fichier_sortie();
    fichier_sortie(const fichier_sortie&) = delete;
    fichier_sortie& operator=(const fichier_sortie&) = delete;

    void ecrire(std::string_view donnees);
    void valider();
    void fermer();

  private:
    void ecrire_directement(const char* donnees, std::size_t taille);
    void vider();

    operations_fichiers& operations_;
    std::unique_ptr<char[]> tampon_;  // before poignee_: allocated before the file is created
    operations_fichiers::poignee poignee_;
    std::size_t rempli_ = 0;
    bool ouvert_ = true;
};

}  // namespace trelvix
