#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "control/frm_animacja.h"
#include "control/zmiany_okien.h"
#include "ui/zglaszanie.h"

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

// The main window on the desktop: applies the main window's part of each change set (its caption,
// menu, timer and picture) and reports every event through zglos. It shows frmAnimacja's picture
// straight from its memory, in the window background colour of the desktop's palette.
class OknoAnimacjiQt : public QMainWindow {
 public:
  OknoAnimacjiQt(frmAnimacja& okno, Zglaszanie zglos, QWidget* parent = nullptr);
  ~OknoAnimacjiQt() override;

  void Pokaz(const ZmianyOknaGlownego& zmiany);

  QTimer& Timer1() { return timer1_; }
  ObszarRysowania* Obszar() const { return obszar_; }
  // The menu item of that name ("mnuStartStop", "mnuPrezentacja3"), or null.
  QAction* Akcja(const std::string& nazwa) const;
  QMenu* mnuPrezentacje() const { return mnuPrezentacje_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  // The menu bar made anew with those items; every item and entry then looks as given.
  void ZbudujMenu(const std::vector<PozycjaMenu>& menu);
  QAction* DodajPolecenie(QWidget* gdzie, const PozycjaMenu& p);
  void PokazPozycje(const PozycjaMenu& p);
  void PokazObraz(const std::vector<ProstokatPikseli>& zmiany);
  // The menu bar's width with the widest caption of every item that changes its caption.
  int SzerokoscPaskaMenu();
  void PrzyciagnijDoMinimum();
  void ZglosKolorOkna();

  const PowierzchniaRysowania& powierzchnia_;
  Zglaszanie zglos_;
  ObszarRysowania* obszar_;
  QTimer timer1_;
  std::map<std::string, QAction*> akcje_;
  std::vector<QMenu*> listy_;  // the drop-downs, which a new menu bar replaces
  QMenu* mnuPrezentacje_ = nullptr;
};

}  // namespace kinemol::ui
