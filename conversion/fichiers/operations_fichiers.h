#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace trelvix {

// What the file system says identifies a file: its device and its inode.
struct identite_fichier {
    std::uint64_t appareil = 0;
    std::uint64_t numero = 0;
    auto operator<=>(const identite_fichier&) const = default;
};

// Reads at most `taille` bytes of a file from `position`; 0 only past its end.
using lecteur_remplace =
    std::function<std::size_t(char* tampon, std::size_t taille, std::uint64_t position)>;
// Says, from above the file layer, whether the file an output would take the place of may be
// replaced, reading it through the reader given.
using examen_remplace = std::function<bool(const lecteur_remplace& lire)>;

// The operating system's file operations, and nothing else: the one place the program
// touches files. Every failure is thrown at once as erreur_es with its number
// (numeros_erreur.h). Tests put a double in its place to make any operation fail.
//
// An output that is a regular file is replaced whole or not at all: the itinéraire is written
// to a new file beside it, which takes the output's place only in valider(). An output
// closed before valider() is given up: the file at its path stays as it was and nothing of
// the new one remains.
class operations_fichiers {
  public:
    using poignee = int;

    virtual ~operations_fichiers() = default;

    // Opens an existing file for reading.
    virtual poignee ouvrir_lecture(const std::string& chemin) = 0;
    // Prepares the output `chemin` for writing, leaving the file at that path as it is.
    // Refuses a folder (5), a file without any write permission bit (5) and the very file
    // open as `entree` (32).
    virtual poignee creer_ecriture(const std::string& chemin, poignee entree) = 0;
    // Reads at most `taille` bytes; 0 only at the end of the file.
    virtual std::size_t lire(poignee fichier, char* tampon, std::size_t taille) = 0;
    // Checks that the input was not changed while it was read (its size, modification or
    // change time differ from when it was opened): 32 otherwise.
    virtual void verifier_entree(poignee entree) = 0;
    // Writes all `taille` bytes.
    virtual void ecrire(poignee fichier, const char* donnees, std::size_t taille) = 0;
    // The size of an input that is a regular file, as it was when opened; nothing otherwise.
    virtual std::optional<std::uint64_t> taille_entree(poignee entree) = 0;
    // Whether the output is a new regular file that can be read back, written at any place
    // and cut short (lire_a, ecrire_a, tronquer): the itinéraire is then written as it is read.
    virtual bool repositionnable(poignee sortie) = 0;
    // On a repositionable output: reads at most `taille` bytes from `position` (0 only past
    // the end), writes all `taille` bytes at `position`, or cuts the file to `taille` bytes.
    // None of them moves the place where ecrire() goes on.
    virtual std::size_t lire_a(poignee sortie, char* tampon, std::size_t taille,
                               std::uint64_t position) = 0;
    virtual void ecrire_a(poignee sortie, const char* donnees, std::size_t taille,
                          std::uint64_t position) = 0;
    virtual void tronquer(poignee sortie, std::uint64_t taille) = 0;
    // On an output that takes the place of an existing regular file: asks `remplacable`
    // whether that file may be replaced, letting it read the file's first bytes, and refuses
    // the output (erreur_pas_un_itineraire) when it may not. The file read is the one the new
    // itinéraire will replace: the file the kernel opened at the path, links followed. An
    // output that replaces no file (a new file, a FIFO, a device, standard output) passes.
    virtual void verifier_remplace(poignee sortie, const examen_remplace& remplacable) = 0;
    // Puts everything written into the output at its path, on the device.
    virtual void valider(poignee sortie) = 0;
    virtual void fermer(poignee fichier) = 0;
    // The file now at `chemin`, links followed; nothing when there is none.
    virtual std::optional<identite_fichier> identifier(const std::string& chemin) = 0;
};

// The real operations of the system the program runs on: POSIX, or Windows' file services.
operations_fichiers& operations_systeme();

}  // namespace trelvix
