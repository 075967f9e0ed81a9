#include "conversion/lecture/lire_gpx.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/etapes/point_de_passage.h"
#include "conversion/lecture/details_etape.h"
#include "conversion/lecture/lecture_positions.h"
#include "conversion/lecture/nombre_gpx.h"
#include "conversion/lecture/routes_en_attente.h"

namespace trelvix {

namespace {

constexpr std::string_view espaces_gpx[] = {"http://www.topografix.com/GPX/1/0",
                                            "http://www.topografix.com/GPX/1/1"};

// The elements whose names are read: a prefix declared nowhere on one of them refuses the
// document, for its meaning cannot be known.
constexpr std::string_view elements_lus[] = {"gpx", "trk",   "trkseg",    "trkpt",
                                             "rte", "rtept", "extensions"};

bool dans_gpx(const nom_xml& nom) {
    if (nom.espace.empty()) return !nom.prefixe_inconnu;
    for (std::string_view gpx : espaces_gpx)
        if (nom.espace == gpx) return true;
    return false;
}

bool element_lu(std::string_view local) {
    for (std::string_view lu : elements_lus)
        if (local == lu) return true;
    return false;
}

[[noreturn]] void mal_forme(const element_xml& element) {
    throw erreur_es(erreur_gpx_mal_forme, element.ligne());
}

// The local name of a GPX element; nothing for any other. An element read whose prefix is
// declared nowhere refuses the document.
std::optional<std::string_view> nom_gpx(const element_xml& element) {
    const nom_xml nom = element.nom();
    if (nom.prefixe_inconnu && element_lu(nom.local)) mal_forme(element);
    if (!dans_gpx(nom)) return std::nullopt;
    return nom.local;
}

// The GPX elements whose children the reader looks at.
enum class parent : std::uint8_t { autre, trk, trkseg, rte };

// A track point's or a waypoint's child whose text the reader keeps.
enum class detail : std::uint8_t { aucun, ele, time, nom_trace, nom, cmt, desc };

// One more, up to what a step holds.
void compter(std::uint16_t& nombre) {
    if (nombre < std::numeric_limits<std::uint16_t>::max()) ++nombre;
}

class lecteur_gpx final : public lecteur_xml {
  public:
    explicit lecteur_gpx(const contexte_lecture& contexte)
        : contexte_(contexte), ouverts_(allocateur_document<parent>(contexte.memoire)) {}

    // Only when the reading takes each step's details (options_lecture).
    bool lit_le_texte() const override { return contexte_.options.details; }
    void ouvrir(const element_xml& element) override;
    void texte(std::string_view morceau) override;
    bool veut_texte() const override { return detail_ != detail::aucun; }
    void fermer() override;
    void finir() override;

  private:
    bool lire_position(const element_xml& point, Etape& cellule,
                       bool prefixe_sans_position = false) const;
    void noter_sans_position(const element_xml& point);
    void point_de_trace(const element_xml& point);
    void point_de_route(const element_xml& point);
    void point_de_passage_lu(const element_xml& point);
    void ouvrir_detail(std::optional<std::string_view> nom);
    void ouvrir_detail_passage(std::optional<std::string_view> nom);
    void fermer_detail_passage();
    void fermer_detail();
    void donner(const Etape& lue);

