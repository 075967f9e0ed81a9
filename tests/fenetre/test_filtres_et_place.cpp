#include <gtest/gtest.h>

#include "window/qt/dialogue_fichier.h"

namespace trelvix::essais {
namespace {

TEST(filtres_qt, libelle_et_motifs_font_un_filtre) {
    const struct {
        const char* filtre;
        QStringList attendus;
    } cas[] = {
        {"PCX5 txt|*.txt|PCX5 trk|*.trk", {"PCX5 txt (*.txt)", "PCX5 trk (*.trk)"}},
        {"IGN Rando|*.rdn", {"IGN Rando (*.rdn)"}},
        {"Traces|*.txt;*.trk", {"Traces (*.txt *.trk)"}},
        {"", {}},
    };
    for (const auto& c : cas) EXPECT_EQ(filtres_qt(c.filtre), c.attendus) << c.filtre;
}

// Half the spare width goes left and a third of the spare height above: (1280 - 600) / 2 = 340,
// (1024 - 400) / 3 = 208. Each offset is truncated before the screen's origin is added.
TEST(place_dialogue, centre_au_tiers_tronque_vers_zero) {
    const struct {
        QRect moniteur;
        QSize dialogue;
        QPoint attendue;
    } cas[] = {
        {{0, 0, 1280, 1024}, {600, 400}, {340, 208}},
        {{1280, 0, 1920, 1080}, {601, 401}, {1280 + 659, 226}},  // 659.5 and 226.33
        {{0, -768, 1024, 768}, {500, 300}, {262, -768 + 156}},
        {{0, 0, 800, 600}, {901, 700}, {-50, -33}},  // -50.5 and -33.33: toward zero
    };
    for (const auto& c : cas) EXPECT_EQ(place_dialogue(c.moniteur, c.dialogue), c.attendue);
}

}  // namespace
}  // namespace trelvix::essais
