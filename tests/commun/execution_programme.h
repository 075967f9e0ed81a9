#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace trelvix::essais {

// How to start a program: its arguments and where its standard streams lead.
struct lancement {
    std::vector<std::string> arguments;  // after the program's name
    std::string entree_standard = "/dev/null";
    // An existing file opened for appending (never emptied); empty: captured.
    std::string sortie_standard;
    // A descriptor given as standard error (a terminal); -1: captured.
    int descripteur_erreurs = -1;
    // Descriptors given as standard input or output in place of the above (pipes), -1:
    // none; executer() closes its own copy once the program is started.
    int descripteur_entree = -1;
    int descripteur_sortie = -1;
    // Standard streams (0 to 2) the program starts with closed.
    std::vector<int> flux_fermes;
};

struct resultat_execution {
    int code = -1;  // exit code, or 128 + the signal that ended it
    std::string sortie;
    std::string erreurs;
};

// Runs `programme` (a path, or a name looked up in PATH) and waits for its end.
resultat_execution executer(const std::string& programme, const lancement& comment);

// Runs `corps` in a child process (a copy of this one, for limits or signals that must not
// touch the test itself) and returns at once with the child's pid, or -1. The child ends
// with the exit code `corps` returns, 255 if it throws.
pid_t executer_dans_un_enfant(const std::function<int()>& corps);

// Waits for the end of the child `processus`: its exit code, or 128 + the signal that ended
// it; -1 if there is no such child.
int attendre_fin(pid_t processus);

}  // namespace trelvix::essais
