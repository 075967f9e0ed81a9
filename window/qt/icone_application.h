#pragma once

class QWidget;

namespace trelvix {

// The application icon (the window frame's and the task bar's) is not part of what the window
// draws: it is read and decoded only once `fenetre`, just shown, has been drawn for the first
// time, so that the window appears sooner. The sizes are those a frame and a task bar use; the
// larger pictures are the desktop's, installed beside the program.
void poser_icone_apres_premier_dessin(QWidget& fenetre);

}  // namespace trelvix
