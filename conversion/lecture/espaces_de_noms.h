#pragma once

#include <expat.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "conversion/lecture/memoire_document.h"

namespace trelvix {

// A name of the document, its prefix looked up among the declarations in scope.
struct nom_xml {
    std::string_view local;        // without its prefix
    std::string_view espace;       // the namespace it is in; empty for none
    bool prefixe_inconnu = false;  // its prefix is declared nowhere in scope
};

// The namespaces declared in scope as the document streams by. Expat reads the document
// without its own namespace processing, which would refuse it whole for one undeclared
// prefix wherever it stands; the reader decides instead whether the name matters. Every
// declaration lasts as long as its element; the memory is the document's.
class espaces_de_noms {
  public:
    explicit espaces_de_noms(memoire_document& memoire);

    // Takes the declarations ("xmlns", "xmlns:p") among the attributes of the element that
    // opens now, as expat gives them.
    void ouvrir(const XML_Char** attributs);
    // The element that opened last closes: its declarations go.
    void fermer();

    // An element's name: its prefix's namespace, or without one the default namespace.
    nom_xml element(std::string_view nom) const;
    // An attribute's name: without a prefix, in no namespace.
    nom_xml attribut(std::string_view nom) const;

  private:
    using chaine = std::basic_string<char, std::char_traits<char>, allocateur_document<char>>;
    struct hachage {
        using is_transparent = void;
        std::size_t operator()(std::string_view texte) const {
            return std::hash<std::string_view>()(texte);
        }
    };
    static constexpr std::size_t aucune = static_cast<std::size_t>(-1);
    // A declaration in scope: the namespace a prefix stands for, from the element at
    // `profondeur` on, and the declaration of that prefix it hides (aucune: none).
    struct declaration {
        chaine espace;
        std::size_t profondeur;
        std::size_t cachee;
        const chaine* prefixe;
    };

    void declarer(std::string_view prefixe, std::string_view espace);
    nom_xml resoudre(std::string_view prefixe, std::string_view local) const;

    memoire_document& memoire_;
    std::size_t profondeur_ = 0;
    std::size_t defaut_ = aucune;  // the default namespace's declaration in force
    // For each prefix declared ("" for the default namespace), its declaration in force.
    std::unordered_map<chaine, std::size_t, hachage, std::equal_to<>,
                       allocateur_document<std::pair<const chaine, std::size_t>>>
        en_vigueur_;
    std::vector<declaration, allocateur_document<declaration>> declarations_;
};

}  // namespace trelvix
