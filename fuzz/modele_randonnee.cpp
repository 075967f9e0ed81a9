#include "fuzz/modele_randonnee.h"

#include <cmath>
#include <cstdlib>
#include <regex>

#include "fuzz/modele_pcx5.h"
#include "fuzz/position_ecrite.h"

namespace trelvix::fuzz {

namespace {

std::string nom_ecrit(const xmlNode* noeud) {
    std::string nom;
    if (noeud->ns != nullptr && noeud->ns->prefix != nullptr)
        nom = std::string(reinterpret_cast<const char*>(noeud->ns->prefix)) + ":";
    return nom + reinterpret_cast<const char*>(noeud->name);
}

bool element_nomme(const xmlNode* noeud, const char* nom) {
    return noeud->type == XML_ELEMENT_NODE && nom_ecrit(noeud) == nom;
}

// The element's own text, blanks around it trimmed; nothing past 64 bytes ("" then) or for an
// entity reference (`suivi` false).
std::string texte_propre(const xmlNode* element, bool& suivi) {
    std::string texte;
    for (const xmlNode* enfant = element->children; enfant != nullptr; enfant = enfant->next) {
        if (enfant->type == XML_TEXT_NODE || enfant->type == XML_CDATA_SECTION_NODE) {
            if (enfant->content != nullptr) texte += reinterpret_cast<const char*>(enfant->content);
        } else if (enfant->type == XML_ENTITY_REF_NODE) {
            suivi = false;
        }
    }
    const std::size_t debut = texte.find_first_not_of(" \t\r\n");
    if (debut == std::string::npos) return "";
    texte = texte.substr(debut, texte.find_last_not_of(" \t\r\n") - debut + 1);
    return texte.size() <= 64 ? texte : "";
}

std::optional<std::string> position_lue(const std::string& texte) {
    static const std::regex copiee(
        "[ \t\r\n]*([+-]?)([0-9]+(\\.[0-9]+)?)[ \t\r\n]*,[ \t\r\n]*([+-]?)([0-9]+(\\.[0-9]+)?)"
        "[ \t\r\n]*");
    std::smatch m;
    if (std::regex_match(texte, m, copiee) && m[2].length() <= 10 && m[5].length() <= 11 &&
        std::strtod(m[2].str().c_str(), nullptr) <= 90 &&
        std::strtod(m[5].str().c_str(), nullptr) <= 180)
        return (m[1] == "-" ? "-" : "") + m[2].str() + "," + m[4].str() + m[5].str();
    static const std::regex nombre(
        "[ \t\r\n]*([+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?)[ \t\r\n]*");
    const std::size_t virgule = texte.find(',');
    if (virgule == std::string::npos) return std::nullopt;
    const std::string latitude = texte.substr(0, virgule), longitude = texte.substr(virgule + 1);
    std::smatch a, b;
    if (!std::regex_match(latitude, a, nombre) || !std::regex_match(longitude, b, nombre))
        return std::nullopt;
    const double lat = std::strtod(a[1].str().c_str(), nullptr);
    const double lon = std::strtod(b[1].str().c_str(), nullptr);
    if (!(std::fabs(lat) <= 90) || !(std::fabs(lon) <= 180)) return std::nullopt;
    return position_ecrite(lat, lon);
}

struct etapes_lues {
    std::vector<std::string> positions, altitudes;
    bool suivi = true;
};

void lire_etape(const xmlNode* etape, etapes_lues& lues) {
    std::optional<std::string> position;
    bool position_vue = false;
    std::string altitude;
    for (const xmlNode* enfant = etape->children; enfant != nullptr; enfant = enfant->next) {
        if (element_nomme(enfant, "POSITION") && !position_vue) {
            position_vue = true;
            position = position_lue(texte_propre(enfant, lues.suivi));
        } else if (element_nomme(enfant, "ALTITUDE")) {
            const std::string lue = altitude_ecrite(texte_propre(enfant, lues.suivi));
            if (!lue.empty()) altitude = lue;
        }
    }
    if (!position) return;
    lues.positions.push_back(*position);
    lues.altitudes.push_back(altitude);
}

void parcourir(const xmlNode* noeud, etapes_lues& lues) {
    for (; noeud != nullptr; noeud = noeud->next) {
        if (noeud->type != XML_ELEMENT_NODE) continue;
        if (element_nomme(noeud, "ETAPE"))
            lire_etape(noeud, lues);
        else
            parcourir(noeud->children, lues);
    }
}

}  // namespace

bool racine_randonnee(const xmlNode* racine) {
    return racine != nullptr && element_nomme(racine, "RANDONNEE");
}

std::optional<std::vector<std::string>> positions_randonnee(const xmlNode* racine,
                                                            std::vector<std::string>* altitudes) {
    etapes_lues lues;
    parcourir(racine->children, lues);
    if (!lues.suivi) return std::nullopt;
    if (altitudes) *altitudes = lues.altitudes;
    return lues.positions;
}

}  // namespace trelvix::fuzz
