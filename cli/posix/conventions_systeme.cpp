#include "cli/conventions_systeme.h"

namespace trelvix::cli {

const conventions_cli conventions_systeme{
    "/", '/', false, "  -h, --help          affiche cette aide\n", {}};

}  // namespace trelvix::cli
