#include "conversion/erreurs/table_erreurs.h"

#include <algorithm>

#include "conversion/erreurs/numeros_erreur.h"

namespace trelvix {

namespace {

constexpr erreur_connue erreurs[] = {
    {erreur_fichier_introuvable, "Fichier introuvable", ""},
    {erreur_chemin_introuvable, "Nom de fichier incorrect", "dossier introuvable"},
    {erreur_trop_de_fichiers, "Trop de fichiers ouverts", ""},
    {erreur_acces_refuse, "Accès au fichier refusé", ""},
    {erreur_poignee_invalide, "", "flux standard fermé"},
    {erreur_memoire, "", "mémoire insuffisante"},
    {erreur_autre, "", "erreur du système"},
    {erreur_fichier_partage, "",
     "fichier utilisé par un autre programme, modifié pendant la lecture, ou sortie "
     "identique à l'entrée"},
    {erreur_pas_un_itineraire, "N'est pas un itinéraire, non remplacé", ""},
    {erreur_disque_plein, "", "disque plein"},
    {erreur_nom_trop_long, "", "nom trop long"},
    {erreur_fichier_trop_gros, "", "fichier trop gros"},
    {erreur_materielle, "", "erreur du périphérique"},
    {erreur_gpx_mal_forme, "Fichier GPX mal formé", ""},
    {erreur_pas_un_fichier, "Ce n'est pas un fichier", ""},
    {erreur_encodage_inconnu, "Fichier GPX : encodage non pris en charge", ""},
};

// The numbers are looked up by their order.
static_assert(std::ranges::is_sorted(erreurs, {}, &erreur_connue::numero));

}  // namespace

std::span<const erreur_connue> table_erreurs() {
    return erreurs;
}

const erreur_connue* erreur_de_table(int numero) {
    const auto* trouvee = std::ranges::lower_bound(erreurs, numero, {}, &erreur_connue::numero);
    return trouvee != std::end(erreurs) && trouvee->numero == numero ? trouvee : nullptr;
}

}  // namespace trelvix
