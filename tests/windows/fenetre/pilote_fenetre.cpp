#include "tests/windows/fenetre/pilote_fenetre.h"

#include <shlobj.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "conversion/fichiers/windows/chemin_large.h"
#include "window/win32/identifiants_controles.h"

namespace trelvix::essais {

// The condition is tested before the clock, so it runs at least once even with a limit of 0.
bool attendre(const std::function<bool()>& condition, DWORD limite_ms) {
    const ULONGLONG fin = GetTickCount64() + limite_ms;
    while (!condition()) {
        if (GetTickCount64() > fin) return false;
        Sleep(10);
    }
    return true;
}

namespace {

struct recherche_fenetre {
    DWORD processus;
    const wchar_t* classe;
    const wchar_t* titre;  // null: any
    HWND trouvee = nullptr;
};

// TRUE moves the enumeration on to the next window; FALSE ends it at the first match.
BOOL CALLBACK examiner(HWND fenetre, LPARAM parametre) {
    auto& recherche = *reinterpret_cast<recherche_fenetre*>(parametre);
    DWORD processus = 0;
    GetWindowThreadProcessId(fenetre, &processus);
    wchar_t classe[64] = {};
    GetClassNameW(fenetre, classe, 64);
    if (processus != recherche.processus || !IsWindowVisible(fenetre) ||
        lstrcmpW(classe, recherche.classe) != 0)
        return TRUE;
    // Compared last because texte sends a message and waits for the answer: windows of other
    // processes, which may be slow to answer, are already ruled out.
    if (recherche.titre != nullptr && texte(fenetre) != recherche.titre) return TRUE;
    recherche.trouvee = fenetre;
    return FALSE;
}

HWND fenetre_du_processus(DWORD processus, const wchar_t* classe, const wchar_t* titre) {
    recherche_fenetre recherche{processus, classe, titre};
    // EnumWindows also returns FALSE when the callback stops it, so only trouvee tells whether a
    // window was found.
    EnumWindows(examiner, reinterpret_cast<LPARAM>(&recherche));
    return recherche.trouvee;
}

}  // namespace

fenetre_lancee::fenetre_lancee(const std::wstring& programme, const std::wstring& dossier,
                               const std::wstring& arguments) {
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof demarrage;
    demarrage.dwFlags = STARTF_USESHOWWINDOW;
    demarrage.wShowWindow = SW_SHOWNORMAL;
    // Quoted so that a path with spaces stays one argument. CreateProcessW may write into this
    // buffer, so it can't be const.
    std::wstring ligne = L"\"" + programme + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    PROCESS_INFORMATION infos{};
    if (!CreateProcessW(programme.c_str(), ligne.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        dossier.c_str(), &demarrage, &infos))
        throw std::runtime_error("CreateProcessW : " + std::to_string(GetLastError()));
    CloseHandle(infos.hThread);
    processus_ = infos.hProcess;
    identifiant_processus_ = infos.dwProcessId;
    attendre([&] {
        fenetre_ = fenetre_du_processus(identifiant_processus_, classe_TForm1, nullptr);
        return fenetre_ != nullptr && GetForegroundWindow() == fenetre_;
    });
    if (fenetre_ == nullptr) throw std::runtime_error("la fenêtre n'est pas venue");
}

fenetre_lancee::~fenetre_lancee() {
    // A program that has already ended has no window left to close, and the wait below then
    // returns at once.
    if (IsWindow(fenetre_)) PostMessageW(fenetre_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(processus_, limite_attente_ms) != WAIT_OBJECT_0)
        TerminateProcess(processus_, 1);
    CloseHandle(processus_);
}

// GetFocus sees only the calling thread's own windows, hence the query on the thread that owns the
// window.
HWND fenetre_lancee::focus() const {
    GUITHREADINFO infos{};
    infos.cbSize = sizeof infos;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(fenetre_, nullptr), &infos)) return nullptr;
    return infos.hwndFocus;
}

bool fenetre_lancee::attendre_fin(DWORD& code) {
    if (WaitForSingleObject(processus_, limite_attente_ms) != WAIT_OBJECT_0) return false;
    return GetExitCodeProcess(processus_, &code) != FALSE;
}

// WM_GETTEXT counts the final null in the size it's given but not in its result: "&Aide" needs 6
// characters and returns 5.
std::wstring texte(HWND fenetre) {
    const auto longueur = SendMessageW(fenetre, WM_GETTEXTLENGTH, 0, 0);
    std::wstring resultat(static_cast<size_t>(longueur) + 1, L'\0');
    const auto lus = SendMessageW(fenetre, WM_GETTEXT, resultat.size(),
                                  reinterpret_cast<LPARAM>(resultat.data()));
    resultat.resize(static_cast<size_t>(lus));
    return resultat;
}

// Sending instead would block until a modal dialog opened by the click was closed, and the caller
// couldn't answer it.
void cliquer(HWND bouton) {
    PostMessageW(bouton, BM_CLICK, 0, 0);
}

HWND attendre_dialogue(DWORD processus, const std::wstring& titre) {
    HWND dialogue = nullptr;
    attendre([&] {
        // "#32770" is the system's window class for dialogs, message boxes included.
        dialogue = fenetre_du_processus(processus, L"#32770", titre.c_str());
        return dialogue != nullptr;
    });
    return dialogue;
}

