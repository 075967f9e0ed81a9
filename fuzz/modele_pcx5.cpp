#include "modele_pcx5.h"

#include <optional>

namespace trelvix::fuzz {

namespace {

// The lines of the file, CR bytes removed, up to the first Ctrl-Z.
std::vector<std::string> lignes(std::string_view octets) {
    octets = octets.substr(0, octets.find('\x1a'));
    std::vector<std::string> resultat;
    std::string ligne;
    for (char c : octets) {
        if (c == '\n') {
            resultat.push_back(ligne);
            ligne.clear();
        } else if (c != '\r') {
            ligne += c;
        }
    }
    resultat.push_back(ligne);  // the last line, or an empty piece after a final LF
    return resultat;
}

// Markers in positions 1 to 100; a later marker replaces an earlier one until both kinds
// have been seen. "N"/"S" take 10 bytes, "E"/"W" take 11.
std::string position(const std::string& ligne) {
    std::optional<std::string> latitude, longitude;
    std::string signe_latitude, signe_longitude;
    for (std::size_t i = 0; i < 100 && i < ligne.size(); ++i) {
        if (latitude && longitude) break;
        char c = ligne[i];
        if (c == 'N' || c == 'S') {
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

// Bytes an XML 1.0 document in windows-1252 cannot hold become "?".
std::string lisible_en_xml(std::string texte) {
    for (char& c : texte) {
        unsigned char octet = static_cast<unsigned char>(c);
        bool controle = octet < 0x20 && octet != '\t';
        bool indefini =
            octet == 0x81 || octet == 0x8D || octet == 0x8F || octet == 0x90 || octet == 0x9D;
        if (controle || indefini) c = '?';
    }
    return texte;
}

}  // namespace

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
    std::vector<std::string> resultat;
    for (const std::string& ligne : lignes(octets))
        if (!ligne.empty() && ligne[0] == 'T') resultat.push_back(lisible_en_xml(position(ligne)));
    return resultat;
}

}  // namespace trelvix::fuzz
