#include "bench/generer_traces.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace trelvix::banc {

namespace {

// The header is split in two because the units line, which depends on the layout, goes between the
// halves.
constexpr std::string_view entete_avant_unites =
    "H  SOFTWARE NAME & VERSION\r\n"
    "I  PCX5 2.09\r\n"
    "\r\n"
    "H  R DATUM                IDX DA            DF            DX            DY            DZ\r\n"
    "M  G WGS 84               121 +0.000000e+00 +0.000000e+00 +0.000000e+00 +0.000000e+00 "
    "+0.000000e+00\r\n"
    "\r\n"
    "H  COORDINATE SYSTEM\r\n";

constexpr std::string_view entete_apres_unites =
    "\r\n"
    "H  LATITUDE    LONGITUDE    DATE      TIME     ALT\r\n";

// A track file written through a large buffer of its own: generating 50 million lines
// must not cost more than converting them.
class fichier_genere {
  public:
    static constexpr std::size_t taille_tampon = 1 << 20;

    explicit fichier_genere(const std::string& chemin)
        : fichier_(std::fopen(chemin.c_str(), "wb")),
          tampon_(std::make_unique_for_overwrite<char[]>(taille_tampon)) {
        if (!fichier_) throw std::runtime_error("création de " + chemin);
        // Must come before the first write: setvbuf is valid just after opening.
        std::setvbuf(fichier_.get(), tampon_.get(), _IOFBF, taille_tampon);
    }
    void ecrire(std::string_view texte) {
        if (std::fwrite(texte.data(), 1, texte.size(), fichier_.get()) != texte.size())
            throw std::runtime_error("écriture d'une trace");
    }
    // Small writes may sit in the buffer until here, so a full disk can first show on this close.
    // Releasing the pointer beforehand keeps the deleter from closing the file twice; nothing may
    // be written afterwards.
    void fermer() {
        if (std::fclose(fichier_.release()) != 0) throw std::runtime_error("écriture d'une trace");
    }

  private:
    struct fermer_fichier {
        void operator()(std::FILE* fichier) const { std::fclose(fichier); }
    };
    std::unique_ptr<std::FILE, fermer_fichier> fichier_;
    std::unique_ptr<char[]> tampon_;  // outlives the file, which flushes from it on closing
};

// The k-th point of a walk that climbs slowly, one point every two seconds, written in
// `ligne`; returns its length.
std::size_t ligne_point(std::size_t k, disposition forme, char (&ligne)[96]) {
    // The clock wraps at midnight after 43,200 points while the date stays fixed: point 50,000
    // gives 100,000 % 86,400 = 13,600 seconds, written 03:46:40.
    unsigned secondes = static_cast<unsigned>((k * 2) % 86400);
    unsigned heures = secondes / 3600, minutes = secondes / 60 % 60, reste = secondes % 60;
    // Seven-digit fractions for latitude and longitude. The steps 7 and 13 share no factor with
    // 10,000,000, so each fraction comes back after ten million points, not sooner.
    std::size_t a = (1234567 + k * 7) % 10000000, b = (1234567 + k * 13) % 10000000;
    // Rises by one every 1,000 points, from 416 to 2415, then starts again at 416.
    std::size_t altitude = 416 + k / 1000 % 2000;
    int longueur = 0;
    switch (forme) {
        case disposition::lettres:
            longueur = std::snprintf(ligne, sizeof ligne,
                                     "T  N45.%07zu E006.%07zu 29-JUN-04 %02u:%02u:%02u %05zu\r\n",
                                     a, b, heures, minutes, reste, altitude);
            break;
        case disposition::degres_signes:
            longueur = std::snprintf(ligne, sizeof ligne,
                                     "T  +47.%07zu +008.%07zu 07-SEP-05 %02u:%02u:%02u %zu\r\n", a,
                                     b, heures, minutes, reste, altitude);
            break;
        // The digits are cut from `a` and `b` by remainders, not converted from degrees; % 60
        // keeps the minutes valid. At k = 0, a is 1234567, which gives minutes 07 and fraction
        // 34567: N3007.34567.
        case disposition::degres_minutes:
            longueur = std::snprintf(
                ligne, sizeof ligne,
                "T  N30%02zu.%05zu W091%02zu.%05zu 25-MAY-02 %02u:%02u:%02u %zu\r\n", a % 60,
                a % 100000, b % 60, b % 100000, heures, minutes, reste, altitude % 100);
            break;
        case disposition::degres_minutes_secondes:
            // Seconds come from a / 60 % 60, so they stay below 60 too: a = 1234567 gives 07, 56
            // and 67, written N300756.67.
            longueur = std::snprintf(
                ligne, sizeof ligne,
                "T  N30%02zu%02zu.%02zu W091%02zu%02zu.%02zu 25-MAY-02 %02u:%02u:%02u %zu\r\n",
                a % 60, a / 60 % 60, a % 100, b % 60, b / 60 % 60, b % 100, heures, minutes, reste,
                altitude % 100);
            break;
        case disposition::minutes_a_part:
            longueur = std::snprintf(
                ligne, sizeof ligne,
                "T  N53 %02zu.%04zu E010 %02zu.%04zu 13-JUN-05 %02u:%02u:%02u %zu\r\n", a % 60,
                a % 10000, b % 60, b % 10000, heures, minutes, reste, altitude % 100);
            break;
    }
    // snprintf returns the length the full text needs, which is the length written as long as the
    // line fits in the 96 bytes, as these layouts do.
    return static_cast<std::size_t>(longueur);
}

std::string_view ligne_unites(disposition forme) {
    switch (forme) {
        case disposition::degres_minutes:
            return "U  LAT LON DM\r\n";
        case disposition::degres_minutes_secondes:
            return "U  LAT LON DMS\r\n";
        // Covers minutes_a_part as well as the two layouts in decimal degrees.
        default:
            return "U  LAT LON DEG\r\n";
    }
}

}  // namespace

