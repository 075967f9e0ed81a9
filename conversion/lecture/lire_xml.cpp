#include "conversion/lecture/lire_xml.h"

#include <expat.h>

#include <exception>
#include <memory>
#include <string>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/lecture/encodages_xml.h"
#include "conversion/lecture/espaces_de_noms.h"
#include "conversion/lecture/lecteur_xml.h"
#include "conversion/lecture/memoire_document.h"
#include "conversion/lecture/racines_xml.h"
#include "conversion/lecture/utf32_vers_utf8.h"

namespace trelvix {

namespace {

// At most this much of a refused encoding's name is shown.
constexpr std::size_t longueur_nom_encodage = 60;

// What the reading knows while the document streams by.
struct etat_xml {
    etat_xml(XML_Parser a, const contexte_lecture& c)
        : analyseur(a), contexte(c), espaces(c.memoire) {}

    XML_Parser analyseur;
    contexte_lecture contexte;
    espaces_de_noms espaces;
    std::unique_ptr<lecteur_xml> lecteur;  // chosen by the root
    bool texte_suivi = false;              // the character data handler is set
    bool lit_le_texte = false;             // the reader's lecteur_xml::lit_le_texte, asked once
    // A failure in a handler: expat is stopped, and the failure goes on once it has returned
    // (an exception must not cross expat's own C code, which would leave its memory behind).
    std::exception_ptr echec;
};

// Runs a handler's work; a failure stops the parser and is kept for after it.
template <typename Travail>
void proteger(etat_xml& etat, Travail&& travail) {
    if (etat.echec) return;
    try {
        travail();
    } catch (...) {
        etat.echec = std::current_exception();
        XML_StopParser(etat.analyseur, XML_FALSE);
    }
}

void XMLCALL texte_element(void* donnees, const XML_Char* texte, int longueur) {
    auto& etat = *static_cast<etat_xml*>(donnees);
    proteger(etat, [&] { etat.lecteur->texte({texte, static_cast<std::size_t>(longueur)}); });
}

// The character data reaches a reader that reads text (lecteur_xml::lit_le_texte) only while
// it wants it (lecteur_xml::veut_texte, asked after each element opened or closed): expat then
// hands over none of the rest.
void suivre_texte(etat_xml& etat) {
    const bool veut = etat.lit_le_texte && etat.lecteur->veut_texte();
    if (veut == etat.texte_suivi) return;
    XML_SetCharacterDataHandler(etat.analyseur, veut ? texte_element : nullptr);
    etat.texte_suivi = veut;
}

void ouvrir_element(etat_xml& etat, const XML_Char* nom, const XML_Char** attributs) {
    etat.espaces.ouvrir(attributs);
    const element_xml element{nom, attributs, etat.espaces, etat.analyseur};
    if (!etat.lecteur) {
        etat.lecteur = lecteur_de_racine(element, etat.contexte);
        if (!etat.lecteur) throw erreur_es(erreur_gpx_mal_forme, element.ligne());
        etat.lit_le_texte = etat.lecteur->lit_le_texte();
    }
    etat.lecteur->ouvrir(element);
    suivre_texte(etat);
}

void XMLCALL debut_element(void* donnees, const XML_Char* nom, const XML_Char** attributs) {
    auto& etat = *static_cast<etat_xml*>(donnees);
    proteger(etat, [&] { ouvrir_element(etat, nom, attributs); });
}

void XMLCALL fin_element(void* donnees, const XML_Char*) {
    auto& etat = *static_cast<etat_xml*>(donnees);
    proteger(etat, [&] {
        etat.lecteur->fermer();
        etat.espaces.fermer();
        suivre_texte(etat);
    });
}

// What expat is told the document is written in, before its declaration can say: UTF-16 it
// reads itself, UTF-32 reaches it as UTF-8; otherwise the declaration says.
const XML_Char* codage_annonce(codage_xml codage) {
    switch (codage) {
        case codage_xml::utf16le:
            return "UTF-16LE";
        case codage_xml::utf16be:
            return "UTF-16BE";
        case codage_xml::utf32le:
        case codage_xml::utf32be:
            return "UTF-8";
        case codage_xml::declare:
            break;
    }
    return nullptr;
}

// The failure of a document expat stopped on.
[[noreturn]] void refuser(XML_Parser analyseur, const memoire_document& memoire,
                          const encodages_xml& encodages) {
    if (memoire.depasse())
        throw erreur_es(erreur_memoire, std::string(memoire_document::trop_gros));
    switch (XML_GetErrorCode(analyseur)) {
        case XML_ERROR_NO_MEMORY:
            throw erreur_es(erreur_memoire);
        case XML_ERROR_UNKNOWN_ENCODING:
            throw erreur_es(erreur_encodage_inconnu,
                            encodages.refuse().substr(0, longueur_nom_encodage));
        default:
            throw erreur_es(erreur_gpx_mal_forme,
                            static_cast<std::int64_t>(XML_GetCurrentLineNumber(analyseur)));
    }
}

// The parser and what it needs, and the bytes given to it.
class analyse_xml {
  public:
    analyse_xml(codage_xml codage, const contexte_lecture& contexte);

