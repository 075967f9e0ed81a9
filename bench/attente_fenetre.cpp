// Starts a program on the X display and prints, in milliseconds, the time from its start until
// its first window is up: mapped on the screen and asked to paint itself (its first Expose).
// The program is then ended. Exit status 0 when a window came, 1 otherwise.
//
//   attente_fenetre PROGRAMME [ARGUMENTS...]
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

using horloge = std::chrono::steady_clock;

constexpr auto delai_maximal = std::chrono::seconds(20);

pid_t lancer(char** arguments) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execvp(arguments[0], arguments);
        std::perror(arguments[0]);
        ::_exit(127);
    }
    return pid;
}

// Watches a window newly made at the top level; true when it is already on the screen.
bool suivre(Display* affichage, Window fenetre) {
    ::XSelectInput(affichage, fenetre, ExposureMask | StructureNotifyMask);
    XWindowAttributes attributs;
    return ::XGetWindowAttributes(affichage, fenetre, &attributs) != 0 &&
           attributs.map_state == IsViewable;
}

// The next X event, or none once the deadline has passed.
std::optional<XEvent> evenement_suivant(Display* affichage, horloge::time_point limite) {
    while (::XPending(affichage) == 0) {
        if (horloge::now() > limite) return std::nullopt;
        ::usleep(200);
    }
    XEvent evenement;
    ::XNextEvent(affichage, &evenement);
    return evenement;
}

// Waits for the first Expose of a window made at the top level after `debut`.
std::optional<horloge::time_point> attendre_fenetre(Display* affichage, horloge::time_point debut) {
    const auto limite = debut + delai_maximal;
    while (const std::optional<XEvent> evenement = evenement_suivant(affichage, limite)) {
        if (evenement->type == CreateNotify && suivre(affichage, evenement->xcreatewindow.window))
            return horloge::now();
        if (evenement->type == Expose) return horloge::now();
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage : attente_fenetre PROGRAMME [ARGUMENTS...]\n");
        return 2;
    }
    Display* affichage = ::XOpenDisplay(nullptr);
    if (affichage == nullptr) {
        std::fprintf(stderr, "attente_fenetre : pas d'écran X\n");
        return 2;
    }
    ::XSelectInput(affichage, DefaultRootWindow(affichage), SubstructureNotifyMask);
    ::XSync(affichage, False);

    const auto debut = horloge::now();
    const pid_t pid = lancer(argv + 1);
    const std::optional<horloge::time_point> fin = attendre_fenetre(affichage, debut);
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    ::XCloseDisplay(affichage);
    if (!fin) {
        std::fprintf(stderr, "attente_fenetre : pas de fenêtre de %s\n", argv[1]);
        return 1;
    }
    std::printf("%.1f\n", std::chrono::duration<double, std::milli>(*fin - debut).count());
    return 0;
}
