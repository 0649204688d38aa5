#pragma once

#include <QChartView>
#include <QList>

#include "statistics/statystyka.h"

class QBarSeries;
class QBarSet;
class QValueAxis;

namespace kinemol::ui {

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

  QValueAxis* OsX() const { return osX_; }
  QValueAxis* OsY() const { return osY_; }

 private:
  QBarSeries* seria_;
  QBarSet* slupki_;
  QValueAxis* osX_;
  QValueAxis* osY_;
};

}  // namespace kinemol::ui
