#include "bench/mesure_processus.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace trelvix::banc {

mesure mesurer(const std::vector<std::string>& commande, const std::string& sortie_standard) {
    std::vector<char*> arguments;
    // The pointers borrow the strings of commande, which must not be empty and must stay unchanged
    // until the spawn. posix_spawnp wants char* but does not write through them.
    for (const std::string& argument : commande)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (sortie_standard.empty())
        ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    else
        ::posix_spawn_file_actions_addopen(&actions, 1, sortie_standard.c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    // Taken before the spawn, so the wall time includes creating the process.
    auto debut = std::chrono::steady_clock::now();
    pid_t processus = 0;
    int echec =
        ::posix_spawnp(&processus, arguments[0], &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number, so zero is the only success.
    if (echec != 0) throw std::runtime_error("lancement de " + commande[0]);
    int etat = 0;
    struct rusage ressources {};
    // wait4 gives this child's own figures, not those of every child so far.
    if (::wait4(processus, &etat, 0, &ressources) != processus) throw std::runtime_error("wait4");
    auto fin = std::chrono::steady_clock::now();

    mesure resultat;
    resultat.secondes = std::chrono::duration<double>(fin - debut).count();
    // Seconds and microseconds are summed apart: 1.7 s user and 0.6 s system give 1 + 1.3 = 2.3.
    resultat.processeur =
        static_cast<double>(ressources.ru_utime.tv_sec + ressources.ru_stime.tv_sec) +
        static_cast<double>(ressources.ru_utime.tv_usec + ressources.ru_stime.tv_usec) / 1e6;
    resultat.pic_memoire_ko = ressources.ru_maxrss;
    // A death by signal follows the shell's convention: signal 9 gives 137, never mistaken for
    // success.
    resultat.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
    return resultat;
}

std::optional<double> instructions_commande(const std::vector<std::string>& commande,
                                            const std::filesystem::path& dossier,
                                            const std::string& nom) {
    const std::string journal = dossier / (nom + ".txt"), compte = dossier / (nom + ".out");
    std::vector<std::string> complete{"valgrind", "--tool=callgrind", "--log-file=" + journal,
                                      "--callgrind-out-file=" + compte};
    complete.insert(complete.end(), commande.begin(), commande.end());
    mesure une;
    try {
        une = mesurer(complete);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    std::filesystem::remove(compte);
    std::optional<double> collectees;
    if (une.code == 0) {
        std::ifstream lu(journal);
        for (std::string ligne; std::getline(lu, ligne);) {
            std::size_t deux_points = ligne.find("Collected :");
            if (deux_points != std::string::npos)
                collectees = std::stod(ligne.substr(deux_points + 11));
        }
    }
    std::filesystem::remove(journal);
    return collectees;
}

std::optional<double> instructions(const std::string& cli, const std::string& trace,
                                   const std::filesystem::path& dossier,
                                   const std::vector<std::string>& options,
                                   const std::string& nom) {
    const std::string itineraire = dossier / (nom + ".rdn");
    std::vector<std::string> commande{cli};
    commande.insert(commande.end(), options.begin(), options.end());
    commande.insert(commande.end(), {trace, itineraire});
    std::optional<double> compte = instructions_commande(commande, dossier, nom);
    std::filesystem::remove(itineraire);
    return compte;
}

}  // namespace trelvix::banc
