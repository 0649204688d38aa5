#include "ui/wykres_slupkowy.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QValueAxis>
#include <algorithm>

namespace kinemol::ui {

namespace {
// Below this many particles the count axis keeps a fixed top, so its ticks stay whole numbers.
constexpr qreal kNajmniejszaSkalaLicznosci = 5;
}  // namespace

WykresSlupkowy::WykresSlupkowy(QWidget* parent)
    : QChartView(parent),
      seria_(new QBarSeries),
      slupki_(new QBarSet(QStringLiteral("Histogram"))),
      osX_(new QValueAxis),
      osY_(new QValueAxis) {
  // The chart the view creates for itself: setChart would only release it, not delete it.
  QChart* wykres = chart();
  wykres->legend()->hide();
  wykres->setMargins(QMargins(0, 0, 0, 0));
  wykres->setBackgroundRoundness(0);
  slupki_->setColor(QColor(0x1f, 0x5f, 0xbf));
  slupki_->setBorderColor(QColor(0x1f, 0x5f, 0xbf));
  seria_->append(slupki_);
  seria_->setBarWidth(0.8);
  wykres->addSeries(seria_);

  // A value axis from -0.5 to N - 0.5 keeps bar k centred on k; its labels would be interval
  // indexes, so they are hidden: the window's own labels under the chart give the scale.
  osX_->setLabelsVisible(false);
  osX_->setTickType(QValueAxis::TicksDynamic);
  osX_->setTickAnchor(-0.5);
  osX_->setTickInterval(5);
  osX_->setRange(-0.5, 0.5);
  osY_->setLabelFormat(QStringLiteral("%.0f"));
  osY_->setRange(0, kNajmniejszaSkalaLicznosci);
  wykres->addAxis(osX_, Qt::AlignBottom);
  wykres->addAxis(osY_, Qt::AlignLeft);
  seria_->attachAxis(osX_);
  seria_->attachAxis(osY_);

  setRenderHint(QPainter::Antialiasing, false);
  setFrameShape(QFrame::NoFrame);
}

void WykresSlupkowy::UstawDane(const TabelaHistogramu& tabela) {
  QList<qreal> wysokosci;
  wysokosci.reserve(static_cast<qsizetype>(tabela.size()));
  qreal najwyzszy = 0;
  for (const auto& wpis : tabela) {
    const qreal w = wpis ? static_cast<qreal>(*wpis) : 0.0;
    wysokosci.append(w);
    najwyzszy = std::max(najwyzszy, w);
  }
  slupki_->remove(0, slupki_->count());
  slupki_->append(wysokosci);
  const auto n = static_cast<qreal>(std::max<qsizetype>(wysokosci.size(), 1));
  osX_->setRange(-0.5, n - 0.5);
  osX_->setTickInterval(n > 25 ? 5 : 1);
  // Some room above the highest bar, so that it does not touch the top of the chart.
  osY_->setRange(0, std::max(najwyzszy * 1.1, kNajmniejszaSkalaLicznosci));
  osY_->applyNiceNumbers();
}

QList<qreal> WykresSlupkowy::Dane() const {
  QList<qreal> wysokosci;
  for (qsizetype i = 0; i < slupki_->count(); ++i) wysokosci.append(slupki_->at(i));
  return wysokosci;
}

void WykresSlupkowy::Przerysuj() { viewport()->update(); }

}  // namespace kinemol::ui
