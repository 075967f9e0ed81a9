// What a window's handler lets out: the failures both windows catch alike (built for Linux and
// for Windows).
#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "conversion/erreurs/numeros_erreur.h"
#include "window/commun/echec_gestionnaire.h"

namespace trelvix::essais {
namespace {

TEST(echec_gestionnaire, erreur_es_et_manque_de_memoire_attrapes) {
    struct cas {
        const char* nom;
        void (*gestionnaire)();
        std::optional<int> numero;  // nothing: the handler ended well
        std::string fichier;
    };
    const cas les_cas[] = {
        {"fini", [] {}, std::nullopt, ""},
        {"erreur_es",
         [] { throw erreur_es(erreur_es(erreur_disque_plein), "C:\\Randos\\itineraire.rdn"); },
         erreur_disque_plein, "C:\\Randos\\itineraire.rdn"},
        {"bad_alloc", [] { throw std::bad_alloc(); }, erreur_memoire, ""},
    };
    for (const cas& c : les_cas) {
        SCOPED_TRACE(c.nom);
        const std::optional<erreur_es> echec = echec_gestionnaire(c.gestionnaire);
        ASSERT_EQ(echec.has_value(), c.numero.has_value());
        if (!echec) continue;
        EXPECT_EQ(echec->numero(), *c.numero);
        EXPECT_EQ(echec->fichier(), c.fichier);
    }
}

// A fault of the program is no failure to show: it goes on.
TEST(echec_gestionnaire, autre_exception_passe) {
    EXPECT_THROW(echec_gestionnaire([] { throw std::logic_error("faute"); }), std::logic_error);
}

}  // namespace
}  // namespace trelvix::essais
