#include "conversion/fichiers/posix/signaux_nom_provisoire.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace trelvix {

namespace {

constexpr int signaux_de_fin[] = {SIGINT, SIGTERM, SIGHUP};

// The program's one extra global state: a signal handler may only reach static storage,
// and may call only async-signal-safe functions (unlinkat), so the pending name lives here,
// in a fixed buffer, with the descriptor of its folder (-1: no name pending).
volatile sig_atomic_t dossier_en_attente = -1;
char nom_en_attente[64];

extern "C" void effacer_puis_finir(int signal) {
    int sauve = errno;
    if (dossier_en_attente >= 0) ::unlinkat(dossier_en_attente, nom_en_attente, 0);
    errno = sauve;
    // SA_RESETHAND has put the default action back: the signal, held until this handler
    // returns, then ends the process as it would have without the handler.
    ::raise(signal);
}

// Installs the handler for each signal whose action is still the default one.
void installer_une_fois() {
    static bool installe = false;
    if (installe) return;
    installe = true;
    for (int signal : signaux_de_fin) {
        struct sigaction actuelle {};
        if (::sigaction(signal, nullptr, &actuelle) != 0 || actuelle.sa_handler != SIG_DFL)
            continue;
        struct sigaction nouvelle {};
        nouvelle.sa_handler = effacer_puis_finir;
        nouvelle.sa_flags = static_cast<int>(SA_RESETHAND);
        sigemptyset(&nouvelle.sa_mask);
        for (int autre : signaux_de_fin) sigaddset(&nouvelle.sa_mask, autre);
        ::sigaction(signal, &nouvelle, nullptr);
    }
}

}  // namespace

void retenir_nom_provisoire(int dossier, const char* nom) {
    installer_une_fois();
    std::strncpy(nom_en_attente, nom, sizeof nom_en_attente - 1);
    nom_en_attente[sizeof nom_en_attente - 1] = '\0';
    dossier_en_attente = dossier;
}

void oublier_nom_provisoire() {
    dossier_en_attente = -1;
}

signaux_retenus::signaux_retenus() {
    sigset_t retenus;
    sigemptyset(&retenus);
    for (int signal : signaux_de_fin) sigaddset(&retenus, signal);
    ::pthread_sigmask(SIG_BLOCK, &retenus, &masque_precedent_);
}

signaux_retenus::~signaux_retenus() {
    ::pthread_sigmask(SIG_SETMASK, &masque_precedent_, nullptr);
}

}  // namespace trelvix
