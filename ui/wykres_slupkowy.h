#pragma once

#include <QChartView>
#include <QList>

#include "statistics/statystyka.h"

class QBarSeries;
class QBarSet;
class QValueAxis;

namespace kinemol::ui {

// The count axis's scale: from 0 to gora in steps of krok, both whole round numbers.
struct PodzialkaOsi {
  double gora;
  double krok;
  bool operator==(const PodzialkaOsi&) const = default;
};

// A scale for counts up to najwyzszy: a step of 1, 2 or 5 times a power of ten, at most five
// steps, and some room above the highest bar; at least 0 to 5 in steps of 1.
PodzialkaOsi PodzialkaLicznosci(double najwyzszy);

// The statistics window's chart: one bar per entry of a histogram table, in table order; an
// empty entry shows as an empty (zero-height) bar.
class WykresSlupkowy : public QChartView {
  Q_OBJECT

 public:
  explicit WykresSlupkowy(QWidget* parent = nullptr);

  // Replaces the whole data set at once and rescales both axes to it.
  void UstawDane(const TabelaHistogramu& tabela);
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
