#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "control/frm_animacja.h"

class QAction;
class QMenu;

namespace kinemol::ui {

// The client area: shows the main window's picture, device pixel for device pixel, straight from
// its memory.
class ObszarRysowania : public QWidget {
 public:
  ObszarRysowania(const PowierzchniaRysowania& powierzchnia, QWidget* parent);

  // The picture's memory as an image, without a copy.
  QImage Obraz() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  const PowierzchniaRysowania& powierzchnia_;
};

// The main window on the desktop: shows frmAnimacja's state (its caption, menu, timer and
// picture) and reports every event to it. po_zdarzeniu runs after each event it reports, to show
// the program's new state.
class OknoAnimacjiQt : public QMainWindow {
 public:
  OknoAnimacjiQt(frmAnimacja& okno, std::function<void()> poZdarzeniu, QWidget* parent = nullptr);
  ~OknoAnimacjiQt() override;

  // Shows frmAnimacja's state: the caption, the menu, Timer1, the window shown, and the parts of
  // the picture that changed.
  void Odzwierciedl();

  frmAnimacja& Okno() { return okno_; }
  QTimer& Timer1() { return timer1_; }
  ObszarRysowania* Obszar() const { return obszar_; }
  // The menu item of that name ("mnuStartStop", "mnuPrezentacja3"), or null.
  QAction* Akcja(const std::string& nazwa) const;
  QMenu* mnuPrezentacje() const { return mnuPrezentacje_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void UtworzMenu();
  void OdzwierciedlMenu();
  void OdzwierciedlObraz();
  // The menu bar's width with the widest caption of every item that changes its caption.
  int SzerokoscPaskaMenu();
  // Runs a report to frmAnimacja, then shows the new state.
  void Zglos(const std::function<void()>& zdarzenie);
  void PrzyciagnijDoMinimum();

  frmAnimacja& okno_;
  std::function<void()> poZdarzeniu_;
  ObszarRysowania* obszar_;
  QTimer timer1_;
  std::map<std::string, QAction*> akcje_;
  // What the window shows now, as frmAnimacja had it.
  std::vector<PozycjaMenu> pokazaneMenu_;
  std::string pokazanyTytul_;
  QMenu* mnuPrezentacje_ = nullptr;
};

}  // namespace kinemol::ui
