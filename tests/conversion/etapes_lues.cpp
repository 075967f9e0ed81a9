#include "tests/conversion/etapes_lues.h"

#include "conversion/fichiers/fichier_entree.h"
#include "conversion/fichiers/posix/operations.h"
#include "conversion/lecture/lire_pcx5.h"
#include "tests/commun/dossier_temporaire.h"

namespace trelvix::essais {

std::string signe_ecrit(char signe) {
    // Without the test, 0 would add a NUL byte to the text.
    return signe ? std::string(1, signe) : std::string();
}

std::string decrire(const Etape& cellule) {
    return signe_ecrit(cellule.signe_latitude) + std::string(cellule.latitude.vue()) + "|" +
           signe_ecrit(cellule.signe) + std::string(cellule.longitude.vue());
}

std::vector<std::string> etapes_lues(std::string_view contenu, bilan_lecture* bilan) {
    // Declared before `entree`, so destroyed after it.
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "piste.txt", contenu);
    fichier_entree entree(operations_posix(), dossier / "piste.txt");
    table_etapes table;
    lire_PCX5(entree, table, bilan);
    std::vector<std::string> lues;
    for (std::size_t b = 0; b < table.nb_blocs(); ++b)
        for (const Etape& cellule : table.cellules_du_bloc(b)) lues.push_back(decrire(cellule));
    return lues;
}

}  // namespace trelvix::essais
