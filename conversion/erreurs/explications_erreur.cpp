#include "conversion/erreurs/explications_erreur.h"

#include <algorithm>

#include "conversion/erreurs/messages_erreur.h"
#include "conversion/erreurs/numeros_erreur.h"

namespace trelvix {

namespace {

constexpr explication_erreur explications[] = {
    {erreur_fichier_introuvable, ""},
    {erreur_chemin_introuvable, "dossier introuvable"},
    {erreur_trop_de_fichiers, ""},
    {erreur_acces_refuse, ""},
    {erreur_poignee_invalide, "flux standard fermé"},
    {erreur_memoire, "mémoire insuffisante"},
    {erreur_autre, "erreur du système"},
    {erreur_fichier_partage,
     "fichier utilisé par un autre programme, modifié pendant la lecture, ou sortie "
     "identique à l'entrée"},
    {erreur_pas_un_itineraire, ""},
    {erreur_disque_plein, "disque plein"},
    {erreur_nom_trop_long, "nom trop long"},
    {erreur_fichier_trop_gros, "fichier trop gros"},
    {erreur_materielle, "erreur du périphérique"},
    {erreur_gpx_mal_forme, ""},
    {erreur_pas_un_fichier, ""},
    {erreur_encodage_inconnu, ""},
};

std::string_view explication_seule(int numero) {
    const auto* trouvee = std::find_if(std::begin(explications), std::end(explications),
                                       [numero](const auto& e) { return e.numero == numero; });
    return trouvee != std::end(explications) ? trouvee->explication : std::string_view();
}

}  // namespace

std::span<const explication_erreur> explications_erreur() {
    return explications;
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
