#include "conversion/ecriture/ecrire_gpx.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "conversion/ecriture/altitude_ecrite.h"
#include "conversion/ecriture/texte_xml.h"
#include "conversion/etapes/position_decimale.h"

namespace trelvix {

namespace {

constexpr std::string_view debut_document =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx version=\"1.1\" creator=\"Trelvix " TRELVIX_VERSION
    "\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";

// The longest point: the opening with both coordinates (12 and 13 bytes at most), the
// altitude (12 bytes at most), the time (20 bytes) and the closing.
constexpr std::size_t taille_point_max = 160;

char* copier(char* curseur, std::string_view texte) {
    std::memcpy(curseur, texte.data(), texte.size());
    return curseur + texte.size();
}

char* deux_chiffres(char* curseur, unsigned valeur) {
    curseur[0] = static_cast<char>('0' + valeur / 10);
    curseur[1] = static_cast<char>('0' + valeur % 10);
    return curseur + 2;
}

// "2005-09-07T": the day `jour` (days since 1970-01-01) as a civil date (the calendar from a
// count of days, in eras of 400 years starting on a 1st of March).
char* ecrire_date(char* curseur, std::uint32_t jour_1970) {
    const std::int64_t jours = std::int64_t{jour_1970} + 719468;
    const std::int64_t ere = jours / 146097;
    const auto jour_ere = static_cast<unsigned>(jours - ere * 146097);
    const unsigned annee_ere =
        (jour_ere - jour_ere / 1460 + jour_ere / 36524 - jour_ere / 146096) / 365;
    const unsigned jour_annee = jour_ere - (365 * annee_ere + annee_ere / 4 - annee_ere / 100);
    const unsigned mp = (5 * jour_annee + 2) / 153;
    const unsigned jour = jour_annee - (153 * mp + 2) / 5 + 1;
    const unsigned mois = mp < 10 ? mp + 3 : mp - 9;
    const auto annee = static_cast<unsigned>(annee_ere + ere * 400 + (mois <= 2));
    curseur = deux_chiffres(curseur, annee / 100);
    curseur = deux_chiffres(curseur, annee % 100);
    *curseur++ = '-';
    curseur = deux_chiffres(curseur, mois);
    *curseur++ = '-';
    curseur = deux_chiffres(curseur, jour);
    *curseur++ = 'T';
    return curseur;
}

// "10:12:06Z".
char* ecrire_heure(char* curseur, unsigned dans_jour) {
    curseur = deux_chiffres(curseur, dans_jour / 3600);
    *curseur++ = ':';
    curseur = deux_chiffres(curseur, dans_jour / 60 % 60);
    *curseur++ = ':';
    curseur = deux_chiffres(curseur, dans_jour % 60);
    *curseur++ = 'Z';
    return curseur;
}

// "2005-09-07T10:12:06Z": the seconds since 1970 as a UTC date and time.
char* ecrire_temps(char* curseur, std::uint32_t secondes) {
    return ecrire_heure(ecrire_date(curseur, secondes / 86400), secondes % 86400);
}

// `debut` (the indentation, the element's name and "lat=\""), the two coordinates, ">".
char* ecrire_ouverture(char* curseur, std::string_view debut, const position_decimale& position) {
    curseur = copier(curseur, debut);
    curseur = copier(curseur, position.texte_latitude());
    curseur = copier(curseur, "\" lon=\"");
    curseur = copier(curseur, position.texte_longitude());
    *curseur++ = '"';
    *curseur++ = '>';
    return curseur;
}

}  // namespace

// The steps of a track follow each other within a day: its date is written once.
char* ecrivain_gpx::ecrire_temps_du_point(char* curseur, std::uint32_t secondes) {
    const std::uint32_t jour = secondes / 86400;
    if (jour != jour_) {
        jour_ = jour;
        ecrire_date(date_, jour);
    }
    curseur = copier(curseur, {date_, sizeof date_});
    return ecrire_heure(curseur, secondes % 86400);
}

// The point's "ele" and "time", then its closing tag, on the same line.
char* ecrivain_gpx::ecrire_details(char* curseur, const Etape& cellule, std::string_view fin) {
    if (cellule.a_altitude()) {
        curseur = copier(curseur, "<ele>");
        curseur = ecrire_altitude(curseur, cellule.altitude_dm);
        curseur = copier(curseur, "</ele>");
    }
    if (cellule.a_temps()) {
        curseur = copier(curseur, "<time>");
        curseur = ecrire_temps_du_point(curseur, cellule.temps);
        curseur = copier(curseur, "</time>");
    }
    return copier(curseur, fin);
}

namespace {

void ecrire_element_texte(std::string& sortie, std::string_view retrait, std::string_view nom,
                          std::string_view texte) {
    const std::string contenu = texte_xml(texte);
    if (contenu.empty()) return;
    sortie += retrait;
    sortie += '<';
    sortie += nom;
    sortie += '>';
    sortie += contenu;
    sortie += "</";
    sortie += nom;
    sortie += ">\n";
}

}  // namespace

void ecrire_debut_GPX(fichier_sortie& sortie, std::string_view nom_fichier) {
    sortie.ecrire(debut_document);
    std::string metadata = "  <metadata>\n";
    ecrire_element_texte(metadata, "    ", "name", nom_fichier);
    metadata += "  </metadata>\n";
    sortie.ecrire(metadata);
}

// Its children in the order GPX sets: ele, time, name, cmt, desc.
bool ajouter_point_de_passage_GPX(std::string& texte, const point_de_passage& point) {
    position_decimale position;
    if (!lire_position_decimale(point.position, position)) return false;
    char morceau[taille_point_max];
    const auto ajouter = [&](const char* fin) {
        texte.append(morceau, static_cast<std::size_t>(fin - morceau));
    };
    ajouter(ecrire_ouverture(morceau, "  <wpt lat=\"", position));
    texte += '\n';
    if (point.position.a_altitude()) {
        texte += "    <ele>";
        ajouter(ecrire_altitude(morceau, point.position.altitude_dm));
        texte += "</ele>\n";
    }
    if (point.position.a_temps()) {
        texte += "    <time>";
        ajouter(ecrire_temps(morceau, point.position.temps));
        texte += "</time>\n";
    }
    ecrire_element_texte(texte, "    ", "name", point.nom);
    ecrire_element_texte(texte, "    ", "cmt", point.commentaire);
    ecrire_element_texte(texte, "    ", "desc", point.description);
    texte += "  </wpt>\n";
    return true;
}

bool ecrire_point_de_passage_GPX(fichier_sortie& sortie, const point_de_passage& point) {
    std::string texte;
    if (!ajouter_point_de_passage_GPX(texte, point)) return false;
    sortie.ecrire(texte);
    return true;
}

bool ecrivain_gpx::ecrire(const Etape& cellule) {
    position_decimale position;
    if (!lire_position_decimale(cellule, position)) return false;
    const bool route = cellule.route != 0;
    if (route ? ouvert_ != element::rte || trace_ != cellule.route
              : ouvert_ != element::trk || trace_ != cellule.trace || segment_ != cellule.segment)
        [[unlikely]]
        changer(cellule);
    char* debut = sortie_.reserver(taille_point_max);
    char* fin = route ? ecrire_details(ecrire_ouverture(debut, "    <rtept lat=\"", position),
                                       cellule, "</rtept>\n")
                      : ecrire_details(ecrire_ouverture(debut, "      <trkpt lat=\"", position),
                                       cellule, "</trkpt>\n");
    sortie_.avancer(static_cast<std::size_t>(fin - debut));
    return true;
}

// A new route, track or segment: what is open that is not part of it closes, and it opens.
void ecrivain_gpx::changer(const Etape& cellule) {
    commence_ = true;
    if (cellule.route != 0) {
        fermer();
        sortie_.ecrire("  <rte>\n");
        ouvert_ = element::rte;
        trace_ = cellule.route;
        return;
    }
    if (ouvert_ == element::trk && trace_ == cellule.trace) {
        sortie_.ecrire("    </trkseg>\n    <trkseg>\n");
        segment_ = cellule.segment;
        return;
    }
    fermer();
    std::string debut = "  <trk>\n";
    ecrire_element_texte(debut, "    ", "name", noms_ ? noms_(cellule.trace) : std::string_view());
    debut += "    <trkseg>\n";
    sortie_.ecrire(debut);
    ouvert_ = element::trk;
    trace_ = cellule.trace;
    segment_ = cellule.segment;
}

void ecrivain_gpx::fermer() {
    if (ouvert_ == element::trk) sortie_.ecrire("    </trkseg>\n  </trk>\n");
    if (ouvert_ == element::rte) sortie_.ecrire("  </rte>\n");
    ouvert_ = element::aucun;
}

void ecrivain_gpx::terminer() {
    fermer();
    sortie_.ecrire("</gpx>\n");
}

}  // namespace trelvix
