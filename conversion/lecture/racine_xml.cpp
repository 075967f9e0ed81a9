#include "conversion/lecture/racine_xml.h"

#include <expat.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "conversion/lecture/encodages_xml.h"

namespace trelvix {

namespace {

// Each read asks for this many bytes: a root's start tag lies in the first piece of nearly
// every document.
constexpr std::size_t taille_morceau = 512;

struct liberer_analyseur {
    void operator()(XML_Parser analyseur) const { XML_ParserFree(analyseur); }
};

struct etat_racine {
    XML_Parser analyseur;
    std::optional<racine_xml> racine;
    std::exception_ptr echec;  // no exception may cross expat's C code
};

void XMLCALL debut_element(void* donnees, const XML_Char* nom, const XML_Char** attributs) {
    auto& etat = *static_cast<etat_racine*>(donnees);
    try {
        racine_xml racine{nom, {}};
        for (const XML_Char** a = attributs; *a; a += 2) racine.attributs.emplace_back(a[0], a[1]);
        etat.racine = std::move(racine);
    } catch (...) {
        etat.echec = std::current_exception();
    }
    // The root is all that is wanted: nothing after its start tag is read.
    XML_StopParser(etat.analyseur, XML_FALSE);
}

}  // namespace

std::optional<racine_xml> lire_racine_xml(const lecture_octets_xml& lire, std::size_t limite) {
    std::unique_ptr<XML_ParserStruct, liberer_analyseur> analyseur(XML_ParserCreate(nullptr));
    if (!analyseur) throw std::bad_alloc();
    encodages_xml encodages;
    encodages.accepter(analyseur.get());
    etat_racine etat{analyseur.get(), std::nullopt, nullptr};
    XML_SetUserData(analyseur.get(), &etat);
    XML_SetStartElementHandler(analyseur.get(), debut_element);
    char morceau[taille_morceau];
    for (std::uint64_t lus = 0; lus < limite;) {
        const std::size_t n =
            lire(morceau, std::min<std::uint64_t>(taille_morceau, limite - lus), lus);
        lus += n;
        const XML_Status statut =
            XML_Parse(analyseur.get(), morceau, static_cast<int>(n), n == 0 ? XML_TRUE : XML_FALSE);
        if (etat.echec) std::rethrow_exception(etat.echec);
        if (etat.racine) return etat.racine;
        if (statut != XML_STATUS_OK || n == 0) {
            if (XML_GetErrorCode(analyseur.get()) == XML_ERROR_NO_MEMORY) throw std::bad_alloc();
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace trelvix
