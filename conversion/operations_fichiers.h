#pragma once

#include <cstddef>
#include <string>

namespace trelvix {

// The operating system's file operations, and nothing else: the one place the program
// touches files. Every failure is thrown at once as erreur_es with its number
// (numeros_erreur.h). Tests put a double in its place to make any operation fail.
class operations_fichiers {
  public:
    using poignee = int;

    virtual ~operations_fichiers() = default;

    // Opens an existing file for reading.
    virtual poignee ouvrir_lecture(const std::string& chemin) = 0;
    // Creates `chemin` empty for writing, or empties an existing file. Refuses, leaving it
    // untouched, a file without any write permission bit (5) and the very file open as
    // `entree` (32).
    virtual poignee creer_ecriture(const std::string& chemin, poignee entree) = 0;
    // Reads at most `taille` bytes; 0 only at the end of the file.
    virtual std::size_t lire(poignee fichier, char* tampon, std::size_t taille) = 0;
    // Writes all `taille` bytes.
    virtual void ecrire(poignee fichier, const char* donnees, std::size_t taille) = 0;
    virtual void fermer(poignee fichier) = 0;
};

// The real operations, over POSIX.
operations_fichiers& operations_posix();

}  // namespace trelvix
