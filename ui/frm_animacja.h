#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/messages.h"
#include "engine/symulacja.h"
#include "ui/okna.h"
#include "ui/powierzchnia_rysowania.h"

class QAction;
class QMenu;

namespace kinemol::ui {

// The client area: shows the picture that the animation draws into.
class ObszarRysowania : public QWidget {
 public:
  ObszarRysowania(PowierzchniaRysowania& powierzchnia, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  PowierzchniaRysowania& powierzchnia_;
};

// Where the drawing last put each particle (indexed like the particle arrays) and the piston.
// Only the drawing reads it; every set-up starts it afresh, with every old position 0 and the
// piston where the set-up put it.
struct StanRysowania {
  std::vector<float> StarePolozenieX, StarePolozenieY;
  float NarysowanePolozenieTloka = 0;
};

// The main window: the picture of the gas, the 50 ms animation timer and the menu that runs
// everything. The picture is kept between ticks and cleared by every repaint that the commands
// or a resize ask for (Odmaluj); a tick draws only what moved.
class frmAnimacja : public QMainWindow, public StanAnimacji {
 public:
  static constexpr int kInterwalTimer1 = 50;  // ms
  static constexpr std::int32_t kKolorTloka = 0xFF0000;
  static constexpr int kLiczbaPrezentacji = 6;

  // Menu captions; they are the visible run state and the commands decide by them.
  static constexpr const char* kStart = "&Start";
  static constexpr const char* kStop = "&Stop";
  static constexpr const char* kPrezentacje = "&Prezentacje";
  static constexpr const char* kPokazStatystyki = "Pokaż S&tatystyki";
  static constexpr const char* kUkryjStatystyki = "Ukryj S&tatystyki";
  static constexpr const char* kRestart = "&Restart";
  static constexpr const char* kUkryjPoWyborze = "&Ukryj";
  static constexpr const char* kUkryj = "Ukryj";
  static constexpr const char* kWyswietl = "Wyświetl";
  static constexpr const char* kOKinemol = "O Kinemol";
  static constexpr const char* kTytulPoczatkowy = "Symulacja gazu";

  // Creating the window gives the piston its acceleration, and from then on every set-up
  // changes the caption and starts the drawing afresh. Errors of a command or a tick are
  // reported through komunikaty (a Qt message box when null).
  explicit frmAnimacja(Symulacja& sim, MessageSink* komunikaty = nullptr,
                       QWidget* parent = nullptr);
  ~frmAnimacja() override;

  // The window as start-up sees it.
  void Utworz();  // labels the presentation entries from the collection
  void UstawTytul(const std::string& tytul);
  void Pokaz();

  // The window as the statistics window sees it.
  bool IsRunning() const override { return isRunning_; }
  void ZamknietoStatystyki() override;

  // The other windows; null / empty means none yet, and the commands skip that side.
  void UstawOknoStatystyk(OknoStatystyk* okno) { oknoStatystyk_ = okno; }
  void UstawOknoOProgramie(std::function<void()> pokaz) { pokazOProgramie_ = std::move(pokaz); }

  // Run control.
  void PrzelaczStartStop();
  void OdswiezStanAnimacji();
  void UstawWidocznoscGazu(Gaz& gaz, bool widoczny);

  // Menu commands.
  void mnuStartStop_Click();
  void mnuPrezentacja_Click(int k);  // k from 1 to 6
  void mnuStat_Click();
  void mnuRestart_Click();
  void mnuUkrywanie_Click();
  void mnuOKinemol_Click();

  // Animation and drawing.
  void Timer1_Timer();
  void WyswietlCzastki(const Gaz& vGaz);
  void WyswietlTlok();
  void UstawFormularz();
  // A repaint request: clears the picture; nothing shows until the next tick draws.
  void Odmaluj();

  const StanRysowania& Rysowanie() const { return rysowanie_; }
  QTimer& Timer1() { return timer1_; }
  PowierzchniaRysowania& Powierzchnia() { return powierzchnia_; }
  QWidget* Obszar() const { return obszar_; }

  QAction* mnuStartStop() const { return mnuStartStop_; }
  QMenu* mnuPrezentacje() const { return mnuPrezentacje_; }
  QAction* mnuPrezentacja(int k) const { return mnuPrezentacja_.at(k - 1); }
  QAction* mnuStat() const { return mnuStat_; }
  QAction* mnuRestart() const { return mnuRestart_; }
  QAction* mnuUkrywanie() const { return mnuUkrywanie_; }
  QAction* mnuOKinemol() const { return mnuOKinemol_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;  // Form_Resize
  void closeEvent(QCloseEvent* e) override;    // Form_Unload

 private:
  void UtworzMenu();
  // The menu bar's width with the widest caption of every item that changes its caption.
  int SzerokoscPaskaMenu();
  void Form_Load();
  // After every set-up: the presentation's name as the caption, the drawing started afresh.
  void PoUstawieniu(const std::string& tytul);
  // The old positions sized to the particle arrays, every one 0.
  void ZerujStarePolozenia();
  // The same, only when the arrays' size has changed without a set-up (a state made by hand).
  void DopasujRysowanie();
  void Form_Resize();
  void WznowStatystyki();
  void Zatrzymaj();
  // Runs a command; an error it raises is shown to the user instead of leaving the event loop.
  void Wykonaj(const std::function<void()>& polecenie);
  void Pokaz_Komunikat(const std::string& tekst);

  Symulacja& sim_;
  MessageSink* komunikaty_;
  std::unique_ptr<MessageSink> wlasneKomunikaty_;
  OknoStatystyk* oknoStatystyk_ = nullptr;
  std::function<void()> pokazOProgramie_;

  StanRysowania rysowanie_;
  PowierzchniaRysowania powierzchnia_;
  ObszarRysowania* obszar_;
  QTimer timer1_;
  bool isRunning_ = false;

  QAction* mnuStartStop_;
  QMenu* mnuPrezentacje_;
  std::array<QAction*, kLiczbaPrezentacji> mnuPrezentacja_{};
  QAction* mnuStat_;
  QAction* mnuRestart_;
  QAction* mnuUkrywanie_;
  QAction* mnuOKinemol_;
};

// The program's start-up with its main window: the run-wide defaults and the presentations, the
// window created hidden and its menu labelled, presentation 5 loaded, the window shown.
void Main(Symulacja& s, frmAnimacja& okno);

}  // namespace kinemol::ui
