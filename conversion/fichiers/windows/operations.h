#pragma once

#include <windows.h>

#include <map>
#include <memory>

#include "conversion/fichiers/operations_fichiers.h"
#include "conversion/fichiers/windows/poignee.h"
#include "conversion/fichiers/windows/remplacement_sortie.h"

namespace trelvix {

// The file operations over Windows' file services, names in UTF-8 turned to wide text. The
// program's handles are small numbers, each standing for a Windows handle. Error numbers
// are GetLastError()'s, as they are.
//
// The input is opened with read sharing only: while it is read, no program may write,
// delete or rename it, and a track another program is writing cannot be opened (32). A
// regular output is replaced whole (remplacement_windows); any other (a console, a pipe,
// NUL) is written directly.
class operations_windows_impl : public operations_fichiers {
  public:
    poignee ouvrir_lecture(const std::string& chemin) override;
    poignee creer_ecriture(const std::string& chemin, poignee entree) override;
    std::size_t lire(poignee fichier, char* tampon, std::size_t taille) override;
    void verifier_entree(poignee entree) override;
    void ecrire(poignee fichier, const char* donnees, std::size_t taille) override;
    std::optional<std::uint64_t> taille_entree(poignee entree) override;
    bool repositionnable(poignee sortie) override;
    std::size_t lire_a(poignee sortie, char* tampon, std::size_t taille,
                       std::uint64_t position) override;
    void ecrire_a(poignee sortie, const char* donnees, std::size_t taille,
                  std::uint64_t position) override;
    void tronquer(poignee sortie, std::uint64_t taille) override;
    void verifier_remplace(poignee sortie, const examen_remplace& remplacable) override;
    void valider(poignee sortie) override;
    void fermer(poignee fichier) override;
    std::optional<identite_fichier> identifier(const std::string& chemin) override;

  protected:
    // Takes `poignee` (an input), keeping what it is like for verifier_entree(). A stream
    // handed over by whoever started the program may not tell (Wine's, from a Unix file):
    // with `sans_infos_possible`, it is then read as a stream is, without those checks.
    poignee retenir_entree(poignee_windows handle_ouvert, bool sans_infos_possible = false);
    // Takes `poignee` (an output written directly).
    poignee retenir_sortie(poignee_windows handle_ouvert);
    // The Windows handle behind an input open here; nothing for another number.
    HANDLE handle_de(poignee fichier) const;

  private:
    struct fichier_ouvert {
        poignee_windows handle;
        bool sur_disque = false;             // GetFileType: FILE_TYPE_DISK
        BY_HANDLE_FILE_INFORMATION infos{};  // an input's, when it was opened
        std::unique_ptr<remplacement_windows> remplacement;
        std::uint64_t position = 0;  // where ecrire() goes on in a replacement
        poignee_windows existant;    // the file a replacement takes the place of, for reading
    };

    poignee ajouter(fichier_ouvert fichier);
    fichier_ouvert& trouver(poignee fichier);
    poignee remplacer(const std::wstring& chemin, poignee_windows existant);

    std::map<poignee, fichier_ouvert> fichiers_;
    poignee prochaine_ = 3;
};

// Whether two handles are one file: the same volume serial number and file index, however
// each was named (another name, a hard link, a SUBST drive, a short name, another case).
bool meme_fichier_windows(HANDLE a, HANDLE b);

}  // namespace trelvix
