#pragma once

#include <new>
#include <optional>
#include <utility>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"

namespace trelvix {

// Runs one event handler of a window and gives back the failure that left it, for the error
// box: an input/output failure as it is, a lack of memory as the error number 8 (erreur_memoire);
// nothing when the handler ended well. Both windows run every handler through it, so that they
// catch alike; anything else is a fault of the program and goes on.
template <typename Gestionnaire>
std::optional<erreur_es> echec_gestionnaire(Gestionnaire&& gestionnaire) {
    try {
        std::forward<Gestionnaire>(gestionnaire)();
        return std::nullopt;
    } catch (const erreur_es& erreur) {
        return erreur;
    } catch (const std::bad_alloc&) {
        return erreur_es(erreur_memoire);
    }
}

}  // namespace trelvix
