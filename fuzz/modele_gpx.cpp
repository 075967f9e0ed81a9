#include "fuzz/modele_gpx.h"

#include <iconv.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>

#include "fuzz/modele_pcx5.h"
#include "fuzz/modele_randonnee.h"
#include "fuzz/position_ecrite.h"

namespace trelvix::fuzz {

namespace {

// How the model finds the track's characters written: the encoding named as iconv knows it
// (empty: bytes, the declaration says), and the byte order mark's size.
struct ecriture {
    bool xml = false;
    const char* encodage = "";
    std::size_t marque = 0;
};

// The first character after blanks, in units of `taille` bytes of the given order, is "<".
bool chevron(std::string_view octets, std::size_t taille, bool gros) {
    for (std::size_t i = 0; i + taille <= octets.size(); i += taille) {
        unsigned long c = 0;
        for (std::size_t k = 0; k < taille; ++k)
            c |= static_cast<unsigned long>(static_cast<unsigned char>(octets[i + k]))
                 << 8 * (gros ? taille - 1 - k : k);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        return c == '<';
    }
    return false;
}

ecriture lire_ecriture(std::string_view octets) {
    octets = octets.substr(0, 128 * 1024);
    const struct {
        const char* marque;
        std::size_t taille_marque, unite;
        bool gros;
        const char* encodage;
    } marques[] = {{"\x00\x00\xFE\xFF", 4, 4, true, "UTF-32BE"},
                   {"\xFF\xFE\x00\x00", 4, 4, false, "UTF-32LE"},
                   {"\xEF\xBB\xBF", 3, 1, false, ""},
                   {"\xFE\xFF", 2, 2, true, "UTF-16BE"},
                   {"\xFF\xFE", 2, 2, false, "UTF-16LE"}};
    for (const auto& m : marques) {
        if (octets.size() < m.taille_marque ||
            std::memcmp(octets.data(), m.marque, m.taille_marque) != 0)
            continue;
        return {chevron(octets.substr(m.taille_marque), m.unite, m.gros), m.encodage,
                m.taille_marque};
    }
    // Without a mark, in this order.
    for (const std::size_t k : {0, 1, 3, 4, 2})
        if (chevron(octets, marques[k].unite, marques[k].gros))
            return {true, marques[k].encodage, 0};
    return {};
}

// `octets` in `encodage`, made UTF-8 by iconv; nothing when they are no text of it.
std::optional<std::string> en_utf8(std::string_view octets, const char* encodage) {
    iconv_t conversion = iconv_open("UTF-8", encodage);
    if (conversion == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string resultat(octets.size() * 2 + 8, '\0');
    char* source = const_cast<char*>(octets.data());
    std::size_t reste_source = octets.size();
    char* destination = resultat.data();
    std::size_t reste_destination = resultat.size();
    const std::size_t fait =
        iconv(conversion, &source, &reste_source, &destination, &reste_destination);
    iconv_close(conversion);
    if (fait == static_cast<std::size_t>(-1)) return std::nullopt;
    resultat.resize(resultat.size() - reste_destination);
    return resultat;
}

// An element with no namespace is accepted too; a declared one must be exactly that of GPX 1.0 or
// 1.1.
bool dans_gpx(const xmlNode* noeud) {
    if (noeud->ns == nullptr) return true;
    const std::string espace = reinterpret_cast<const char*>(noeud->ns->href);
    return espace == "http://www.topografix.com/GPX/1/0" ||
           espace == "http://www.topografix.com/GPX/1/1";
}

// Null gives false, and the type is tested before the namespace is read because libxml2's node
// kinds do not all have an ns field.
bool element_gpx(const xmlNode* noeud, const char* nom) {
    return noeud != nullptr && noeud->type == XML_ELEMENT_NODE && dans_gpx(noeud) &&
           xmlStrEqual(noeud->name, BAD_CAST nom);
}

// libxml2 names what has a prefix declared nowhere by its whole name, in no namespace: the
// local name after a prefix so left unknown, or nothing.
std::optional<std::string> local_sans_espace(const xmlChar* nom, const xmlNs* espace) {
    if (espace != nullptr) return std::nullopt;
    const std::string texte = reinterpret_cast<const char*>(nom);
    const std::size_t deux_points = texte.find(':');
    if (deux_points == std::string::npos || deux_points == 0 || deux_points + 1 == texte.size())
        return std::nullopt;
    return texte.substr(deux_points + 1);
}

// XML Schema's decimal, with an exponent, read again with a regular expression and strtod.
std::optional<double> decimal(const xmlNode* noeud, const char* attribut) {
    xmlChar* valeur = xmlGetNoNsProp(noeud, BAD_CAST attribut);
    if (valeur == nullptr) return std::nullopt;
    std::string texte = reinterpret_cast<const char*>(valeur);
    xmlFree(valeur);
    static const std::regex forme(
        "[ \t\r\n]*([+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?)[ \t\r\n]*");
    std::smatch trouve;
    if (!std::regex_match(texte, trouve, forme)) return std::nullopt;
    return std::strtod(trouve[1].str().c_str(), nullptr);
}

std::optional<std::string> position(const xmlNode* point) {
    const std::optional<double> latitude = decimal(point, "lat");
    const std::optional<double> longitude = decimal(point, "lon");
    if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180)
        return std::nullopt;
    return position_ecrite(*latitude, *longitude);
}

// Whether a usable track point lies at or under `noeud` (outside "extensions").
bool point_utilisable(const xmlNode* noeud) {
    if (noeud->type != XML_ELEMENT_NODE || element_gpx(noeud, "extensions")) return false;
    if (element_gpx(noeud, "trkpt") && element_gpx(noeud->parent, "trkseg") && position(noeud))
        return true;
    for (const xmlNode* enfant = noeud->children; enfant != nullptr; enfant = enfant->next)
        if (point_utilisable(enfant)) return true;
    return false;
}

std::string altitude_du_point(const xmlNode* point) {
    std::string altitude;
    for (const xmlNode* enfant = point->children; enfant != nullptr; enfant = enfant->next) {
        if (enfant->type != XML_ELEMENT_NODE) continue;
        if (element_gpx(enfant, "ele")) {
            xmlChar* texte = xmlNodeGetContent(enfant);
            const std::string contenu = texte ? reinterpret_cast<const char*>(texte) : "";
            xmlFree(texte);
            if (contenu.size() <= 64)
                if (std::string lue = altitude_ecrite(contenu); !lue.empty()) altitude = lue;
        } else if (point_utilisable(enfant)) {
            break;
        }
    }
    return altitude;
}

struct points_lus {
    std::vector<std::string> traces, routes;
    std::vector<std::string> altitudes_traces;
};

void parcourir(const xmlNode* noeud, points_lus& lus) {
    for (; noeud != nullptr; noeud = noeud->next) {
        if (noeud->type != XML_ELEMENT_NODE) continue;
        if (element_gpx(noeud, "extensions")) continue;
        const xmlNode* parent = noeud->parent;
        if (element_gpx(noeud, "trkpt") && element_gpx(parent, "trkseg")) {
            if (auto lue = position(noeud)) {
                lus.traces.push_back(*lue);
                lus.altitudes_traces.push_back(altitude_du_point(noeud));
            }
        } else if (element_gpx(noeud, "rtept") && element_gpx(parent, "rte")) {
            if (auto lue = position(noeud)) lus.routes.push_back(*lue);
        }
        parcourir(noeud->children, lus);
    }
}

// A trkpt whose position is not usable still counts as a track point for the choice between
// tracks and routes.
bool a_des_points_de_trace(const xmlNode* noeud) {
    for (; noeud != nullptr; noeud = noeud->next) {
        if (noeud->type != XML_ELEMENT_NODE || element_gpx(noeud, "extensions")) continue;
        if (element_gpx(noeud, "trkpt") && element_gpx(noeud->parent, "trkseg")) return true;
        if (a_des_points_de_trace(noeud->children)) return true;
    }
    return false;
}

// A point's "lat" or "lon" under a prefix declared nowhere.
bool coordonnee_prefixe_inconnu(const xmlNode* point) {
    for (const xmlAttr* a = point->properties; a != nullptr; a = a->next) {
        const std::optional<std::string> local = local_sans_espace(a->name, a->ns);
        if (local == "lat" || local == "lon") return true;
    }
    return false;
}

// Whether a prefix declared nowhere stands where the program reads (outside "extensions"):
// on gpx, trk, trkseg, trkpt, rte, rtept or extensions, or on a point's coordinates.
bool prefixe_inconnu_lu(const xmlNode* noeud) {
    static const char* const lus[] = {"gpx", "trk",   "trkseg",    "trkpt",
                                      "rte", "rtept", "extensions"};
    for (; noeud != nullptr; noeud = noeud->next) {
        if (noeud->type != XML_ELEMENT_NODE || element_gpx(noeud, "extensions")) continue;
        if (const std::optional<std::string> local = local_sans_espace(noeud->name, noeud->ns))
            for (const char* lu : lus)
                if (*local == lu) return true;
        const bool point = (element_gpx(noeud, "trkpt") && element_gpx(noeud->parent, "trkseg")) ||
                           (element_gpx(noeud, "rtept") && element_gpx(noeud->parent, "rte"));
        if (point && coordonnee_prefixe_inconnu(noeud)) return true;
        if (prefixe_inconnu_lu(noeud->children)) return true;
    }
    return false;
}

}  // namespace

bool est_gpx(std::string_view octets) {
    return lire_ecriture(octets).xml;
}

std::optional<std::vector<std::string>> positions_gpx_attendues(
    std::string_view octets, std::vector<std::string>* altitudes) {
    const ecriture e = lire_ecriture(octets);
    std::string utf8;
    const char* encodage = nullptr;
    int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    if (*e.encodage != '\0') {
        const std::optional<std::string> texte = en_utf8(octets.substr(e.marque), e.encodage);
        if (!texte) return std::nullopt;
        utf8 = *texte;
        octets = utf8;
        encodage = "UTF-8";
        options |= XML_PARSE_IGNORE_ENC;
    }
    xmlDoc* arbre = xmlReadMemory(octets.data(), static_cast<int>(octets.size()), "trace.gpx",
                                  encodage, options);
    if (arbre == nullptr) return std::nullopt;
    const xmlNode* racine = xmlDocGetRootElement(arbre);
    std::optional<std::vector<std::string>> positions;
    if (element_gpx(racine, "gpx") && !prefixe_inconnu_lu(racine)) {
        points_lus lus;
        parcourir(racine, lus);
        const bool traces = a_des_points_de_trace(racine);
        positions = traces ? lus.traces : lus.routes;
        if (altitudes) {
            *altitudes = lus.altitudes_traces;
            if (!traces) altitudes->assign(lus.routes.size(), "");
        }
    } else if (racine_randonnee(racine)) {
        positions = positions_randonnee(racine, altitudes);
    }
    xmlFreeDoc(arbre);
    return positions;
}

}  // namespace trelvix::fuzz
