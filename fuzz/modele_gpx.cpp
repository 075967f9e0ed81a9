#include "modele_gpx.h"

#include "position_ecrite.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace trelvix::fuzz {

namespace {

bool dans_gpx(const xmlNode* noeud) {
    if (noeud->ns == nullptr) return true;
    const std::string espace = reinterpret_cast<const char*>(noeud->ns->href);
    return espace == "http://www.topografix.com/GPX/1/0" ||
           espace == "http://www.topografix.com/GPX/1/1";
}

bool element_gpx(const xmlNode* noeud, const char* nom) {
    return noeud != nullptr && noeud->type == XML_ELEMENT_NODE && dans_gpx(noeud) &&
           xmlStrEqual(noeud->name, BAD_CAST nom);
}

// XML Schema's decimal, read again with a regular expression and strtod.
std::optional<double> decimal(const xmlNode* noeud, const char* attribut) {
    xmlChar* valeur = xmlGetNoNsProp(noeud, BAD_CAST attribut);
    if (valeur == nullptr) return std::nullopt;
    std::string texte = reinterpret_cast<const char*>(valeur);
    xmlFree(valeur);
    static const std::regex forme("[ \t\r\n]*([+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+))[ \t\r\n]*");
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

void parcourir(const xmlNode* noeud, std::vector<std::string>& traces,
               std::vector<std::string>& routes) {
    for (; noeud != nullptr; noeud = noeud->next) {
        if (noeud->type != XML_ELEMENT_NODE) continue;
        if (element_gpx(noeud, "extensions")) continue;
        const xmlNode* parent = noeud->parent;
        if (element_gpx(noeud, "trkpt") && element_gpx(parent, "trkseg")) {
            if (auto lue = position(noeud)) traces.push_back(*lue);
        } else if (element_gpx(noeud, "rtept") && element_gpx(parent, "rte")) {
            if (auto lue = position(noeud)) routes.push_back(*lue);
        }
        parcourir(noeud->children, traces, routes);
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

}  // namespace

bool est_gpx(std::string_view octets) {
    if (octets.starts_with("\xEF\xBB\xBF")) octets.remove_prefix(3);
    while (!octets.empty() &&
           (octets[0] == ' ' || octets[0] == '\t' || octets[0] == '\r' || octets[0] == '\n'))
        octets.remove_prefix(1);
    return octets.starts_with("<?xml") || octets.starts_with("<gpx");
}

std::optional<std::vector<std::string>> positions_gpx_attendues(std::string_view octets) {
    xmlDoc* arbre =
        xmlReadMemory(octets.data(), static_cast<int>(octets.size()), "trace.gpx", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (arbre == nullptr) return std::nullopt;
    const xmlNode* racine = xmlDocGetRootElement(arbre);
    std::optional<std::vector<std::string>> positions;
    if (element_gpx(racine, "gpx")) {
        std::vector<std::string> traces, routes;
        parcourir(racine, traces, routes);
        positions = a_des_points_de_trace(racine) ? traces : routes;
    }
    xmlFreeDoc(arbre);
    return positions;
}

}  // namespace trelvix::fuzz
