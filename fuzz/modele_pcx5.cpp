#include "fuzz/modele_pcx5.h"

#include "fuzz/position_ecrite.h"

#include <proj.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>

namespace trelvix::fuzz {

namespace {

// The reader keeps the first 111 bytes of each line.
constexpr std::size_t longueur_gardee = 111;

// The lines of the file, CR bytes removed, up to the first Ctrl-Z, each cut to what the
// reader keeps.
std::vector<std::string> lignes(std::string_view octets) {
    octets = octets.substr(0, octets.find('\x1a'));
    std::vector<std::string> resultat;
    std::string ligne;
    for (char c : octets) {
        if (c == '\n') {
            resultat.push_back(ligne.substr(0, longueur_gardee));
            ligne.clear();
        } else if (c != '\r') {
            ligne += c;
        }
    }
    // The last line has no line feed to close it, so it is added here; input ending in a line
    // feed, or empty input, thus gives a final empty line, which positions_attendues skips.
    resultat.push_back(ligne.substr(0, longueur_gardee));
    return resultat;
}

std::vector<std::string> mots(const std::string& texte) {
    std::vector<std::string> resultat;
    std::string mot;
    // The added blank closes the last word; runs of blanks and tabs give no empty words.
    for (char c : texte + " ") {
        if (c == ' ' || c == '\t') {
            if (!mot.empty()) resultat.push_back(mot);
            mot.clear();
        } else {
            mot += c;
        }
    }
    return resultat;
}

// The whole text must match. The parts in parties point into texte, which therefore has to live as
// long as they are used; callers pass words held in a vector, not temporaries.
bool correspond(const std::string& texte, const std::regex& forme, std::smatch& parties) {
    return std::regex_match(texte, parties, forme);
}

double nombre(const std::string& texte) {
    return texte.empty() ? 0 : std::strtod(texte.c_str(), nullptr);
}

// Markers in positions 1 to 100; a later marker replaces an earlier one until both kinds
// have been seen. "N"/"S" take 10 bytes, "E"/"W" take 11.
std::string lecture_lettree(const std::string& ligne) {
    std::optional<std::string> latitude, longitude;
    std::string signe_latitude, signe_longitude;
    // A marker at index 99 with 11 bytes after it ends at index 110, the last of the 111 bytes
    // kept. The scan moves on by one byte after a marker, through the bytes it has just taken.
    for (std::size_t i = 0; i < 100 && i < ligne.size(); ++i) {
        if (latitude && longitude) break;
        char c = ligne[i];
        if (c == 'N' || c == 'S') {
            // Bytes are copied by width without a check that they are digits, and a short line
            // gives fewer; i + 1 is at most the line's size, which substr accepts.
            latitude = ligne.substr(i + 1, 10);
            signe_latitude = c == 'S' ? "-" : "";
        }
        if (c == 'E' || c == 'W') {
            longitude = ligne.substr(i + 1, 11);
            signe_longitude = c == 'W' ? "-" : "+";
        }
    }
    return signe_latitude + latitude.value_or("") + "," + signe_longitude + longitude.value_or("");
}

enum class systeme { deg, dm, dms, utm };

// Carried from line to line. wgs84 is true exactly when the five shift parameters are 0, and
// vers_wgs84 relies on it to skip PROJ. The field order matters: lire_ligne_m and lire_nom_datum
// reset the state with a positional list, keeping the coordinate system and g7towin.
struct etat_lecture {
    systeme coordonnees = systeme::deg;
    bool wgs84 = true;
    double da = 0, df = 0, dx = 0, dy = 0, dz = 0;
    bool g7towin = false;  // first line "Version 2:G7T"
};

// Geodesy goes through PROJ here too, from definitions written again: grid to latitude and
// longitude on the datum's ellipsoid, then the shift to WGS 84: Molodensky's, or within a
// degree of a pole the same translation made on geocentric coordinates; the result brought
// back into [-90, 90] and [-180, 180].
std::string reel(double valeur) {
    char texte[40];
    std::snprintf(texte, sizeof texte, "%.17g", valeur);
    return texte;
}

// da and df are WGS 84 minus the datum, so they are subtracted: da = -251 gives a semi-major axis
// of 6378388. The flattening is subtracted before it is inverted for +rf.
std::string ellipsoide(const etat_lecture& etat) {
    return " +a=" + reel(6378137.0 - etat.da) + " +rf=" + reel(1 / (1 / 298.257223563 - etat.df));
}

std::string molodensky(const etat_lecture& etat) {
    return " +step +proj=molodensky" + ellipsoide(etat) + " +da=" + reel(etat.da) +
           " +df=" + reel(etat.df) + " +dx=" + reel(etat.dx) + " +dy=" + reel(etat.dy) +
           " +dz=" + reel(etat.dz);
}

// Latitude and longitude on the datum's ellipsoid become geocentric x, y, z, are moved by dx, dy,
// dz, then come back as angles on the WGS 84 ellipsoid; da and df act only through the first
// ellipsoid.
std::string geocentrique(const etat_lecture& etat) {
    return " +step +proj=cart" + ellipsoide(etat) + " +step +proj=helmert +x=" + reel(etat.dx) +
           " +y=" + reel(etat.dy) + " +z=" + reel(etat.dz) + " +step +inv +proj=cart +ellps=WGS84";
}

// Runs `definition` on (x, y); (longitude, latitude) in degrees, or nothing when it fails.
std::optional<std::pair<double, double>> par_proj(const std::string& definition, double x,
                                                  double y) {
    // Created on the first call and shared by later ones, with logging off, since a failing
    // definition or point is an ordinary outcome here.
    static PJ_CONTEXT* contexte = [] {
        PJ_CONTEXT* c = proj_context_create();
        proj_log_level(c, PJ_LOG_NONE);
        return c;
    }();
    PJ* operation = proj_create(contexte, definition.c_str());
    if (!operation) return std::nullopt;
    PJ_COORD resultat = proj_trans(operation, PJ_FWD, proj_coord(x, y, 0, 0));
    // The error is read before the operation is destroyed. Results that are not finite are refused
    // as well, because later range tests and formatting need real numbers.
    bool echec = proj_errno(operation) != 0;
    proj_destroy(operation);
    if (echec || !std::isfinite(resultat.xy.x) || !std::isfinite(resultat.xy.y))
        return std::nullopt;
    return std::make_pair(resultat.xy.x, resultat.xy.y);
}

bool dans_le_globe(double latitude, double longitude) {
    return std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180;
}

std::optional<std::string> ecrite(double latitude, double longitude) {
    if (!dans_le_globe(latitude, longitude)) return std::nullopt;
    return position_ecrite(latitude, longitude);
}

// Latitude past a pole folded back, longitude turned into [-180, 180].
std::pair<double, double> sur_le_globe(double latitude, double longitude) {
    if (latitude > 90 || latitude < -90) {
        latitude = (latitude > 0 ? 180 : -180) - latitude;
        longitude += 180;
    }
    return {latitude, std::remainder(longitude, 360.0)};
}

// A position in the track's datum, in degrees, to WGS 84: (latitude, longitude).
std::optional<std::pair<double, double>> vers_wgs84(double latitude, double longitude,
                                                    const etat_lecture& etat) {
    if (etat.wgs84) return std::make_pair(latitude, longitude);
    const std::string decalage = std::fabs(latitude) > 89 ? geocentrique(etat) : molodensky(etat);
    // PROJ takes x as longitude and y as latitude, hence the swapped order here and again when the
    // result is read.
    auto decalee = par_proj("+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad" +
                                decalage + " +step +proj=unitconvert +xy_in=rad +xy_out=deg",
                            longitude, latitude);
    if (!decalee) return std::nullopt;
    return sur_le_globe(decalee->second, decalee->first);
}

std::optional<std::string> calculee(double latitude, double longitude, const etat_lecture& etat) {
    if (!dans_le_globe(latitude, longitude)) return std::nullopt;
    auto position = vers_wgs84(latitude, longitude, etat);
    if (!position) return std::nullopt;
    return ecrite(position->first, position->second);
}

// One pattern for both coordinates: "%" stands for the latitude's letters "NS" or the
// longitude's "EW".
struct deux_motifs {
    std::regex latitude;
    std::regex longitude;

