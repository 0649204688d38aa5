#pragma once

#include <QObject>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineSeries;
class QWidget;

namespace kinemol::ui {

class WykresSlupkowy;

// The theory over the statistics window's chart: a line through the expected count of every
// interval, a label with the theory's row, and a right-click menu entry on the chart that shows
// or hides both. The bars, their axes and the window's other controls are left as they are.
class RozkladNaWykresie : public QObject {
  Q_OBJECT

 public:
  // Draws its line on `wykres` and puts its label on `okno` at `miejsce` (pixels). The user's
  // choice in the menu goes to przelaczono; what is shown follows Ustaw alone.
  RozkladNaWykresie(WykresSlupkowy* wykres, QWidget* okno, const QRect& miejsce,
                    std::function<void(bool)> przelaczono);

  // The expected counts (one per bar; none: no line), the row's text, and whether both show.
  void Ustaw(const std::vector<double>& oczekiwane, const std::string& opis, bool widoczny);

  QLineSeries* Linia() const { return linia_; }
  QAction* Polecenie() const { return polecenie_; }
  QLabel* Opis() const { return opis_; }

 private:
  QLineSeries* linia_;
  QAction* polecenie_;
  QLabel* opis_;
};

}  // namespace kinemol::ui
