// How long trelvix.exe takes from its start to its window drawn, against the smallest window
// Windows can show, under the same system (Wine here): runs interleaved, the median of each.
//   mesure_demarrage_windows.exe TRELVIX.exe FENETRE_MINIMALE.exe [ESSAIS]
// Prints both medians in milliseconds and their ratio. A benchmark, not a test.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct recherche {
    DWORD processus;
    HWND trouvee = nullptr;
};

BOOL CALLBACK examiner(HWND fenetre, LPARAM parametre) {
    auto& r = *reinterpret_cast<recherche*>(parametre);
    DWORD processus = 0;
    GetWindowThreadProcessId(fenetre, &processus);
    if (processus != r.processus || !IsWindowVisible(fenetre) || GetWindow(fenetre, GW_OWNER))
        return TRUE;
    r.trouvee = fenetre;
    return FALSE;
}

// Milliseconds from CreateProcess until the program's first top-level window is visible and
// has answered a message (so it has been through its event loop once); then it is closed.
double une_mesure(const std::wstring& programme) {
    LARGE_INTEGER frequence, debut, fin;
    QueryPerformanceFrequency(&frequence);
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof demarrage;
    PROCESS_INFORMATION infos{};
    std::wstring ligne = L"\"" + programme + L"\"";
    QueryPerformanceCounter(&debut);
    if (!CreateProcessW(programme.c_str(), ligne.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &demarrage, &infos))
        return -1;
    recherche r{infos.dwProcessId};
    DWORD_PTR reponse = 0;
    for (;;) {
        r.trouvee = nullptr;
        EnumWindows(examiner, reinterpret_cast<LPARAM>(&r));
        if (r.trouvee != nullptr &&
            SendMessageTimeoutW(r.trouvee, WM_NULL, 0, 0, SMTO_BLOCK, 10000, &reponse))
            break;
        if (WaitForSingleObject(infos.hProcess, 1) == WAIT_OBJECT_0) return -1;
    }
    QueryPerformanceCounter(&fin);
    PostMessageW(r.trouvee, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(infos.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(infos.hProcess, 1);
    CloseHandle(infos.hThread);
    CloseHandle(infos.hProcess);
    return 1000.0 * static_cast<double>(fin.QuadPart - debut.QuadPart) /
           static_cast<double>(frequence.QuadPart);
}

double mediane(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    const size_t n = valeurs.size();
    return n % 2 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        fwprintf(stderr, L"usage : %ls TRELVIX.exe FENETRE_MINIMALE.exe [ESSAIS]\n", argv[0]);
        return 2;
    }
    const int essais = argc > 3 ? _wtoi(argv[3]) : 15;
    // A first start of each, not counted: the system's caches as a person's second start finds
    // them.
    une_mesure(argv[1]);
    une_mesure(argv[2]);
    std::vector<double> trelvix, minimale;
    for (int i = 0; i < essais; ++i) {
        trelvix.push_back(une_mesure(argv[1]));
        minimale.push_back(une_mesure(argv[2]));
    }
    const double t = mediane(trelvix), m = mediane(minimale);
    // UTF-8, as a terminal of the build machine reads it.
    std::printf("trelvix.exe        : %.1f ms (médiane de %d)\n", t, essais);
    std::printf("fenêtre minimale   : %.1f ms (médiane de %d)\n", m, essais);
    std::printf("rapport            : %.2f\n", t / m);
    return 0;
}
