#include "cli/windows/sortie_console.h"

#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/windows/chemin_large.h"
#include "programmes/ecriture_poignee_windows.h"

namespace trelvix::cli {

namespace {

// The length of the start of `texte` made of whole UTF-8 characters: a character whose
// last bytes have not come yet is left out.
std::size_t caracteres_entiers(const std::string& texte) {
    std::size_t fin = texte.size();
    for (std::size_t recul = 1; recul <= 3 && recul <= fin; ++recul) {
        unsigned char octet = static_cast<unsigned char>(texte[fin - recul]);
        if ((octet & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        std::size_t longueur = octet >= 0xF0 ? 4 : octet >= 0xE0 ? 3 : octet >= 0xC0 ? 2 : 1;
        return longueur > recul ? fin - recul : fin;
    }
    return fin;
}

}  // namespace

sortie_console::sortie_console(DWORD flux) : poignee_(::GetStdHandle(flux)) {
    DWORD mode = 0;
    console_ = poignee_ != nullptr && poignee_ != INVALID_HANDLE_VALUE &&
               ::GetConsoleMode(poignee_, &mode);
}

sortie_console::~sortie_console() {
    vider();
}

sortie_console::int_type sortie_console::overflow(int_type octet) {
    if (traits_type::eq_int_type(octet, traits_type::eof())) return traits_type::not_eof(octet);
    en_attente_ += traits_type::to_char_type(octet);
    if (en_attente_.size() >= 4096 && !vider()) return traits_type::eof();
    return octet;
}

std::streamsize sortie_console::xsputn(const char* octets, std::streamsize taille) {
    en_attente_.append(octets, static_cast<std::size_t>(taille));
    if (en_attente_.size() >= 4096 && !vider()) return 0;
    return taille;
}

int sortie_console::sync() {
    return vider() ? 0 : -1;
}

bool sortie_console::vider() {
    if (poignee_ == nullptr || poignee_ == INVALID_HANDLE_VALUE) {
        en_attente_.clear();
        return false;
    }
    if (!console_) {
        bool ecrit = ecrire_octets(poignee_, en_attente_);
        en_attente_.clear();
        return ecrit;
    }
    std::size_t entiers = caracteres_entiers(en_attente_);
    std::wstring texte;
    try {
        texte = en_large(std::string_view(en_attente_).substr(0, entiers));
    } catch (const erreur_es&) {
        // Not UTF-8 (a name's stray bytes): shown as the console's code page has them.
        bool ecrit = ecrire_octets(poignee_, std::string_view(en_attente_).substr(0, entiers));
        en_attente_.erase(0, entiers);
        return ecrit;
    }
    en_attente_.erase(0, entiers);
    return ecrire_large(poignee_, texte);
}

}  // namespace trelvix::cli