    // Feeds expat `octets` (the last call: none, `fin` set); a failure kept by a handler goes
    // on, else a document expat stopped on is refused.
    void analyser(std::string_view octets, bool fin);
    lecteur_xml& lecteur() { return *etat_->lecteur; }

  private:
    struct liberer_analyseur {
        void operator()(XML_Parser analyseur) const { XML_ParserFree(analyseur); }
    };

    memoire_document& memoire_;
    memoire_active active_;  // before the parser, which it must outlive
    encodages_xml encodages_;
    std::unique_ptr<XML_ParserStruct, liberer_analyseur> analyseur_;
    std::unique_ptr<etat_xml> etat_;
};

analyse_xml::analyse_xml(codage_xml codage, const contexte_lecture& contexte)
    : memoire_(contexte.memoire),
      active_(contexte.memoire),
      analyseur_(XML_ParserCreate_MM(codage_annonce(codage), &memoire_document::fonctions_expat,
                                     nullptr)) {
    if (!analyseur_) throw erreur_es(erreur_memoire);
    etat_ = std::make_unique<etat_xml>(analyseur_.get(), contexte);
    encodages_.accepter(analyseur_.get());
    XML_SetUserData(analyseur_.get(), etat_.get());
    // The character data handler is set while the reader chosen by the root wants the text.
    XML_SetElementHandler(analyseur_.get(), debut_element, fin_element);
}

void analyse_xml::analyser(std::string_view octets, bool fin) {
    const XML_Status etat_analyse =
        XML_Parse(analyseur_.get(), octets.data(), static_cast<int>(octets.size()), fin ? 1 : 0);
    if (etat_->echec) std::rethrow_exception(etat_->echec);
    if (etat_analyse != XML_STATUS_OK) refuser(analyseur_.get(), memoire_, encodages_);
}

// The track's bytes to expat as they come.
void donner_octets(fichier_entree& entree, analyse_xml& analyse) {
    for (std::string_view octets; !(octets = entree.octets_en_attente()).empty();) {
        analyse.analyser(octets, false);
        entree.passer(octets.size());
    }
    analyse.analyser({}, true);
}

// The same, UTF-32 made UTF-8 on the way, a piece at a time.
void donner_utf32(fichier_entree& entree, bool gros_boutiste, analyse_xml& analyse) {
    constexpr std::size_t piece = 16 * 1024;
    utf32_vers_utf8 conversion(gros_boutiste);
    auto utf8 = std::make_unique_for_overwrite<char[]>(piece + 3);
    for (std::string_view octets; !(octets = entree.octets_en_attente()).empty();) {
        const std::string_view morceau = octets.substr(0, piece);
        analyse.analyser({utf8.get(), conversion.convertir(morceau, utf8.get())}, false);
        entree.passer(morceau.size());
    }
    analyse.analyser({utf8.get(), conversion.finir(utf8.get())}, true);
}

}  // namespace

void lire_XML(fichier_entree& entree, codage_xml codage, destination_etapes& destination,
              bilan_lecture* bilan, options_lecture options) {
    memoire_document memoire;
    analyse_xml analyse(codage, {destination, bilan, entree, memoire, options});
    if (codage != codage_xml::declare) entree.garder_les_ctrl_z();
    if (codage == codage_xml::utf32le || codage == codage_xml::utf32be)
        donner_utf32(entree, codage == codage_xml::utf32be, analyse);
    else
        donner_octets(entree, analyse);
    analyse.lecteur().finir();
}

}  // namespace trelvix
