// The names of a batch's itinéraire files.
#include <gtest/gtest.h>

#include "cli/nom_sortie.h"

namespace trelvix::cli {
namespace {

// One row of both tables: what the function is given, and what it must give.
struct cas_nom {
    std::string_view donne;
    std::string_view attendu;
};

void PrintTo(const cas_nom& cas, std::ostream* flux) {
    *flux << '"' << cas.donne << '"';
}

class nom_sortie : public testing::TestWithParam<cas_nom> {};

TEST_P(nom_sortie, remplace_la_derniere_extension_par_rdn) {
    EXPECT_EQ(cli::nom_sortie(GetParam().donne), GetParam().attendu);  // not the suite
}

INSTANTIATE_TEST_SUITE_P(
    noms, nom_sortie,
    testing::Values(cas_nom{"trace.txt", "trace.rdn"}, cas_nom{"trace.trk", "trace.rdn"},
                    cas_nom{"trace.rdn", "trace.rdn"}, cas_nom{"trace", "trace.rdn"},
                    cas_nom{"trace.tar.txt", "trace.tar.rdn"}, cas_nom{"trace.", "trace.rdn"},
                    cas_nom{".cachee", ".cachee.rdn"}, cas_nom{".cachee.txt", ".cachee.rdn"},
                    cas_nom{"a/b/trace.txt", "trace.rdn"}, cas_nom{"/tmp/x.y/trace", "trace.rdn"},
                    cas_nom{"./x.y/trace.txt", "trace.rdn"}, cas_nom{"traces/jour/", "jour.rdn"},
                    cas_nom{"Été 2004.TXT", "Été 2004.rdn"}));

class chemin_dans_dossier : public testing::TestWithParam<cas_nom> {};

TEST_P(chemin_dans_dossier, met_une_seule_barre) {
    EXPECT_EQ(cli::chemin_dans_dossier(GetParam().donne, "x.rdn"), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(dossiers, chemin_dans_dossier,
                         testing::Values(cas_nom{"itineraires", "itineraires/x.rdn"},
                                         cas_nom{"itineraires/", "itineraires/x.rdn"},
                                         cas_nom{"/", "/x.rdn"}, cas_nom{".", "./x.rdn"}));

}  // namespace
}  // namespace trelvix::cli