const char* nom_disposition(disposition forme) {
    switch (forme) {
        case disposition::lettres:
            return "lettres";
        case disposition::degres_signes:
            return "degrés signés";
        case disposition::degres_minutes:
            return "degrés minutes";
        case disposition::degres_minutes_secondes:
            return "d. min. secondes";
        case disposition::minutes_a_part:
            return "minutes à part";
    }
    return "?";
}

void generer_trace_points(const std::string& chemin, std::size_t nombre_points, disposition forme) {
    fichier_genere fichier(chemin);
    fichier.ecrire(entete_avant_unites);
    fichier.ecrire(ligne_unites(forme));
    fichier.ecrire(entete_apres_unites);
    char ligne[96];
    // One buffer serves all the points: each line is written out before the next overwrites it.
    for (std::size_t k = 0; k < nombre_points; ++k)
        fichier.ecrire({ligne, ligne_point(k, forme, ligne)});
    fichier.fermer();
}

void generer_trace_gpx(const std::string& chemin, std::size_t nombre_points) {
    fichier_genere fichier(chemin);
    fichier.ecrire(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx creator=\"Garmin Connect\" "
        "version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
        "xmlns:ns3=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\">\n"
        "  <trk>\n    <name>Banc</name>\n    <trkseg>\n");
    char ligne[512];
    for (std::size_t k = 0; k < nombre_points; ++k) {
        const std::size_t latitude = 451000000 + k % 900000, longitude = 61000000 + k % 700000;
        const int longueur = std::snprintf(
            ligne, sizeof ligne,
            "      <trkpt lat=\"%zu.%07zu\" lon=\"%zu.%07zu\">\n        <ele>%zu.0</ele>\n"
            "        <time>2024-07-14T%02zu:%02zu:%02zu.000Z</time>\n        <extensions>\n"
            "          <ns3:TrackPointExtension>\n            <ns3:hr>%zu</ns3:hr>\n"
            "          </ns3:TrackPointExtension>\n        </extensions>\n      </trkpt>\n",
            latitude / 10000000, latitude % 10000000, longitude / 10000000, longitude % 10000000,
            1000 + k % 900, k / 3600 % 24, k / 60 % 60, k % 60, 90 + k % 60);
        fichier.ecrire({ligne, static_cast<std::size_t>(longueur)});
    }
    fichier.ecrire("    </trkseg>\n  </trk>\n</gpx>\n");
    fichier.fermer();
}

// No header is written here. `longueur` must be at least the 53 bytes of `debut`, since the
// unsigned subtraction below would otherwise wrap to a huge count.
void generer_trace_ligne_longue(const std::string& chemin, std::size_t longueur) {
    fichier_genere fichier(chemin);
    std::string debut = "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416 ";
    fichier.ecrire(debut);
    std::string bloc(1 << 20, 'x');
    // Pads in blocks of 1 MiB, so the line is never held whole in memory: for 100,000,000 bytes,
    // 95 full blocks and a last one of 385,227.
    for (std::size_t reste = longueur - debut.size(); reste > 0;) {
        std::size_t partie = reste < bloc.size() ? reste : bloc.size();
        fichier.ecrire(std::string_view(bloc).substr(0, partie));
        reste -= partie;
    }
    fichier.ecrire("\r\n");
    fichier.fermer();
}

}  // namespace trelvix::banc
