#pragma once

#include <expat.h>

#include <cstdint>
#include <string_view>

#include "conversion/etapes/destination_etapes.h"
#include "conversion/fichiers/fichier_entree.h"
#include "conversion/lecture/bilan_lecture.h"
#include "conversion/lecture/espaces_de_noms.h"
#include "conversion/lecture/memoire_document.h"
#include "conversion/lecture/options_lecture.h"

namespace trelvix {

// An element of an XML track as it opens, for the reader of the document's kind.
struct element_xml {
    std::string_view nom_complet;  // as the document writes it, prefix and all
    const XML_Char** attributs;    // names and values in turn, as expat gives them
    const espaces_de_noms& espaces;
    XML_Parser analyseur;

    // Its name, the prefix looked up (only when the reader needs it: inside what it skips, it
    // does not).
    nom_xml nom() const { return espaces.element(nom_complet); }
    // The track's line it stands at.
    std::int64_t ligne() const {
        return static_cast<std::int64_t>(XML_GetCurrentLineNumber(analyseur));
    }
};

// What a reader of an XML track works with.
struct contexte_lecture {
    destination_etapes& destination;
    bilan_lecture* bilan;
    const fichier_entree& entree;
    memoire_document& memoire;  // for its own containers: the document's memory
    options_lecture options;
};

// The reader of one kind of XML track (GPX, an IGN Rando itinéraire), chosen by the
// document's root (racines_xml.h), given each element as the document streams by, the root
// first. It throws erreur_es for a document it refuses.
class lecteur_xml {
  public:
    virtual ~lecteur_xml() = default;
    // Whether it reads character data: a document's text is handed over only then, for
    // character data costs a call for every run of blanks between elements.
    virtual bool lit_le_texte() const { return false; }
    virtual void ouvrir(const element_xml& element) = 0;
    // Character data of the element open last, a piece at a time; only when lit_le_texte(), and
    // while veut_texte().
    virtual void texte(std::string_view) {}
    // Of a reader that reads text, whether it wants the character data of the element open now,
    // asked after each ouvrir() and fermer(): expat then hands over none of the rest (the blanks
    // between elements, most of a track's text). All of it unless the reader says otherwise.
    virtual bool veut_texte() const { return true; }
    // The element that opened last closes.
    virtual void fermer() = 0;
    // The document is over, well-formed.
    virtual void finir() = 0;
};

}  // namespace trelvix
