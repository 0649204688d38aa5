#pragma once

#include <QObject>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

#include "statistics/statystyka.h"

class QAction;
class QLabel;
class QLineSeries;
class QWidget;

namespace kinemol::ui {

class WykresSlupkowy;

// The theory over the statistics window's chart: a line through the expected count of every
// interval, a label with the name of the distribution and how far the bars are from it, and a
// right-click menu entry on the chart that shows or hides both. Shown at the start, since the
// program keeps no settings. The bars, their axes and the window's other controls are left as
// they are.
class RozkladNaWykresie : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kPolecenie = "Pokaż rozkład teoretyczny";

  // Draws its line on `wykres` and puts its label on `okno` at `miejsce` (pixels).
  RozkladNaWykresie(WykresSlupkowy* wykres, QWidget* okno, const QRect& miejsce);

  // The expected counts (one per entry of the histogram h) of quantity `symbol`: the line goes
  // through them and the label names the distribution and its largest cumulative difference from
  // h, written with `separator`. Empty counts clear the line and the label.
  void Ustaw(const std::vector<double>& oczekiwane, const TabelaHistogramu& h,
             const std::string& symbol, char separator);

  bool CzyWidoczny() const;
  void setWidoczny(bool widoczny);

  QLineSeries* Linia() const { return linia_; }
  QAction* Polecenie() const { return polecenie_; }
  QLabel* Opis() const { return opis_; }

 private:
  QLineSeries* linia_;
  QAction* polecenie_;
  QLabel* opis_;
};

// The label's text: the distribution's name and the difference as a percentage of the particles
// ("Teoria: rozkład Maxwella 2D; największa różnica dystrybuant: 4,5% cząstek"); the name alone
// when there is no difference to give, nothing when there is no name.
std::string OpisZgodnosci(const std::string& nazwaRozkladu, std::optional<double> roznica,
                          char separator);

}  // namespace kinemol::ui
