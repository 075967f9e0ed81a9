#pragma once

#include <span>
#include <string>
#include <string_view>

namespace trelvix::cli {

// What an error number means, said in French after the number on the command line.
struct explication_erreur {
    int numero;
    std::string_view explication;  // empty: the window's message already says it
};

// Every number the program reports, in increasing order.
std::span<const explication_erreur> explications_erreur();

// The command line's message for a failure on the file named `nom` (already printable): the
// window's message, with the number's explanation between brackets after the number, then
// the full stop: "itineraire.rdn : Erreur E/S 112 (disque plein).".
std::string message_cli(std::string_view nom, int numero);

}  // namespace trelvix::cli
