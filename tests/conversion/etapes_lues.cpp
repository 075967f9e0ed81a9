#include "etapes_lues.h"

#include "dossier_temporaire.h"
#include "fichiers/fichier_entree.h"
#include "lecture/lire_pcx5.h"

namespace trelvix::essais {

std::string decrire(const Etape& cellule) {
    return std::string(cellule.vue_signe_latitude()) + std::string(cellule.latitude.vue()) + "|" +
           std::string(cellule.vue_signe()) + std::string(cellule.longitude.vue());
}

std::vector<std::string> etapes_lues(std::string_view contenu, bilan_lecture* bilan) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "piste.txt", contenu);
    fichier_entree entree(operations_posix(), dossier / "piste.txt");
    table_etapes table;
    lire_PCX5(entree, table, bilan);
    std::vector<std::string> lues;
    for (std::int32_t k = 0; k < table.nb_etapes(); ++k) lues.push_back(decrire(table[k]));
    return lues;
}

}  // namespace trelvix::essais
