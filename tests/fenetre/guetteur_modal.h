#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

namespace trelvix::essais {

// The generous bound for anything a window test waits for, on a loaded machine; what it waits
// for normally comes in a few milliseconds.
constexpr int delai_attente_ms = 30000;

// What a modal dialog awaited by a test looks like.
struct dialogue_attendu {
    const QMetaObject* sorte;                   // its class, or one it derives from
    std::function<bool(QDialog&)> pret;         // ready for a person's gesture
    std::function<std::string(QDialog&)> etat;  // what it shows, for a failure's message
};

// Gives each dialog of that kind that opens, once it is ready, to `geste`: its Show event comes
// before its modal loop runs, and the gesture is queued to run inside that loop. A dialog that
// is not ready in time, or that the gesture leaves open, fails the test and is cancelled, so
// that the test goes on instead of hanging. Owned by the application; with `une_fois`, it
// serves one dialog and goes.
class guetteur_modal : public QObject {
  public:
    guetteur_modal(dialogue_attendu attendu, std::function<void(QDialog&)> geste, bool une_fois);

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void servir(const QPointer<QDialog>& dialogue);

    dialogue_attendu attendu_;
    std::function<void(QDialog&)> geste_;
    const bool une_fois_;
};

// Ready for a person: shown, the modal window, and active.
bool modal_actif(QDialog& dialogue);

// A message box, ready once active.
extern const dialogue_attendu boite_attendue;

}  // namespace trelvix::essais
