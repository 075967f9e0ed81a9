// The names of a batch's itinéraires on Windows, where "\" and a drive's ":" end folders too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/nom_sortie.h"

namespace trelvix::essais {
namespace {

// One row: the name given and the result expected from it.
struct cas_nom {
    const char* donne;
    const char* attendu;
};

// Only the last extension is replaced: "b.tar.txt" becomes "b.tar.rdn", and a name without a dot
// simply gains ".rdn".
TEST(nom_sortie_windows, dernier_composant_apres_toute_barre) {
    const std::vector<cas_nom> cas = {
        {"traces\\a.trk", "a.rdn"},
        {"D:\\randos\\b.tar.txt", "b.tar.rdn"},
        {"C:c.txt", "c.rdn"},
        {"traces/d\\e.txt", "e.rdn"},
        {"traces\\sans_extension", "sans_extension.rdn"},
    };
    // The given name is printed on failure, since the rows share one line of code.
    for (const cas_nom& c : cas) EXPECT_EQ(cli::nom_sortie(c.donne), c.attendu) << c.donne;
}

// "D:" takes no separator, because "D:\x.rdn" would name the drive's root instead of its current
// folder.
TEST(nom_sortie_windows, une_seule_barre_dans_le_dossier) {
    const std::vector<cas_nom> cas = {
        {"itineraires", "itineraires\\x.rdn"},
        {"itineraires\\", "itineraires\\x.rdn"},
        {"itineraires/", "itineraires/x.rdn"},
        {"D:", "D:x.rdn"},
    };
    for (const cas_nom& c : cas)
        EXPECT_EQ(cli::chemin_dans_dossier(c.donne, "x.rdn"), c.attendu) << c.donne;
}

}  // namespace
}  // namespace trelvix::essais
