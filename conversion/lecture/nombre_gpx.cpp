#include "conversion/lecture/nombre_gpx.h"

#include <charconv>
#include <cstddef>
#include <cstdint>

namespace trelvix {

namespace {

constexpr std::string_view blancs = " \t\r\n";

// How many digits `texte` starts with.
std::size_t chiffres(std::string_view texte) {
    std::size_t n = 0;
    while (n < texte.size() && texte[n] >= '0' && texte[n] <= '9') ++n;
    return n;
}

// The parts of a number without its sign.
struct parties_nombre {
    std::string_view entiers, decimales;
    bool exposant_negatif = false;
    std::string_view exposant;  // its digits
};

// Takes the `n` first bytes off `texte`; they.
std::string_view couper(std::string_view& texte, std::size_t n) {
    const std::string_view debut = texte.substr(0, n);
    texte.remove_prefix(n);
    return debut;
}

// The parts of `texte`: digits with an optional point, at least one digit, then an optional
// exponent; nothing when it is not so written.
std::optional<parties_nombre> parties(std::string_view texte) {
    parties_nombre p;
    p.entiers = couper(texte, chiffres(texte));
    if (texte.starts_with('.')) {
        texte.remove_prefix(1);
        p.decimales = couper(texte, chiffres(texte));
    }
    if (p.entiers.empty() && p.decimales.empty()) return std::nullopt;
    if (texte.empty()) return p;
    if (texte.front() != 'e' && texte.front() != 'E') return std::nullopt;
    texte.remove_prefix(1);
    if (texte.starts_with('+') || texte.starts_with('-')) {
        p.exposant_negatif = texte.front() == '-';
        texte.remove_prefix(1);
    }
    p.exposant = couper(texte, chiffres(texte));
    if (p.exposant.empty() || !texte.empty()) return std::nullopt;
    return p;
}

// For a number out of a double's range: whether it is below one (too small, not too large).
bool sous_un(const parties_nombre& p) {
    constexpr std::int64_t grand = 1'000'000'000;
    std::int64_t ordre = 0;  // the power of ten of its first significant digit
    const std::size_t zeros = p.entiers.find_first_not_of('0');
    if (zeros != std::string_view::npos) {
        ordre = static_cast<std::int64_t>(p.entiers.size() - zeros) - 1;
    } else {
        const std::size_t zeros_apres = p.decimales.find_first_not_of('0');
        ordre = -static_cast<std::int64_t>(zeros_apres) - 1;
    }
    std::int64_t exposant = 0;
    for (char c : p.exposant)
        if (exposant < grand) exposant = exposant * 10 + (c - '0');
    return ordre + (p.exposant_negatif ? -exposant : exposant) < 0;
}

}  // namespace

std::optional<double> nombre_gpx(std::string_view texte) {
    const std::size_t debut = texte.find_first_not_of(blancs);
    if (debut == std::string_view::npos) return std::nullopt;
    texte = texte.substr(debut, texte.find_last_not_of(blancs) - debut + 1);
    bool negatif = false;
    if (texte.front() == '+' || texte.front() == '-') {
        negatif = texte.front() == '-';
        texte.remove_prefix(1);
    }
    const std::optional<parties_nombre> p = parties(texte);
    if (!p) return std::nullopt;
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur,
                                               std::chars_format::general);
    if (erreur == std::errc::result_out_of_range && sous_un(*p)) {
        valeur = 0;  // smaller than any double: zero, as far as a position can tell
    } else if (erreur != std::errc() || fin != texte.data() + texte.size()) {
        return std::nullopt;
    }
    return negatif ? -valeur : valeur;
}

}  // namespace trelvix
