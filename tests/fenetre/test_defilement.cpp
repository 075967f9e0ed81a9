#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/guetteur_modal.h"

namespace trelvix::essais {
namespace {

struct taille_attendue {
    QSize interieur;  // the window's inner area
    bool barre_horizontale;
    bool barre_verticale;
};

TEST(defilement, une_barre_par_sens_trop_petit) {
    // Once a bar is shown it takes room from the other direction: at 769 × 148 the vertical
    // bar leaves less than 761 pixels of width, so the horizontal bar comes too and the right
    // edge of the controls can still be reached. The controls reach down to the options' row.
    const taille_attendue tailles[] = {
        {{769, 154}, false, false}, {{761, 149}, false, false}, {{1200, 400}, false, false},
        {{769, 148}, true, true},   {{900, 148}, false, true},  {{760, 200}, true, false},
        {{760, 154}, true, true},
    };
    for (const taille_attendue& cas : tailles) {
        SCOPED_TRACE(std::to_string(cas.interieur.width()) + " × " +
                     std::to_string(cas.interieur.height()));
        fenetre_essai fenetre;
        auto& defilement = *fenetre.Form1.findChild<QScrollArea*>();
        auto& Exporter = fenetre.controle<QWidget>("Exporter");
        auto& aide = fenetre.controle<QWidget>("aide");

        fenetre.Form1.resize(cas.interieur);
        // The bars follow the new size once the layout has run.
        const auto barres_attendues = [&] {
            return fenetre.Form1.size() == cas.interieur &&
                   defilement.horizontalScrollBar()->isVisible() == cas.barre_horizontale &&
                   defilement.verticalScrollBar()->isVisible() == cas.barre_verticale;
        };
        EXPECT_TRUE(QTest::qWaitFor(barres_attendues, delai_attente_ms));
        EXPECT_EQ(fenetre.Form1.size(), cas.interieur);
        EXPECT_EQ(defilement.horizontalScrollBar()->isVisible(), cas.barre_horizontale);
        EXPECT_EQ(defilement.verticalScrollBar()->isVisible(), cas.barre_verticale);
        // Nothing moves or stretches.
        EXPECT_EQ(Exporter.mapTo(&fenetre.Form1, QPoint(0, 0)), QPoint(8, 88));
        EXPECT_EQ(aide.geometry(), QRect(712, 88, 49, 33));
    }
}

TEST(defilement, la_barre_amene_le_bas_a_droite_en_vue) {
    fenetre_essai fenetre;
    auto& defilement = *fenetre.Form1.findChild<QScrollArea*>();
    fenetre.Form1.resize(400, 80);
    ASSERT_TRUE(QTest::qWaitFor([&] { return defilement.horizontalScrollBar()->isVisible(); },
                                delai_attente_ms));
    defilement.horizontalScrollBar()->setValue(defilement.horizontalScrollBar()->maximum());
    defilement.verticalScrollBar()->setValue(defilement.verticalScrollBar()->maximum());
    const QRect visible = defilement.viewport()->rect();
    auto& aide = fenetre.controle<QWidget>("aide");
    EXPECT_TRUE(
        visible.contains(QRect(aide.mapTo(defilement.viewport(), QPoint(0, 0)), aide.size())));
}

}  // namespace
}  // namespace trelvix::essais
