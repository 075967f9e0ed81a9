#include "conversion/erreurs/explications_erreur.h"

#include "conversion/erreurs/messages_erreur.h"
#include "conversion/erreurs/table_erreurs.h"

namespace trelvix {

namespace {

std::string_view explication_seule(int numero) {
    const erreur_connue* erreur = erreur_de_table(numero);
    return erreur ? erreur->explication : std::string_view();
}

}  // namespace

std::span<const explication_erreur> explications_erreur() {
    return table_erreurs();
}

std::string message_explique(int numero, std::string_view precision) {
    std::string message = message_erreur(numero);
    const std::string_view explication = precision.empty() ? explication_seule(numero) : precision;
    if (!explication.empty()) {
        message.pop_back();  // the full stop comes after the explanation
        message.append(" (").append(explication).append(").");
    }
    return message;
}

std::string explication(int numero, std::string_view precision) {
    if (!precision.empty() && !explication_seule(numero).empty()) return std::string(precision);
    std::string texte(explication_seule(numero));
    if (!texte.empty()) return texte;
    // The message's own words: "Fichier introuvable." gives "fichier introuvable"; its first
    // letter is plain ASCII in every message.
    texte = message_erreur(numero);
    if (!texte.empty() && texte.back() == '.') texte.pop_back();
    if (!texte.empty() && texte[0] >= 'A' && texte[0] <= 'Z')
        texte[0] = static_cast<char>(texte[0] - 'A' + 'a');
    if (!precision.empty()) texte.append(" (").append(precision).append(")");
    return texte;
}

std::string explication_fichier(std::string_view nom, int numero, std::string_view precision) {
    return std::string(nom) + " : " + explication(numero, precision);
}

std::string avec_ligne(std::string message, std::int64_t ligne) {
    if (ligne <= 0) return message;
    const bool point = !message.empty() && message.back() == '.';
    if (point) message.pop_back();
    message += " (ligne " + std::to_string(ligne) + ")";
    return point ? message + '.' : message;
}

}  // namespace trelvix
