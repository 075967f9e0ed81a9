#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conversion/fichiers/fichier_entree.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/commun/operations_defaillantes.h"
#include "tests/robustesse/piste_generee.h"

// A conversion run over the failing file layer, each of its operations made to fail in turn:
// what the POSIX and the Windows file layers' tests share.
namespace trelvix::essais {

// 12,288 lines of 64 bytes: six reader blocks; the itinéraire takes three writer buffers and a
// bit.
inline constexpr std::size_t nombre_points =
    6 * fichier_entree::taille_bloc / longueur_ligne_generee;
// Reads capped at a size that is no multiple of a line: block ends fall inside lines, so the
// reads come from the line reader, except the last one, the end-of-file test after the final
// line end. 786,432 bytes: eight reads of data (the last one short), then the end test.
inline constexpr std::size_t taille_lecture = 100'000;
inline constexpr int lectures_de_donnees = 8;
inline constexpr int ecritures = 4;  // three full buffers while writing, the rest before validation

inline constexpr std::string_view statut_precedent = "statut d'avant";
inline constexpr std::string_view itineraire_precedent = itineraire_d_avant;

struct resultat_conversion {
    std::optional<int> numero;  // the error's number, none when the run succeeded
    std::string statut;         // the status last shown, statut_precedent when none was
    int statuts_montres = 0;
};

// Converts `dossier`'s piste.txt into its itineraire.rdn through `operations`.
resultat_conversion convertir_avec(operations_defaillantes& operations,
                                   const dossier_temporaire& dossier);

// The itinéraire a run without failure writes from `piste`, with reads capped at
// taille_lecture; checks that the run makes the reads and writes the failures are placed at.
std::string itineraire_sans_echec(const std::string& piste);

// One failure: the operation `quoi` fails at its `rang`th call with `numero`;
// `itineraire_en_place` when that comes once the itinéraire is in place, after "Conversion
// terminée" was shown.
struct echec_essaye {
    operations_defaillantes::operation quoi;
    int rang;
    int numero;
    bool itineraire_en_place;
};

// Runs `echec` through `operations` (a fresh layer) over `piste` in a fresh folder, with an
// earlier itinéraire there when `itineraire_avant`, and checks what the failure leaves: its
// number, every handle closed, the track untouched; once the itinéraire is in place, the whole
// `itineraire` and "Conversion terminée" shown once; before, the folder exactly as it was and
// the status unchanged. Returns the run's result.
resultat_conversion essayer_echec(operations_defaillantes& operations, const echec_essaye& echec,
                                  const std::string& piste, const std::string& itineraire,
                                  bool itineraire_avant);

}  // namespace trelvix::essais
