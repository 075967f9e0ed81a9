#include "lecture/lire_gpx.h"

#include <expat.h>

#include <charconv>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ecriture/routes_en_attente.h"
#include "fichiers/erreur_es.h"
#include "fichiers/numeros_erreur.h"
#include "lecture/lecture_positions.h"

namespace trelvix {

namespace {

// Names come from expat as "namespace URI", this separator, "local name"; or the local name
// alone when the element has no namespace.
constexpr char separateur_espace = '\x01';
constexpr std::string_view espaces_gpx[] = {"http://www.topografix.com/GPX/1/0",
                                            "http://www.topografix.com/GPX/1/1"};

// The local name of a GPX element (in a GPX namespace or in none); nothing for any other.
std::optional<std::string_view> nom_gpx(const XML_Char* nom_complet) {
    const std::string_view nom(nom_complet);
    const std::size_t separation = nom.find(separateur_espace);
    if (separation == std::string_view::npos) return nom;
    const std::string_view espace = nom.substr(0, separation);
    for (std::string_view gpx : espaces_gpx)
        if (espace == gpx) return nom.substr(separation + 1);
    return std::nullopt;
}

// A decimal number as XML Schema writes one: blanks around it, an optional sign, digits with
// an optional point (at least one digit); no exponent, no infinity, no NaN.
std::optional<double> nombre_decimal(std::string_view texte) {
    const std::size_t debut = texte.find_first_not_of(" \t\r\n");
    if (debut == std::string_view::npos) return std::nullopt;
    texte = texte.substr(debut, texte.find_last_not_of(" \t\r\n") - debut + 1);
    bool negatif = false;
    if (texte.front() == '+' || texte.front() == '-') {
        negatif = texte.front() == '-';
        texte.remove_prefix(1);
    }
    bool chiffre = false;
    bool point = false;
    for (char c : texte) {
        if (c >= '0' && c <= '9') {
            chiffre = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!chiffre) return std::nullopt;
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur,
                                               std::chars_format::fixed);
    if (erreur != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
    return negatif ? -valeur : valeur;
}

// The GPX elements whose children the reader looks at.
enum class element : std::uint8_t { autre, trkseg, rte };

// What the reader knows while the document streams by.
struct etat_gpx {
    etat_gpx(XML_Parser a, destination_etapes& d, bilan_lecture* b, const fichier_entree& e)
        : analyseur(a), destination(d), bilan(b), entree(e) {}

    XML_Parser analyseur;
    destination_etapes& destination;
    bilan_lecture* bilan;
    const fichier_entree& entree;
    routes_en_attente routes;  // kept until the document proves to have no track point
    bool racine_vue = false;
    bool points_vus = false;
    std::vector<element> ouverts;           // the open elements, outermost first
    std::size_t profondeur_extensions = 0;  // 0: not inside "extensions"
    // A failure in a handler: expat is stopped, and the failure goes on once it has returned
    // (an exception must not cross expat's own C code, which would leave its memory behind).
    std::exception_ptr echec;
};

// Runs a handler's work; a failure stops the parser and is kept for after it.
template <typename Travail>
void proteger(etat_gpx& etat, Travail&& travail) {
    if (etat.echec) return;
    try {
        travail();
    } catch (...) {
        etat.echec = std::current_exception();
        XML_StopParser(etat.analyseur, XML_FALSE);
    }
}

[[noreturn]] void mal_forme(XML_Parser analyseur) {
    throw erreur_es(erreur_gpx_mal_forme,
                    static_cast<std::int64_t>(XML_GetCurrentLineNumber(analyseur)));
}

// The point's position, from its "lat" and "lon" attributes, into `cellule`; false when it
// has none that can be used.
bool lire_position(const XML_Char** attributs, Etape& cellule) {
    std::optional<double> latitude, longitude;
    for (const XML_Char** a = attributs; *a != nullptr; a += 2) {
        const std::string_view nom(a[0]);
        if (nom == "lat") latitude = nombre_decimal(a[1]);
        if (nom == "lon") longitude = nombre_decimal(a[1]);
    }
    if (!latitude || !longitude) return false;
    return ecrire_position_calculee(*latitude, *longitude, cellule);
}

void noter_sans_position(etat_gpx& etat) {
    if (etat.bilan)
        etat.bilan->noter_point_ignore(
            static_cast<std::int64_t>(XML_GetCurrentLineNumber(etat.analyseur)));
}

// A track point, even one without a usable position, makes the document a track: its routes
// are of no more use.
void point_de_trace(etat_gpx& etat, const XML_Char** attributs) {
    etat.points_vus = true;
    if (etat.routes.nb_etapes() > 0) etat.routes.oublier();
    Etape lue;
    if (!lire_position(attributs, lue)) return noter_sans_position(etat);
    Etape& cellule = etat.destination.preparer();
    cellule = lue;
    etat.destination.garder(cellule, etat.entree.octets_lus());
}

void point_de_route(etat_gpx& etat, const XML_Char** attributs) {
    Etape lue;
    if (!lire_position(attributs, lue)) return noter_sans_position(etat);
    etat.routes.ajouter(lue);
}

void ouvrir_element(etat_gpx& etat, const XML_Char* nom_complet, const XML_Char** attributs) {
    const std::optional<std::string_view> nom = nom_gpx(nom_complet);
    if (!etat.racine_vue) {
        etat.racine_vue = true;
        if (nom != "gpx") mal_forme(etat.analyseur);
    }
    const element parent = etat.ouverts.empty() ? element::autre : etat.ouverts.back();
    etat.ouverts.push_back(nom == "trkseg" ? element::trkseg
                           : nom == "rte"  ? element::rte
                                           : element::autre);
    if (etat.profondeur_extensions != 0) return;
    if (nom == "extensions") {
        etat.profondeur_extensions = etat.ouverts.size();
    } else if (nom == "trkpt" && parent == element::trkseg) {
        point_de_trace(etat, attributs);
    } else if (nom == "rtept" && parent == element::rte && !etat.points_vus) {
        point_de_route(etat, attributs);
    }
}

void XMLCALL debut_element(void* donnees, const XML_Char* nom_complet, const XML_Char** attributs) {
    auto& etat = *static_cast<etat_gpx*>(donnees);
    proteger(etat, [&] { ouvrir_element(etat, nom_complet, attributs); });
}

void XMLCALL fin_element(void* donnees, const XML_Char*) {
    auto& etat = *static_cast<etat_gpx*>(donnees);
    if (etat.echec) return;
    if (etat.profondeur_extensions == etat.ouverts.size()) etat.profondeur_extensions = 0;
    etat.ouverts.pop_back();
}

// Feeds expat `taille` bytes (the last call: none, `fin` set); a failure kept by a handler
// goes on, else a document expat finds wrong is refused.
void analyser(etat_gpx& etat, const char* octets, std::size_t taille, bool fin) {
    const XML_Status etat_analyse =
        XML_Parse(etat.analyseur, octets, static_cast<int>(taille), fin ? 1 : 0);
    if (etat.echec) std::rethrow_exception(etat.echec);
    if (etat_analyse != XML_STATUS_OK) mal_forme(etat.analyseur);
}

struct liberer_analyseur {
    void operator()(XML_Parser analyseur) const { XML_ParserFree(analyseur); }
};

}  // namespace

void lire_GPX(fichier_entree& entree, destination_etapes& destination, bilan_lecture* bilan) {
    std::unique_ptr<XML_ParserStruct, liberer_analyseur> analyseur(
        XML_ParserCreateNS(nullptr, separateur_espace));
    if (!analyseur) throw erreur_es(erreur_memoire);
    etat_gpx etat(analyseur.get(), destination, bilan, entree);
    XML_SetUserData(analyseur.get(), &etat);
    XML_SetElementHandler(analyseur.get(), debut_element, fin_element);
    for (std::string_view octets; !(octets = entree.octets_en_attente()).empty();) {
        analyser(etat, octets.data(), octets.size(), false);
        entree.passer(octets.size());
    }
    analyser(etat, nullptr, 0, true);
    if (!etat.points_vus) etat.routes.rejouer(destination, entree.octets_lus());
    if (bilan) bilan->nb_etapes = destination.nb_etapes();
}

}  // namespace trelvix
