#include <windows.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/executer_commande.h"
#include "cli/windows/jokers.h"
#include "cli/windows/sortie_console.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/windows/chemin_large.h"
#include "conversion/messages.h"
#include "programmes/codes_sortie.h"

using namespace trelvix::cli;

// The arguments come as wide text, whatever the system's code page, and are passed on as
// UTF-8, the program's own text.
int wmain(int argc, wchar_t** argv) {
    sortie_console sortie(STD_OUTPUT_HANDLE);
    sortie_console erreurs(STD_ERROR_HANDLE);
    std::cout.rdbuf(&sortie);
    std::cerr.rdbuf(&erreurs);
    int code;
    try {
        std::vector<std::string> textes;
        for (int k = 1; k < argc; ++k) textes.push_back(trelvix::en_utf8(argv[k]));
        std::vector<std::string_view> arguments(textes.begin(), textes.end());
        code = executer_commande(arguments, erreurs.console(), developper_jokers);
    } catch (const trelvix::erreur_es& erreur) {
        std::cerr << trelvix::message_erreur(erreur.numero()) << '\n';
        code = trelvix::code_echec;
    }
    std::cout.flush();
    std::cerr.flush();
    std::cout.rdbuf(nullptr);
    std::cerr.rdbuf(nullptr);
    return code;
}
