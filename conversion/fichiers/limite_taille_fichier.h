#pragma once

namespace trelvix {

// A file-size limit (ulimit -f) sends SIGXFSZ to the process that writes past it, which ends
// it without a word and leaves its half-written file behind. Ignored, the signal turns into a
// write that fails with EFBIG: "Erreur E/S 223." and the usual clean-up. A process that has
// set the signal to anything but its default keeps its choice.
void ignorer_depassement_taille();

}  // namespace trelvix
