#include "conversion/lecture/espaces_de_noms.h"

namespace trelvix {

namespace {

constexpr std::string_view espace_xml = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view declaration_par_defaut = "xmlns";
constexpr std::string_view debut_declaration = "xmlns:";

}  // namespace

espaces_de_noms::espaces_de_noms(memoire_document& memoire)
    : memoire_(memoire),
      en_vigueur_(0, hachage(), std::equal_to<>(),
                  allocateur_document<std::pair<const chaine, std::size_t>>(memoire)),
      declarations_(allocateur_document<declaration>(memoire)) {}

void espaces_de_noms::ouvrir(const XML_Char** attributs) {
    ++profondeur_;
    for (const XML_Char** a = attributs; *a != nullptr; a += 2) {
        const std::string_view nom(a[0]);
        if (nom == declaration_par_defaut)
            declarer({}, a[1]);
        else if (nom.starts_with(debut_declaration))
            declarer(nom.substr(debut_declaration.size()), a[1]);
    }
}

void espaces_de_noms::declarer(std::string_view prefixe, std::string_view espace) {
    auto trouve = en_vigueur_.find(prefixe);
    if (trouve == en_vigueur_.end())
        trouve =
            en_vigueur_.emplace(chaine(prefixe, allocateur_document<char>(memoire_)), aucune).first;
    declarations_.push_back(declaration{chaine(espace, allocateur_document<char>(memoire_)),
                                        profondeur_, trouve->second, &trouve->first});
    trouve->second = declarations_.size() - 1;
    if (prefixe.empty()) defaut_ = trouve->second;
}

void espaces_de_noms::fermer() {
    while (!declarations_.empty() && declarations_.back().profondeur == profondeur_) {
        const declaration& derniere = declarations_.back();
        const auto trouve = en_vigueur_.find(*derniere.prefixe);
        if (derniere.prefixe->empty()) defaut_ = derniere.cachee;
        if (derniere.cachee == aucune)
            en_vigueur_.erase(trouve);
        else
            trouve->second = derniere.cachee;
        declarations_.pop_back();
    }
    --profondeur_;
}

nom_xml espaces_de_noms::resoudre(std::string_view prefixe, std::string_view local) const {
    if (prefixe == "xml") return {local, espace_xml};
    const auto trouve = en_vigueur_.find(prefixe);
    if (trouve == en_vigueur_.end()) return {local, {}, true};
    const std::string_view espace = declarations_[trouve->second].espace;
    // "xmlns:p=''" takes the prefix back: it stands for nothing.
    return {local, espace, espace.empty()};
}

nom_xml espaces_de_noms::element(std::string_view nom) const {
    const std::size_t deux_points = nom.find(':');
    if (deux_points == std::string_view::npos) {
        if (defaut_ == aucune) return {nom, {}};
        return {nom, declarations_[defaut_].espace};
    }
    // A name with nothing before or after its colon has no usable prefix.
    if (deux_points == 0 || deux_points + 1 == nom.size()) return {nom, {}, true};
    return resoudre(nom.substr(0, deux_points), nom.substr(deux_points + 1));
}

nom_xml espaces_de_noms::attribut(std::string_view nom) const {
    if (nom.find(':') == std::string_view::npos) return {nom, {}};
    return element(nom);
}

}  // namespace trelvix
