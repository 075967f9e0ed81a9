#include "conversion/erreurs/messages_erreur.h"

#include "conversion/erreurs/numeros_erreur.h"

namespace trelvix {

namespace {

std::string message_sans_point(int numero) {
    switch (numero) {
        case erreur_fichier_introuvable:
            return "Fichier introuvable";
        case erreur_chemin_introuvable:
            return "Nom de fichier incorrect";
        case erreur_trop_de_fichiers:
            return "Trop de fichiers ouverts";
        case erreur_acces_refuse:
            return "Accès au fichier refusé";
        case erreur_pas_un_itineraire:
            return "N'est pas un itinéraire, non remplacé";
        case erreur_pas_un_fichier:
            return "Ce n'est pas un fichier";
        case erreur_gpx_mal_forme:
            return "Fichier GPX mal formé";
        case erreur_encodage_inconnu:
            return "Fichier GPX : encodage non pris en charge";
        default:
            return "Erreur E/S " + std::to_string(numero);
    }
}

}  // namespace

std::string message_erreur(int numero) {
    // Every message ends with a letter or a digit, so each takes a full stop.
    return message_sans_point(numero) + '.';
}

}  // namespace trelvix
