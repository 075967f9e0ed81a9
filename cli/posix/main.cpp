#include <unistd.h>

#include <string_view>
#include <vector>

#include "cli/executer_commande.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return trelvix::cli::executer_commande(arguments, ::isatty(STDERR_FILENO) == 1);
}
