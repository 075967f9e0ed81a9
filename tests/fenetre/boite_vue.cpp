#include "tests/fenetre/boite_vue.h"

#include <QTest>

#include "tests/fenetre/guetteur_modal.h"

namespace trelvix::essais {

void fermer_boite_quand_elle_vient(std::optional<boite_vue>& vue, const QLabel& termine) {
    // Both references are held until the box closes, so their targets must outlive it.
    new guetteur_modal(
        boite_attendue,
        [&vue, &termine](QDialog& d) {
            auto& boite = static_cast<QMessageBox&>(d);
            vue = boite_vue{boite.windowTitle(),
                            boite.text(),
                            boite.icon(),
                            static_cast<int>(boite.buttons().size()),
                            boite.button(QMessageBox::Ok) != nullptr,
                            boite.windowModality(),
                            termine.text()};
            QTest::keyClick(&boite, Qt::Key_Enter);
        },
        true);
}

}  // namespace trelvix::essais
