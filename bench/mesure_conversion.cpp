// Measures trelvix-cli and prints the figures:
// - a million points in each layout, on the disk and on /dev/shm, against cp of the same
//   track and against a plain read-and-write floor (medians of interleaved runs), with the
//   peak memory and, when valgrind is there, the instructions a point (callgrind, the whole
//   process divided by the points: the same count on a loaded machine as on an idle one);
// - the peak memory for a single 100 MB line, a million and fifty million points;
// - a small track (2,000 points, a real hike) as a whole process, against cat and true.
//   mesure_conversion TRELVIX_CLI PLANCHER DOSSIER_DISQUE [DOSSIER_MEMOIRE]
#include <sys/statvfs.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/dossier_banc.h"
#include "bench/essais_entrelaces.h"
#include "bench/generer_traces.h"
#include "bench/mesure_processus.h"

using namespace trelvix::banc;

namespace {

constexpr std::size_t million = 1'000'000;
constexpr std::size_t cinquante_millions = 50'000'000;
constexpr std::size_t petite_trace = 2'000;
constexpr std::size_t longueur_ligne_longue = 100'000'000;
// Both repetition counts are odd, so a median is the time of a real run and not the mean of two.
constexpr int repetitions_grandes = 7;
constexpr int repetitions_petites = 301;
// What the fifty-million-point run needs on the disk: its track (about 2.7 GB), its itinéraire
// (about 3.3 GB) and some room to spare.
constexpr double octets_pour_cinquante_millions = 7.5e9;

// Compared with kilobytes divided by 1024, so the limit is 8,192 kB as the system counts them;
// file sizes, in contrast, are given in millions of bytes.
constexpr double pic_vise_mo = 8;
constexpr double rapport_vise_petite = 1.3;

// The order is shared: position k here finds the matching entries in the sizes, instruction counts
// and results of mesurer_million.
constexpr disposition dispositions[] = {
    disposition::lettres, disposition::degres_signes, disposition::degres_minutes,
    disposition::degres_minutes_secondes, disposition::minutes_a_part};

// What each layout aims at: the time on /dev/shm over the floor's, instructions a point.
struct objectifs {
    double rapport_plancher;
    double instructions;
};

// The two layouts in decimal degrees get the tighter goals; those with minutes or seconds are
// allowed more time and instructions.
objectifs objectifs_de(disposition forme) {
    bool courante = forme == disposition::lettres || forme == disposition::degres_signes;
    return courante ? objectifs{1.5, 150} : objectifs{2.5, 400};
}

struct programmes {
    std::string cli;
    std::string plancher;
};

// Shared by all the measurements: once a goal is missed it stays false, and main turns it into the
// exit status.
bool tous_atteints = true;

// Also records the outcome, so printing a verdict is what makes a goal count; a figure printed
// without one cannot fail the run.
const char* verdict(bool atteint) {
    tous_atteints = tous_atteints && atteint;
    return atteint ? "atteint" : "MANQUÉ";
}

// `texte` followed by blanks up to `largeur` characters (UTF-8: one per leading byte).
std::string cadre(const char* texte, std::size_t largeur) {
    std::string resultat = texte;
    std::size_t caracteres = 0;
    for (char octet : resultat) caracteres += (static_cast<unsigned char>(octet) & 0xC0) != 0x80;
    if (caracteres < largeur) resultat.append(largeur - caracteres, ' ');
    return resultat;
}

double en_mo(long kilo_octets) {
    return static_cast<double>(kilo_octets) / 1024.0;
}

double taille_mo(const std::string& chemin) {
    return static_cast<double>(std::filesystem::file_size(chemin)) / 1e6;
}

// Converts once and returns the itinéraire's size, which the floor then writes.
std::uintmax_t taille_itineraire(const programmes& p, const std::string& trace,
                                 const std::string& itineraire) {
    // This run is not timed. It has to precede the series, because the size it yields is an
    // argument of the floor's command.
    if (mesurer({p.cli, trace, itineraire}).code != 0)
        throw std::runtime_error(p.cli + " a échoué");
    return std::filesystem::file_size(itineraire);
}

// A million points in each layout, in one folder; returns the peak memory seen.
long mesurer_million(const programmes& p, const std::filesystem::path& parent, const char* lieu,
                     bool avec_objectifs) {
    dossier_banc dossier(parent);
    // Filled in step, layout by layout: three commands in `essais` (cp, floor, trelvix-cli), two
    // sizes in `tailles` (track, itinéraire) and one entry in `par_point`.
    std::vector<essai> essais;
    std::vector<double> tailles;
    std::vector<std::optional<double>> par_point;
    for (disposition forme : dispositions) {
        // The number keeps the files of all the layouts apart, since they lie in the folder
        // together during the interleaved runs.
        std::string nom = std::to_string(static_cast<int>(forme));
        std::string trace = dossier / ("trace" + nom + ".txt");
        std::string itineraire = dossier / ("itineraire" + nom + ".rdn");
        std::string copie = dossier / ("copie" + nom + ".txt");
        std::string plancher = dossier / ("plancher" + nom + ".rdn");
        generer_trace_points(trace, million, forme);
        std::uintmax_t octets_itineraire = taille_itineraire(p, trace, itineraire);
        tailles.push_back(taille_mo(trace));
        tailles.push_back(static_cast<double>(octets_itineraire) / 1e6);
        std::optional<double> compte;
        // Asked for just where goals apply. The count may be missing, in which case the layout
        // keeps an empty entry so that the positions still match.
        if (avec_objectifs) compte = instructions(p.cli, trace, dossier.chemin());
        par_point.push_back(compte ? std::optional(*compte / million) : std::nullopt);
        essais.push_back({{"cp", trace, copie}, copie, {}});
        essais.push_back(
            {{p.plancher, trace, plancher, std::to_string(octets_itineraire)}, plancher, {}});
        essais.push_back({{p.cli, trace, itineraire}, itineraire, {}});
    }
    std::vector<resultat_essai> r = mesurer_entrelaces(essais, repetitions_grandes);

    std::printf("%s (%s), 1 000 000 points, médianes de %d tours entrelacés :\n", lieu,
                dossier.chemin().parent_path().c_str(), repetitions_grandes);
    std::printf("  %-16s %7s %7s %7s %9s %10s %6s %9s %9s %6s %11s\n", "disposition", "trace",
                "route", "cp", "plancher", "trelvix", "/cp", "/plancher", "proc./cp", "pic",
                avec_objectifs ? "instr./pt" : "");
    // Takes in the runs of trelvix-cli alone; the memory of cp and of the floor is left out.
    long pic_ko = 0;
    for (std::size_t k = 0; k < std::size(dispositions); ++k) {
        // Each layout owns three results in a row: for k = 2 they are r[6] for cp, r[7] for the
        // floor and r[8] for trelvix-cli.
        double cp = r[3 * k].mediane_secondes, plancher = r[3 * k + 1].mediane_secondes;
        double cli = r[3 * k + 2].mediane_secondes;
        double processeur = r[3 * k + 2].mediane_processeur / r[3 * k].mediane_processeur;
        pic_ko = std::max(pic_ko, r[3 * k + 2].pic_memoire_ko);
        std::printf("  %s %5.0fMo %5.0fMo %5.1fms %7.1fms %8.1fms %6.2f %9.2f %9.2f %4.1fMo",
                    cadre(nom_disposition(dispositions[k]), 16).c_str(), tailles[2 * k],
                    tailles[2 * k + 1], cp * 1000, plancher * 1000, cli * 1000, cli / cp,
                    cli / plancher, processeur, en_mo(r[3 * k + 2].pic_memoire_ko));
        if (avec_objectifs) {
            objectifs vise = objectifs_de(dispositions[k]);
            // Without a count a dash is printed and no verdict is asked for below, so a machine
            // lacking the tool does not miss the goal.
            if (par_point[k])
                std::printf(" %11.0f", *par_point[k]);
            else
                std::printf(" %11s", "-");
            std::printf("  (visé /plancher : au plus %.1f) %s", vise.rapport_plancher,
                        verdict(cli / plancher <= vise.rapport_plancher));
            if (par_point[k])
                std::printf(" (visé instr./pt : au plus %.0f) %s", vise.instructions,
                            verdict(*par_point[k] <= vise.instructions));
        }
        std::printf("\n");
    }
    return pic_ko;
}

void afficher_pic(const char* quoi, long pic_ko, double secondes) {
    std::printf("  %-28s %8.1f Mo (en %.2f s) (visé : au plus %.0f Mo) %s\n", quoi, en_mo(pic_ko),
                secondes, pic_vise_mo, verdict(en_mo(pic_ko) <= pic_vise_mo));
}

// A single run with no warm-up: its peak memory is what is judged, and its time is printed for
// information.
mesure convertir_une_fois(const programmes& p, const std::string& trace,
                          const std::string& itineraire) {
    mesure une = mesurer({p.cli, trace, itineraire});
    if (une.code != 0) throw std::runtime_error(p.cli + " a échoué");
    return une;
}

void mesurer_pics(const programmes& p, const std::filesystem::path& disque, long pic_million) {
    std::printf("Pic mémoire (ru_maxrss de trelvix-cli) :\n");
    std::printf("  %-28s %8.1f Mo (visé : au plus %.0f Mo) %s\n", "1 000 000 points",
                en_mo(pic_million), pic_vise_mo, verdict(en_mo(pic_million) <= pic_vise_mo));
    {
        // The inner block deletes this folder, with its 100 MB line and the result, before the
        // free space is read below.
        dossier_banc dossier(disque);
        generer_trace_ligne_longue(dossier / "ligne.txt", longueur_ligne_longue);
        mesure une = convertir_une_fois(p, dossier / "ligne.txt", dossier / "ligne.rdn");
        afficher_pic("une ligne de 100 Mo", une.pic_memoire_ko, une.secondes);
    }
    struct statvfs infos {};
    if (::statvfs(disque.c_str(), &infos) != 0) throw std::runtime_error("statvfs");
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize; the product is in
    // bytes.
    double libre = static_cast<double>(infos.f_bavail) * static_cast<double>(infos.f_frsize);
    // Too little room is reported but is not a missed goal: no verdict is recorded and the
    // function ends here.
    if (libre < octets_pour_cinquante_millions) {
        std::printf("  %-28s non mesuré : %.1f Go libres sur %s, il en faut %.1f\n",
                    "50 000 000 points", libre / 1e9, disque.c_str(),
                    octets_pour_cinquante_millions / 1e9);
        return;
    }
    dossier_banc dossier(disque);
    generer_trace_points(dossier / "grande.txt", cinquante_millions);
    std::string trace = dossier / "grande.txt";
    double mo_trace = taille_mo(trace);
    mesure une = convertir_une_fois(p, trace, dossier / "grande.rdn");
    char quoi[64];
    std::snprintf(quoi, sizeof quoi, "50 000 000 points (%.0f Mo)", mo_trace);
    afficher_pic(quoi, une.pic_memoire_ko, une.secondes);
}

void mesurer_petite_trace(const programmes& p, const std::filesystem::path& disque) {
    dossier_banc dossier(disque);
    std::string trace = dossier / "randonnee.txt";
    generer_trace_points(trace, petite_trace);
    // cat writes to its standard output, so `copie` is given both as the file to remove before
    // each run and as the place its output goes.
    std::string itineraire = dossier / "randonnee.rdn", copie = dossier / "copie.txt";
    std::vector<resultat_essai> r =
        mesurer_entrelaces({{{p.cli, trace, itineraire}, itineraire, {}},
                            {{"cat", trace}, copie, copie},
                            {{"true"}, {}, {}}},
                           repetitions_petites);
    // Same order as the commands above. `true` does no work, so its time is roughly the cost of
    // starting and ending a process.
    double cli = r[0].mediane_secondes, cat = r[1].mediane_secondes, vrai = r[2].mediane_secondes;
    std::printf("Petite trace, 2 000 points (%.0f ko), processus entier, médianes de %d tours :\n",
                taille_mo(trace) * 1000, repetitions_petites);
    std::printf("  trelvix-cli %6.2f ms, cat %6.2f ms, true %6.2f ms\n", cli * 1000, cat * 1000,
                vrai * 1000);
    // The one goal of this part; the ratios to `true` and of processor times are printed without a
    // verdict.
    std::printf("  rapport à cat  %5.2f (visé : au plus %.1f) %s\n", cli / cat, rapport_vise_petite,
                verdict(cli / cat <= rapport_vise_petite));
    std::printf("  rapport à true %5.2f\n", cli / vrai);
    std::printf("  temps processeur : rapport à cat %5.2f, à true %5.2f\n",
                r[0].mediane_processeur / r[1].mediane_processeur,
                r[0].mediane_processeur / r[2].mediane_processeur);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage : mesure_conversion TRELVIX_CLI PLANCHER DOSSIER_DISQUE "
                     "[DOSSIER_MEMOIRE]\n");
        return 2;
    }
    programmes p{argv[1], argv[2]};
    std::filesystem::path disque = argv[3];
    std::filesystem::path memoire = argc > 4 ? argv[4] : "/dev/shm";
    try {
        // On the disk the figures are shown without goals for time; the peak still counts, through
        // the maximum passed to mesurer_pics.
        long pic = mesurer_million(p, disque, "Disque", false);
        std::printf("\n");
        pic = std::max(pic, mesurer_million(p, memoire, "Mémoire", true));
        std::printf("\n");
        mesurer_pics(p, disque, pic);
        std::printf("\n");
        mesurer_petite_trace(p, disque);
        std::printf("\n%s\n", tous_atteints ? "Tous les objectifs sont atteints."
                                            : "Au moins un objectif est manqué.");
        // Read after all the measurements, when each verdict has been recorded. Status 1 means a
        // missed goal, 2 a wrong call or a failure.
        return tous_atteints ? 0 : 1;
    } catch (const std::exception& erreur) {
        // Catching here lets the stack unwind, so the destructors of the temporary folders run
        // even when a measurement fails midway.
        std::fprintf(stderr, "mesure_conversion : %s\n", erreur.what());
        return 2;
    }
}
