// The names of a batch's itinéraire files.
#include <gtest/gtest.h>

#include "cli/nom_sortie.h"
#include "cli/suffixes_traces.h"

namespace trelvix::cli {
namespace {

// One row of both tables: what the function is given, and what it must give.
struct cas_nom {
    std::string_view donne;
    std::string_view attendu;
};

// The quotes make a space or a slash at the end of a failing name easy to see.
void PrintTo(const cas_nom& cas, std::ostream* flux) {
    *flux << '"' << cas.donne << '"';
}

class nom_sortie : public testing::TestWithParam<cas_nom> {};

TEST_P(nom_sortie, remplace_la_derniere_extension_par_rdn) {
    // The suite's class has the function's name and hides it here; the qualified name finds the
    // function declared directly in cli.
    EXPECT_EQ(cli::nom_sortie(GetParam().donne), GetParam().attendu);  // not the suite
}

// Only a dot in the last component counts: "/tmp/x.y/trace" gives "trace.rdn". A final dot is an
// empty extension and is replaced, a leading dot stays, and a final slash is ignored, so
// "traces/jour/" gives "jour.rdn".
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

// A slash is added only when the folder does not end with one: "/" must give "/x.rdn", not
// "//x.rdn".
INSTANTIATE_TEST_SUITE_P(dossiers, chemin_dans_dossier,
                         testing::Values(cas_nom{"itineraires", "itineraires/x.rdn"},
                                         cas_nom{"itineraires/", "itineraires/x.rdn"},
                                         cas_nom{"/", "/x.rdn"}, cas_nom{".", "./x.rdn"}));

// A track's itinéraire beside the output: "-" and the suffix before the extension given, in
// either case, or at the end when the output has another.
TEST(nom_avec_suffixe, avant_l_extension) {
    for (auto [sortie, suffixe, attendu] : {
             std::tuple{"rando.rdn", "1", "rando-1.rdn"},
             std::tuple{"a/b.c/rando.RDN", "Lac", "a/b.c/rando-Lac.RDN"},
             std::tuple{"rando", "2", "rando-2"},
             std::tuple{"rando.gpx", "2", "rando.gpx-2"},
             std::tuple{".rdn", "3", "-3.rdn"},
         })
        EXPECT_EQ(cli::nom_avec_suffixe(sortie, suffixe, ".rdn"), attendu) << sortie;
    EXPECT_EQ(cli::nom_avec_suffixe("rando.gpx", "2", ".gpx"), "rando-2.gpx");
}

// A track's name as a piece of a file name, on every system.
TEST(nom_de_fichier_sur, noms_des_traces) {
    for (auto [nom, attendu] : {
             std::pair<std::string_view, std::string_view>{"ACTIVE LOG", "ACTIVE LOG"},
             {"Aller/retour", "Aller_retour"},
             {"..", ""},
             {"../../etc/passwd", "_.._etc_passwd"},
             {" . ", ""},
             {"", ""},
             {"a\tb\nc\x7f"
              "d",
              "a_b_c_d"},
             {"x\xc2\x85y\xc2\x9b"
              "z",
              "x_y_z"},  // NEL and CSI, one "_" each
             {"\xc3\x89t\xc3\xa9 \xe2\x82\xac", "\xc3\x89t\xc3\xa9 \xe2\x82\xac"},
             {"Caf\xe9", "Caf_"},      // Latin-1, not UTF-8
             {"coup\xc3", "coup_"},    // a character cut short
             {"\xed\xa0\x80", "___"},  // a surrogate
             {"C:\\a*b?\"<>|", "C__a_b_____"},
             {std::string_view("nul\0nul", 7), "nul_nul"},
             {"  .Lac.  ", "Lac"},
         })
        EXPECT_EQ(cli::nom_de_fichier_sur(nom), attendu) << nom;
}

// What tells the tracks' itinéraires apart: their numbers, or in a batch their names, never
// twice the same.
TEST(suffixes_traces, uniques) {
    const std::vector<std::string_view> noms{"Lac", "", "LAC", "4", "..", "4"};
    EXPECT_EQ(cli::suffixes_traces(noms, false),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(cli::suffixes_traces(noms, true),
              (std::vector<std::string>{"Lac", "2", "3", "4", "5", "6"}));
    const std::vector<std::string_view> chiffres{"2", "", "2-2", ""};
    EXPECT_EQ(cli::suffixes_traces(chiffres, true),
              (std::vector<std::string>{"2", "2-2", "3", "4"}));
}

}  // namespace
}  // namespace trelvix::cli
