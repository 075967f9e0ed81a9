// A batch writing to a disk that ignores case (FAT, exFAT, SMB), played by a file layer that
// folds the itinéraires' names to lower case.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cli/conversion_lot.h"
#include "conversion/fichiers/posix/operations.h"
#include "tests/cli/traces_exemple.h"
#include "tests/commun/dossier_temporaire.h"

namespace trelvix::essais {
namespace {

// The real operations, where a path's last component is taken in lower case.
class operations_sans_casse : public operations_posix_impl {
  public:
    poignee creer_ecriture(const std::string& chemin, poignee entree) override {
        return operations_posix_impl::creer_ecriture(plier(chemin), entree);
    }
    std::optional<identite_fichier> identifier(const std::string& chemin) override {
        return operations_posix_impl::identifier(plier(chemin));
    }

  private:
    static std::string plier(std::string chemin) {
        auto debut = chemin.begin() + static_cast<std::ptrdiff_t>(chemin.rfind('/') + 1);
        std::transform(debut, chemin.end(), debut, [](unsigned char c) { return std::tolower(c); });
        return chemin;
    }
};

TEST(lot_sans_casse, deux_noms_differant_par_la_casse) {
    dossier_temporaire dossier;
    for (const char* sous_dossier : {"a", "b", "itineraires"})
        std::filesystem::create_directory(dossier / sous_dossier);
    ecrire_fichier(dossier / "a/Trace.txt", trace_de(1).trace);
    ecrire_fichier(dossier / "b/TRACE.txt", trace_de(2).trace);
    const std::vector<std::string> fichiers = {dossier / "a/Trace.txt", dossier / "b/TRACE.txt"};
    operations_sans_casse operations;
    std::ostringstream erreurs;

    int code = cli::convertir_lot(dossier / "itineraires", fichiers, erreurs, false, operations);

    EXPECT_EQ(code, 1);
    EXPECT_EQ(erreurs.str(), dossier / "b/TRACE.txt" + " : non converti, sa sortie " +
                                 dossier / "itineraires/TRACE.rdn" + " est déjà celle de " +
                                 dossier / "a/Trace.txt" + ".\nFichiers convertis : 1 sur 2.\n");
    EXPECT_EQ(lire_fichier(dossier / "itineraires/trace.rdn"), trace_de(1).itineraire);
    EXPECT_EQ(nombre_d_entrees(dossier / "itineraires"), 1u);
}

}  // namespace
}  // namespace trelvix::essais
