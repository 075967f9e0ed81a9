/*
 * Words a failure for the command line by adding a short explanation to the window's message. The
 * explanations sit in one table, searched by number; a number that is not in it, or whose
 * explanation is empty, keeps the window's message unchanged after the file's name.
 */
#include "explications_erreur.h"

#include <algorithm>

#include "fichiers/numeros_erreur.h"
#include "messages.h"

namespace trelvix::cli {

namespace {

// Numbers with an empty explanation are listed all the same, so that explications_erreur gives
// them too.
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
    {erreur_disque_plein, "disque plein"},
    {erreur_nom_trop_long, "nom trop long"},
    {erreur_fichier_trop_gros, "fichier trop gros"},
    {erreur_materielle, "erreur du périphérique"},
    {erreur_pas_un_fichier, ""},
};

}  // namespace

std::span<const explication_erreur> explications_erreur() {
    // The table has static storage, so the span stays valid for the whole run.
    return explications;
}

std::string message_cli(std::string_view nom, int numero) {
    std::string message = message_erreur(numero);
    const auto* trouvee = std::find_if(std::begin(explications), std::end(explications),
                                       [numero](const auto& e) { return e.numero == numero; });
    // pop_back drops the last byte whatever it is, so the window's message must end with its full
    // stop: "Erreur E/S 112." loses it, then gains " (disque plein).".
    if (trouvee != std::end(explications) && !trouvee->explication.empty()) {
        message.pop_back();  // the full stop comes after the explanation
        message.append(" (").append(trouvee->explication).append(").");
    }
    return std::string(nom) + " : " + message;
}

}  // namespace trelvix::cli
