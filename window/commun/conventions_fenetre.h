#pragma once

#include <string_view>

// What the window does its own way on each system: its command line's help lines, whether "/?"
// asks for the help, what separates folders in a path, the file dialogs' pattern for every
// file (posix/conventions_fenetre.cpp, windows/conventions_fenetre.cpp, the folder chosen by
// the CMake list).
namespace trelvix::conventions_fenetre {

// The help's line for its own options.
extern const std::string_view ligne_aide;
// The toolkit's options the window also takes, said in the help; empty where there are none.
extern const std::string_view options_boite_a_outils;
// Windows programs take "/?" for their help.
extern const bool aide_par_barre;
// The characters that end a folder's name in a path: "/" on Linux, "\" and "/" on Windows.
extern const std::string_view separateurs_chemin;
// The file dialogs' pattern for every file: "*" on Linux, where "*.*" leaves out the names
// without a dot; "*.*" on Windows, as its own dialogs write it.
extern const std::string_view motif_tous_fichiers;

}  // namespace trelvix::conventions_fenetre
