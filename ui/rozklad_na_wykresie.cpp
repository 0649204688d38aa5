#include "ui/rozklad_na_wykresie.h"

#include <QAction>
#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include "common/rounding.h"
#include "statistics/formatowanie.h"
#include "statistics/rozklad_teoretyczny.h"
#include "ui/wykres_slupkowy.h"

namespace kinemol::ui {

namespace {
const QColor kKolorTeorii(0xd0, 0x20, 0x20);  // red against the blue bars
}  // namespace

std::string OpisZgodnosci(const std::string& nazwaRozkladu, std::optional<double> roznica,
                          char separator) {
  if (nazwaRozkladu.empty()) return {};
  std::string opis = "Teoria: " + nazwaRozkladu;
  if (roznica) {
    // A percentage to one decimal place, with no trailing zero.
    const double procent = roundToInt32(*roznica * 1000) / 10.0;
    opis += "; największa różnica dystrybuant: " + TekstLiczby(procent, separator) + "% cząstek";
  }
  return opis;
}

RozkladNaWykresie::RozkladNaWykresie(WykresSlupkowy* wykres, QWidget* okno, const QRect& miejsce)
    : QObject(wykres),
      linia_(new QLineSeries),
      polecenie_(new QAction(QString::fromUtf8(kPolecenie), wykres)),
      opis_(new QLabel(okno)) {
  linia_->setName(QStringLiteral("Rozkład teoretyczny"));
  QPen pioro(kKolorTeorii, 2);
  pioro.setCosmetic(true);
  linia_->setPen(pioro);
  linia_->setPointsVisible(true);
  linia_->setMarkerSize(4);
  // On the bars' own axes, whose ranges the bars alone set: bar k stands at k.
  wykres->chart()->addSeries(linia_);
  linia_->attachAxis(wykres->OsX());
  linia_->attachAxis(wykres->OsY());

  polecenie_->setCheckable(true);
  polecenie_->setChecked(true);
  wykres->addAction(polecenie_);
  wykres->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(polecenie_, &QAction::toggled, this, [this](bool widoczny) {
    linia_->setVisible(widoczny);
    opis_->setVisible(widoczny);
  });

  opis_->setObjectName(QStringLiteral("LblRozkladTeoretyczny"));
  opis_->setGeometry(miejsce);
}

void RozkladNaWykresie::Ustaw(const std::vector<double>& oczekiwane, const TabelaHistogramu& h,
                              const std::string& symbol, char separator) {
  QList<QPointF> punkty;
  punkty.reserve(static_cast<qsizetype>(oczekiwane.size()));
  for (std::size_t k = 0; k < oczekiwane.size(); ++k) {
    punkty.append(QPointF(static_cast<qreal>(k), oczekiwane[k]));
  }
  linia_->replace(punkty);
  const std::string opis =
      oczekiwane.empty()
          ? std::string()
          : OpisZgodnosci(NazwaRozkladu(symbol), RoznicaDystrybuant(h, oczekiwane), separator);
  opis_->setText(QString::fromStdString(opis));
}

bool RozkladNaWykresie::CzyWidoczny() const { return polecenie_->isChecked(); }

void RozkladNaWykresie::setWidoczny(bool widoczny) { polecenie_->setChecked(widoczny); }

}  // namespace kinemol::ui