    contexte_lecture contexte_;
    routes_en_attente routes_;  // kept until the document proves to have no track point
    bool points_vus_ = false;
    std::int64_t nb_routes_ = 0;  // the "rte" elements of the document
    // What each open element is, outermost first; in the document's memory.
    std::vector<parent, allocateur_document<parent>> ouverts_;
    std::size_t profondeur_extensions_ = 0;  // 0: not inside "extensions"
    std::uint16_t trace_ = 0;                // the tracks opened so far
    std::uint16_t segment_ = 0;              // the current track's segments opened so far
    std::uint16_t route_ = 0;                // the routes opened so far
    // With the details: the track point open, handed over as it closes.
    Etape point_;
    std::size_t profondeur_point_ = 0;  // 0: no track point open
    std::size_t profondeur_nom_ = 0;    // where the track's "name" is open
    detail detail_ = detail::aucun;     // the point's child whose text is kept
    std::string texte_detail_;          // bounded: a number or a time, nothing longer
    // When waypoints are read: the waypoint open, handed over as it closes.
    point_de_passage passage_;
    std::size_t profondeur_passage_ = 0;  // 0: no waypoint open
};

constexpr std::size_t longueur_detail_max = 64;
constexpr std::size_t longueur_nom_max = 256;

void lecteur_gpx::ouvrir(const element_xml& element) {
    const parent au_dessus = ouverts_.empty() ? parent::autre : ouverts_.back();
    if (profondeur_extensions_ != 0) {
        ouverts_.push_back(parent::autre);
        return;
    }
    const std::optional<std::string_view> nom = nom_gpx(element);
    ouverts_.push_back(nom == "trkseg" ? parent::trkseg
                       : nom == "rte"  ? parent::rte
                       : nom == "trk"  ? parent::trk
                                       : parent::autre);
    if (profondeur_point_ != 0) ouvrir_detail(nom);
    if (profondeur_passage_ != 0) ouvrir_detail_passage(nom);
    if (nom == "wpt" && ouverts_.size() == 2 && contexte_.bilan)
        ++contexte_.bilan->nb_points_de_passage;
    if (nom == "rte" && ouverts_.size() == 2) ++nb_routes_;
    if (nom == "trk") {
        compter(trace_);
        segment_ = 0;
    } else if (nom == "trkseg") {
        compter(segment_);
    } else if (nom == "rte") {
        compter(route_);
    } else if (nom == "name" && au_dessus == parent::trk && contexte_.options.details) {
        detail_ = detail::nom_trace;
        texte_detail_.clear();
        profondeur_nom_ = ouverts_.size();
    }
    if (nom == "extensions") {
        profondeur_extensions_ = ouverts_.size();
    } else if (nom == "trkpt" && au_dessus == parent::trkseg) {
        point_de_trace(element);
    } else if (nom == "rtept" && au_dessus == parent::rte && !points_vus_) {
        point_de_route(element);
    } else if (nom == "wpt" && ouverts_.size() == 2 && contexte_.options.points_de_passage) {
        point_de_passage_lu(element);
    }
}

// A waypoint's own "ele", "time", "name", "cmt" and "desc" are kept.
void lecteur_gpx::ouvrir_detail_passage(std::optional<std::string_view> nom) {
    if (ouverts_.size() != profondeur_passage_ + 1) return;
    detail_ = nom == "ele"    ? detail::ele
              : nom == "time" ? detail::time
              : nom == "name" ? detail::nom
              : nom == "cmt"  ? detail::cmt
              : nom == "desc" ? detail::desc
                              : detail::aucun;
    texte_detail_.clear();
}

// Only the point's own "ele" and "time" are kept.
void lecteur_gpx::ouvrir_detail(std::optional<std::string_view> nom) {
    if (ouverts_.size() != profondeur_point_ + 1) return;
    detail_ = nom == "ele" ? detail::ele : nom == "time" ? detail::time : detail::aucun;
    texte_detail_.clear();
}

void lecteur_gpx::texte(std::string_view morceau) {
    if (detail_ == detail::aucun) return;
    if (detail_ == detail::nom || detail_ == detail::cmt || detail_ == detail::desc) {
        constexpr std::size_t longueur_max = point_de_passage::longueur_texte_max;
        texte_detail_.append(
            morceau.substr(0, longueur_max - std::min(longueur_max, texte_detail_.size())));
        return;
    }
    if (detail_ == detail::nom_trace) {
        // The name is cut where the report cuts it; its blanks around are trimmed first.
        texte_detail_.append(
            morceau.substr(0, longueur_nom_max - std::min(longueur_nom_max, texte_detail_.size())));
        return;
    }
    if (texte_detail_.size() + morceau.size() > longueur_detail_max) {
        detail_ = detail::aucun;  // too long to be a number or a time: unreadable
        return;
    }
    texte_detail_.append(morceau);
}

// An "ele" in metres, a "time" as XML Schema writes it; unreadable ones are absent.
void lecteur_gpx::fermer_detail() {
    if (detail_ == detail::ele) {
        if (auto altitude = altitude_dm(texte_detail_)) point_.altitude_dm = *altitude;
    } else if (detail_ == detail::time) {
        if (auto temps = temps_gpx(texte_detail_)) point_.temps = *temps;
    }
    detail_ = detail::aucun;
}

void lecteur_gpx::fermer_detail_passage() {
    Etape& position = passage_.position;
    if (detail_ == detail::ele) {
        if (auto altitude = altitude_dm(texte_detail_)) position.altitude_dm = *altitude;
    } else if (detail_ == detail::time) {
        if (auto temps = temps_gpx(texte_detail_)) position.temps = *temps;
    } else if (detail_ == detail::nom) {
        passage_.nom = texte_detail_;
    } else if (detail_ == detail::cmt) {
        passage_.commentaire = texte_detail_;
    } else if (detail_ == detail::desc) {
        passage_.description = texte_detail_;
    }
    detail_ = detail::aucun;
}

void lecteur_gpx::fermer() {
    if (profondeur_extensions_ == ouverts_.size()) profondeur_extensions_ = 0;
    if (profondeur_passage_ != 0) {
        if (ouverts_.size() == profondeur_passage_ + 1) fermer_detail_passage();
        if (ouverts_.size() == profondeur_passage_) {
            profondeur_passage_ = 0;
            contexte_.destination.garder_point_de_passage(passage_);
        }
    }
    if (detail_ == detail::nom_trace && profondeur_nom_ == ouverts_.size()) {
        if (contexte_.bilan) contexte_.bilan->noter_nom_trace(trace_, texte_detail_);
        detail_ = detail::aucun;
    }
    if (profondeur_point_ != 0) {
        if (ouverts_.size() == profondeur_point_ + 1) fermer_detail();
        if (ouverts_.size() == profondeur_point_) {
            profondeur_point_ = 0;
            donner(point_);
        }
    }
    ouverts_.pop_back();
}

void lecteur_gpx::finir() {
    if (!points_vus_) routes_.rejouer(contexte_.destination, contexte_.entree.octets_lus());
    if (!contexte_.bilan) return;
    contexte_.bilan->nb_etapes = contexte_.destination.nb_etapes();
    if (points_vus_) contexte_.bilan->nb_routes_ecartees = nb_routes_;
}

// The point's position, from its "lat" and "lon" attributes, into `cellule`; false when it has
// none that can be used. Either of them under a prefix declared nowhere refuses the document,
// unless `prefixe_sans_position`: the point then has no position that can be used.
bool lecteur_gpx::lire_position(const element_xml& point, Etape& cellule,
                                bool prefixe_sans_position) const {
    std::optional<double> latitude, longitude;
    for (const XML_Char** a = point.attributs; *a != nullptr; a += 2) {
        const std::string_view nom(a[0]);
        if (nom == "lat") {
            latitude = nombre_gpx(a[1]);
        } else if (nom == "lon") {
            longitude = nombre_gpx(a[1]);
        } else if (nom.ends_with(":lat") || nom.ends_with(":lon")) {
            if (!point.espaces.attribut(nom).prefixe_inconnu) continue;
            if (prefixe_sans_position) return false;
            mal_forme(point);
        }
    }
    if (!latitude || !longitude) return false;
    return ecrire_position_calculee(*latitude, *longitude, cellule);
}

void lecteur_gpx::noter_sans_position(const element_xml& point) {
    if (contexte_.bilan) contexte_.bilan->noter_point_ignore(point.ligne());
}

// A track point, even one without a usable position, makes the document a track: its routes
// are of no more use.
void lecteur_gpx::point_de_trace(const element_xml& point) {
    points_vus_ = true;
    if (routes_.nb_etapes() > 0) routes_.oublier();
    Etape lue;
    if (!lire_position(point, lue)) return noter_sans_position(point);
    lue.trace = trace_ == 0 ? 1 : trace_;
    lue.segment = segment_ == 0 ? 1 : segment_;
    if (!contexte_.options.details) return donner(lue);
    // A point inside a point: the outer one goes first, as it would without the details, with
    // what it has so far.
    if (profondeur_point_ != 0) donner(point_);
    detail_ = detail::aucun;
    point_ = lue;
    profondeur_point_ = ouverts_.size();
}

void lecteur_gpx::donner(const Etape& lue) {
    Etape& cellule = contexte_.destination.preparer();
    cellule = lue;
    contexte_.destination.garder(cellule, contexte_.entree.octets_lus());
}

void lecteur_gpx::point_de_route(const element_xml& point) {
    Etape lue;
    if (!lire_position(point, lue)) return noter_sans_position(point);
    lue.route = route_ == 0 ? 1 : route_;
    routes_.ajouter(lue);
}

// Waypoints are read only for a GPX written: one whose position cannot be known is left out
// and reported, for a document an itinéraire takes whole cannot be refused for it.
void lecteur_gpx::point_de_passage_lu(const element_xml& point) {
    passage_ = point_de_passage{};
    if (!lire_position(point, passage_.position, true)) return noter_sans_position(point);
    detail_ = detail::aucun;
    profondeur_passage_ = ouverts_.size();
}

}  // namespace

bool racine_gpx(const nom_xml& racine) {
    return racine.local == "gpx" && dans_gpx(racine);
}

std::unique_ptr<lecteur_xml> lecteur_GPX(const contexte_lecture& contexte) {
    return std::make_unique<lecteur_gpx>(contexte);
}

}  // namespace trelvix
