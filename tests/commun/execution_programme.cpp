#include "tests/commun/execution_programme.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "tests/commun/dossier_temporaire.h"

// POSIX leaves this declaration to the program. Passing it on gives the child the same environment
// as the test.
extern char** environ;

namespace trelvix::essais {

namespace {

// posix_spawn's file actions, released when done.
class actions_fichiers {
  public:
    actions_fichiers() { ::posix_spawn_file_actions_init(&actions_); }
    ~actions_fichiers() { ::posix_spawn_file_actions_destroy(&actions_); }
    actions_fichiers(const actions_fichiers&) = delete;
    actions_fichiers& operator=(const actions_fichiers&) = delete;

    void ouvrir(int descripteur, const std::string& chemin, int drapeaux) {
        ::posix_spawn_file_actions_addopen(&actions_, descripteur, chemin.c_str(), drapeaux, 0644);
    }
    void dupliquer(int source, int descripteur) {
        ::posix_spawn_file_actions_adddup2(&actions_, source, descripteur);
    }
    void fermer(int descripteur) { ::posix_spawn_file_actions_addclose(&actions_, descripteur); }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

int attendre_fin(pid_t processus) {
    int etat = 0;
    // 0 and negative values are refused first, because waitpid takes them to mean a group of
    // children or any child. A failed fork's -1 can thus be handed straight to this function.
    if (processus <= 0 || ::waitpid(processus, &etat, 0) != processus) return -1;
    if (WIFEXITED(etat)) return WEXITSTATUS(etat);
    // Without WUNTRACED, waitpid reports only children that have ended, so one that did not exit
    // was ended by a signal: SIGKILL, 9, gives 137.
    return 128 + WTERMSIG(etat);
}

pid_t executer_dans_un_enfant(const std::function<int()>& corps) {
    pid_t enfant = ::fork();
    // The parent leaves here with the pid, or with -1 when the fork failed; only the child, which
    // sees 0, goes on.
    if (enfant != 0) return enfant;
    // This value stands if `corps` throws. The system keeps only the low eight bits of an exit
    // code, so `corps` should return 0 to 255.
    int code = 255;
    try {
        code = corps();
    } catch (...) {
    }
    // No atexit handler nor stream flush of the parent's copy runs in the child.
    ::_exit(code);
}

resultat_execution executer(const std::string& programme, const lancement& comment) {
    // Has to live until the captures are read below, since its destructor deletes them.
    dossier_temporaire captures;
    const std::string sortie = captures / "sortie";
    const std::string erreurs = captures / "erreurs";
    constexpr int creation = O_WRONLY | O_CREAT | O_TRUNC;

    actions_fichiers actions;
    if (comment.descripteur_entree >= 0)
        actions.dupliquer(comment.descripteur_entree, 0);
    else
        actions.ouvrir(0, comment.entree_standard, O_RDONLY);
    if (comment.descripteur_sortie >= 0)
        actions.dupliquer(comment.descripteur_sortie, 1);
    else if (comment.sortie_standard.empty())
        actions.ouvrir(1, sortie, creation);
    else
        actions.ouvrir(1, comment.sortie_standard, O_WRONLY | O_APPEND);
    if (comment.descripteur_erreurs >= 0)
        actions.dupliquer(comment.descripteur_erreurs, 2);
    else
        actions.ouvrir(2, erreurs, creation);
    // Actions run in the order they were added, so closing comes last. A captured stream closed
    // this way has already had its file created, which can still be read back.
    for (int flux : comment.flux_fermes) actions.fermer(flux);

    // By convention the first argument is the program's name, and a null pointer ends the list.
    // The pointers lead into `programme` and `comment`, whose strings must stay unchanged until
    // the spawn; it does not write through them, hence the const_cast.
    std::vector<char*> arguments{const_cast<char*>(programme.c_str())};
    for (const std::string& argument : comment.arguments)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    pid_t processus = 0;
    if (::posix_spawnp(&processus, programme.c_str(), actions.get(), nullptr, arguments.data(),
                       environ) != 0)
        throw std::runtime_error("lancement de " + programme);
    // While this process keeps a copy of a pipe's writing end, its reader never sees the end of
    // the data. The caller must not close these two again; `descripteur_erreurs` remains the
    // caller's to close.
    for (int donne : {comment.descripteur_entree, comment.descripteur_sortie})
        if (donne >= 0) ::close(donne);

    resultat_execution resultat;
    // The captures are complete only once the program has ended, so the wait comes before reading
    // them.
    resultat.code = attendre_fin(processus);
    if (resultat.code < 0) throw std::runtime_error("waitpid");
    if (comment.sortie_standard.empty() && comment.descripteur_sortie < 0)
        resultat.sortie = lire_fichier(sortie);
    if (comment.descripteur_erreurs < 0) resultat.erreurs = lire_fichier(erreurs);
    return resultat;
}

}  // namespace trelvix::essais
