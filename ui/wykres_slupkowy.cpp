#include "ui/wykres_slupkowy.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QValueAxis>
#include <algorithm>

#include "control/teksty.h"

namespace kinemol::ui {

WykresSlupkowy::WykresSlupkowy(QWidget* parent)
    // The view owns the chart from the start; one given later would leave the view's own
    // default chart unowned.
    : QChartView(new QChart, parent),
      seria_(new QBarSeries),
      slupki_(new QBarSet(QString::fromUtf8(Tekst(IdTekstu::kSlupkiWykresu)))),
      osX_(new QValueAxis),
      osY_(new QValueAxis) {
  QChart* wykres = chart();
  wykres->legend()->hide();
  wykres->setMargins(QMargins(0, 0, 0, 0));
  wykres->setBackgroundRoundness(0);
  const WygladWykresu& w = kWygladWykresu;
  slupki_->setColor(KolorQ(w.kolorSlupkow));
  slupki_->setBorderColor(KolorQ(w.kolorSlupkow));
  seria_->append(slupki_);
  seria_->setBarWidth(w.szerokoscSlupka);
  wykres->addSeries(seria_);

  // A value axis from -0.5 to N - 0.5 keeps bar k centred on k; its labels would be interval
  // indexes, so they are hidden: the window's own labels under the chart give the scale.
  osX_->setLabelsVisible(false);
  osX_->setTickType(QValueAxis::TicksDynamic);
  osX_->setTickAnchor(-0.5);
  osX_->setTickInterval(w.KrokSiatki(1));
  osX_->setRange(-0.5, 0.5);
  // The count axis is labelled at 0, at every round step and at its top.
  osY_->setLabelFormat(QStringLiteral("%.0f"));
  osY_->setTickType(QValueAxis::TicksDynamic);
  osY_->setTickAnchor(0);
  wykres->setBackgroundBrush(KolorQ(w.kolorTla));
  for (QValueAxis* os : {osX_, osY_}) {
    os->setGridLineColor(KolorQ(w.kolorSiatki));
    os->setLinePenColor(KolorQ(w.kolorOsi));
    os->setLabelsBrush(KolorQ(w.kolorTekstu));
  }
  UstawPodzialke(PodzialkaOsi{});
  wykres->addAxis(osX_, Qt::AlignBottom);
  wykres->addAxis(osY_, Qt::AlignLeft);
  seria_->attachAxis(osX_);
  seria_->attachAxis(osY_);

  setRenderHint(QPainter::Antialiasing, false);
  setFrameShape(QFrame::NoFrame);
}

void WykresSlupkowy::UstawDane(const std::vector<double>& slupki, const PodzialkaOsi& os) {
  const auto n = static_cast<qsizetype>(slupki.size());
  if (slupki_->count() == n) {
    // The same intervals as before: the bars change their heights in place, which spares the
    // chart making every bar anew once a second.
    for (int i = 0; i < static_cast<int>(n); ++i) {
      const qreal w = slupki[static_cast<std::size_t>(i)];
      if (slupki_->at(i) != w) slupki_->replace(i, w);
    }
  } else {
    slupki_->remove(0, slupki_->count());
    slupki_->append(QList<qreal>(slupki.begin(), slupki.end()));
    const auto przedzialy = static_cast<qreal>(std::max<qsizetype>(n, 1));
    osX_->setRange(-0.5, przedzialy - 0.5);
    osX_->setTickInterval(kWygladWykresu.KrokSiatki(static_cast<std::size_t>(n)));
  }
  if (!(os == podzialka_)) UstawPodzialke(os);
}

void WykresSlupkowy::UstawPodzialke(const PodzialkaOsi& podzialka) {
  // The chart hides an axis label that reaches beyond the plot area, and the labels of 0 and
  // of the top stand half beyond its edges; the range is widened by half a label at each end,
  // so that both show. The ticks stay on the round steps from 0.
  const double wysokosc = chart()->plotArea().height();
  const double polEtykiety = QFontMetricsF(osY_->labelsFont()).height() / 2 + 1;
  const double zapas =
      wysokosc > 4 * polEtykiety ? podzialka.gora * polEtykiety / (wysokosc - 2 * polEtykiety) : 0;
  podzialka_ = podzialka;
  osY_->setTickInterval(podzialka.krok);
  osY_->setRange(-zapas, podzialka.gora + zapas);
}

QList<qreal> WykresSlupkowy::Dane() const {
  QList<qreal> wysokosci;
  for (int i = 0; i < slupki_->count(); ++i) wysokosci.append(slupki_->at(i));
  return wysokosci;
}

void WykresSlupkowy::Przerysuj() { viewport()->update(); }

}  // namespace kinemol::ui