    explicit deux_motifs(const std::string& motif)
        : latitude(avec_lettres(motif, "NS")), longitude(avec_lettres(motif, "EW")) {}

    // The pattern must hold a "%", as replace throws when find gives npos. In "[%+-]" it becomes
    // "[NS+-]", where the hyphen stays last and so stands for itself.
    static std::string avec_lettres(std::string motif, const char* lettres) {
        return motif.replace(motif.find('%'), 1, lettres);
    }
};

// The signed and lettered patterns number their groups alike, 1 for the mark and 2 for the digits,
// because en_degres reads either through the same indexes.
const std::regex degres_signes("([+-]?)([0-9]+(\\.[0-9]+)?)");
const deux_motifs degres_lettres("([%])([0-9]+(\\.[0-9]+)?)");
// The degrees group is greedy but must leave two digits before the point: "N4830.5" splits into 48
// and 30.5, and "30.5" leaves the degrees empty, which nombre counts as 0.
const deux_motifs minutes_colles("([%+-]?)([0-9]*)([0-9]{2}(\\.[0-9]+)?)");
const deux_motifs secondes_colles("([%+-]?)([0-9]*)([0-9]{2})([0-9]{2}(\\.[0-9]+)?)");
const std::regex degres_a_part_latitude("([NS])([0-9]{1,2})");
const std::regex degres_a_part_longitude("([EW])([0-9]{1,3})");
const std::regex minutes_a_part("[0-9]{1,2}(\\.[0-9]+)?");
const std::regex zone_utm("([0-9]{0,2})([A-Z])");
const std::regex metres("[0-9]+(\\.[0-9]+)?");

bool negatif(const std::string& marque) {
    return marque == "-" || marque == "S" || marque == "W";
}

// Degrees: signed or unsigned, or lettered when `lettres`; the texts are kept.
std::optional<std::string> en_degres(const std::vector<std::string>& m, bool lettres,
                                     const etat_lecture& etat) {
    std::smatch lat, lon;
    if (m.size() < 2) return std::nullopt;
    if (!correspond(m[0], lettres ? degres_lettres.latitude : degres_signes, lat))
        return std::nullopt;
    if (!correspond(m[1], lettres ? degres_lettres.longitude : degres_signes, lon))
        return std::nullopt;
    double latitude = nombre(lat[2]) * (negatif(lat[1]) ? -1 : 1);
    double longitude = nombre(lon[2]) * (negatif(lon[1]) ? -1 : 1);
    if (!dans_le_globe(latitude, longitude)) return std::nullopt;
    // The words are given back as written only when no shift is needed and they fit 10 and 11
    // characters: "48.5" and "2.25" give "48.5,+2.25", while a longer text is rounded to seven
    // decimals.
    if (!etat.wgs84 || lat[2].length() > 10 || lon[2].length() > 11)
        return calculee(latitude, longitude, etat);
    return (negatif(lat[1]) ? "-" : "") + lat[2].str() + "," + (negatif(lon[1]) ? "-" : "+") +
           lon[2].str();
}

std::optional<std::string> en_minutes_a_part(const std::vector<std::string>& m,
                                             const etat_lecture& etat) {
    std::smatch lat, lat_min, lon, lon_min;
    if (m.size() < 4 || !correspond(m[0], degres_a_part_latitude, lat) ||
        !correspond(m[1], minutes_a_part, lat_min) ||
        !correspond(m[2], degres_a_part_longitude, lon) ||
        !correspond(m[3], minutes_a_part, lon_min))
        return std::nullopt;
    if (nombre(m[1]) >= 60 || nombre(m[3]) >= 60) return std::nullopt;
    // "N48 30.5 E2 15" gives 48 + 30.5 / 60 = 48.508333 and 2 + 15 / 60 = 2.25. The sign is
    // applied after the sum, so that S and W move the minutes the same way as the degrees.
    double latitude = nombre(lat[2]) + nombre(m[1]) / 60;
    double longitude = nombre(lon[2]) + nombre(m[3]) / 60;
    return calculee(negatif(lat[1]) ? -latitude : latitude,
                    negatif(lon[1]) ? -longitude : longitude, etat);
}

std::optional<double> colle(const std::smatch& p, bool secondes) {
    if (!secondes) {
        if (nombre(p[3]) >= 60) return std::nullopt;
        return nombre(p[2]) + nombre(p[3]) / 60;
    }
    // "483015" splits into 48, 30 and 15, so 48 + 30 / 60 + 15 / 3600 = 48.504167; minutes or
    // seconds of 60 or more are refused.
    if (nombre(p[3]) >= 60 || nombre(p[4]) >= 60) return std::nullopt;
    return nombre(p[2]) + nombre(p[3]) / 60 + nombre(p[4]) / 3600;
}

std::optional<std::string> en_minutes_colles(const std::vector<std::string>& m,
                                             const etat_lecture& etat) {
    bool secondes = etat.coordonnees == systeme::dms;
    std::smatch lat, lon;
    if (m.size() < 2 ||
        !correspond(m[0], secondes ? secondes_colles.latitude : minutes_colles.latitude, lat) ||
        !correspond(m[1], secondes ? secondes_colles.longitude : minutes_colles.longitude, lon))
        return std::nullopt;
    std::optional<double> latitude = colle(lat, secondes), longitude = colle(lon, secondes);
    if (!latitude || !longitude) return std::nullopt;
    return calculee(negatif(lat[1]) ? -*latitude : *latitude,
                    negatif(lon[1]) ? -*longitude : *longitude, etat);
}

std::optional<std::string> en_grille(const std::vector<std::string>& m, const etat_lecture& etat) {
    std::smatch zone, est, nord;
    if (m.size() < 3 || !correspond(m[0], zone_utm, zone) || !correspond(m[1], metres, est) ||
        !correspond(m[2], metres, nord))
        return std::nullopt;
    char bande = zone[2].str()[0];
    // -1 marks a zone without digits, which a polar band accepts and the others refuse; "0" and
    // "00" behave the same.
    int numero = zone[1].length() ? std::atoi(zone[1].str().c_str()) : -1;
    bool polaire = std::string("ABYZ").find(bande) != std::string::npos;
    if (polaire) {
        if (numero > 0 || nombre(m[1]) >= 4e6 || nombre(m[2]) > 4e6) return std::nullopt;
    } else {
        if (bande < 'C' || bande > 'X' || bande == 'I' || bande == 'O') return std::nullopt;
        if (numero < 1 || numero > 60 || nombre(m[1]) >= 1e6 || nombre(m[2]) > 1e7)
            return std::nullopt;
    }
    bool sud = polaire ? bande <= 'B' : bande < 'N';
    std::string projection = polaire ? "+proj=ups" : "+proj=utm +zone=" + std::to_string(numero);
    auto sur_la_grille =
        par_proj("+proj=pipeline +step +inv " + projection + (sud ? " +south" : "") +
                     ellipsoide(etat) + " +step +proj=unitconvert +xy_in=rad +xy_out=deg",
                 nombre(m[1]), nombre(m[2]));
    if (!sur_la_grille) return std::nullopt;
    // Folding comes first, so vers_wgs84 makes its 89 degree choice on a latitude within range.
    auto [latitude, longitude] = sur_le_globe(sur_la_grille->second, sur_la_grille->first);
    auto position = vers_wgs84(latitude, longitude, etat);
    if (!position) return std::nullopt;
    return ecrite(position->first, position->second);
}

// CompeGPS: a number, a degree sign (0xBA or 0xB0, alone or after 0xC2), the hemisphere.
std::optional<double> degres_hemisphere(const std::string& mot, const char* lettres) {
    static const std::regex nombre_seul("[0-9]+(\\.[0-9]+)?");
    if (mot.size() < 3) return std::nullopt;
    char lettre = mot.back();
    if (lettre != lettres[0] && lettre != lettres[1]) return std::nullopt;
    std::string reste = mot.substr(0, mot.size() - 1);
    // The two-byte signs are tried first: taking 0xBA alone from "48.5" followed by 0xC2 0xBA
    // would leave 0xC2 among the digits, and the word would be refused.
    for (std::string signe : {"\xC2\xBA", "\xC2\xB0", "\xBA", "\xB0"}) {
        if (reste.size() < signe.size() ||
            reste.compare(reste.size() - signe.size(), signe.size(), signe) != 0)
            continue;
        std::string chiffres = reste.substr(0, reste.size() - signe.size());
        if (!std::regex_match(chiffres, nombre_seul)) return std::nullopt;
        return lettre == lettres[1] ? -nombre(chiffres) : nombre(chiffres);
    }
    return std::nullopt;
}

std::optional<std::string> en_compegps(const std::vector<std::string>& m,
                                       const etat_lecture& etat) {
    static const std::regex drapeau("[A-Za-z]");
    if (m.size() < 3 || !std::regex_match(m[0], drapeau)) return std::nullopt;
    std::optional<double> latitude = degres_hemisphere(m[1], "NS");
    std::optional<double> longitude = degres_hemisphere(m[2], "EW");
    if (!latitude || !longitude) return std::nullopt;
    return calculee(*latitude, *longitude, etat);
}

std::optional<std::string> selon_le_systeme(const std::vector<std::string>& m, bool route,
                                            const etat_lecture& etat) {
    switch (etat.coordonnees) {
        case systeme::utm:
            return en_grille(m, etat);
        case systeme::deg:
            if (auto p = en_degres(m, false, etat)) return p;
            if (auto p = en_minutes_a_part(m, etat)) return p;
            // Lettered degrees on a track line keep their texts, unless they must be moved
            // from another datum to WGS 84, or the file is G7ToWin's.
            if (route || !etat.wgs84 || etat.g7towin) return en_degres(m, true, etat);
            // Left empty so that positions_attendues falls back on lecture_lettree, once
            // en_compegps has failed too.
            return std::nullopt;
        default:
            if (auto p = en_minutes_a_part(m, etat)) return p;
            return en_minutes_colles(m, etat);
    }
}

std::optional<std::string> reconnue(const std::vector<std::string>& m, bool route,
                                    const etat_lecture& etat) {
    // The declared system goes first; the CompeGPS form is tried whatever that system is, since it
    // carries its own marks.
    if (auto p = selon_le_systeme(m, route, etat)) return p;
    return en_compegps(m, etat);
}

// A route point: its words after the 6-byte name, else the first run of words after the
// line's first word that is a position.
std::optional<std::string> point_de_route(const std::string& ligne, const etat_lecture& etat) {
    // The caller guarantees more than 9 bytes; on a line shorter than 9, substr would throw. Extra
    // words after a position are ignored, as the notations look at the first words of the list.
    if (auto p = reconnue(mots(ligne.substr(9)), true, etat)) return p;
    std::vector<std::string> m = mots(ligne.substr(1));
    // Words are dropped from the front one at a time: in "W A B N48 30.5 E2 15" the run that
    // starts at B fails and the one that starts at N48 is taken.
    for (std::size_t premier = 1; premier < m.size(); ++premier)
        if (auto p = reconnue(std::vector<std::string>(m.begin() + premier, m.end()), true, etat))
            return p;
    return std::nullopt;
}

void lire_ligne_u(const std::string& ligne, etat_lecture& etat) {
    std::vector<std::string> m = mots(ligne.substr(1));
    using liste = std::vector<std::string>;
    // The words must be exactly these; other text, an added word included, sets plain degrees.
    etat.coordonnees = m == liste{"LAT", "LON", "DM"}    ? systeme::dm
                       : m == liste{"LAT", "LON", "DMS"} ? systeme::dms
                       : m == liste{"UTM", "UPS"}        ? systeme::utm
                                                         : systeme::deg;
}

void lire_ligne_m(const std::string& ligne, etat_lecture& etat) {
    std::vector<std::string> m = mots(ligne.substr(1));
    // For G7ToWin a single word can name a coordinate system and then leaves the datum alone;
    // another word falls through to the reset below.
    if (etat.g7towin && m.size() == 1) {
        if (m[0] == "DMM") etat.coordonnees = systeme::dm;
        if (m[0] == "DDD") etat.coordonnees = systeme::deg;
        if (m[0] == "UTM") etat.coordonnees = systeme::utm;
        if (m[0] == "DMM" || m[0] == "DDD" || m[0] == "UTM") return;
    }
    // Reset before reading, so that a line with too few words or a bad number leaves WGS 84, not
    // the previous datum.
    etat = {etat.coordonnees, true, 0, 0, 0, 0, 0, etat.g7towin};
    if (m.size() < 5) return;
    static const std::regex forme("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?");
    double parametres[5];
    for (std::size_t k = 0; k < 5; ++k) {
        // Counted from the end, so a datum name may hold several words.
        std::string texte = m[m.size() - 5 + k];
        if (!std::regex_match(texte, forme)) return;
        // from_chars does not accept a leading plus sign.
        if (texte[0] == '+') texte.erase(0, 1);
        // The same conversion as the reader's: how a number is read is not what is checked.
        auto [fin, erreur] =
            std::from_chars(texte.data(), texte.data() + texte.size(), parametres[k]);
        if (erreur != std::errc()) return;
    }
    etat.da = parametres[0];
    etat.df = parametres[1];
    etat.dx = parametres[2];
    etat.dy = parametres[3];
    etat.dz = parametres[4];
    for (double parametre : parametres)
        if (parametre != 0) etat.wgs84 = false;
}

// Datums by name, as CompeGPS ("G" lines) and G7ToWin ("D" lines) write them: the names
// compared in lower case without blanks, hyphens, slashes, underscores, brackets or points;
// the parameters those of an "M" line (DMA TR 8350.2; NTF from IGN, Potsdam's 606 23 413).
struct datum_par_nom {
    const char* nom;
    double da, df, dx, dy, dz;
};
const datum_par_nom datums_par_nom[] = {
    {"wgs84", 0, 0, 0, 0, 0},
    {"wgs72", 2, 3.121057e-8, 0, 0, 4.5},
    {"european1950", -251, -1.4192702e-5, -87, -98, -121},
    {"european1950mean", -251, -1.4192702e-5, -87, -98, -121},
    {"ed50", -251, -1.4192702e-5, -87, -98, -121},
    {"nad27conus", -69.4, -3.7264639e-5, -8, 160, 176},
    {"nad27", -69.4, -3.7264639e-5, -8, 160, 176},
    {"northamerican1927conus", -69.4, -3.7264639e-5, -8, 160, 176},
    {"nad83", 0, -1.6e-11, 0, 0, 0},
    {"northamerican1983", 0, -1.6e-11, 0, 0, 0},
    {"osgb36", 573.604, 1.1960023e-5, 375, -111, 431},
    {"ordnancesurveygreatbritain1936", 573.604, 1.1960023e-5, 375, -111, 431},
    {"ordsrvygrtbritn", 573.604, 1.1960023e-5, 375, -111, 431},
    {"ntf", -112.2, -5.4738855e-5, -168, -60, 320},
    {"nouvelletriangulationfrancaise", -112.2, -5.4738855e-5, -168, -60, 320},
    {"potsdamrauenberg", 739.845, 1.0037483e-5, 606, 23, 413},
    {"potsdamrauenbergdhdn", 739.845, 1.0037483e-5, 606, 23, 413},
    {"potsdam", 739.845, 1.0037483e-5, 606, 23, 413},
    {"rauenberg", 739.845, 1.0037483e-5, 606, 23, 413},
    {"dhdn", 739.845, 1.0037483e-5, 606, 23, 413},
};

void lire_nom_datum(const std::string& ligne, etat_lecture& etat) {
    etat = {etat.coordonnees, true, 0, 0, 0, 0, 0, etat.g7towin};
    std::string compare;
    // A byte outside ASCII letters, digits and the listed separators ends the reading with WGS 84
    // still set, as does a name absent from the table. "European 1950 (Mean)" becomes
    // "european1950mean".
    for (char c : ligne.substr(1)) {
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
            compare += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (std::string(" \t-/_().").find(c) == std::string::npos)
            return;
    }
    for (const datum_par_nom& datum : datums_par_nom)
        if (compare == datum.nom) {
            etat.da = datum.da;
            etat.df = datum.df;
            etat.dx = datum.dx;
            etat.dy = datum.dy;
            etat.dz = datum.dz;
            etat.wgs84 =
                datum.da == 0 && datum.df == 0 && datum.dx == 0 && datum.dy == 0 && datum.dz == 0;
        }
}

// Bytes an XML 1.0 document in windows-1252 cannot hold become "?".
std::string lisible_en_xml(std::string texte) {
    for (char& c : texte) {
        unsigned char octet = static_cast<unsigned char>(c);
        // Tab is the one control character that a line can still hold and XML allows, since lignes
        // has taken out line feeds and CR bytes.
        bool controle = octet < 0x20 && octet != '\t';
        bool indefini =
            octet == 0x81 || octet == 0x8D || octet == 0x8F || octet == 0x90 || octet == 0x9D;
        if (controle || indefini) c = '?';
    }
    return texte;
}

}  // namespace

std::string altitude_ecrite(const std::string& texte) {
    static const std::regex forme(
        "[ \t\r\n]*([+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?)[ \t\r\n]*");
    std::smatch trouve;
    if (!std::regex_match(texte, trouve, forme)) return "";
    const double valeur = std::strtod(trouve[1].str().c_str(), nullptr);
    if (valeur == -9999.0 || !std::isfinite(valeur)) return "";
    const double dixiemes = std::round(valeur * 10.0);
    if (!(dixiemes > -1.0e8 && dixiemes < 1.0e9)) return "";
    const long long d = static_cast<long long>(dixiemes);
    const long long a = d < 0 ? -d : d;
    return (d < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

namespace {

bool mois_anglais(std::string mot) {
    for (char& c : mot) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    static const std::regex mois("JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC");
    return std::regex_match(mot, mois);
}

std::string altitude_de_ligne(std::string ligne) {
    if (std::size_t k = ligne.rfind(";track"); k != std::string::npos) ligne.resize(k);
    const std::vector<std::string> m = mots(ligne.substr(1));
    static const std::regex date("[0-9]{2}-([A-Za-z]{3})-[0-9]{2}");
    static const std::regex heure("([01][0-9]|2[0-3]):[0-5][0-9]:([0-5][0-9]|60)");
    static const std::regex jour("[0-9]{1,2}");
    for (std::size_t k = 0; k < m.size(); ++k) {
        std::smatch p;
        if (std::regex_match(m[k], p, date) && mois_anglais(p[1].str())) {
            if (k + 1 >= m.size() || !std::regex_match(m[k + 1], heure)) return "";
            std::size_t a = k + 2;
            if (a < m.size() && m[a].size() == 1 &&
                !std::isdigit(static_cast<unsigned char>(m[a][0])))
                ++a;
            return a < m.size() ? altitude_ecrite(m[a]) : "";
        }
        if (m[k].size() == 3 && !std::isdigit(static_cast<unsigned char>(m[k][0])) &&
            mois_anglais(m[k]) && k + 1 < m.size() && std::regex_match(m[k + 1], jour))
            return "";
    }
    return "";
}

}  // namespace

std::vector<std::string> altitudes_attendues(std::string_view octets) {
    std::vector<std::string> trace;
    for (const std::string& ligne : lignes(octets))
        if (!ligne.empty() && ligne[0] == 'T') trace.push_back(altitude_de_ligne(ligne));
    if (trace.empty()) trace.resize(positions_attendues(octets).size());
    return trace;
}

// Follows the same rules as lignes for CR and Ctrl-Z, so the count equals the number of entries
// positions_attendues puts in the track list, where a T line gives exactly one.
int compter_lignes_T(std::string_view octets) {
    int nombre = 0;
    bool debut_de_ligne = true;
    for (char c : octets) {
        if (c == '\x1a') break;
        if (c == '\r') continue;
        if (debut_de_ligne && c == 'T') ++nombre;
        debut_de_ligne = c == '\n';
    }
    return nombre;
}

std::vector<std::string> positions_attendues(std::string_view octets) {
    std::vector<std::string> trace, route;
    etat_lecture etat;
    bool route_commencee = false;
    bool premiere = true;
    for (const std::string& ligne : lignes(octets)) {
        if (premiere && ligne.starts_with("Version 2:G7T")) etat.g7towin = true;
        premiere = false;
        if (ligne.empty()) continue;
        // G7ToWin's datum line is "D" and a blank ("Description: ..." is not one).
        if (ligne[0] == 'G' || (ligne[0] == 'D' && etat.g7towin && ligne.size() > 1 &&
                                (ligne[1] == ' ' || ligne[1] == '\t')))
            lire_nom_datum(ligne, etat);
        if (ligne[0] == 'U') lire_ligne_u(ligne, etat);
        if (ligne[0] == 'M') lire_ligne_m(ligne, etat);
        if (ligne[0] == 'R') route_commencee = true;
        if (ligne[0] == 'T') {
            std::optional<std::string> p = reconnue(mots(ligne.substr(1)), false, etat);
            trace.push_back(p ? *p : lisible_en_xml(lecture_lettree(ligne)));
        }
        // A route point needs an earlier R line, and one without a recognised position is dropped,
        // unlike a track line, which then adds its lettered text.
        if (ligne[0] == 'W' && route_commencee && ligne.size() > 9)
            if (auto p = point_de_route(ligne, etat)) route.push_back(*p);
    }
    return trace.empty() ? route : trace;
}

}  // namespace trelvix::fuzz
