// trelvix-cli.exe killed in the middle of a run: the new itinéraire it was writing goes with
// it, and the earlier one stays as it was.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "conversion/fichiers/windows/chemin_large.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"

namespace trelvix::essais {
namespace {

// trelvix-cli.exe, two folders above this test program in the build folder.
std::wstring programme_cli() {
    std::vector<wchar_t> nom(32768);
    DWORD taille = ::GetModuleFileNameW(nullptr, nom.data(), static_cast<DWORD>(nom.size()));
    std::wstring chemin(nom.data(), taille);
    return chemin.substr(0, chemin.find_last_of(L'\\')) + L"\\..\\..\\trelvix-cli.exe";
}

bool nom_provisoire_present(const dossier_temporaire& dossier) {
    for (const std::string& nom : dossier.noms())
        if (nom.starts_with(".trelvix-")) return true;
    return false;
}

constexpr std::string_view itineraire_precedent = itineraire_d_avant;

TEST(trelvix_cli_windows, tue_en_pleine_conversion_ne_laisse_rien) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "itineraire.rdn", itineraire_precedent);

    // The track comes through a pipe that stays open: the run waits for the rest of it.
    SECURITY_ATTRIBUTES heritage{sizeof heritage, nullptr, TRUE};
    HANDLE lecture = nullptr, ecriture = nullptr;
    ASSERT_TRUE(::CreatePipe(&lecture, &ecriture, &heritage, 0));
    ::SetHandleInformation(ecriture, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof demarrage;
    demarrage.dwFlags = STARTF_USESTDHANDLES;
    demarrage.hStdInput = lecture;
    demarrage.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    demarrage.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    std::wstring ligne =
        L"\"" + programme_cli() + L"\" - \"" + chemin_windows(dossier / "itineraire.rdn") + L"\"";
    PROCESS_INFORMATION processus{};
    ASSERT_TRUE(::CreateProcessW(nullptr, ligne.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                 &demarrage, &processus));
    ::CloseHandle(processus.hThread);

    // The new itinéraire appears beside the old one once the run has prepared it.
    bool prepare = false;
    for (int essai = 0; essai < 6000 && !prepare; ++essai) {
        prepare = nom_provisoire_present(dossier);
        if (!prepare && ::WaitForSingleObject(processus.hProcess, 10) == WAIT_OBJECT_0) break;
    }
    EXPECT_TRUE(prepare) << "trelvix-cli.exe n'a pas préparé de nouvel itinéraire";
    // The run reads the track only once the new itinéraire is made and marked for deletion:
    // a first line taken from the pipe says it is past that point (the name alone may show
    // before the mark).
    const std::string debut = "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416\r\n";
    DWORD ecrits = 0;
    EXPECT_TRUE(
        ::WriteFile(ecriture, debut.data(), static_cast<DWORD>(debut.size()), &ecrits, nullptr));
    DWORD en_attente = debut.size();
    for (int essai = 0; essai < 6000 && en_attente > 0; ++essai) {
        if (!::PeekNamedPipe(lecture, nullptr, 0, nullptr, &en_attente, nullptr)) break;
        if (en_attente > 0 && ::WaitForSingleObject(processus.hProcess, 10) == WAIT_OBJECT_0) break;
    }
    EXPECT_EQ(en_attente, 0u) << "trelvix-cli.exe n'a pas lu la trace";
    ::CloseHandle(lecture);
    ::TerminateProcess(processus.hProcess, 9);
    ::WaitForSingleObject(processus.hProcess, INFINITE);
    ::CloseHandle(processus.hProcess);
    ::CloseHandle(ecriture);

    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn"}));
    EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_precedent);
}

}  // namespace
}  // namespace trelvix::essais
