#pragma once

#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <optional>

namespace trelvix::essais {

// What the error box showed, seen while it was open.
struct boite_vue {
    QString legende;
    QString texte;
    QMessageBox::Icon icone;
    int nombre_boutons;
    bool bouton_ok;
    Qt::WindowModality modalite;
    QString statut_pendant;  // the status line `termine` meanwhile
};

// Once the next error box is up, notes in `vue` what it shows, then closes it with Enter.
void fermer_boite_quand_elle_vient(std::optional<boite_vue>& vue, const QLabel& termine);

}  // namespace trelvix::essais
