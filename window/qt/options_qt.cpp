#include "window/qt/options_qt.h"

#include <algorithm>
#include <array>

namespace trelvix {

namespace {

// Qt's options followed by a value, in Qt 6 and its xcb plugin.
constexpr std::array<std::string_view, 17> avec_valeur = {"platform",        "platformpluginpath",
                                                          "platformtheme",   "plugin",
                                                          "qwindowgeometry", "geometry",
                                                          "qwindowtitle",    "title",
                                                          "qwindowicon",     "icon",
                                                          "display",         "name",
                                                          "visual",          "style",
                                                          "stylesheet",      "session",
                                                          "qmljsdebugger"};
// Qt's options alone.
constexpr std::array<std::string_view, 6> seules = {"reverse", "nograb",      "dograb",
                                                    "sync",    "widgetcount", "testability"};

bool parmi(std::string_view nom, std::span<const std::string_view> noms) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

// The option's name without its dashes and any "=value"; empty for what is not an option.
std::string_view nom_option(std::string_view argument) {
    if (argument.size() < 2 || argument.front() != '-') return {};
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument.substr(0, argument.find('='));
}

}  // namespace

std::vector<std::string_view> sans_options_qt(std::span<const std::string_view> arguments) {
    std::vector<std::string_view> restants;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string_view argument = arguments[k];
        if (argument == "--") {
            restants.insert(restants.end(), arguments.begin() + static_cast<std::ptrdiff_t>(k),
                            arguments.end());
            break;
        }
        const std::string_view nom = nom_option(argument);
        const bool valeur_jointe = argument.find('=') != std::string_view::npos;
        if (parmi(nom, avec_valeur)) {
            if (!valeur_jointe) ++k;  // its value follows
        } else if (!parmi(nom, seules)) {
            restants.push_back(argument);
        }
    }
    return restants;
}

}  // namespace trelvix
