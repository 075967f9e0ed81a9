// The names of a batch's route files.
#include <gtest/gtest.h>

#include "nom_sortie.h"

namespace trelvix::cli {
namespace {

struct cas_nom {
    std::string_view entree;
    std::string_view nom;
};

void PrintTo(const cas_nom& cas, std::ostream* flux) {
    *flux << '"' << cas.entree << '"';
}

class nom_sortie_table : public testing::TestWithParam<cas_nom> {};

TEST_P(nom_sortie_table, remplace_la_derniere_extension_par_rdn) {
    EXPECT_EQ(nom_sortie(GetParam().entree), GetParam().nom);
}

INSTANTIATE_TEST_SUITE_P(
    noms, nom_sortie_table,
    testing::Values(cas_nom{"trace.txt", "trace.rdn"}, cas_nom{"trace.trk", "trace.rdn"},
                    cas_nom{"trace.rdn", "trace.rdn"}, cas_nom{"trace", "trace.rdn"},
                    cas_nom{"trace.tar.txt", "trace.tar.rdn"}, cas_nom{"trace.", "trace.rdn"},
                    cas_nom{".cachee", ".cachee.rdn"}, cas_nom{".cachee.txt", ".cachee.rdn"},
                    cas_nom{"a/b/trace.txt", "trace.rdn"}, cas_nom{"/tmp/x.y/trace", "trace.rdn"},
                    cas_nom{"./x.y/trace.txt", "trace.rdn"}, cas_nom{"traces/jour/", "jour.rdn"},
                    cas_nom{"Été 2004.TXT", "Été 2004.rdn"}));

struct cas_chemin {
    std::string_view dossier;
    std::string_view chemin;
};

void PrintTo(const cas_chemin& cas, std::ostream* flux) {
    *flux << '"' << cas.dossier << '"';
}

class chemin_dans_dossier_table : public testing::TestWithParam<cas_chemin> {};

TEST_P(chemin_dans_dossier_table, met_une_seule_barre) {
    EXPECT_EQ(chemin_dans_dossier(GetParam().dossier, "x.rdn"), GetParam().chemin);
}

INSTANTIATE_TEST_SUITE_P(dossiers, chemin_dans_dossier_table,
                         testing::Values(cas_chemin{"routes", "routes/x.rdn"},
                                         cas_chemin{"routes/", "routes/x.rdn"},
                                         cas_chemin{"/", "/x.rdn"}, cas_chemin{".", "./x.rdn"}));

}  // namespace
}  // namespace trelvix::cli
