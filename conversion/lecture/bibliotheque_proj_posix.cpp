#include "conversion/lecture/bibliotheque_proj.h"

#include <dlfcn.h>

namespace trelvix {

namespace {

// F is deduced from the field passed in, so the compiler cannot notice a symbol name paired with
// the wrong field.
template <typename F>
bool trouver(void* bibliotheque, const char* nom, F& fonction) {
    fonction = reinterpret_cast<F>(::dlsym(bibliotheque, nom));
    return fonction != nullptr;
}

const fonctions_proj* charger() {
    // Kept loaded until the process ends: later runs find it ready.
    void* bibliotheque = ::dlopen(TRELVIX_BIBLIOTHEQUE_PROJ, RTLD_NOW | RTLD_LOCAL);
    if (!bibliotheque) return nullptr;
    static fonctions_proj fonctions;
    bool trouvees = trouver(bibliotheque, "proj_context_create", fonctions.context_create) &&
                    trouver(bibliotheque, "proj_context_destroy", fonctions.context_destroy) &&
                    trouver(bibliotheque, "proj_log_level", fonctions.log_level) &&
                    trouver(bibliotheque, "proj_log_func", fonctions.log_func) &&
                    trouver(bibliotheque, "proj_create", fonctions.create) &&
                    trouver(bibliotheque, "proj_destroy", fonctions.destroy) &&
                    trouver(bibliotheque, "proj_trans", fonctions.trans) &&
                    trouver(bibliotheque, "proj_errno", fonctions.errno_courant) &&
                    trouver(bibliotheque, "proj_errno_reset", fonctions.errno_reset) &&
                    trouver(bibliotheque, "geod_init", fonctions.geodesique_init) &&
                    trouver(bibliotheque, "geod_inverse", fonctions.geodesique_inverse);
    return trouvees ? &fonctions : nullptr;
}

}  // namespace

const fonctions_proj* charger_proj() {
    // Initialised once, even with several threads; a null result is kept too, so a failed load is
    // not retried.
    static const fonctions_proj* fonctions = charger();
    return fonctions;
}

}  // namespace trelvix
