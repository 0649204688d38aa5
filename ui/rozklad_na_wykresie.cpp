/*
 * Lays a line series over the bar chart, with a text row and a checkable menu action beside it.
 * The constructor builds all three once; Ustaw refills them on each call. A click in the menu only
 * calls the callback, so line and label wait for the next Ustaw.
 */
#include "ui/rozklad_na_wykresie.h"

#include <QAction>
#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QPen>
#include <QSignalBlocker>
#include <QValueAxis>

#include "control/frm_wykres.h"
#include "ui/wykres_slupkowy.h"

namespace kinemol::ui {

RozkladNaWykresie::RozkladNaWykresie(WykresSlupkowy* wykres, QWidget* okno, const QRect& miejsce,
                                     std::function<void(bool)> przelaczono)
    : QObject(wykres),
      linia_(new QLineSeries),
      polecenie_(new QAction(QString::fromUtf8(frmWykres::kPolecenieTeorii), wykres)),
      opis_(new QLabel(okno)) {
  linia_->setName(QString::fromUtf8(Tekst(IdTekstu::kLiniaTeorii)));
  QPen pioro(KolorQ(kWygladWykresu.kolorTeorii), kWygladWykresu.gruboscTeorii);
  pioro.setCosmetic(true);
  linia_->setPen(pioro);
  linia_->setPointsVisible(true);
  linia_->setMarkerSize(kWygladWykresu.srednicaZnacznika);
  // On the bars' own axes: bar k stands at k.
  wykres->chart()->addSeries(linia_);
  // attachAxis works only on a series already added to the chart, so addSeries comes first.
  linia_->attachAxis(wykres->OsX());
  linia_->attachAxis(wykres->OsY());

  polecenie_->setCheckable(true);
  // Checked before toggled is connected, so this initial state is not reported.
  polecenie_->setChecked(true);
  wykres->addAction(polecenie_);
  wykres->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(polecenie_, &QAction::toggled, this, std::move(przelaczono));

  opis_->setObjectName(QStringLiteral("LblRozkladTeoretyczny"));
  opis_->setGeometry(miejsce);
}

void RozkladNaWykresie::Ustaw(const std::vector<double>& oczekiwane, const std::string& opis,
                              bool widoczny) {
  QList<QPointF> punkty;
  punkty.reserve(static_cast<qsizetype>(oczekiwane.size()));
  // Counts {4, 7} become the points (0, 4) and (1, 7).
  for (std::size_t k = 0; k < oczekiwane.size(); ++k) {
    punkty.append(QPointF(static_cast<qreal>(k), oczekiwane[k]));
  }
  linia_->replace(punkty);
  opis_->setText(QString::fromStdString(opis));
  linia_->setVisible(widoczny);
  opis_->setVisible(widoczny);
  // Unblocked, setChecked would emit toggled and report the program's own change as the user's.
  const QSignalBlocker blokada(polecenie_);
  polecenie_->setChecked(widoczny);
}

}  // namespace kinemol::ui
