#pragma once

#include <span>
#include <string_view>

namespace trelvix {

// One error number the program reports, with its words: the one place they are written. The
// window's message, the explanation of the command line and of the error boxes' second line,
// and the tests that hold the README, the help page and the man pages to them all come from
// here.
struct erreur_connue {
    int numero;
    // The message without its full stop; empty: the number's own "Erreur E/S N".
    std::string_view message;
    // Empty: the message itself already says it.
    std::string_view explication;
};

// Every number the program reports, in increasing order.
std::span<const erreur_connue> table_erreurs();

// The number's line of the table; nullptr for a number the program does not report.
const erreur_connue* erreur_de_table(int numero);

}  // namespace trelvix
