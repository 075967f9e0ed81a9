#pragma once

#include <Qt>

namespace trelvix {

// The application-wide cursor, which while it is set wins over every control's own cursor in
// all the program's windows. The program holds it as one value, never stacked: a shape, or
// none.

// Makes `forme` the application-wide cursor. Setting the shape it already has does nothing.
void poser_curseur_application(Qt::CursorShape forme);

// Leaves no application-wide cursor, so that each control shows its own again. Does nothing
// when none is set.
void retirer_curseur_application();

}  // namespace trelvix
