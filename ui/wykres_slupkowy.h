#pragma once

#include <QChartView>
#include <QColor>
#include <QList>
#include <cstdint>
#include <vector>

#include "control/wykres.h"
#include "ui/kolory_qt.h"

class QBarSeries;
class QBarSet;
class QValueAxis;

namespace kinemol::ui {

// The statistics window's chart: one bar per entry of a histogram table, in table order, on a
// count axis from 0 to a round top.
class WykresSlupkowy : public QChartView {
  Q_OBJECT

 public:
  explicit WykresSlupkowy(QWidget* parent = nullptr);

  // Replaces the whole data set at once and sets both axes: the bars along, the given scale up.
  void UstawDane(const std::vector<double>& slupki, const PodzialkaOsi& os);
  // The bar heights now shown, one per entry.
  QList<qreal> Dane() const;
  void Przerysuj();

  // The count axis's scale now shown (the axis's range reaches a little beyond it).
  const PodzialkaOsi& Podzialka() const { return podzialka_; }
  QValueAxis* OsX() const { return osX_; }
  QValueAxis* OsY() const { return osY_; }

 private:
  void UstawPodzialke(const PodzialkaOsi& podzialka);

  QBarSeries* seria_;
  QBarSet* slupki_;
  QValueAxis* osX_;
  QValueAxis* osY_;
  PodzialkaOsi podzialka_{};
};

}  // namespace kinemol::ui
