#pragma once

#include "tests/commun/execution_programme.h"

namespace trelvix::essais {

// Runs the built trelvix-cli (its path comes from the build).
inline resultat_execution lancer_cli(const lancement& comment) {
    return executer(TRELVIX_CLI, comment);
}

inline resultat_execution lancer_cli(std::vector<std::string> arguments) {
    lancement comment;
    comment.arguments = std::move(arguments);
    return lancer_cli(comment);
}

}  // namespace trelvix::essais
