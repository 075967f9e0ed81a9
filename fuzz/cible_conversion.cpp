// libFuzzer target: converts arbitrary bytes as a track, in memory, and checks the itinéraire
// document against an independent reading of the same bytes: the PCX5 model, or for a track
// that starts as XML, the GPX model read by libxml2.
#include <iconv.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/messages.h"
#include "fuzz/modele_gpx.h"
#include "fuzz/modele_pcx5.h"
#include "fuzz/operations_memoire.h"

using trelvix::fuzz::operations_memoire;

namespace {

[[noreturn]] void echec(const char* quoi) {
    std::fprintf(stderr, "ÉCHEC : %s\n", quoi);
    std::abort();
}

void verifier(bool condition, const char* quoi) {
    if (!condition) echec(quoi);
}

// Converts the bytes in memory, reads cut into pieces of at most `taille_lecture_max`
// bytes (0: as asked); returns the itinéraire document (or the GPX document), or nothing when
// the track is refused as an XML document (the only failures a track in memory may have).
std::optional<std::string> convertir_en_memoire(
    std::string_view piste, std::size_t taille_lecture_max, bool altitudes,
    trelvix::format_sortie format = trelvix::format_sortie::itineraire) {
    operations_memoire operations(piste, taille_lecture_max);
    trelvix::etat_selection selection{"piste.txt", true, "itineraire.rdn", true, altitudes, format};
    std::string statut = "avant";
    try {
        trelvix::convertir(
            selection, [&](std::string_view texte) { statut = texte; }, operations);
    } catch (const trelvix::erreur_es& erreur) {
        // An XML track may be refused: not well-formed, in an encoding the program does not
        // read, or (past 64 MB, out of reach here) too big for the memory allowed.
        const int numero = erreur.numero();
        const bool refus_xml = numero == trelvix::erreur_gpx_mal_forme ||
                               numero == trelvix::erreur_encodage_inconnu ||
                               numero == trelvix::erreur_memoire;
        if (refus_xml && trelvix::fuzz::est_gpx(piste)) {
            verifier(statut == "avant", "statut avant un refus");
            verifier(!operations.validee(), "sortie mise en place malgré le refus");
            return std::nullopt;
        }
        std::fprintf(stderr, "erreur_es %d\n", erreur.numero());
        echec("une conversion en mémoire a échoué");
    }
    verifier(statut == trelvix::statut_termine, "statut final");
    verifier(operations.validee(), "sortie mise en place");
    verifier(operations.fermetures(operations_memoire::poignee_entree) == 1,
             "entrée fermée une fois");
    verifier(operations.fermetures(operations_memoire::poignee_sortie) == 1,
             "sortie fermée une fois");
    return operations.sortie();
}

std::string windows_1252_vers_utf8(const std::string& texte) {
    static iconv_t conversion = iconv_open("UTF-8", "WINDOWS-1252");
    verifier(conversion != reinterpret_cast<iconv_t>(-1), "iconv_open");
    iconv(conversion, nullptr, nullptr, nullptr, nullptr);
    std::string resultat(texte.size() * 3, '\0');
    char* source = const_cast<char*>(texte.data());
    std::size_t reste_source = texte.size();
    char* destination = resultat.data();
    std::size_t reste_destination = resultat.size();
    if (iconv(conversion, &source, &reste_source, &destination, &reste_destination) ==
        static_cast<std::size_t>(-1))
        echec("texte attendu hors de windows-1252");
    resultat.resize(resultat.size() - reste_destination);
    return resultat;
}

// The bytes of the document: fixed start, CR LF line ends only, closing tag last.
void verifier_octets(const std::string& document, int nombre) {
    std::string debut =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<RANDONNEE>\r\n<ENTETE>\r\n"
        "<VERSION_XML>1.1</VERSION_XML>\r\n<VERSION_BASE>TFR0201</VERSION_BASE>\r\n"
        "</ENTETE>\r\n<INFORMATIONS>\r\n<NB_ETAPES>" +
        std::to_string(nombre) + "</NB_ETAPES>\r\n</INFORMATIONS>\r\n";
    std::string_view fin = "</RANDONNEE>\r\n";
    verifier(document.starts_with(debut), "début du document");
    verifier(document.ends_with(fin), "fin du document");
    for (std::size_t i = 0; i < document.size(); ++i) {
        if (document[i] == '\r')
            verifier(i + 1 < document.size() && document[i + 1] == '\n', "CR seul");
        if (document[i] == '\n') verifier(i > 0 && document[i - 1] == '\r', "LF seul");
    }
}

std::string contenu(xmlNode* noeud) {
    xmlChar* texte = xmlNodeGetContent(noeud);
    std::string resultat = texte ? reinterpret_cast<const char*>(texte) : "";
    xmlFree(texte);
    return resultat;
}

bool nomme(xmlNode* noeud, const char* nom) {
    return noeud->type == XML_ELEMENT_NODE && xmlStrEqual(noeud->name, BAD_CAST nom);
}

struct lecture_document {
    std::string nb_etapes;
    int etapes = 0;
    std::vector<std::string> positions;  // UTF-8, as the XML reader gives them
    std::vector<std::string> altitudes;  // each step's ALTITUDE, or nothing
};

void parcourir(xmlNode* noeud, lecture_document& lu) {
    for (; noeud; noeud = noeud->next) {
        if (nomme(noeud, "NB_ETAPES")) lu.nb_etapes = contenu(noeud);
        if (nomme(noeud, "ETAPE")) {
            ++lu.etapes;
            lu.altitudes.emplace_back();
        }
        if (nomme(noeud, "POSITION")) lu.positions.push_back(contenu(noeud));
        if (nomme(noeud, "ALTITUDE") && !lu.altitudes.empty()) {
            verifier(lu.altitudes.back().empty(), "deux ALTITUDE dans une ETAPE");
            lu.altitudes.back() = contenu(noeud);
            verifier(!lu.altitudes.back().empty(), "ALTITUDE vide");
        }
        parcourir(noeud->children, lu);
    }
}

// With --altitudes, each step's altitude is the model's; without, no step has one.
void verifier_altitudes(const lecture_document& lu, const std::vector<std::string>& attendues,
                        bool altitudes) {
    verifier(lu.altitudes.size() == attendues.size(), "nombre d'altitudes");
    for (std::size_t k = 0; k < attendues.size(); ++k) {
        const std::string attendue = altitudes ? attendues[k] : "";
        if (lu.altitudes[k] != attendue) {
            std::fprintf(stderr, "point %zu : altitude lue [%s], attendue [%s]\n", k + 1,
                         lu.altitudes[k].c_str(), attendue.c_str());
            echec("altitude d'une étape");
        }
    }
}

lecture_document lire_document(const std::string& document) {
    xmlDoc* arbre = xmlReadMemory(document.data(), static_cast<int>(document.size()),
                                  "itineraire.rdn", nullptr, XML_PARSE_NONET);
    verifier(arbre != nullptr, "document XML mal formé");
    xmlNode* racine = xmlDocGetRootElement(arbre);
    verifier(racine && nomme(racine, "RANDONNEE"), "racine RANDONNEE");
    lecture_document lu;
    parcourir(racine, lu);
    xmlFreeDoc(arbre);
    return lu;
}

void verifier_positions(const lecture_document& lu, const std::vector<std::string>& attendues) {
    verifier(lu.positions.size() == attendues.size(), "nombre de POSITION");
    for (std::size_t k = 0; k < attendues.size(); ++k)
        if (lu.positions[k] != windows_1252_vers_utf8(attendues[k])) {
            std::fprintf(stderr, "point %zu : lu [%s], attendu [%s]\n", k + 1,
                         lu.positions[k].c_str(), windows_1252_vers_utf8(attendues[k]).c_str());
            echec("texte d'une position");
        }
}

// A track read as GPX: a document the program accepts is whole, and where libxml2 reads the
// same document, its positions are the model's. The two readers may disagree on what is
// well-formed at their limits (encodings only one of them knows): such a track may be
// refused by one and read by the other, never read differently by both.
int verifier_gpx(std::string_view piste, const std::optional<std::string>& document,
                 bool altitudes) {
    if (!document) return 0;
    std::vector<std::string> altitudes_attendues;
    const std::optional<std::vector<std::string>> attendues =
        trelvix::fuzz::positions_gpx_attendues(piste, &altitudes_attendues);
    lecture_document lu = lire_document(*document);
    verifier(lu.etapes == static_cast<int>(lu.positions.size()), "ETAPE sans POSITION");
    verifier_octets(*document, lu.etapes);
    if (attendues) {
        verifier_positions(lu, *attendues);
        verifier_altitudes(lu, altitudes_attendues, altitudes);
    }
    return 0;
}

// An itinéraire's position as GPX writes it ("-8.0283022"), read independently of the program
// from the text: [-]digits[.digits] then [+-]digits[.digits], at most 7 decimals, within the
// globe; nothing for any other text.
std::optional<std::string> coordonnee_gpx(std::string texte, int limite) {
    bool negatif = false;
    if (!texte.empty() && (texte[0] == '-' || texte[0] == '+')) {
        negatif = texte[0] == '-';
        texte.erase(0, 1);
    }
    const std::size_t point = texte.find('.');
    std::string entiers = texte.substr(0, point);
    std::string decimales = point == std::string::npos ? "" : texte.substr(point + 1);
    if ((entiers.empty() && decimales.empty()) || decimales.size() > 7 || entiers.size() > 3)
        return std::nullopt;
    for (char c : entiers + decimales)
        if (c < '0' || c > '9') return std::nullopt;
    decimales.resize(7, '0');
    const int degres = entiers.empty() ? 0 : std::stoi(entiers);
    const bool fraction_nulle = decimales == "0000000";
    if (degres > limite || (degres == limite && !fraction_nulle)) return std::nullopt;
    if (degres == 180) negatif = true;
    const bool zero = degres == 0 && fraction_nulle;
    return std::string(negatif && !zero ? "-" : "") + std::to_string(degres) + "." + decimales;
}

void points_gpx(xmlNode* noeud, std::vector<std::string>& points) {
    for (; noeud; noeud = noeud->next) {
        if (nomme(noeud, "trkpt") || nomme(noeud, "rtept")) {
            xmlChar* lat = xmlGetProp(noeud, BAD_CAST "lat");
            xmlChar* lon = xmlGetProp(noeud, BAD_CAST "lon");
            verifier(lat && lon, "point GPX sans lat ou lon");
            points.push_back(std::string(reinterpret_cast<const char*>(lat)) + "," +
                             reinterpret_cast<const char*>(lon));
            xmlFree(lat);
            xmlFree(lon);
        }
        points_gpx(noeud->children, points);
    }
}

// The same track written as GPX: refused exactly when the itinéraire is; else a well-formed
// document whose root is Trelvix's "gpx", and, when every position of the itinéraire is a
// decimal one with at most 7 decimals, one point for each step with that position.
void verifier_sortie_gpx(std::string_view piste, std::size_t taille_lecture,
                         const std::optional<std::string>& itineraire) {
    const std::optional<std::string> gpx =
        convertir_en_memoire(piste, taille_lecture, false, trelvix::format_sortie::gpx);
    verifier(gpx.has_value() == itineraire.has_value(), "GPX et itinéraire refusés ou non");
    if (!gpx) return;
    xmlDoc* arbre = xmlReadMemory(gpx->data(), static_cast<int>(gpx->size()), "piste.gpx", nullptr,
                                  XML_PARSE_NONET);
    verifier(arbre != nullptr, "GPX mal formé");
    xmlNode* racine = xmlDocGetRootElement(arbre);
    verifier(racine && nomme(racine, "gpx"), "racine gpx");
    xmlChar* createur = xmlGetProp(racine, BAD_CAST "creator");
    verifier(createur &&
                 std::string_view(reinterpret_cast<const char*>(createur)).starts_with("Trelvix"),
             "créateur du GPX");
    xmlFree(createur);
    std::vector<std::string> points;
    points_gpx(racine, points);
    xmlFreeDoc(arbre);

    const lecture_document lu = lire_document(*itineraire);
    std::vector<std::string> attendus;
    for (const std::string& position : lu.positions) {
        const std::size_t virgule = position.find(',');
        if (virgule == std::string::npos) return;
        const auto latitude = coordonnee_gpx(position.substr(0, virgule), 90);
        const auto longitude = coordonnee_gpx(position.substr(virgule + 1), 180);
        if (!latitude || !longitude) return;  // a text copied as it stood
        attendus.push_back(*latitude + "," + *longitude);
    }
    verifier(points.size() == attendus.size(), "nombre de points du GPX");
    for (std::size_t k = 0; k < points.size(); ++k)
        if (points[k] != attendus[k]) {
            std::fprintf(stderr, "point %zu : GPX [%s], attendu [%s]\n", k + 1, points[k].c_str(),
                         attendus[k].c_str());
            echec("position d'un point du GPX");
        }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xmlInitParser();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    std::string_view piste(reinterpret_cast<const char*>(donnees), taille);

    // Reads cut into pieces of 1 to 37 bytes for most inputs, as asked for the others, so
    // block ends fall anywhere in the track.
    std::size_t graine = taille * 7 + (taille ? donnees[taille / 2] : 0);
    std::size_t taille_lecture = graine % 5 == 0 ? 0 : 1 + graine % 37;
    // Half the inputs with the altitudes, which read each step's details.
    const bool altitudes = graine % 2 == 0;
    std::optional<std::string> converti = convertir_en_memoire(piste, taille_lecture, altitudes);
    verifier_sortie_gpx(piste, taille_lecture, converti);
    if (trelvix::fuzz::est_gpx(piste)) return verifier_gpx(piste, converti, altitudes);
    verifier(converti.has_value(), "trace PCX5 refusée");
    const std::string& document = *converti;

    int lignes_T = trelvix::fuzz::compter_lignes_T(piste);
    std::vector<std::string> attendues = trelvix::fuzz::positions_attendues(piste);
    int nombre = static_cast<int>(attendues.size());
    // Every track point is a step; only a file without any gives its routes.
    if (lignes_T > 0) verifier(nombre == lignes_T, "modèle : deux comptes différents");
    verifier_octets(document, nombre);

    lecture_document lu = lire_document(document);
    verifier(lu.nb_etapes == std::to_string(nombre), "NB_ETAPES");
    verifier(lu.etapes == nombre, "nombre d'ETAPE");
    verifier_positions(lu, attendues);
    verifier_altitudes(lu, trelvix::fuzz::altitudes_attendues(piste), altitudes);
    return 0;
}