std::vector<std::wstring> elements_liste(HWND liste) {
    std::vector<std::wstring> elements;
    const auto nombre = SendMessageW(liste, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < nombre; ++i) {
        std::wstring element(
            static_cast<size_t>(SendMessageW(liste, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) +
                1,
            L'\0');
        const auto lus = SendMessageW(liste, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                      reinterpret_cast<LPARAM>(element.data()));
        element.resize(lus < 0 ? 0 : static_cast<size_t>(lus));
        elements.push_back(element);
    }
    return elements;
}

void taper(std::initializer_list<WORD> touches) {
    std::vector<INPUT> entrees;
    for (WORD touche : touches) {
        INPUT entree{};
        entree.type = INPUT_KEYBOARD;
        entree.ki.wVk = touche;
        entrees.push_back(entree);
    }
    // {VK_MENU, 'E'} gives Alt down, E down, E up, Alt up.
    for (auto touche = std::rbegin(touches); touche != std::rend(touches); ++touche) {
        INPUT entree{};
        entree.type = INPUT_KEYBOARD;
        entree.ki.wVk = *touche;
        entree.ki.dwFlags = KEYEVENTF_KEYUP;
        entrees.push_back(entree);
    }
    SendInput(static_cast<UINT>(entrees.size()), entrees.data(), sizeof(INPUT));
}

std::wstring chemin_windows_essai(const std::string& chemin) {
    std::wstring large = chemin_windows(chemin);
    if (!large.empty() && large.front() == L'\\') large = L"Z:" + large;
    return large;
}

// A drop as Windows hands it to the window: WM_DROPFILES with a handle to the files' names
// in the window's process. The names are written there (a fixed block, whose handle is its
// address) and the message sent, as the system does for a drop from Explorer.
void deposer(const fenetre_lancee& fenetre, const std::vector<std::wstring>& chemins,
             bool attendre_la_fin) {
    std::wstring noms;
    for (const std::wstring& chemin : chemins) noms += chemin + L'\0';
    noms += L'\0';
    std::vector<char> bloc(sizeof(DROPFILES) + noms.size() * sizeof(wchar_t));
    DROPFILES entete{};
    entete.pFiles = sizeof(DROPFILES);
    entete.fWide = TRUE;
    memcpy(bloc.data(), &entete, sizeof entete);
    memcpy(bloc.data() + sizeof entete, noms.data(), noms.size() * sizeof(wchar_t));
    HANDLE processus =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, fenetre.processus());
    if (processus == nullptr)
        throw std::runtime_error("OpenProcess : " + std::to_string(GetLastError()));
    void* distant =
        VirtualAllocEx(processus, nullptr, bloc.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const bool ecrit = distant != nullptr &&
                       WriteProcessMemory(processus, distant, bloc.data(), bloc.size(), nullptr);
    CloseHandle(processus);
    if (!ecrit) throw std::runtime_error("WriteProcessMemory : " + std::to_string(GetLastError()));
    // Several files: posted, for the window answers with a box, which the test must reach.
    if (attendre_la_fin && chemins.size() == 1)
        SendMessageW(fenetre.fenetre(), WM_DROPFILES, reinterpret_cast<WPARAM>(distant), 0);
    else
        PostMessageW(fenetre.fenetre(), WM_DROPFILES, reinterpret_cast<WPARAM>(distant), 0);
}

std::vector<std::uint32_t> pixels_de_zone(HWND fenetre, const RECT& zone) {
    const int largeur = zone.right - zone.left, hauteur = zone.bottom - zone.top;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(largeur) *
                                      static_cast<std::size_t>(hauteur));
    HDC ecran = GetDC(fenetre);
    HDC memoire = CreateCompatibleDC(ecran);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = largeur;
    format.bmiHeader.biHeight = -hauteur;  // top down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* octets = nullptr;
    HBITMAP image = CreateDIBSection(ecran, &format, DIB_RGB_COLORS, &octets, nullptr, 0);
    HGDIOBJ avant = SelectObject(memoire, image);
    BitBlt(memoire, 0, 0, largeur, hauteur, ecran, zone.left, zone.top, SRCCOPY);
    GdiFlush();
    const auto* lus = static_cast<const std::uint32_t*>(octets);
    for (std::size_t k = 0; k < pixels.size(); ++k) pixels[k] = lus[k] & 0xFFFFFF;
    SelectObject(memoire, avant);
    DeleteObject(image);
    DeleteDC(memoire);
    ReleaseDC(fenetre, ecran);
    return pixels;
}

std::wstring texte_boite(HWND boite) {
    std::wstring trouve;
    for (HWND enfant = GetWindow(boite, GW_CHILD); enfant != nullptr;
         enfant = GetWindow(enfant, GW_HWNDNEXT)) {
        wchar_t classe[16] = {};
        GetClassNameW(enfant, classe, 16);
        if (lstrcmpiW(classe, L"Static") == 0 && !texte(enfant).empty()) trouve = texte(enfant);
    }
    return trouve;
}

}  // namespace trelvix::essais
